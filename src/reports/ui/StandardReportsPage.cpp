/*
 * Builds the standard reports page and turns its controls into the choices for a report run. A
 * category button shows one panel of report buttons, and a report button opens the selection with
 * just the parameter rows that report needs. A static table ties each report to its category,
 * button, texts and parameters, and the building code and the opening code both read it. The rows
 * are made once and then only shown or hidden, so their controls keep their values between
 * reports. OK gathers the choices and runs the open report, and CANCEL returns to the choice of
 * category.
 */
#include "reports/ui/StandardReportsPage.h"

#include "platform/core/Formats.h"
#include "platform/ui/Picker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace tolvane::reports {

namespace {

// Stock is returned after the switch, so the function has a result on each path without a default
// case. The names also serve as the source of the object names in buildCategories.
QString categoryName(StandardReportsPage::Category category)
{
    switch (category) {
    case StandardReportsPage::Category::Members:
        return QStringLiteral("MEMBERS");
    case StandardReportsPage::Category::Accounts:
        return QStringLiteral("ACCOUNTS");
    case StandardReportsPage::Category::Register:
        return QStringLiteral("REGISTER");
    case StandardReportsPage::Category::Stock:
        break;
    }
    return QStringLiteral("STOCK");
}

// This order is the order of the category buttons and panels on the page.
const QList<StandardReportsPage::Category> categories = {
    StandardReportsPage::Category::Members, StandardReportsPage::Category::Accounts,
    StandardReportsPage::Category::Register, StandardReportsPage::Category::Stock};

// "SELECT MONTH", then the months, so that an entry's position is its month.
QComboBox *monthPicker(const char *name)
{
    // The prompt must stay the first entry: it takes index 0, which makes January 1 and December
    // 12. Both monthOf and setToday rely on that.
    auto *picker = new QComboBox;
    picker->setObjectName(QLatin1String(name));
    picker->addItem(QStringLiteral("SELECT MONTH"));
    for (int month = 1; month <= 12; ++month)
        picker->addItem(monthName(month));
    return picker;
}

QSpinBox *yearSpin(const char *name)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    // A value outside the range is moved to the nearest end, so setToday cannot set a year below
    // 1921 or above 2999.
    spin->setRange(1921, 2999);
    return spin;
}

QComboBox *picker(const char *name)
{
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->setMinimumContentsLength(24);
    return box;
}

QRadioButton *radio(const char *name, const QString &text)
{
    auto *button = new QRadioButton(text);
    button->setObjectName(QLatin1String(name));
    return button;
}

ReportMonth monthOf(const QComboBox *month, const QSpinBox *year)
{
    // The month is the index itself, so 0 means that the prompt is still chosen. It is passed on
    // unchecked.
    return {month->currentIndex(), year->value()};
}

GroupChoice groupOf(const QComboBox *picker)
{
    // The text goes along with the key, so with nothing chosen it is the text of the prompt.
    return {pickerKey(*picker), picker->currentText()};
}

// Fills a picker of keyed rows; a single row is chosen and locks the picker, no row leaves it
// disabled.
void fillLocking(QComboBox &box, const QString &prompt, const QString &emptyText,
                 const PickerEntries &entries)
{
    // The prompt takes index 0, so a single row sits at index 1. That row has to be chosen here,
    // because the disabled picker gives the user no way to do it.
    fillPicker(box, prompt, emptyText, entries);
    if (entries.size() == 1)
        box.setCurrentIndex(1);
    box.setEnabled(entries.size() > 1);
}

} // namespace

// Each StandardReport value needs one row here, since openReport uses the row it finds without
// testing for a miss. The order of rows within a category is the order of its buttons. Captions
// such as MONTH occur in two categories, so tell rows apart by report or object name. An empty
// prompt hides the prompt label.
const QList<StandardReportsPage::ReportEntry> &StandardReportsPage::reportEntries()
{
    using P = Parameter;
    // The list is built on the first call and kept, so references and iterators into it stay valid
    // between calls.
    static const QList<ReportEntry> entries = {
        {StandardReport::LicenceExpiry,
         Category::Members,
         "btnLicenceExpiry",
         QStringLiteral("LICENCE EXPIRY"),
         QStringLiteral("Licence Expiry Report"),
         QString(),
         {P::MemberGroup, P::MemberMonth, P::OnlyTraining}},
        {StandardReport::MembersList,
         Category::Members,
         "btnMembersList",
         QStringLiteral("MEMBERS LIST"),
         QStringLiteral("Members List Report"),
         QString(),
         {P::MemberGroup, P::OnlyTraining}},
        {StandardReport::NoLicence,
         Category::Members,
         "btnNoLicence",
         QStringLiteral("NO LICENCE"),
         QStringLiteral("No Licences Report"),
         QString(),
         {P::MemberGroup, P::OnlyTraining}},
        {StandardReport::AccountsMonth,
         Category::Accounts,
         "btnAccountsMonth",
         QStringLiteral("MONTH"),
         QStringLiteral("Monthly Report"),
         QStringLiteral("SELECT MONTH and YEAR"),
         {P::AccountsFromMonth, P::AccountsFromYear}},
        {StandardReport::AccountsYear,
         Category::Accounts,
         "btnAccountsYear",
         QStringLiteral("YEAR"),
         QStringLiteral("Yearly Report"),
         QStringLiteral("SELECT YEAR"),
         {P::AccountsFromYear}},
        {StandardReport::AccountsPeriod,
         Category::Accounts,
         "btnAccountsPeriod",
         QStringLiteral("PERIOD"),
         QStringLiteral("Period Report"),
         QStringLiteral("SELECT MONTH and YEAR PERIOD"),
         {P::AccountsFromMonth, P::AccountsFromYear, P::AccountsTo}},
        {StandardReport::RegisterMonth,
         Category::Register,
         "btnRegisterMonth",
         QStringLiteral("MONTH"),
         QStringLiteral("Monthly Report"),
         QStringLiteral("SELECT MONTH,  YEAR and CLUB"),
         {P::RegisterFromMonth, P::RegisterFromYear, P::RegisterGroup}},
        {StandardReport::RegisterYear,
         Category::Register,
         "btnRegisterYear",
         QStringLiteral("YEAR"),
         QStringLiteral("Yearly Report"),
         QStringLiteral("SELECT YEAR and CLUB"),
         {P::RegisterFromYear, P::RegisterGroup}},
        {StandardReport::RegisterPeriod,
         Category::Register,
         "btnRegisterPeriod",
         QStringLiteral("PERIOD"),
         QStringLiteral("Period Report"),
         QStringLiteral("SELECT MONTH and  YEAR RANGE and GROUP"),
         {P::RegisterFromMonth, P::RegisterFromYear, P::RegisterTo, P::RegisterGroup,
          P::ListingType}},
        {StandardReport::StockList,
         Category::Stock,
         "btnStockList",
         QStringLiteral("STOCK LIST"),
         QStringLiteral("Stock Report"),
         QStringLiteral("NO PARAMETERS REQUIRED"),
         {}},
        {StandardReport::BarCodes,
         Category::Stock,
         "btnBarCodes",
         QStringLiteral("BAR CODES"),
         QStringLiteral("Bar Codes"),
         QString(),
         {P::BarcodeKind}},
        {StandardReport::Reorder,
         Category::Stock,
         "btnReorder",
         QStringLiteral("RE-ORDER"),
         QStringLiteral("Reorder Report"),
         QStringLiteral("SELECT SUPPLIER"),
         {P::Supplier}},
    };
    return entries;
}

StandardReportsPage::StandardReportsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsStandardReports"));
    // The layout has to be installed before the build functions run, because each of them fetches
    // it through layout() and appends to it.
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("lblStandardTitle"));
    QFont font = m_title->font();
    font.setPointSize(14);
    font.setBold(true);
    m_title->setFont(font);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    // The order of these calls is the order on the page: the panels, then the selection with its
    // prompt, then the parameter rows. The stretch comes last to keep them at the top.
    buildCategories();
    buildSelection();
    buildParameters();
    layout->addStretch();
    // Needs the panels from buildCategories; until this call all four of them would be visible.
    showCategory(Category::Members);
}

void StandardReportsPage::buildCategories()
{
    auto *row = new QHBoxLayout;
    auto *column = new QVBoxLayout;
    for (const Category category : categories) {
        auto *button = new QPushButton(categoryName(category));
        // The first letter is kept and the rest lowered, so MEMBERS gives btnMembers here and
        // pnlMembers for the panel below.
        button->setObjectName(QStringLiteral("btn") + categoryName(category).at(0) +
                              categoryName(category).mid(1).toLower());
        // The category is captured by value, since the loop variable is gone by the time the
        // button is clicked.
        connect(button, &QPushButton::clicked, this, [this, category] { showCategory(category); });
        column->addWidget(button);
        m_categoryButtons.insert(category, button);
    }
    // Closing is only requested through a signal, and setCategoryButtonsEnabled locks this button
    // together with the category buttons.
    m_close = new QPushButton(QStringLiteral("&Close"));
    m_close->setObjectName(QStringLiteral("btnStandardClose"));
    connect(m_close, &QPushButton::clicked, this, &StandardReportsPage::closeRequested);
    column->addStretch();
    column->addWidget(m_close);
    row->addLayout(column);

    auto *panels = new QVBoxLayout;
    for (const Category category : categories) {
        auto *panel = new QGroupBox(categoryName(category));
        panel->setObjectName(QStringLiteral("pnl") + categoryName(category).at(0) +
                             categoryName(category).mid(1).toLower());
        auto *buttons = new QVBoxLayout(panel);
        // The whole table is scanned for each panel, which keeps the table's order among the
        // buttons of one category.
        for (const ReportEntry &entry : reportEntries()) {
            if (entry.category != category)
                continue;
            auto *button = new QPushButton(entry.button);
            button->setObjectName(QLatin1String(entry.objectName));
            // Only the report's value is copied for the lambda, and openReport looks the rest up
            // again.
            const StandardReport report = entry.report;
            connect(button, &QPushButton::clicked, this, [this, report] { openReport(report); });
            buttons->addWidget(button);
        }
        panels->addWidget(panel);
        m_panels.insert(category, panel);
    }
    row->addLayout(panels, 1);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void StandardReportsPage::buildSelection()
{
    m_selection = new QGroupBox;
    m_selection->setObjectName(QStringLiteral("pnlSelection"));
    auto *layout = new QHBoxLayout(m_selection);
    m_reportName = new QLabel;
    m_reportName->setObjectName(QStringLiteral("lblReportName"));
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("btnOK"));
    auto *cancel = new QPushButton(QStringLiteral("CANCEL"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &StandardReportsPage::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &StandardReportsPage::btnCancelClick);
    layout->addWidget(m_reportName, 1);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    // The local layout hides the member function of the same name, so the page's own layout is
    // reached through this.
    static_cast<QVBoxLayout *>(this->layout())->addWidget(m_selection);
    m_prompt = new QLabel;
    m_prompt->setObjectName(QStringLiteral("lblPrompt"));
    static_cast<QVBoxLayout *>(this->layout())->addWidget(m_prompt);
    // Both stay hidden until openReport fills in their texts.
    m_selection->hide();
    m_prompt->hide();
}

QWidget *StandardReportsPage::parameterRow(Parameter parameter, const QString &label,
                                           const QList<QWidget *> &controls)
{
    // The row takes over its controls through the layout, so hiding the row hides them and its
    // label together.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!label.isEmpty())
        layout->addWidget(new QLabel(label));
    for (QWidget *control : controls)
        layout->addWidget(control);
    layout->addStretch();
    // The row is hidden before it joins the page, so it appears only when openReport or
    // roStockClick asks for it.
    row->hide();
    // There is one row for each parameter; a second call with the same parameter would replace the
    // entry, and the earlier row could no longer be shown.
    m_parameterRows.insert(parameter, row);
    static_cast<QVBoxLayout *>(this->layout())->addWidget(row);
    return row;
}

void StandardReportsPage::buildParameters()
{
    m_memberGroup = picker("cbStandardMemberClub");
    m_memberMonth = monthPicker("cbMemberMonth");
    m_memberYear = yearSpin("seMemberYear");
    m_onlyTraining = new QCheckBox(QStringLiteral("Only members training"));
    m_onlyTraining->setObjectName(QStringLiteral("cbOnlyTraining"));
    m_accountsFromMonth = monthPicker("cbAccountsFromMonth");
    m_accountsFromYear = yearSpin("seAccountsFromYear");
    m_accountsToMonth = monthPicker("cbAccountsToMonth");
    m_accountsToYear = yearSpin("seAccountsToYear");
    m_registerGroup = picker("cbStandardRegisterClub");
    m_registerFromMonth = monthPicker("cbRegisterFromMonth");
    m_registerFromYear = yearSpin("seRegisterFromYear");
    m_registerToMonth = monthPicker("cbRegisterToMonth");
    m_registerToYear = yearSpin("seRegisterToYear");
    m_stockItem = picker("qsStockItem");
    m_supplier = picker("cbStandardStockSupplier");

    // These calls fix the order of the rows on the page. The order of the parameters in the report
    // table only says which rows are shown, not where.
    parameterRow(Parameter::MemberGroup, QString(), {m_memberGroup});
    parameterRow(Parameter::MemberMonth, QString(), {m_memberMonth, m_memberYear});
    parameterRow(Parameter::OnlyTraining, QString(), {m_onlyTraining});
    parameterRow(Parameter::AccountsFromMonth, QString(), {m_accountsFromMonth});
    parameterRow(Parameter::AccountsFromYear, QString(), {m_accountsFromYear});
    parameterRow(Parameter::AccountsTo, QStringLiteral("To:"),
                 {m_accountsToMonth, m_accountsToYear});
    parameterRow(Parameter::RegisterFromMonth, QString(), {m_registerFromMonth});
    parameterRow(Parameter::RegisterFromYear, QString(), {m_registerFromYear});
    parameterRow(Parameter::RegisterTo, QStringLiteral("To:"),
                 {m_registerToMonth, m_registerToYear});
    parameterRow(Parameter::RegisterGroup, QString(), {m_registerGroup});

    auto *listing = new QGroupBox(QStringLiteral("Listing Type"));
    listing->setObjectName(QStringLiteral("rgListingType"));
    auto *listingLayout = new QHBoxLayout(listing);
    m_brief = radio("rbBrief", QStringLiteral("BRIEF"));
    m_full = radio("rbFull", QStringLiteral("FULL"));
    listingLayout->addWidget(m_brief);
    listingLayout->addWidget(m_full);
    // Set once here and not again by openReport, so the listing last chosen stays for the next
    // period report.
    m_full->setChecked(true);
    parameterRow(Parameter::ListingType, QString(), {listing});

    auto *kind = new QGroupBox(QStringLiteral(" Bar Code "));
    kind->setObjectName(QStringLiteral("rgBarCode"));
    auto *kindLayout = new QHBoxLayout(kind);
    m_a4Paper = radio("rbA4Paper", QStringLiteral("A4 PAPER"));
    m_labels = radio("roStock", QStringLiteral("L7162 LABELS"));
    m_largeBars = radio("rbLargeBars", QStringLiteral("LARGE BARS"));
    // The buttons become children of the same group box, which makes them exclude one another
    // without a button group.
    for (QRadioButton *button : {m_a4Paper, m_labels, m_largeBars}) {
        kindLayout->addWidget(button);
        // The clicked signal comes from the user's click and not from setChecked, so openReport
        // can preset a kind without running roStockClick.
        connect(button, &QRadioButton::clicked, this, &StandardReportsPage::roStockClick);
    }
    parameterRow(Parameter::BarcodeKind, QString(), {kind});
    // No report lists this parameter in the table; the row is shown by roStockClick alone, when
    // labels are chosen.
    parameterRow(Parameter::StockItem, QString(), {m_stockItem});
    parameterRow(Parameter::Supplier, QString(), {m_supplier});
}

void StandardReportsPage::setToday(const QDate &today)
{
    // The from and to controls get the same year and month, so a period starts out as the current
    // month alone.
    for (QSpinBox *year :
         {m_memberYear, m_accountsFromYear, m_accountsToYear, m_registerFromYear, m_registerToYear})
        year->setValue(today.year());
    // The month number can serve as the index because the prompt fills position 0: March is entry
    // 3.
    for (QComboBox *month : {m_memberMonth, m_accountsFromMonth, m_accountsToMonth,
                             m_registerFromMonth, m_registerToMonth})
        month->setCurrentIndex(today.month());
}

void StandardReportsPage::fillGroups(const PickerEntries &groups)
{
    // The member and register pickers get the same rows, but each keeps its own choice afterwards.
    for (QComboBox *box : {m_memberGroup, m_registerGroup})
        fillLocking(*box, QStringLiteral("SELECT GROUP"), QStringLiteral("GROUPS N/A"), groups);
}

bool StandardReportsPage::hasGroups() const
{
    // Looking at one picker is enough, because fillGroups fills both from the same list. A picker
    // that has not been filled has no entries and gives false.
    return m_memberGroup->count() > 0;
}

void StandardReportsPage::fillSuppliers(const PickerEntries &suppliers)
{
    fillLocking(*m_supplier, QStringLiteral("SELECT SUPPLIER"), QStringLiteral("SUPPLIERS N/A"),
                suppliers);
}

bool StandardReportsPage::hasSuppliers() const
{
    return m_supplier->count() > 0;
}

void StandardReportsPage::fillStockItems(const PickerEntries &items)
{
    // Unlike groups and suppliers, a single item is not chosen and locked: the first entry stands
    // for all items and is a choice in its own right. The picker is disabled only when there are
    // no items.
    fillPicker(*m_stockItem, QStringLiteral("ALL STOCK ITEMS"), QStringLiteral("STOCK N/A"), items);
    m_stockItem->setEnabled(!items.isEmpty());
}

void StandardReportsPage::showCategory(Category category)
{
    m_title->setText(QStringLiteral("STANDARD REPORTS {") + categoryName(category) +
                     QLatin1Char('}'));
    // Each panel is set either way, so exactly one is visible whichever was shown before.
    for (const Category other : categories)
        m_panels.value(other)->setVisible(other == category);
}

void StandardReportsPage::openReport(StandardReport report)
{
    // The iterator is used below without a test against end(), which holds as long as the table
    // has a row for each report.
    const auto entry = std::find_if(reportEntries().begin(), reportEntries().end(),
                                    [report](const ReportEntry &e) { return e.report == report; });
    // Kept for btnOKClick, which has no other way to know which report the selection belongs to.
    m_open = report;
    // The report buttons of the visible panel stay enabled, so another report of the same category
    // can be opened without CANCEL.
    setCategoryButtonsEnabled(false);
    // All rows are hidden first, because a report opened straight after another would otherwise
    // keep the rows of the earlier one.
    for (QWidget *row : std::as_const(m_parameterRows))
        row->hide();
    for (const Parameter parameter : entry->parameters)
        m_parameterRows.value(parameter)->show();
    m_reportName->setText(entry->caption);
    m_prompt->setText(entry->prompt);
    m_prompt->setVisible(!entry->prompt.isEmpty());
    m_selection->show();
    // Only some controls go back to a starting value on each opening. The others, such as months,
    // years and groups, keep what was last set.
    switch (report) {
    case StandardReport::LicenceExpiry:
    case StandardReport::MembersList:
    case StandardReport::NoLicence:
        m_onlyTraining->setChecked(true);
        break;
    case StandardReport::BarCodes:
        // This does not run roStockClick, but none is needed: the stock item row was hidden above
        // and belongs to the labels kind only.
        m_a4Paper->setChecked(true);
        break;
    case StandardReport::Reorder:
        // A disabled picker holds either a single supplier that fillLocking chose or none at all.
        // Going back to the prompt would undo that choice, and the user could not make it again.
        if (m_supplier->isEnabled())
            m_supplier->setCurrentIndex(0);
        break;
    default:
        break;
    }
}

void StandardReportsPage::roStockClick()
{
    const bool labels = m_labels->isChecked();
    // Each click on the labels button, even a repeated one, goes back to all items, so an item
    // chosen earlier is not carried over unseen.
    if (labels)
        m_stockItem->setCurrentIndex(0);
    m_parameterRows.value(Parameter::StockItem)->setVisible(labels);
}

ReportChoices StandardReportsPage::choices() const
{
    // Reads every control, also those in hidden rows; runStandardReport picks out what the open
    // report uses.
    ReportChoices c;
    c.memberGroup = groupOf(m_memberGroup);
    c.memberMonth = monthOf(m_memberMonth, m_memberYear);
    c.onlyTraining = m_onlyTraining->isChecked();
    c.accountsFrom = monthOf(m_accountsFromMonth, m_accountsFromYear);
    c.accountsTo = monthOf(m_accountsToMonth, m_accountsToYear);
    c.registerGroup = groupOf(m_registerGroup);
    c.registerFrom = monthOf(m_registerFromMonth, m_registerFromYear);
    c.registerTo = monthOf(m_registerToMonth, m_registerToYear);
    // None is the answer when neither button is checked, whereas the bar code kind below falls
    // back to A4 paper in that case.
    c.listing = m_full->isChecked()    ? ListingType::Full
                : m_brief->isChecked() ? ListingType::Brief
                                       : ListingType::None;
    c.barcodeKind = m_labels->isChecked()      ? BarcodeKind::Labels
                    : m_largeBars->isChecked() ? BarcodeKind::LargeBars
                                               : BarcodeKind::A4Paper;
    // A picker without a current entry has index -1, and the item then stays absent. Index 0 still
    // gives a key, which keeps all items apart from no choice.
    if (m_stockItem->currentIndex() >= 0)
        c.stockItem = pickerKey(*m_stockItem);
    c.supplier = pickerKey(*m_supplier);
    return c;
}

void StandardReportsPage::btnOKClick()
{
    // The choices are gathered afresh on each click, and the selection stays open afterwards, so
    // the same report can be run again with other values.
    runStandardReport(m_open, choices(), this);
}

void StandardReportsPage::btnCancelClick()
{
    // Only visibility changes here; the values in the controls remain. m_open keeps its report
    // too, but the OK button is hidden along with the selection that contains it.
    for (QWidget *row : std::as_const(m_parameterRows))
        row->hide();
    m_selection->hide();
    m_prompt->hide();
    setCategoryButtonsEnabled(true);
}

void StandardReportsPage::setCategoryButtonsEnabled(bool enabled)
{
    // The const view keeps the loop from detaching the container, which could otherwise copy it
    // just to read the pointers.
    for (QPushButton *button : std::as_const(m_categoryButtons))
        button->setEnabled(enabled);
    // Close follows the category buttons, so an open selection has to be cancelled before the page
    // can be closed with it.
    m_close->setEnabled(enabled);
}

} // namespace tolvane::reports
