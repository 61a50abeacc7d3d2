#pragma once

#include "desktop/core/GridModel.h"
#include "desktop/ui/NavigatorBar.h"
#include "frame/ui/ClosingQuestion.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class QTabWidget;

namespace tolvane {
class TfrmAboutBox;
}

namespace tolvane::desktop {

class AgreementPage;
class GridPage;
class TabColumns;

// The table desktop's one window: the usage agreement first, then the eighteen tables in
// editable grids, one tab each. It builds the pages and routes between them: the member
// chosen on the member page (or stepped to on a history page) chooses the rows of the history
// pages.
class TfrmControlPanel : public QMainWindow, public FinishBeforeClosing
{
    Q_OBJECT

public:
    TfrmControlPanel(const QString &defaultDirectory, const QString &webAddress,
                     QWidget *parent = nullptr);

    QString defaultDirectory() const { return m_defaultDirectory; }
    void setAboutBox(TfrmAboutBox *about);
    QTabWidget *pages() const { return m_pages; }
    GridPage *gridPage(const QString &caption) const;

    // The first showing: opens the tables and shows the agreement; false, with the user told,
    // when a table cannot be opened.
    [[nodiscard]] bool FormShow();
    // A row still in edit is written before the closing question, as leaving it would write it;
    // false, after the table's message, when it is refused.
    bool finishBeforeClosing() override;

public Q_SLOTS:
    void btnYESClick();
    void btnNOClick();
    void BitBtn1Click();
    void About1Click();

private:
    void buildPages();
    // A table's rows are read when its page is first shown, so that the start reads none of
    // the eighteen tables before the agreement is answered.
    void readOnFirstShowing(int tab);
    void showMember(int position);
    void stepMember(NavigatorBar::Button step);

    QString m_defaultDirectory;
    QString m_webAddress;
    QTabWidget *m_pages;
    TabColumns *m_tabs = nullptr;
    AgreementPage *m_agreement = nullptr;
    QList<GridPage *> m_gridPages;
    QList<GridPage *> m_unread; // pages of a table whose rows were not read yet
    QList<GridModel *> m_models;
    GridPage *m_members = nullptr;
    QPointer<TfrmAboutBox> m_about;
};

} // namespace tolvane::desktop
