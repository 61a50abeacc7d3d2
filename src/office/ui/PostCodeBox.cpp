#include "office/ui/PostCodeBox.h"

#include "office/core/CentreDetails.h"
#include "platform/core/CurrentRow.h"
#include "platform/ui/FieldBinding.h"

#include <QLineEdit>

namespace tolvane::office {

void bindPostCode(CurrentRow &row, QLineEdit *box, const QString &field)
{
    bindField(row, box, field);
    QObject::connect(box, &QLineEdit::editingFinished, box, [&row, box, field] {
        const QString capitals = postCodeText(box->text());
        if (capitals == box->text())
            return;
        box->setText(capitals);
        row.setValue(field, capitals);
    });
}

} // namespace tolvane::office
