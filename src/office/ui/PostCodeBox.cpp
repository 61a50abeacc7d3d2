/*
 * Ties a line edit to one field of a row and tidies the post code once editing ends.
 */
#include "office/ui/PostCodeBox.h"

#include "office/core/CentreDetails.h"
#include "platform/core/CurrentRow.h"
#include "platform/ui/FieldBinding.h"
#include "storage/core/Field.h"

#include <QLineEdit>

namespace tolvane::office {

void bindPostCode(CurrentRow &row, QLineEdit *box, Field field)
{
    bindField(row, box, field);
    // The row is captured by reference, so it must outlive the box.
    QObject::connect(box, &QLineEdit::editingFinished, box, [&row, box, field] {
        const QString capitals = postCodeText(box->text());
        if (capitals == box->text())
            return;
        box->setText(capitals);
        row.setValue(field, capitals);
    });
}

} // namespace tolvane::office
