/*
 * Shows the current member's rows of one history table in a grid and runs adding, editing and
 * deleting on them through a single bottom panel. A derived page lays out its buttons and inputs
 * with addControls and buildPanel, and buildPanel has to run before the first openPanel. From then
 * on openPanel hands a row to m_entry, storePanel collects the entries through the derived page's
 * takePanelEntries, and the grid is read again. m_editing keeps the arrangement last set, so that
 * closing the panel knows whether the control row comes back.
 */
#include "members/ui/HistoryPage.h"

#include "members/ui/FormParts.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::members {

HistoryPage::HistoryPage(CurrentRow &member, const MemberEditorSettings &settings, HistoryKind kind,
                         const QList<TableModel::Column> &columns, const QString &order,
                         QWidget *parent)
    : QWidget(parent), m_member(member), m_settings(settings), m_entry(kind, settings.program),
      m_grid(m_entry.table(), columns, this), m_view(new QTableView(this)),
      m_controls(new QWidget(this)), m_controlLayout(new QHBoxLayout(m_controls)),
      m_panel(new QGroupBox(this))
{
    // The grid is tied to the member before its first select, so that the first read already runs
    // under that link.
    m_grid.followMaster(member, fields::personaldetails::PersonalUnique, m_entry.memberField());
    showRead(m_grid.setSelect(Select(order)));
    m_view->setModel(&m_grid);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->verticalHeader()->hide();
    m_controlLayout->setContentsMargins(0, 0, 0, 0);
    m_panel->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_controls);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_panel);
    // A model reset clears the view's current row, so the first row is highlighted again. The
    // connection is made after setModel, whose own connections let the view reset first; a row
    // selected before that would be lost.
    connect(&m_grid, &QAbstractItemModel::modelReset, m_view, [this] {
        if (m_grid.rowCount() > 0)
            m_view->selectRow(0);
    });
    // During construction this call reaches HistoryPage's own version and not an override, so a
    // derived page's members are not touched before they exist.
    setEditing(false);
}

void HistoryPage::setEditing(bool editing)
{
    m_editing = editing;
    m_controls->setVisible(editing);
    setGridColour(m_view, editing ? "white" : "silver");
}

void HistoryPage::addControls(const QList<QPushButton *> &controls, const char *navigatorName)
{
    for (QPushButton *control : controls)
        m_controlLayout->addWidget(control);
    auto *navigator = named<QWidget>(navigatorName, m_controls);
    auto *steps = new QHBoxLayout(navigator);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(0);
    const QList<std::tuple<QString, const char *, QString>> buttons = {
        {QStringLiteral("|<"), "First", QStringLiteral("first row")},
        {QStringLiteral("<"), "Prior", QStringLiteral("prior row")},
        {QStringLiteral(">"), "Next", QStringLiteral("next row")},
        {QStringLiteral(">|"), "Last", QStringLiteral("last row")},
    };
    QList<QPushButton *> navigation;
    for (const auto &[text, step, hint] : buttons) {
        auto *control = named<QPushButton>(navigatorName, navigator);
        // The step is added to the shared name: "DBNavigatorLicence" and "First" give
        // "DBNavigatorLicenceFirst".
        control->setObjectName(control->objectName() + QLatin1String(step));
        control->setText(text);
        control->setToolTip(hint);
        control->setFixedWidth(32);
        steps->addWidget(control);
        navigation << control;
    }
    // The indexes follow the order of the buttons list above; reordering that list would swap the
    // actions.
    connect(navigation[0], &QPushButton::clicked, this, [this] { highlight(0); });
    connect(navigation[1], &QPushButton::clicked, this,
            [this] { highlight(highlightedPosition() - 1); });
    connect(navigation[2], &QPushButton::clicked, this,
            [this] { highlight(highlightedPosition() + 1); });
    connect(navigation[3], &QPushButton::clicked, this,
            [this] { highlight(m_grid.rowCount() - 1); });
    m_controlLayout->addSpacing(12);
    m_controlLayout->addWidget(navigator);
    m_controlLayout->addStretch();
}

// Position 0 stands in when the view has no current row, so callers check for an empty grid
// themselves.
int HistoryPage::highlightedPosition() const
{
    return m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
}

// Positions outside the rows are pulled back to the nearest end: with 5 rows, -1 becomes 0 and 5
// becomes 4. An empty grid returns early, because its upper bound would be -1, below the lower
// one.
void HistoryPage::highlight(int position)
{
    if (m_grid.rowCount() == 0)
        return;
    m_view->selectRow(qBound(0, position, m_grid.rowCount() - 1));
}

void HistoryPage::buildPanel(const QList<std::pair<QString, QWidget *>> &inputs, QPushButton *save,
                             QPushButton *update, QPushButton *cancel)
{
    m_panelSave = save;
    m_panelUpdate = update;
    auto *form = new QFormLayout;
    for (const auto &[caption, input] : inputs)
        form->addRow(caption, input);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *control : {save, update, cancel})
        buttons->addWidget(control);
    auto *layout = new QVBoxLayout(m_panel);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

std::optional<Row> HistoryPage::highlighted() const
{
    if (m_grid.rowCount() == 0)
        return std::nullopt;
    return m_grid.row(highlightedPosition());
}

std::optional<Row> HistoryPage::highlightedOr(const QString &noneText) const
{
    std::optional<Row> row = highlighted();
    if (!row)
        showError(noneText);
    return row;
}

qint32 HistoryPage::memberKey() const
{
    return m_member.row().key();
}

// Needs the two buttons that buildPanel stored. The grid is disabled while the panel is open, so
// the highlight cannot move away from the row being worked on.
void HistoryPage::openPanel(const Row &row, const QString &caption, bool adding)
{
    m_entry.open(row, adding);
    m_panelSave->setVisible(adding);
    m_panelUpdate->setVisible(!adding);
    m_panel->setTitle(caption);
    m_panel->show();
    m_controls->hide();
    m_view->setEnabled(false);
    setGridColour(m_view, "lightgrey");
    Q_EMIT panelOpened(true);
}

void HistoryPage::closePanel()
{
    m_entry.close();
    m_panel->hide();
    m_controls->setVisible(m_editing);
    m_view->setEnabled(true);
    setGridColour(m_view, "white");
    Q_EMIT panelOpened(false);
}

// Whether the panel stays is read from m_entry after the store, not from the result: a failure is
// shown first, and an entry that is still open leaves the typed values in place for correction.
void HistoryPage::storePanel()
{
    if (const Result<> refused = m_entry.store(takePanelEntries()); !refused)
        showFailure(refused.failure());
    if (m_entry.isOpen())
        return;
    closePanel();
    showRead(m_grid.refresh());
}

void HistoryPage::deleteRow(const Row &row, const QString &question)
{
    if (!askYesNo(question))
        return;
    // The grid is read again after a failed delete too, so it shows what the table really holds.
    if (const Result<> refused = m_entry.remove(row); !refused)
        showFailure(refused.failure());
    showRead(m_grid.refresh());
}

void HistoryPage::showRead(const Result<> &read)
{
    if (!read)
        showFailure(read.failure());
}

} // namespace tolvane::members
