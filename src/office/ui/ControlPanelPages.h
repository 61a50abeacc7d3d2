#pragma once

#include <QString>
#include <QStringList>

class QPushButton;
class QTabWidget;
class QWidget;

namespace tolvane::office {

// The pages of the member office's main window, built bare: their controls are named, and the
// main window connects them.

// The captions of the Utilities page's editor tabs, in the order the tabs stand.
const QStringList &utilitiesTabCaptions();

// The home page tsControl: the title picture and the six page buttons, each beside its caption.
QWidget *makeHomePage(QWidget *parent);

// The member page tabMembers, an empty frame for the member record editor.
QWidget *makeMembersPage(QWidget *parent);

// A page whose content comes later: its title and a CLOSE button.
QWidget *makePlainPage(QWidget *parent, const QString &name, const QString &title,
                       const QString &closeName);

// The "Stock Control" page tabStock, for now only with its "BARCODE LABEL" button
// btnPrePurchase, usable while DYMO labels can be printed.
QWidget *makeStockPage(QWidget *parent);

// The Utilities page tabUtils with PageControl2: one empty page a tab, which the editors
// replace (see placeUtilitiesPage).
QWidget *makeUtilitiesPage(QWidget *parent);

// Puts an editor in place of the page of the tab with this caption.
void placeUtilitiesPage(QTabWidget &tabs, const QString &caption, QWidget *page);

// The "Accounts & Invoices" page tabAccounts with PageControl3 (hidden until the Accounts
// button shows it): user tabs "Accounts" and "Cashbox Receipts", and the pages "Invoices",
// "Selling Stock" and "Purchases", whose tabs are hidden.
QWidget *makeAccountsPage(QWidget *parent);

} // namespace tolvane::office
