#pragma once

#include "reports/ui/StandardReportRun.h"
#include "storage/core/PickerEntry.h"

#include <QList>
#include <QMap>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tolvane::reports {

// The "Standard Reports" page: four categories of report buttons; a report button opens the
// report's parameters with OK (run, and stay for another run) and CANCEL (back to the
// categories). The page owns the pickers; the main window fills them.
class StandardReportsPage : public QWidget
{
    Q_OBJECT

public:
    enum class Category
    {
        Members,
        Accounts,
        Register,
        Stock,
    };

    explicit StandardReportsPage(QWidget *parent = nullptr);

    // Today's year in the year spins and today's month in the month pickers.
    void setToday(const QDate &today);

    // The group pickers of the member and the register reports: the prompt and the groups; a
    // single group is chosen and locks both pickers; no group leaves them disabled.
    void fillGroups(const PickerEntries &groups);
    bool hasGroups() const;
    void fillSuppliers(const PickerEntries &suppliers);
    bool hasSuppliers() const;
    // "ALL STOCK ITEMS" and every item, or "STOCK N/A" and the picker disabled.
    void fillStockItems(const PickerEntries &items);

    // Shows the category's report buttons.
    void showCategory(Category category);
    // Opens a report's parameters, as its button does.
    void openReport(StandardReport report);
    // What the controls hold now.
    ReportChoices choices() const;

Q_SIGNALS:
    // "&Close": back to the home page.
    void closeRequested();

private:
    enum class Parameter
    {
        MemberGroup,
        MemberMonth,
        OnlyTraining,
        AccountsFromMonth,
        AccountsFromYear,
        AccountsTo,
        RegisterGroup,
        RegisterFromMonth,
        RegisterFromYear,
        RegisterTo,
        ListingType,
        BarcodeKind,
        StockItem,
        Supplier,
    };
    struct ReportEntry
    {
        StandardReport report;
        Category category;
        const char *objectName;
        QString button;
        QString caption;
        QString prompt;
        QList<Parameter> parameters;
    };
    static const QList<ReportEntry> &reportEntries();

    void buildCategories();
    void buildParameters();
    void buildSelection();
    QWidget *parameterRow(Parameter parameter, const QString &label,
                          const QList<QWidget *> &controls);
    void btnOKClick();
    void btnCancelClick();
    void roStockClick();
    void setCategoryButtonsEnabled(bool enabled);

    QLabel *m_title = nullptr;
    QMap<Category, QPushButton *> m_categoryButtons;
    QMap<Category, QWidget *> m_panels;
    QPushButton *m_close = nullptr;
    QWidget *m_selection = nullptr;
    QLabel *m_reportName = nullptr;
    QLabel *m_prompt = nullptr;
    QMap<Parameter, QWidget *> m_parameterRows;
    StandardReport m_open = StandardReport::LicenceExpiry;

    QComboBox *m_memberGroup = nullptr;
    QComboBox *m_memberMonth = nullptr;
    QSpinBox *m_memberYear = nullptr;
    QCheckBox *m_onlyTraining = nullptr;
    QComboBox *m_accountsFromMonth = nullptr;
    QSpinBox *m_accountsFromYear = nullptr;
    QComboBox *m_accountsToMonth = nullptr;
    QSpinBox *m_accountsToYear = nullptr;
    QComboBox *m_registerGroup = nullptr;
    QComboBox *m_registerFromMonth = nullptr;
    QSpinBox *m_registerFromYear = nullptr;
    QComboBox *m_registerToMonth = nullptr;
    QSpinBox *m_registerToYear = nullptr;
    QRadioButton *m_brief = nullptr;
    QRadioButton *m_full = nullptr;
    QRadioButton *m_a4Paper = nullptr;
    QRadioButton *m_labels = nullptr;
    QRadioButton *m_largeBars = nullptr;
    QComboBox *m_stockItem = nullptr;
    QComboBox *m_supplier = nullptr;
};

} // namespace tolvane::reports
