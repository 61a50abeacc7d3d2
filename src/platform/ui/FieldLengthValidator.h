#pragma once

#include <QValidator>

namespace tolvane {

// Keeps a box's text within an Alpha field's length, counted as the field counts it (in
// characters, an emoji being one): what is typed or pasted past the length is cut where it went
// in, at the end of a whole character, so that the box never holds half a surrogate pair nor a
// letter without the accent typed with it. A text set from elsewhere is shortened the same way.
class FieldLengthValidator : public QValidator
{
public:
    FieldLengthValidator(qsizetype size, QObject *parent);

    State validate(QString &input, int &position) const override;

private:
    qsizetype m_size;
};

} // namespace tolvane
