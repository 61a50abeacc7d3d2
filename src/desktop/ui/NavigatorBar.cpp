/*
 * Makes a row of tool buttons from a list of kinds and turns each click into one signal that
 * carries the kind. The bar holds no reference to a grid: its owner connects the signal and calls
 * showState whenever the position, the row count or the editing state changes. Each button is kept
 * with its kind, so a bar with fewer buttons runs through the same code.
 */
#include "desktop/ui/NavigatorBar.h"

#include <QHBoxLayout>

namespace tolvane::desktop {

namespace {

struct ButtonLook
{
    const char *name;
    const char *glyph;
};

ButtonLook look(NavigatorBar::Button button)
{
    switch (button) {
    case NavigatorBar::Button::First:
        return {"nbFirst", "|\u25C0"};
    case NavigatorBar::Button::Prior:
        return {"nbPrior", "\u25C0"};
    case NavigatorBar::Button::Next:
        return {"nbNext", "\u25B6"};
    case NavigatorBar::Button::Last:
        return {"nbLast", "\u25B6|"};
    case NavigatorBar::Button::Insert:
        return {"nbInsert", "+"};
    case NavigatorBar::Button::Delete:
        return {"nbDelete", "\u2212"};
    case NavigatorBar::Button::Edit:
        return {"nbEdit", "\u25B2"};
    case NavigatorBar::Button::Post:
        return {"nbPost", "\u2714"};
    case NavigatorBar::Button::Cancel:
        return {"nbCancel", "\u2716"};
    case NavigatorBar::Button::Refresh:
        return {"nbRefresh", "\u21BB"};
    }
    // Reached only by a value outside the enumeration.
    return {"", ""};
}

} // namespace

NavigatorBar::NavigatorBar(const QString &name, QList<Button> buttons, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setToolTip(QStringLiteral("browse the database"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (const Button which : buttons) {
        const ButtonLook shown = look(which);
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(shown.name));
        // The glyphs lie outside Latin-1, so they are read as UTF-8, while the object names are
        // plain ASCII.
        button->setText(QString::fromUtf8(shown.glyph));
        button->setMinimumWidth(32);
        layout->addWidget(button);
        m_buttons.append({which, button});
        // The kind is captured by value, as the loop variable is gone when the click comes.
        connect(button, &QToolButton::clicked, this, [this, which] { Q_EMIT clicked(which); });
    }
    layout->addStretch();
}

QList<NavigatorBar::Button> NavigatorBar::allButtons()
{
    return {Button::First,  Button::Prior, Button::Next, Button::Last,   Button::Insert,
            Button::Delete, Button::Edit,  Button::Post, Button::Cancel, Button::Refresh};
}

QList<NavigatorBar::Button> NavigatorBar::movingButtons()
{
    return {Button::First, Button::Prior, Button::Next, Button::Last};
}

// Null when the bar was built without that button, as a moving bar is for Post.
QToolButton *NavigatorBar::button(Button which) const
{
    for (const auto &[kind, button] : m_buttons) {
        if (kind == which)
            return button;
    }
    return nullptr;
}

void NavigatorBar::showState(bool editing, int position, int rows)
{
    // With 5 rows, position 0 disables First and Prior, and position 4 disables Next and Last (4 <
    // 4 fails). With no rows and position -1 all four are disabled, since -1 < -1 fails too.
    for (const auto &[kind, button] : m_buttons) {
        bool enabled = true;
        switch (kind) {
        case Button::First:
        case Button::Prior:
            enabled = position > 0;
            break;
        case Button::Next:
        case Button::Last:
            enabled = position < rows - 1;
            break;
        case Button::Delete:
            enabled = rows > 0;
            break;
        case Button::Edit:
            enabled = !editing && rows > 0;
            break;
        case Button::Post:
        case Button::Cancel:
            enabled = editing;
            break;
        // These two stay enabled even with no rows: an empty table can still take a first row or
        // be read again.
        case Button::Insert:
        case Button::Refresh:
            break;
        }
        button->setEnabled(enabled);
    }
}

} // namespace tolvane::desktop
