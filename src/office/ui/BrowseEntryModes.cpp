/*
 * Switches a page between browsing a list and filling its entry panel: set() turns the list and
 * buttons one way and the panel the other.
 */
#include "office/ui/BrowseEntryModes.h"

#include "office/ui/EditorWidgets.h"

#include <QAbstractItemView>

namespace tolvane::office {

BrowseEntryModes::BrowseEntryModes(QAbstractItemView *list, QWidget *panel,
                                   QList<QWidget *> buttons)
    : m_list(list), m_panel(panel)
{
    for (QWidget *button : buttons)
        m_buttons << button;
}

void BrowseEntryModes::browse()
{
    set(false);
}

void BrowseEntryModes::entry()
{
    set(true);
}

bool BrowseEntryModes::inEntry() const
{
    // isHidden looks at the panel's own state, so an open panel counts even while its page is out
    // of view.
    return m_panel && !m_panel->isHidden();
}

void BrowseEntryModes::set(bool entry)
{
    showGridBrowsing(m_list, !entry);
    // A button that was destroyed leaves a null QPointer and is passed over.
    for (const QPointer<QWidget> &button : m_buttons) {
        if (button)
            button->setEnabled(!entry);
    }
    m_panel->setVisible(entry);
}

} // namespace tolvane::office
