#pragma once

#include "office/core/RegularPayments.h"
#include "refeditor/ui/ReferenceEditor.h"

class QComboBox;
class QLineEdit;

namespace tolvane {
class AmountBox;
}

namespace tolvane::office {

// One sub-tab of the payments editor: the weekly or the monthly payments, with its own list,
// browse buttons and entry panel. The two sub-tabs differ in their control names, titles and
// message tags, which the payments editor passes in.
class PaymentKindPage : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    // The names of the entry panel's boxes of one kind; the monthly kind has a method picker.
    struct Boxes
    {
        QString description, amount, dayLabel, day, creditOrDebit, method;
    };

    PaymentKindPage(PaymentKind kind, refeditor::ReferenceEditorSettings settings,
                    const Boxes &boxes, QWidget *parent = nullptr);

private:
    QLayout *makeFields(const Boxes &boxes);
    void showPayment(const Row *row);
    PaymentEntry entry() const;

    PaymentKind m_kind;
    QLineEdit *m_description = nullptr;
    AmountBox *m_amount = nullptr;
    QComboBox *m_day = nullptr;
    QComboBox *m_creditOrDebit = nullptr;
    QComboBox *m_method = nullptr; // monthly only
};

} // namespace tolvane::office
