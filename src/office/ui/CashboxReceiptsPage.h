#pragma once

#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace tolvane::office {

// The "Cashbox Receipts" tab of the accounts page: the tills the cashbox archived, one at a
// time with its lines as stored, and the reprint of its sales receipt.
class CashboxReceiptsPage : public QWidget
{
    Q_OBJECT

public:
    explicit CashboxReceiptsPage(QWidget *parent = nullptr);

    const CurrentRow &till() const { return m_till; }

public Q_SLOTS:
    // Reads the archive again, standing on its first till.
    void readArchive();
    void btnPrintReceiptClick();

Q_SIGNALS:
    // "BACK": the "Accounts" tab.
    void backRequested();

private:
    void showTill();

    TableModel m_archive;
    CurrentRow m_till;
    QLabel *m_number = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_items = nullptr;
    QPlainTextEdit *m_lines = nullptr;
};

} // namespace tolvane::office
