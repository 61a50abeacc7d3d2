#pragma once

#include "refeditor/ui/ReferenceEditor.h"

namespace tolvane::office {

// The "Stock Categories" tab: the stock categories with ADD, DELETE, EDIT and an entry panel
// for the description. Every change is announced, so that the stock editor's category box is
// filled again at once.
class TStockCategoriesEditor : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    explicit TStockCategoriesEditor(QWidget *parent = nullptr);
};

} // namespace tolvane::office
