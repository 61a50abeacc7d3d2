/*
 * Lets the user edit one filter condition: a field, an operator and, where the operator takes one,
 * a value. Choosing a field refills the operators and decides whether the value is typed or picked
 * from a list; choosing an operator enables or disables the value. condition() reads the controls
 * back, and accept() closes the dialog only when checkCondition() passes the result.
 */
#include "reports/ui/ConditionDialog.h"

#include "platform/core/Messages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolvane::reports {

ConditionDialog::ConditionDialog(const FilterCondition &start, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConditionDialog"));
    setWindowTitle(QStringLiteral("Condition"));
    m_field = new QComboBox;
    m_field->setObjectName(QStringLiteral("cbConditionField"));
    for (const FilterField &field : filterFields())
        m_field->addItem(field.caption, field.name);
    m_operator = new QComboBox;
    m_operator->setObjectName(QStringLiteral("cbConditionOperator"));
    m_value = new QLineEdit;
    m_value->setObjectName(QStringLiteral("edConditionValue"));
    m_choice = new QComboBox;
    m_choice->setObjectName(QStringLiteral("cbConditionValue"));
    m_valueLabel = new QLabel(QStringLiteral("Value:"));

    auto *values = new QHBoxLayout;
    values->setContentsMargins(0, 0, 0, 0);
    values->addWidget(m_value);
    values->addWidget(m_choice);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Field:"), m_field);
    form->addRow(QStringLiteral("Condition:"), m_operator);
    form->addRow(m_valueLabel, values);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ConditionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ConditionDialog::reject);
    // activated is sent only for the user's own choices, so code that sets an index must call
    // these slots itself, as the constructor does.
    connect(m_field, &QComboBox::activated, this, &ConditionDialog::fieldChosen);
    connect(m_operator, &QComboBox::activated, this, &ConditionDialog::operatorChosen);

    {
        const QSignalBlocker blocker(m_field);
        m_field->setCurrentIndex(std::max(0, m_field->findData(start.field)));
    }
    // This fills the operators and choices that the next lines select from, so it has to come
    // before them. The value controls are in the dialog's layout by now, so showing one does not
    // open a window of its own.
    fieldChosen();
    m_operator->setCurrentIndex(std::max(0, m_operator->findData(int(start.op))));
    operatorChosen();
    m_value->setText(start.value);
    // A value that is not in the list leaves the list's first entry chosen.
    if (const int choice = m_choice->findText(start.value); choice >= 0)
        m_choice->setCurrentIndex(choice);
    setMinimumWidth(380);
}

void ConditionDialog::fieldChosen()
{
    const FilterField *field = findFilterField(m_field->currentData().toString());
    // The earlier operator is not carried over: the new field starts at its first one.
    m_operator->clear();
    for (const FilterOperator op : operatorsFor(*field))
        m_operator->addItem(operatorText(op), int(op));
    QStringList choices = field->pickList;
    // A True/False field offers these two whatever its pick list holds.
    if (field->type == FieldType::Logical)
        choices = {QStringLiteral("True"), QStringLiteral("False")};
    m_choice->clear();
    m_choice->addItems(choices);
    m_choice->setVisible(!choices.isEmpty());
    m_value->setVisible(choices.isEmpty());
    m_value->setPlaceholderText(field->type == FieldType::Date ? QStringLiteral("dd/mm/yyyy")
                                                               : QString());
    operatorChosen();
}

void ConditionDialog::operatorChosen()
{
    const bool takesValue = operatorTakesValue(FilterOperator(m_operator->currentData().toInt()));
    m_value->setEnabled(takesValue);
    m_choice->setEnabled(takesValue);
    m_valueLabel->setEnabled(takesValue);
}

FilterCondition ConditionDialog::condition() const
{
    const FilterOperator op = FilterOperator(m_operator->currentData().toInt());
    QString value;
    // isVisibleTo asks whether the list would show if the dialog did, so this also works while the
    // dialog is hidden. An operator without a value gives an empty one, even if text is left in
    // the box.
    if (operatorTakesValue(op))
        value = m_choice->isVisibleTo(this) ? m_choice->currentText() : m_value->text().trimmed();
    return {m_field->currentData().toString(), op, value};
}

void ConditionDialog::accept()
{
    // On a failure the dialog stays open with the entries as they are.
    if (const Result<> checked = checkCondition(condition()); !checked) {
        showFailure(checked.failure());
        return;
    }
    QDialog::accept();
}

} // namespace tolvane::reports
