/*
 * Asks at closing time whether the cashbox shall really close and whether the instructor is paid.
 * The caller runs ask, which resets the state through FormShow and blocks until a button or Escape
 * ends the dialog, and then reads closeCashbox and payInstructor.
 */
#include "cashbox/ui/TfrmFinishCB.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

// CustomizeWindowHint without a close button hint leaves the title bar without one, so the answer
// comes from the two buttons or the keyboard.
TfrmFinishCB::TfrmFinishCB(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmFinishCB"));
    setWindowTitle(QStringLiteral("Finish with Cashbox"));
    setWindowModality(Qt::ApplicationModal);

    auto *heading = new QLabel(QStringLiteral("CREATE INSTRUCTOR PAYMENT AND TRANSFER DATA"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto *explanation =
        new QLabel(QStringLiteral("To pay an instructor their fees and insert the details into\n"
                                  "the accounts database, tick the box.  If you do not wish\n"
                                  "to pay an instructor make sure the tick is removed."));
    m_payInstructor = new QCheckBox(QStringLiteral("Pay Instructor"));
    m_payInstructor->setObjectName(QStringLiteral("cbFinishInstructor"));

    auto *closeButton = new QPushButton(QStringLiteral("Close Cashbox"));
    closeButton->setObjectName(QStringLiteral("BitBtn1"));
    closeButton->setDefault(true);
    auto *keepButton = new QPushButton(QStringLiteral("Do Not Close"));
    keepButton->setObjectName(QStringLiteral("BitBtn2"));
    connect(closeButton, &QPushButton::clicked, this, &TfrmFinishCB::BitBtn1Click);
    connect(keepButton, &QPushButton::clicked, this, &TfrmFinishCB::BitBtn2Click);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    buttons->addWidget(keepButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(explanation);
    layout->addWidget(m_payInstructor);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmFinishCB::FormShow(bool sessionChosen)
{
    // Escape rejects the dialog without passing through BitBtn2Click; with this reset it still
    // counts as "Do Not Close" after an earlier "Close Cashbox".
    m_close = false;
    m_payInstructor->setChecked(sessionChosen);
    m_payInstructor->setEnabled(sessionChosen);
}

void TfrmFinishCB::ask(bool sessionChosen, const QWidget *over)
{
    FormShow(sessionChosen);
    // The size must be final before centring. For a window centred at (600, 400) and a dialog of
    // 300 by 200, rect().center() is (149, 99), so the dialog moves to (451, 301).
    adjustSize();
    if (over)
        move(over->window()->geometry().center() - rect().center());
    exec();
}

bool TfrmFinishCB::payInstructor() const
{
    // The tick survives "Do Not Close", so it says nothing about whether to close.
    return m_payInstructor->isChecked();
}

void TfrmFinishCB::BitBtn1Click()
{
    m_close = true;
    accept();
}

void TfrmFinishCB::BitBtn2Click()
{
    m_close = false;
    reject();
}

} // namespace tolvane::cashbox
