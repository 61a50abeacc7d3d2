#pragma once

#include "refeditor/ui/ReferenceEditor.h"

namespace tolvane::office {

// The "Supplier Editor" tab: the suppliers with ADD, DELETE, EDIT and an entry panel for the
// name, address and numbers. A saved or updated supplier is announced, so that the stock
// editor's supplier picker is built again.
class TSupplierEditor : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    explicit TSupplierEditor(QWidget *parent = nullptr);
};

} // namespace tolvane::office
