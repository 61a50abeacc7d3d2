#pragma once

#include <QDialog>

class QButtonGroup;
class QPushButton;

namespace tolvane::cashbox {

// Where prepaid tickets are printed.
enum class TicketOutput
{
    Dymo = 0,
    A4 = 1,
};

// "Select Output": the DYMO label printer or A4 paper for the prepaid tickets. It opens with
// the label printer chosen, and closes only with a choice made.
class TfrmSelectPrinter : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSelectPrinter(QWidget *parent = nullptr);

    // Shows the dialog modally, centred on the window, and returns the choice.
    TicketOutput choose(const QWidget *over);
    TicketOutput output() const { return m_output; }

public Q_SLOTS:
    void FormShow();
    void btnSelectOutputClick();
    // Escape does not close it: the tickets need a choice.
    void reject() override {}

private:
    QButtonGroup *m_devices = nullptr;
    QPushButton *m_select = nullptr;
    TicketOutput m_output = TicketOutput::Dymo;
};

} // namespace tolvane::cashbox
