/*
 * Lets the user put the stock items in a new order, working on a list in memory and storing
 * nothing. showItems() fills the list, and each line carries its item's key, so the order of the
 * lines is the whole state. The four move slots ask selectedLine() where to start and let
 * moveLine() do the shift. Saving sends the keys from top to bottom to the page, which writes
 * them.
 */
#include "office/ui/StockMovePanel.h"

#include "platform/core/Messages.h"
#include "refeditor/ui/EditorWidgets.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::office {

StockMovePanel::StockMovePanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelStockMove"));
    setFrameShape(QFrame::StyledPanel);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBoxStockMove"));
    auto *buttons = new QVBoxLayout;
    const auto add = [&](const char *name, const char *text, void (StockMovePanel::*click)()) {
        QPushButton *button =
            refeditor::makeButton(QLatin1StringView(name), QString::fromLatin1(text), this);
        connect(button, &QPushButton::clicked, this, click);
        buttons->addWidget(button);
    };
    add("btnStockMoveUp", "Move &Up", &StockMovePanel::btnStockMoveUpClick);
    add("btnMoveStockDown", "Move &Down", &StockMovePanel::btnMoveStockDownClick);
    add("btnMoveTop", "To &Top", &StockMovePanel::btnMoveTopClick);
    add("btnmovebottom", "To &Bottom", &StockMovePanel::btnmovebottomClick);
    buttons->addSpacing(12);
    QPushButton *save =
        refeditor::makeButton(QStringLiteral("btnStockMoveOK"), QStringLiteral("&Save Move"), this);
    connect(save, &QPushButton::clicked, this, [this] {
        QList<qint32> keys;
        // The keys are read in the order of the lines, so a key's place in the list is the item's
        // new position.
        for (int i = 0; i < m_list->count(); ++i)
            keys.append(m_list->item(i)->data(Qt::UserRole).toInt());
        Q_EMIT saveRequested(keys);
    });
    buttons->addWidget(save);
    QPushButton *cancel = refeditor::makeButton(QStringLiteral("btnStockMoveCancel"),
                                                QStringLiteral("&Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &StockMovePanel::cancelRequested);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(refeditor::makeTitle(QStringLiteral("MOVE STOCK RECORD"), this));
    layout->addLayout(row);
}

void StockMovePanel::showItems(const PickerEntries &items)
{
    m_list->clear();
    for (const PickerEntry &entry : items) {
        // Giving the list as parent appends the item and hands it to the list, which deletes it on
        // clear().
        auto *item = new QListWidgetItem(entry.text, m_list);
        item->setData(Qt::UserRole, entry.key);
    }
    m_list->setCurrentRow(-1);
}

int StockMovePanel::selectedLine() const
{
    const int line = m_list->currentRow();
    // A current line need not be selected, so both are checked. The row is tested first because
    // currentItem() is null when there is no current line.
    return line >= 0 && m_list->currentItem()->isSelected() ? line : -1;
}

void StockMovePanel::moveLine(int from, int to)
{
    // takeItem() gives up the item without deleting it and insertItem() hands it back. The target
    // counts in the shortened list: with A, B, C, moveLine(0, 2) leaves B, C and inserts A at 2,
    // giving B, C, A. Making the line current again lets repeated clicks carry the same item on.
    QListWidgetItem *item = m_list->takeItem(from);
    m_list->insertItem(to, item);
    m_list->setCurrentRow(to);
}

void StockMovePanel::btnStockMoveUpClick()
{
    const int line = selectedLine();
    if (line < 0) {
        showWarning(QStringLiteral("No stock record has been selected. [TL:L4242]"));
        return;
    }
    if (line > 0)
        moveLine(line, line - 1);
}

void StockMovePanel::btnMoveStockDownClick()
{
    const int line = selectedLine();
    if (line < 0) {
        showWarning(QStringLiteral("No stock record has been selected. [TL:L4221]"));
        return;
    }
    if (line < m_list->count() - 1)
        moveLine(line, line + 1);
}

void StockMovePanel::btnMoveTopClick()
{
    const int line = selectedLine();
    if (line <= 0) {
        showError(
            QStringLiteral("Item is at the top OR no stock record has been selected. [TL:L11049]"));
        return;
    }
    moveLine(line, 0);
}

void StockMovePanel::btnmovebottomClick()
{
    const int line = selectedLine();
    if (line < 0) {
        showError(QStringLiteral("Last item or no stock record has been selected. [TL:L11041]"));
        return;
    }
    // The count is taken before the item is lifted out, so with 3 lines the target is 2, which is
    // the end of the 2 lines left.
    moveLine(line, m_list->count() - 1);
}

} // namespace tolvane::office
