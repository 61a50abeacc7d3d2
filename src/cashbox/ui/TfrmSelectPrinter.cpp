/*
 * Asks the user where the tickets are to be printed and gives the answer back to a caller that
 * waits for it. choose() resets the buttons, places the dialog and blocks in exec();
 * btnSelectOutputClick() stores the checked button's id as the output before it accepts, so
 * choose() can return m_output directly.
 */
#include "cashbox/ui/TfrmSelectPrinter.h"

#include "platform/core/Messages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

// CustomizeWindowHint drops the default title bar hints, and no close button is listed, so the
// title bar offers no way past the choice.
TfrmSelectPrinter::TfrmSelectPrinter(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSelectPrinter"));
    setWindowTitle(QStringLiteral("Select Output"));
    setWindowModality(Qt::ApplicationModal);

    auto *group = new QGroupBox(QStringLiteral("Output Device"), this);
    group->setObjectName(QStringLiteral("rgOutput"));
    m_devices = new QButtonGroup(this);
    auto *devices = new QHBoxLayout(group);
    const QList<std::pair<const char *, QString>> choices = {
        {"rbDymo", QStringLiteral("DYMO LABEL PRINTER")},
        {"rbA4", QStringLiteral("A4 PAPER PRINTER")},
    };
    // The ids are cast to and from TicketOutput, so the list order must follow the enum: position
    // 0 is Dymo, position 1 is A4.
    for (int id = 0; id < int(choices.size()); ++id) {
        auto *choice = new QRadioButton(choices[id].second, group);
        choice->setObjectName(QString::fromLatin1(choices[id].first));
        m_devices->addButton(choice, id);
        devices->addWidget(choice);
    }
    m_select = new QPushButton(QStringLiteral("&Select Printer for Output"), this);
    m_select->setObjectName(QStringLiteral("btnSelectOutput"));
    m_select->setToolTip(QStringLiteral("click to select printer output type"));
    m_select->setDefault(true);
    connect(m_select, &QPushButton::clicked, this, &TfrmSelectPrinter::btnSelectOutputClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_select, 0, Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmSelectPrinter::FormShow()
{
    // Each call starts from the label printer again, whatever was chosen the time before.
    m_devices->button(int(TicketOutput::Dymo))->setChecked(true);
    m_select->setFocus();
}

TicketOutput TfrmSelectPrinter::choose(const QWidget *over)
{
    FormShow();
    // The size has to be settled before the move, because the centring uses rect().
    adjustSize();
    if (over)
        move(over->window()->geometry().center() - rect().center());
    exec();
    return m_output;
}

void TfrmSelectPrinter::btnSelectOutputClick()
{
    // checkedId() is -1 when no button is checked.
    if (m_devices->checkedId() < 0) {
        showError(QStringLiteral("Select a Printer! [CB:SP:L40]"));
        return;
    }
    m_output = TicketOutput(m_devices->checkedId());
    accept();
}

} // namespace tolvane::cashbox
