#pragma once

#include "refeditor/ui/ReferenceEditor.h"

class QLineEdit;

namespace tolvane {
class AmountBox;
}

namespace tolvane::office {

struct FeeEntry;

// The "Fees Editor" tab of the Utilities page: the session fee categories in their display
// order, with an entry panel for one category and a move panel to rearrange the order.
class TFeesEditor : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    explicit TFeesEditor(QWidget *parent = nullptr);

private:
    void showFee(const Row *row);
    FeeEntry entry() const;

    QLineEdit *m_type = nullptr;
    AmountBox *m_amount = nullptr;
    QLineEdit *m_code = nullptr;
};

} // namespace tolvane::office
