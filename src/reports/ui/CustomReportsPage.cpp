/*
 * Lets the user build a list of filter conditions and shows the members that meet them in a grid.
 * The ask methods collect a condition or a file path in a dialog and hand it to the matching
 * public command; the command calls the report held by the page and passes the outcome to
 * showResult(), which reports a failure and then redraws from the report. The widgets keep no
 * filter data of their own: row n of the filter box stands for condition n of the report, and the
 * change and delete commands rely on that.
 */
#include "reports/ui/CustomReportsPage.h"

#include "platform/core/Messages.h"
#include "reports/core/FilterFile.h"
#include "reports/ui/ConditionDialog.h"
#include "reports/ui/ExportDialog.h"
#include "reports/ui/MemberResultModel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::reports {

namespace {

const QString filterFiles = QStringLiteral("Filters (*.flt)");

QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// Builds and connects the widgets but reads no members, so the grid has no rows until refresh() or
// another command has run.
CustomReportsPage::CustomReportsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsCustomReports"));
    auto *title = heading(QStringLiteral("CUSTOM REPORT DESIGNER"));
    QFont titleFont = title->font();
    // Scales the size the heading already has, so a 10 point font gives a 14 point title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);

    m_filterBox = new QListWidget;
    m_filterBox->setObjectName(QStringLiteral("filterbox"));
    m_filterBox->setToolTip(QStringLiteral("SQL creator"));
    // Without this policy the box would not emit customContextMenuRequested, and the menu with the
    // filter commands could not open.
    m_filterBox->setContextMenuPolicy(Qt::CustomContextMenu);
    m_filterBox->setMaximumHeight(120);
    auto *hint = new QLabel(QStringLiteral("Click the RIGHT mouse button\n"
                                           "on the white area of the box\n"
                                           "for commands such as adding conditions,\n"
                                           "saving and loading filters."));
    hint->setObjectName(QStringLiteral("lblFilterHint"));
    auto *creator = new QHBoxLayout;
    creator->addWidget(m_filterBox, 1);
    creator->addWidget(hint, 0, Qt::AlignTop);

    m_model = new MemberResultModel(this);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("gridCustomResults"));
    m_grid->setToolTip(QStringLiteral("display results of SQL report filtering"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);

    auto *exportData = new QPushButton(QStringLiteral("EXPORT DATA"));
    exportData->setObjectName(QStringLiteral("btnCustomView"));
    auto *close = new QPushButton(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("btnCustomClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportData);
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(heading(QStringLiteral("SQL CREATOR:")));
    layout->addLayout(creator);
    layout->addWidget(heading(QStringLiteral("SQL RESULTS:")));
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    connect(m_filterBox, &QWidget::customContextMenuRequested, this,
            &CustomReportsPage::showFilterMenu);
    // The slot takes no argument, so Qt drops the item; the double click has already made its row
    // the current one, which is what the slot reads.
    connect(m_filterBox, &QListWidget::itemDoubleClicked, this,
            &CustomReportsPage::askChangedCondition);
    connect(exportData, &QPushButton::clicked, this, &CustomReportsPage::btnCustomViewClick);
    connect(close, &QPushButton::clicked, this, &CustomReportsPage::closeRequested);
}

void CustomReportsPage::refresh()
{
    showResult(m_report.refresh());
}

void CustomReportsPage::addCondition(const FilterCondition &condition)
{
    showResult(m_report.addCondition(condition));
}

void CustomReportsPage::changeCondition(int position, const FilterCondition &condition)
{
    showResult(m_report.changeCondition(position, condition));
}

void CustomReportsPage::deleteCondition(int position)
{
    showResult(m_report.removeCondition(position));
}

void CustomReportsPage::saveFilterAs(const QString &path)
{
    showResult(m_report.saveAs(path));
}

void CustomReportsPage::openFilter(const QString &path)
{
    showResult(m_report.open(path));
}

// The common end of the commands that change, read or save the report. It redraws after a failure
// too, so the list and grid show what the report now holds instead of what was attempted.
void CustomReportsPage::showResult(const Result<> &result)
{
    if (!result)
        showFailure(result.failure());
    showReport();
}

void CustomReportsPage::showReport()
{
    // clear() loses the current row, so it is read first and put back after the refill.
    const int current = m_filterBox->currentRow();
    m_filterBox->clear();
    for (const FilterCondition &condition : m_report.conditions())
        m_filterBox->addItem(conditionText(condition));
    // Keeps the selection inside the new list: deleting the last of three conditions with row 2
    // current gives min(2, 1) = 1. An emptied list gives -1, which means no current row.
    m_filterBox->setCurrentRow(std::min(current, m_filterBox->count() - 1));
    m_model->setMembers(m_report.members());
}

void CustomReportsPage::showFilterMenu(const QPoint &position)
{
    // Change and Delete need a condition to work on, so they are greyed while no row is current
    // (-1).
    const bool onCondition = m_filterBox->currentRow() >= 0;
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Add Condition..."), this, &CustomReportsPage::askNewCondition);
    menu.addAction(QStringLiteral("&Change Condition..."), this,
                   &CustomReportsPage::askChangedCondition)
        ->setEnabled(onCondition);
    menu.addAction(QStringLiteral("&Delete Condition"), this,
                   [this] { deleteCondition(m_filterBox->currentRow()); })
        ->setEnabled(onCondition);
    menu.addSeparator();
    menu.addAction(QStringLiteral("&Open Filter..."), this, &CustomReportsPage::askOpenFilter);
    menu.addAction(QStringLiteral("&Save Filter"), this, &CustomReportsPage::saveFilter);
    menu.addAction(QStringLiteral("Save Filter &As..."), this, &CustomReportsPage::askSaveFilterAs);
    // exec() blocks until the menu closes and the chosen entry's slot runs within it, so a menu on
    // the stack lives long enough. The position arrives in the viewport's coordinates, so the
    // viewport has to map it to the screen.
    menu.exec(m_filterBox->viewport()->mapToGlobal(position));
}

void CustomReportsPage::askNewCondition()
{
    ConditionDialog dialog({}, this);
    if (dialog.exec() == QDialog::Accepted)
        addCondition(dialog.condition());
}

void CustomReportsPage::askChangedCondition()
{
    const int position = m_filterBox->currentRow();
    if (position < 0)
        return;
    ConditionDialog dialog(m_report.conditions().at(position), this);
    if (dialog.exec() == QDialog::Accepted)
        changeCondition(position, dialog.condition());
}

void CustomReportsPage::askOpenFilter()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Filter"),
                                                      filterFolder(), filterFiles);
    if (!path.isEmpty())
        openFilter(path);
}

void CustomReportsPage::askSaveFilterAs()
{
    // Only the bare file name is offered, placed in the filter folder: a filter opened as
    // /tmp/juniors.flt is proposed as juniors.flt in filterFolder().
    const QString offered = m_report.fileName().isEmpty()
                                ? QStringLiteral("untitled") + QLatin1StringView(filterExtension)
                                : QFileInfo(m_report.fileName()).fileName();
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save Filter"), QDir(filterFolder()).filePath(offered), filterFiles);
    if (!path.isEmpty())
        saveFilterAs(path);
}

void CustomReportsPage::saveFilter()
{
    // Without a file name there is nothing to write to, so Save turns into Save As.
    if (m_report.fileName().isEmpty())
        askSaveFilterAs();
    else
        showResult(m_report.save());
}

void CustomReportsPage::btnCustomViewClick()
{
    // The dialog keeps a reference to m_report, not a copy; the blocking exec() ensures that the
    // report outlives it.
    ExportDialog dialog(m_report, this);
    dialog.exec();
}

} // namespace tolvane::reports
