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

class AccountsPage;
class DiaryPage;
class HomePage;
class RegistrationsPage;
class StockPage;
class UtilitiesPage;

// The member office's main window "Tolvane Central": the home page with its six page buttons,
// the pages they open (one visible at a time), the menus, and the pickers that several pages
// share. It only builds the pages, gives them what they need and routes between them on what
// they ask for; the pages do their own work.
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
    // Loaded when the window is first shown, for the completing boxes of later pages.
    const QMap<members::RememberedField, QStringList> &rememberedTexts() const
    {
        return m_rememberedTexts;
    }
    const QStringList &stockCategories() const { return m_stockCategories; }

    QTabWidget *PageControlMain() const { return m_pages; }
    QTabWidget *PageControl2() const;

public Q_SLOTS:
    void btnMemberEnableEditClick();
    void btnRegisterEnableClick();
    void btnStockEditEnableClick();
    void btnDiaryEDitEnableClick();
    void btnUtilEnableClick();
    void btnAccountEditEnableClick();
    // Every page's CLOSE: back to the home page.
    void showHomePage();

    void About1Click();

Q_SIGNALS:
    // The chosen group was set, also when it stayed the same (the group pickers were filled
    // again): whatever lists the group's grades reads them again.
    void clubnumChanged(qint32 group);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildPages();
    void connectUtilities();
    QWidget *makeMembersPage();
    void sharePickers();
    void loadCounties();
    void loadStockCategories();
    void startLabelPrinting();
    bool firstShowing();
    void showPage(QWidget *page);
    void endProgram();

    QTabWidget *m_pages = nullptr;
    HomePage *m_home = nullptr;
    QWidget *m_members = nullptr;
    RegistrationsPage *m_registrations = nullptr;
    StockPage *m_stock = nullptr;
    DiaryPage *m_diary = nullptr;
    UtilitiesPage *m_utilities = nullptr;
    AccountsPage *m_accounts = nullptr;
    members::MemberEditor *m_memberEditor = nullptr;
    QPointer<TfrmAboutBox> m_aboutBox;

    SharedPickers m_pickers;
    qint32 m_clubnum = 0;
    std::unique_ptr<LabelPrinter> m_labelPrinter;
    QString m_defaultDirectory;
    QMap<members::RememberedField, QStringList> m_rememberedTexts;
    QStringList m_stockCategories;
    bool m_shown = false;
};

} // namespace tolvane::office
