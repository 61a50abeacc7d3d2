#pragma once

#include "storage/core/TableEngine.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tolvane {

// The progress window of the table check: table count, current table, operation, the engine's
// action text and a growing bar, with Cancel. It exists from the engine's Start report to its
// Finish report; its mark (tag) is -1 once the user has cancelled.
class TFormStatus : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Cancelled = -1;

    TFormStatus();

    int tag() const { return m_tag; }
    bool cancelled() const { return m_tag == Cancelled; }

    void setOperation(const QString &operation);
    // "Start" as the operation, an empty bar, and the window shown.
    void showStart();
    // Count, table, bar and action of one step; the operation is set by the caller.
    void showStep(const TableCheckInfo &info);
    // Asks before the engine repairs a corrupted table; anything but Yes cancels.
    void AskFixCorruptedTable(const QString &tableFileName);

    // The bar fills the frame less 20 pixels when current reaches total.
    static int barWidth(int frameWidth, qint32 current, qint32 total);

public Q_SLOTS:
    void BitBtnCancelClick();

protected:
    // Escape and the window's close button act as Cancel: the window stays until Finish.
    void reject() override;

private:
    QLabel *addLabel(const char *name, int x, int y, const QString &text, bool value);
    static void setLabelText(QLabel *label, const QString &text);

    int m_tag = 0;
    QWidget *m_bevel = nullptr;
    QWidget *m_bar = nullptr;
    QLabel *m_tables = nullptr;
    QLabel *m_current = nullptr;
    QLabel *m_operation = nullptr;
    QLabel *m_action = nullptr;
};

// The progress window while it exists, else nullptr.
TFormStatus *FormStatus();

// The engine's progress callback: creates the window on Start, shows each step, asks before a
// repair, and frees the window on Finish (telling the user when the run was cancelled).
// Answers True to go on, False once the user has cancelled. Pending events are processed at
// every step so that the window repaints and Cancel reacts while the engine works.
bool TableCheckProgress(const TableCheckInfo &info);

} // namespace tolvane
