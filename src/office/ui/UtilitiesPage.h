#pragma once

#include <QStringList>
#include <QWidget>

class QTabWidget;

namespace tolvane::office {

class TCentreDetailsEditor;
class TCountiesEditor;
class TFeesEditor;
class TGradesEditor;
class TGroupsEditor;
class TInstructorEditor;
class TMembershipTypesEditor;
class TPaymentsEditor;
class TStockCategoriesEditor;
class TSupplierEditor;

// The captions of the Utilities page's editor tabs, in the order the tabs stand.
const QStringList &utilitiesTabCaptions();

// The Utilities page tabUtils: the reference editors on the tabs of PageControl2.
class UtilitiesPage : public QWidget
{
    Q_OBJECT

public:
    explicit UtilitiesPage(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    TGradesEditor *grades() const { return m_grades; }
    TCountiesEditor *counties() const { return m_counties; }
    TGroupsEditor *groups() const { return m_groups; }
    TMembershipTypesEditor *membershipTypes() const { return m_membershipTypes; }
    TSupplierEditor *suppliers() const { return m_suppliers; }
    TStockCategoriesEditor *stockCategories() const { return m_stockCategories; }

    // The page always opens on the centre details and the weekly payments, read again.
    void open();
    // Reads every editor's list, as when the tables were opened; each failure is shown.
    void readLists();

Q_SIGNALS:
    // An editor's CLOSE.
    void closeRequested();

private:
    QTabWidget *m_tabs = nullptr;
    TCentreDetailsEditor *m_centreDetails = nullptr;
    TGradesEditor *m_grades = nullptr;
    TCountiesEditor *m_counties = nullptr;
    TFeesEditor *m_fees = nullptr;
    TPaymentsEditor *m_payments = nullptr;
    TGroupsEditor *m_groups = nullptr;
    TMembershipTypesEditor *m_membershipTypes = nullptr;
    TInstructorEditor *m_instructors = nullptr;
    TSupplierEditor *m_suppliers = nullptr;
    TStockCategoriesEditor *m_stockCategories = nullptr;
};

} // namespace tolvane::office
