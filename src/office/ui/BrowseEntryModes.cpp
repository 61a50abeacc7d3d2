#include "office/ui/BrowseEntryModes.h"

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
    return m_panel && !m_panel->isHidden();
}

void BrowseEntryModes::set(bool entry)
{
    QPalette palette = m_list->palette();
    const QColor text = entry ? QColor(0xc0, 0xc0, 0xc0) : QColor(0x00, 0x80, 0x80);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Disabled, QPalette::Text, text);
    m_list->setPalette(palette);
    m_list->setEnabled(!entry);
    for (const QPointer<QWidget> &button : m_buttons) {
        if (button)
            button->setEnabled(!entry);
    }
    m_panel->setVisible(entry);
}

} // namespace tolvane::office
