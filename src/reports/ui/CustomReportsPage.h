#pragma once

#include "reports/core/CustomReport.h"

#include <QWidget>

class QListWidget;
class QTableView;

namespace tolvane::reports {

class MemberResultModel;

// "CUSTOM REPORT DESIGNER": conditions on the member fields built in the filter box (its
// right-button menu adds, changes and deletes them and saves and opens filters), the members
// that meet them in the grid, "EXPORT DATA" and "&Close" (back to the home page).
class CustomReportsPage : public QWidget
{
    Q_OBJECT

public:
    explicit CustomReportsPage(QWidget *parent = nullptr);

    const CustomReport &report() const { return m_report; }

    // Reads the members again, as showing the page does.
    void refresh();
    // What the filter box's commands do once they have their condition or file.
    void addCondition(const FilterCondition &condition);
    void changeCondition(int position, const FilterCondition &condition);
    void deleteCondition(int position);
    void saveFilterAs(const QString &path);
    void openFilter(const QString &path);

    // "EXPORT DATA": the export dialog over the members shown.
    void btnCustomViewClick();

Q_SIGNALS:
    void closeRequested();

private:
    void showFilterMenu(const QPoint &position);
    void askNewCondition();
    void askChangedCondition();
    void askOpenFilter();
    void askSaveFilterAs();
    void saveFilter();
    void showReport();
    void showResult(const Result<> &result);

    CustomReport m_report;
    QListWidget *m_filterBox = nullptr;
    QTableView *m_grid = nullptr;
    MemberResultModel *m_model = nullptr;
};

} // namespace tolvane::reports
