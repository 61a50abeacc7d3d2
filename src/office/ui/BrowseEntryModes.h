#pragma once

#include <QList>
#include <QPointer>

class QAbstractItemView;
class QWidget;

namespace tolvane::office {

// The two states of a reference editor: browsing (the list enabled in teal, the editor's
// buttons usable, the entry panel hidden) and entry (the list disabled in silver, the buttons
// out of use, the entry panel shown).
class BrowseEntryModes
{
public:
    BrowseEntryModes(QAbstractItemView *list, QWidget *panel, QList<QWidget *> buttons);

    void browse();
    void entry();
    bool inEntry() const;

private:
    void set(bool entry);

    QPointer<QAbstractItemView> m_list;
    QPointer<QWidget> m_panel;
    QList<QPointer<QWidget>> m_buttons;
};

} // namespace tolvane::office
