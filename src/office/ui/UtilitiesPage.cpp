/*
 * Holds the reference editors on one row of tabs and passes their close requests on as a single
 * signal. The constructor pairs each editor with its caption by position. After that, readLists()
 * loads most of the lists in one go, while open() resets the page to its starting view on each
 * visit.
 */
#include "office/ui/UtilitiesPage.h"

#include "office/ui/TCentreDetailsEditor.h"
#include "office/ui/TCountiesEditor.h"
#include "office/ui/TFeesEditor.h"
#include "office/ui/TGradesEditor.h"
#include "office/ui/TGroupsEditor.h"
#include "office/ui/TInstructorEditor.h"
#include "office/ui/TMembershipTypesEditor.h"
#include "office/ui/TPaymentsEditor.h"
#include "office/ui/TStockCategoriesEditor.h"
#include "office/ui/TSupplierEditor.h"
#include "platform/core/Messages.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::office {

// The list is built on the first call and shared afterwards. A caption's position is its tab
// index, so the order here must match the page list in the constructor.
const QStringList &utilitiesTabCaptions()
{
    static const QStringList captions = {
        QStringLiteral("Centre Details Editor"), QStringLiteral("Grades Editor"),
        QStringLiteral("Counties Editor"),       QStringLiteral("Fees Editor"),
        QStringLiteral("Payments Editor"),       QStringLiteral("Supplier Editor"),
        QStringLiteral("Groups Editor"),         QStringLiteral("Membership Types Editor"),
        QStringLiteral("Instructor Editor"),     QStringLiteral("Stock Categories"),
    };
    return captions;
}

UtilitiesPage::UtilitiesPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabUtils"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl2"));
    m_centreDetails = new TCentreDetailsEditor(m_tabs);
    m_grades = new TGradesEditor(m_tabs);
    m_counties = new TCountiesEditor(m_tabs);
    m_fees = new TFeesEditor(m_tabs);
    m_payments = new TPaymentsEditor(m_tabs);
    m_groups = new TGroupsEditor(m_tabs);
    m_membershipTypes = new TMembershipTypesEditor(m_tabs);
    m_instructors = new TInstructorEditor(m_tabs);
    m_suppliers = new TSupplierEditor(m_tabs);
    m_stockCategories = new TStockCategoriesEditor(m_tabs);
    // Tab order, which differs from the order of creation above. Index 5, for example, pairs
    // m_suppliers with "Supplier Editor"; a page added here needs a caption at the same position.
    const QList<QWidget *> pages = {
        m_centreDetails, m_grades, m_counties,        m_fees,        m_payments,
        m_suppliers,     m_groups, m_membershipTypes, m_instructors, m_stockCategories};
    for (qsizetype index = 0; index < pages.size(); ++index)
        m_tabs->addTab(pages.at(index), utilitiesTabCaptions().at(index));
    for (refeditor::ReferenceEditor *editor : std::initializer_list<refeditor::ReferenceEditor *>{
             m_centreDetails, m_grades, m_counties, m_fees, m_groups, m_membershipTypes,
             m_instructors, m_suppliers, m_stockCategories})
        connect(editor, &refeditor::ReferenceEditor::closeRequested, this,
                &UtilitiesPage::closeRequested);
    // The payments editor is a plain QWidget and not a ReferenceEditor, so it cannot join the loop
    // above.
    connect(m_payments, &TPaymentsEditor::closeRequested, this, &UtilitiesPage::closeRequested);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}

void UtilitiesPage::open()
{
    m_tabs->setCurrentIndex(0);
    // A failed read is shown but does not stop the page from opening.
    if (const Result<> weekly = m_payments->showWeekly(); !weekly)
        showFailure(weekly.failure());
}

void UtilitiesPage::readLists()
{
    // Grades and payments are not in this list: the grades editor follows the control panel's
    // group number, and open() has the weekly payments read.
    for (refeditor::ReferenceEditor *editor : std::initializer_list<refeditor::ReferenceEditor *>{
             m_counties, m_fees, m_groups, m_centreDetails, m_membershipTypes, m_instructors,
             m_suppliers, m_stockCategories}) {
        // A failure does not end the loop, so the remaining editors are still read.
        if (const Result<> read = editor->refresh(); !read)
            showFailure(read.failure());
    }
}

} // namespace tolvane::office
