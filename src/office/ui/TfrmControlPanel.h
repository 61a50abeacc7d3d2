#pragma once

#include "frame/core/ExitCode.h"
#include "members/core/ReferencePickers.h"
#include "office/core/DataModule.h"
#include "office/ui/SharedPickers.h"
#include "platform/core/LabelPrinter.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QTabWidget;

namespace tolvane {
class TfrmAboutBox;
}

namespace tolvane::members {
class MemberEditor;
}

namespace tolvane::office {

class TCentreDetailsEditor;
class TCountiesEditor;
class TFeesEditor;
class TGradesEditor;
class TGroupsEditor;
class TInstructorEditor;
class TMembershipTypesEditor;
class TPaymentsEditor;

// The member office's main window "Tolvane Central": the home page with its six page buttons,
// the pages they open (one visible at a time), the menus, and the pickers that several pages
// share. It only builds the pages and routes between them; the pages do their own work.
class TfrmControlPanel : public QMainWindow
{
    Q_OBJECT

public:
    // Exit code of a start that found a table it could not open.
    static constexpr int TablesNotOpenedExitCode = exitStatus(ExitCode::TablesNotOpened);

    explicit TfrmControlPanel(QWidget *parent = nullptr);

    // The About box the program created for this window.
    void setAboutBox(TfrmAboutBox *aboutBox);

    // The shared pickers: each page registers the pickers it holds, and the routines below
    // fill every registered picker of their kind.
    SharedPickers &pickers() { return m_pickers; }
    void LoadGroupPickers(members::GroupTypeFilter filter = members::GroupTypeFilter::All);
    void LoadMembershipTypePickers();
    void LoadInstructorPicker();
    void LoadStockPicker();
    // The group whose grades the grades editor lists; 0 while none is chosen.
    qint32 clubnum() const { return m_clubnum; }
    void setClubnum(qint32 group);

    // Whether DYMO labels can be printed, decided once at creation, and the printer for them.
    bool labelPrintingAvailable() const { return m_labelPrinter != nullptr; }
    LabelPrinter *labelPrinter() const { return m_labelPrinter.get(); }
    // The installation folder, the current directory when the window was created.
    const QString &defaultDirectory() const { return m_defaultDirectory; }
    const RegistrationPeriod &registrationPeriod() const { return m_registrationPeriod; }
    // Loaded when the window is first shown, for the completing boxes of later pages.
    const QMap<members::RememberedField, QStringList> &rememberedTexts() const
    {
        return m_rememberedTexts;
    }
    const QStringList &stockCategories() const { return m_stockCategories; }

    QTabWidget *PageControlMain() const { return m_pages; }
    QTabWidget *PageControl2() const { return m_utilities; }
    // Puts a Utilities editor in place of the empty page of its tab.
    void placeUtilitiesPage(const QString &caption, QWidget *page);

public Q_SLOTS:
    void btnMemberEnableEditClick();
    void btnRegisterEnableClick();
    void btnStockEditEnableClick();
    void btnDiaryEDitEnableClick();
    void btnUtilEnableClick();
    void btnAccountEditEnableClick();
    // Every page's CLOSE: back to the home page.
    void showHomePage();

    void PrinterSetup1Click();
    void Exit1Click();
    void VelmarWebsiteClick();
    void About1Click();

Q_SIGNALS:
    // The chosen group was set, also when it stayed the same (the group pickers were filled
    // again): whatever lists the group's grades reads them again.
    void clubnumChanged(qint32 group);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildPages();
    void buildUtilities();
    void buildMembersPage();
    void sharePickers();
    void buildMenus();
    bool refillGroupPickers(members::GroupTypeFilter filter);
    void groupDeleted();
    void loadCounties();
    void startLabelPrinting();
    bool firstShowing();
    void showPage(const QString &name);
    void endProgram();

    QTabWidget *m_pages = nullptr;
    QTabWidget *m_utilities = nullptr;
    QTabWidget *m_accounts = nullptr;
    TCentreDetailsEditor *m_centreDetails = nullptr;
    TGradesEditor *m_grades = nullptr;
    TCountiesEditor *m_counties = nullptr;
    TFeesEditor *m_fees = nullptr;
    TPaymentsEditor *m_payments = nullptr;
    TGroupsEditor *m_groups = nullptr;
    TMembershipTypesEditor *m_membershipTypes = nullptr;
    TInstructorEditor *m_instructors = nullptr;
    members::MemberEditor *m_memberEditor = nullptr;
    QAction *m_website = nullptr;
    QPointer<TfrmAboutBox> m_aboutBox;

    SharedPickers m_pickers;
    qint32 m_clubnum = 0;
    std::unique_ptr<LabelPrinter> m_labelPrinter;
    QString m_defaultDirectory;
    RegistrationPeriod m_registrationPeriod;
    QMap<members::RememberedField, QStringList> m_rememberedTexts;
    QStringList m_stockCategories;
    bool m_shown = false;
};

} // namespace tolvane::office
