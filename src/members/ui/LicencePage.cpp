/*
 * Adds the current licence and a quick edit to the licence history grid. The labels at the top
 * follow the member record through its row and value signals, while the grid and bottom panel work
 * through HistoryPage. The same controls serve two situations: full editing of the member, where
 * CURRENT goes through makeLicenceCurrent, and the quick edit, where its twin button goes through
 * makeLicenceCurrentAtOnce. m_quick records the second situation, and searchAllowed tells the
 * editor when its search must wait for an open panel.
 */
#include "members/ui/LicencePage.h"

#include "members/core/LicenceAlert.h"
#include "members/core/MemberHistory.h"
#include "members/core/MemberSession.h"
#include "members/ui/FormParts.h"
#include "platform/core/Clock.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "storage/core/Fields.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::members {

// The base class is built first, so m_panel and m_controls already exist when they are used as
// parents in the initialiser list.
LicencePage::LicencePage(MemberSession &session, const MemberEditorSettings &settings,
                         QWidget *parent)
    : HistoryPage(session.member(), settings, HistoryKind::Licences,
                  {{fields::oldlicences::LicencenumberOld, QStringLiteral("Number")},
                   {fields::oldlicences::LicenceexpiryOld, QStringLiteral("Expiry")}},
                  QStringLiteral("idxreference_date"), parent),
      m_session(session), m_number(named<QLabel>("LicenceNumberT1", this)),
      m_expiry(named<QLabel>("LicenceDateT1", this)),
      m_numberEdit(named<QLineEdit>("DBEditLicenceNumb", m_panel)),
      m_expiryEdit(dateBox("licencedate", m_panel)),
      m_current(button(QStringLiteral("CURRENT"), "btnLicenceCurrent", m_controls)),
      m_quickEdit(button(QStringLiteral("QUICK-EDIT"), "btnQuickEdit", this)),
      m_quickCancel(button(QStringLiteral("CANCEL QUICK-EDIT"), "btnQuickCancel", this)),
      m_quickCurrent(button(QStringLiteral("CURRENT"), "btnQuickCurrent", m_controls,
                            QStringLiteral("set current licence")))
{
    m_view->setObjectName(QStringLiteral("DBGridLicenceHistory"));
    m_view->setToolTip(QStringLiteral("list of previous licences"));
    m_panel->setObjectName(QStringLiteral("PanelLicenceBottom"));
    limitToField(m_numberEdit, fields::personaldetails::Licencenumber);

    auto *add = button(QStringLiteral("ADD"), "btnLicenceAdd", m_controls);
    auto *edit = button(QStringLiteral("EDIT"), "btnLicenceEdit", m_controls);
    auto *remove = button(QStringLiteral("DELETE"), "btnLicenceDelete", m_controls);
    // Both CURRENT buttons sit side by side in the control row; one of them is hidden at a time,
    // and the quick edit swaps them.
    addControls({add, edit, remove, m_current, m_quickCurrent}, "DBNavigatorLicence");
    m_quickCurrent->hide();
    m_quickCancel->setEnabled(false);

    auto *save = button(QStringLiteral("&Save"), "btnLicenceOKAdd", m_panel);
    auto *update = button(QStringLiteral("&Update"), "btnLicenceOKUpdate", m_panel);
    auto *cancel = button(QStringLiteral("&Cancel"), "btnLicenceCancel", m_panel);
    buildPanel({{QStringLiteral("Licence  Number:"), m_numberEdit},
                {QStringLiteral("Licence Expiry:"), m_expiryEdit}},
               save, update, cancel);

    auto *current = new QGroupBox(QStringLiteral("CURRENT LICENCE DETAILS"), this);
    auto *currentForm = new QFormLayout(current);
    currentForm->addRow(QStringLiteral("Licence Number:"), m_number);
    currentForm->addRow(QStringLiteral("Licence Expiry:"), m_expiry);
    auto *quick = new QHBoxLayout;
    quick->addWidget(m_quickEdit);
    quick->addWidget(m_quickCancel);
    quick->addStretch();
    // The cast relies on HistoryPage having installed a QVBoxLayout. The current details go in at
    // position 0 and the quick buttons at 1, which puts both above the control row and the grid.
    auto *top = static_cast<QVBoxLayout *>(layout());
    top->insertWidget(0, current);
    top->insertLayout(1, quick);

    connect(add, &QPushButton::clicked, this, &LicencePage::btnLicenceAddClick);
    connect(edit, &QPushButton::clicked, this, &LicencePage::btnLicenceEditClick);
    connect(remove, &QPushButton::clicked, this, &LicencePage::btnLicenceDeleteClick);
    connect(m_current, &QPushButton::clicked, this, &LicencePage::btnLicenceCurrentClick);
    connect(m_quickEdit, &QPushButton::clicked, this, &LicencePage::btnQuickEditClick);
    connect(m_quickCancel, &QPushButton::clicked, this, &LicencePage::btnQuickCancelClick);
    connect(m_quickCurrent, &QPushButton::clicked, this, &LicencePage::btnQuickCurrentClick);
    connect(save, &QPushButton::clicked, this, &LicencePage::btnLicenceOKAddClick);
    connect(update, &QPushButton::clicked, this, &LicencePage::btnLicenceOKUpdateClick);
    connect(cancel, &QPushButton::clicked, this, &LicencePage::btnLicenceCancelClick);
    // Only opening is handled here. Whether closing gives the search back depends on how the panel
    // was closed, so storeLicence and btnLicenceCancelClick decide that.
    connect(this, &HistoryPage::panelOpened, this, [this](bool open) {
        if (open)
            Q_EMIT searchAllowed(false);
    });
    connect(&m_member, &CurrentRow::rowChanged, this, &LicencePage::showCurrent);
    connect(&m_member, &CurrentRow::valueChanged, this, &LicencePage::showCurrent);
    showCurrent();
}

void LicencePage::showCurrent()
{
    m_number->setText(m_member.row().text(fields::personaldetails::Licencenumber));
    m_expiry->setText(formatDate(m_member.row().date(fields::personaldetails::Licenceexpiry)));
}

// A quick edit in progress keeps the control row shown even when the editor asks for the browsing
// arrangement. QUICK-EDIT can be started only when neither kind of editing is active.
void LicencePage::setEditing(bool editing)
{
    HistoryPage::setEditing(editing || m_quick);
    m_quickEdit->setEnabled(!editing && !m_quick);
}

void LicencePage::btnLicenceAddClick()
{
    // The row is made for the current member's key, and the inputs are filled before the panel
    // appears, with an expiry proposed from today's date.
    const Row row = m_entry.newRow(memberKey());
    m_numberEdit->clear();
    m_expiryEdit->setDate(proposedLicenceExpiry(clock::today()));
    openPanel(row, QStringLiteral("ADDING LICENCE RECORD"), true);
    m_numberEdit->setFocus();
}

void LicencePage::btnLicenceEditClick()
{
    // The row is held as a local copy, so filling the inputs does not change it; the typed values
    // reach the panel's row in takePanelEntries.
    const std::optional<Row> row = highlightedOr(m_entry.texts().editNone);
    if (!row)
        return;
    m_numberEdit->setText(row->text(fields::oldlicences::LicencenumberOld));
    m_expiryEdit->setDate(row->date(fields::oldlicences::LicenceexpiryOld));
    openPanel(*row, QStringLiteral("EDITING LICENCE RECORD"), false);
    m_numberEdit->setFocus();
}

void LicencePage::btnLicenceDeleteClick()
{
    const std::optional<Row> row = highlightedOr(m_entry.texts().deleteNone);
    if (!row)
        return;
    deleteRow(*row, QStringLiteral("Delete licence number ") +
                        row->text(fields::oldlicences::LicencenumberOld) + QStringLiteral(" ?"));
}

// The check comes before the first write, so either both fields reach the panel's row or neither
// does. The returned count goes on to m_entry.store by way of storePanel.
int LicencePage::takePanelEntries()
{
    const int invalid = invalidLicenceEntries(m_numberEdit->text(), m_expiryEdit->date());
    if (invalid > 0)
        return invalid;
    m_entry.row().set(fields::oldlicences::LicencenumberOld, m_numberEdit->text());
    m_entry.row().set(fields::oldlicences::LicenceexpiryOld, m_expiryEdit->date());
    return 0;
}

void LicencePage::btnLicenceOKAddClick()
{
    storeLicence();
}

void LicencePage::btnLicenceOKUpdateClick()
{
    storeLicence();
}

// A panel that is still open after storePanel had its entries refused, so the search stays held
// back. Once it has closed, the setting decides whether the search is given back.
void LicencePage::storeLicence()
{
    storePanel();
    if (!isPanelOpen() && m_settings.licenceSaveEnablesSearch)
        Q_EMIT searchAllowed(true);
}

// Cancelling gives the search back whatever licenceSaveEnablesSearch says.
void LicencePage::btnLicenceCancelClick()
{
    closePanel();
    Q_EMIT searchAllowed(true);
}

// Having no row and answering No both come back as nullopt, so callers just stop; the missing row
// has been reported by then.
std::optional<Row> LicencePage::highlightedToMakeCurrent(const QString &noneText)
{
    std::optional<Row> licence = highlightedOr(noneText);
    if (licence && !askYesNo(QStringLiteral(
                       "Make the highlighted Licence Record the Current for this person?")))
        return std::nullopt;
    return licence;
}

void LicencePage::btnLicenceCurrentClick()
{
    if (const std::optional<Row> licence = highlightedToMakeCurrent(m_entry.texts().currentNone))
        m_session.makeLicenceCurrent(*licence);
}

// Asks the same question as btnLicenceCurrentClick but has its own text for an empty history, and
// shows a failure of the session's call.
void LicencePage::btnQuickCurrentClick()
{
    const std::optional<Row> licence = highlightedToMakeCurrent(m_entry.texts().quickCurrentNone);
    if (!licence)
        return;
    if (const Result<> failed = m_session.makeLicenceCurrentAtOnce(*licence); !failed)
        showFailure(failed.failure());
}

// m_quick is set first, so that a later setEditing(false) from the editor leaves the controls in
// place. The base version of setEditing is enough here, as this method sets the quick buttons
// itself. The signal goes out last, when the page is ready to be the one left on view.
void LicencePage::btnQuickEditClick()
{
    m_quick = true;
    m_quickEdit->setEnabled(false);
    m_quickCancel->setEnabled(true);
    m_current->hide();
    m_quickCurrent->show();
    HistoryPage::setEditing(true);
    Q_EMIT quickEditChanged(true);
}

// Undoes btnQuickEditClick step by step. m_quick has to be false before the signal goes out,
// because isQuickEditing reads it.
void LicencePage::btnQuickCancelClick()
{
    m_quick = false;
    m_quickEdit->setEnabled(true);
    m_quickCancel->setEnabled(false);
    m_current->show();
    m_quickCurrent->hide();
    HistoryPage::setEditing(false);
    Q_EMIT quickEditChanged(false);
}

} // namespace tolvane::members
