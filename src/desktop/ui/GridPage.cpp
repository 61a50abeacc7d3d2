/*
 * Builds one page from its setup and links its parts. A navigator click goes to the grid, and the
 * grid's signals come back to set the buttons and, on a page with an entry field, to fill the text
 * box. Typing in the box goes the other way, into the grid model's current row, and leaving the
 * box writes that row. The flag m_typing and a signal blocker keep these two directions from
 * setting each other off.
 */
#include "desktop/ui/GridPage.h"

#include "desktop/core/GridModel.h"
#include "desktop/ui/DesktopGrid.h"
#include "platform/core/Messages.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolvane::desktop {

namespace {

// Leaving the day's text writes it, as leaving a row of a grid does.
class FocusLeft : public QObject
{
public:
    // The watched widget is the parent, so it deletes the filter and nobody has to keep a pointer
    // to it.
    FocusLeft(QWidget *watched, std::function<void()> left)
        : QObject(watched), m_left(std::move(left))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Focus also goes when the whole window loses it or a context menu opens, so the callback
        // runs then too.
        if (event->type() == QEvent::FocusOut)
            m_left();
        // False passes the event on: the box needs its own focus-out, for instance to stop its
        // cursor blinking.
        return false;
    }

private:
    std::function<void()> m_left;
};

} // namespace

GridPage::GridPage(const GridPageSetup &setup, GridModel &model, QWidget *parent)
    : QWidget(parent), m_setup(setup),
      m_grid(new DesktopGrid(QStringLiteral("DBGrid") + setup.name, model, this)),
      m_navigator(new NavigatorBar(QStringLiteral("DBNavigator") + setup.name,
                                   NavigatorBar::allButtons(), this))
{
    setObjectName(QStringLiteral("ts") + setup.name);
    auto *layout = new QVBoxLayout(this);

    auto *heading = new QLabel(setup.heading, this);
    heading->setObjectName(QStringLiteral("lbl") + setup.name);
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    if (setup.memberBar) {
        auto *members = new QHBoxLayout;
        m_memberName = new QLabel(this);
        m_memberName->setObjectName(QStringLiteral("lblMember") + setup.name);
        QFont nameFont = m_memberName->font();
        nameFont.setBold(true);
        m_memberName->setFont(nameFont);
        auto *memberBar = new NavigatorBar(QStringLiteral("DBNavigatorMember") + setup.name,
                                           NavigatorBar::movingButtons(), this);
        connect(memberBar, &NavigatorBar::clicked, this, &GridPage::memberStepRequested);
        members->addWidget(m_memberName, 1);
        members->addWidget(memberBar);
        layout->addLayout(members);
    }

    // Without an entry field m_entry stays null and neither showEntry, entryEdited nor entryLeft
    // is connected, so those three may use the box and the field without a test.
    if (!setup.entryField) {
        layout->addWidget(m_grid, 1);
    } else {
        auto *beside = new QHBoxLayout;
        m_entry = new QPlainTextEdit(this);
        m_entry->setObjectName(QStringLiteral("DBRichEdit") + setup.name);
        beside->addWidget(m_grid, 1);
        beside->addWidget(m_entry, 2);
        layout->addLayout(beside, 1);
        connect(m_entry, &QPlainTextEdit::textChanged, this, &GridPage::entryEdited);
        new FocusLeft(m_entry, [this] { entryLeft(); });
        connect(m_grid, &DesktopGrid::currentRowChanged, this, &GridPage::showEntry);
        // The text can change while the row stays the same, for instance when an edit is
        // cancelled, so a change of row alone is not enough to refill the box.
        connect(m_grid, &DesktopGrid::stateChanged, this, &GridPage::showEntry);
    }
    // This stops the view's own ways of opening a cell editor; the model is not made read-only.
    if (!setup.gridEdits)
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (setup.resetTagButton) {
        QPalette green = m_grid->palette();
        green.setColor(QPalette::Text, QColor(0x00, 0x80, 0x00));
        m_grid->setPalette(green);
    }

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_navigator);
    bottom->addStretch();
    if (setup.resetTagButton) {
        auto *resetTag = new QPushButton(QStringLiteral("RESET TAG"), this);
        resetTag->setObjectName(QStringLiteral("BitBtn1"));
        connect(resetTag, &QPushButton::clicked, this, &GridPage::resetTagRequested);
        bottom->addWidget(resetTag);
    }
    layout->addLayout(bottom);
    if (!setup.note.isEmpty()) {
        auto *note = new QLabel(setup.note, this);
        note->setObjectName(QStringLiteral("lblNote") + setup.name);
        note->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        layout->addWidget(note);
    }

    connect(m_navigator, &NavigatorBar::clicked, m_grid, &DesktopGrid::act);
    connect(m_grid, &DesktopGrid::stateChanged, this, &GridPage::showState);
    // Sets the buttons once by hand, since no signal may have come yet.
    showState();
}

void GridPage::showMemberName(const QString &name)
{
    // Pages without a member bar have no label, and the name is dropped.
    if (m_memberName)
        m_memberName->setText(name);
}

void GridPage::showState()
{
    const GridModel &model = m_grid->gridModel();
    // Every state other than Browse counts as editing, so Post and Cancel are enabled in it.
    m_navigator->showState(model.state() != GridModel::State::Browse, m_grid->currentRow(),
                           model.rowCount());
}

void GridPage::showEntry()
{
    // The box is the source of what it is typing: refilling it would move the cursor.
    if (m_typing)
        return;
    // With no current row (-1) the box is emptied and disabled, so that nothing can be typed that
    // belongs to no record.
    const int row = m_grid->currentRow();
    const QString text =
        row < 0 ? QString() : m_grid->gridModel().value(row, *m_setup.entryField).toString();
    m_entry->setEnabled(row >= 0);
    // Never refill a box that already shows the text: the cursor would jump.
    if (m_entry->toPlainText() == text)
        return;
    // Without the blocker, filling the box would emit textChanged, and entryEdited would set the
    // value as if the user had typed it.
    const QSignalBlocker filling(m_entry);
    m_entry->setPlainText(text);
}

void GridPage::entryEdited()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    // The flag is up just for the call to setValue: a state change signalled from within it
    // reaches showEntry at once, which then returns early. It is lowered before a failure is
    // shown, so later signals refill the box again.
    m_typing = true;
    const Result<> set =
        m_grid->gridModel().setValue(row, *m_setup.entryField, m_entry->toPlainText());
    m_typing = false;
    if (!set)
        showFailure(set.failure());
}

void GridPage::entryLeft()
{
    // The result is not needed here: the grid tells the user of a refusal itself and keeps the row
    // in edit.
    m_grid->finishEdit();
}

} // namespace tolvane::desktop
