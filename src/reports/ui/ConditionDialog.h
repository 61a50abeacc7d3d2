#pragma once

#include "reports/core/MemberFilter.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tolvane::reports {

// Asks for one condition of the custom member report: a field of the offered list, an
// operator that fits it and the value (a pick list where the field has one). OK is taken only
// for a condition that can be run.
class ConditionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConditionDialog(const FilterCondition &start, QWidget *parent = nullptr);

    FilterCondition condition() const;

    void accept() override;

private:
    void fieldChosen();
    void operatorChosen();

    QComboBox *m_field = nullptr;
    QComboBox *m_operator = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLineEdit *m_value = nullptr;
    QComboBox *m_choice = nullptr;
};

} // namespace tolvane::reports
