#include "platform/ui/FieldLengthValidator.h"

#include "storage/core/FieldText.h"

#include <algorithm>

namespace tolvane {

FieldLengthValidator::FieldLengthValidator(qsizetype size, QObject *parent)
    : QValidator(parent), m_size(size)
{
}

QValidator::State FieldLengthValidator::validate(QString &input, int &position) const
{
    if (fieldLength(input) <= m_size)
        return Acceptable;
    // The box's cursor stands after what was just typed or pasted: that is what gives way.
    const QString after = input.mid(position);
    const qsizetype room = m_size - fieldLength(after);
    if (room < 0) {
        input = fitToField(input, m_size);
        position = std::min(position, int(input.size()));
        return Acceptable;
    }
    const QString before = fitToField(input.left(position), room);
    input = before + after;
    position = int(before.size());
    return Acceptable;
}

} // namespace tolvane
