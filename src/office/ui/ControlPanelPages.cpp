/*
 * Builds the main window's pages as plain widgets with object names and hands each back to the
 * caller, connecting no signals itself. The pages are owned by the parent passed in. makeStockPage
 * extends the layout that makePlainPage sets up, and makeAccountsPage uses makePlainPage for its
 * first tab. The Utilities tabs start as empty placeholders captioned from utilitiesTabCaptions,
 * and placeUtilitiesPage later finds a tab by that caption and swaps in the real editor.
 */
#include "office/ui/ControlPanelPages.h"

#include "office/ui/EditorWidgets.h"
#include "frame/ui/SuiteArtwork.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::office {

const QStringList &utilitiesTabCaptions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The texts also serve as keys: placeUtilitiesPage compares them exactly, so a changed
    // caption must be changed for its callers as well.
    static const QStringList captions = {
        QStringLiteral("Centre Details Editor"), QStringLiteral("Grades Editor"),
        QStringLiteral("Counties Editor"),       QStringLiteral("Fees Editor"),
        QStringLiteral("Payments Editor"),       QStringLiteral("Supplier Editor"),
        QStringLiteral("Groups Editor"),         QStringLiteral("Membership Types Editor"),
        QStringLiteral("Instructor Editor"),     QStringLiteral("Stock Categories"),
    };
    return captions;
}

QWidget *makeHomePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("tsControl"));

    auto *picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("imgTitle"));
    picture->setPixmap(paintSuiteArtwork(QSize(560, 200)));
    picture->setAlignment(Qt::AlignCenter);

    struct PageButton
    {
        const char *name;
        const char *text;
        const char *caption;
    };
    // Object names are compared with case, so code that finds a button by name needs the spelling
    // used here, as in btnDiaryEDitEnable.
    static const PageButton buttons[] = {
        {"btnMemberEnableEdit", "Members", "MEMBERS"},
        {"btnRegisterEnable", "Registrations", "REGISTRATIONS"},
        {"btnStockEditEnable", "Stock", "STOCK CONTROL"},
        {"btnDiaryEDitEnable", "Diary", "DIARY DATES"},
        {"btnUtilEnable", "Utilities", "UTILITIES"},
        {"btnAccountEditEnable", "Accounts", "ACCOUNTS"},
    };
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    int position = 0;
    for (const PageButton &entry : buttons) {
        QPushButton *button =
            makeButton(QLatin1StringView(entry.name), QLatin1StringView(entry.text), page);
        button->setMinimumSize(140, 44);
        QLabel *caption = makeTitle(QLatin1StringView(entry.caption), page);
        // The grid fills downwards, three buttons to a column, with each caption in the column to
        // the right. "Utilities" is position 4, so it gets row 1 and column (4 / 3) * 2 = 2, and
        // its caption column 3.
        const int row = position % 3;
        const int column = (position / 3) * 2;
        grid->addWidget(button, row, column);
        grid->addWidget(caption, row, column + 1);
        ++position;
    }
    // Column 1 holds the captions of the first three buttons; the minimum width keeps the second
    // group of buttons clear of them.
    grid->setColumnMinimumWidth(1, 180);

    auto *centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(grid);
    centred->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(picture);
    layout->addSpacing(24);
    layout->addLayout(centred);
    layout->addStretch();
    return page;
}

QWidget *makeMembersPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("tabMembers"));
    auto *layout = new QVBoxLayout(page);
    // Without margins, an editor added to this layout fills the whole frame.
    layout->setContentsMargins(0, 0, 0, 0);
    return page;
}

QWidget *makePlainPage(QWidget *parent, const QString &name, const QString &title,
                       const QString &closeName)
{
    auto *page = new QWidget(parent);
    page->setObjectName(name);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeButton(closeName, QStringLiteral("CLOSE"), page));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(makeTitle(title, page));
    // The stretch keeps the title at the top and CLOSE at the bottom. makeStockPage counts on this
    // order of title, stretch and buttons.
    layout->addStretch();
    layout->addLayout(buttons);
    return page;
}

QWidget *makeStockPage(QWidget *parent)
{
    QWidget *page = makePlainPage(parent, QStringLiteral("tabStock"),
                                  QStringLiteral("STOCK CONTROL"), QStringLiteral("btnCloseStock"));
    auto *label =
        makeButton(QStringLiteral("btnPrePurchase"), QStringLiteral("BARCODE LABEL"), page);
    // The cast holds only while makePlainPage gives its page a QVBoxLayout. Index 1 puts the
    // button right under the title at index 0 and above the stretch.
    static_cast<QVBoxLayout *>(page->layout())->insertWidget(1, label, 0, Qt::AlignLeft);
    return page;
}

QWidget *makeUtilitiesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("tabUtils"));
    auto *tabs = new QTabWidget(page);
    tabs->setObjectName(QStringLiteral("PageControl2"));
    for (const QString &caption : utilitiesTabCaptions())
        tabs->addTab(new QWidget(tabs), caption);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(tabs);
    return page;
}

void placeUtilitiesPage(QTabWidget &tabs, const QString &caption, QWidget *page)
{
    // Only the first tab with the caption is replaced. If none matches, nothing happens and the
    // page stays with the caller, not owned by the tabs.
    for (int index = 0; index < tabs.count(); ++index) {
        if (tabs.tabText(index) != caption)
            continue;
        QWidget *placeholder = tabs.widget(index);
        // Noted before the removal, because removeTab makes a neighbouring tab current when the
        // current one goes.
        const bool current = tabs.currentIndex() == index;
        tabs.removeTab(index);
        // removeTab takes the page out of the tabs but does not delete it, so the placeholder is
        // deleted here.
        delete placeholder;
        tabs.insertTab(index, page, caption);
        // insertTab does not select the new tab, so without this step replacing the open tab would
        // leave the user on its neighbour.
        if (current)
            tabs.setCurrentIndex(index);
        return;
    }
}

QWidget *makeAccountsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("tabAccounts"));
    auto *tabs = new QTabWidget(page);
    tabs->setObjectName(QStringLiteral("PageControl3"));
    tabs->addTab(makePlainPage(tabs, QStringLiteral("tsAccounts"), QStringLiteral("ACCOUNTS"),
                               QStringLiteral("btnCloseAccounts")),
                 QStringLiteral("Accounts"));
    tabs->addTab(new QWidget(tabs), QStringLiteral("Cashbox Receipts"));
    for (const char *hidden : {"Invoices", "Selling Stock", "Purchases"}) {
        // addTab returns the new tab's index, which is hidden at once. Hidden tabs still count, so
        // the five pages keep the indexes 0 to 4.
        tabs->setTabVisible(tabs->addTab(new QWidget(tabs), QLatin1StringView(hidden)), false);
    }
    // An explicit hide outlasts the showing of the page itself: the tabs appear only once
    // something shows them directly.
    tabs->hide();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(tabs);
    return page;
}

} // namespace tolvane::office
