/*
 * Joins the header, the tabbed member pages and the insert and copy panels into one editor over a
 * MemberSession. Buttons call the session, which holds the current member and the mode; its
 * modeChanged signal leads to showMode, which rearranges header, tabs and pages together. The
 * pages report open panels, quick edits and group filter changes by signal, and buildPages wires
 * these to the header and the session. Group pickers are filled on groupPickersWanted, either by
 * the editor itself or by a host that has called leavePickersToHost.
 */
#include "members/ui/MemberEditor.h"

#include "members/ui/AwardsPage.h"
#include "members/ui/CopyPanel.h"
#include "members/ui/FormParts.h"
#include "members/ui/GradePage.h"
#include "members/ui/GroupTypePage.h"
#include "members/ui/InsertPanel.h"
#include "members/ui/LicencePage.h"
#include "members/ui/MemberPersonalPage.h"
#include "members/ui/MemberPickers.h"
#include "members/ui/MemberSummaryPage.h"
#include "members/ui/RememberedTextLists.h"
#include "members/ui/TfrmSearch.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/LabelPlace.h"
#include "storage/core/Fields.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::members {

namespace {

// These values are used as tab indexes, so their order has to match the pages list in buildPages.
// Inserting a page in one place alone would make arrange and setQuickEdit show or hide the wrong
// tabs.
enum Tab
{
    TabPersonal,
    TabSummary,
    TabLicence,
    TabGrade,
    TabAwards,
    TabExtra,
    TabComments,
    TabHealth,
};

// The buttons move from their first parent into the row, so that hiding the row hides them
// together without changing the visibility set on a single button.
QWidget *buttonRow(const char *name, QWidget *parent, const QList<QPushButton *> &buttons)
{
    auto *row = named<QWidget>(name, parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *control : buttons) {
        control->setParent(row);
        layout->addWidget(control);
    }
    return row;
}

// The page is created without a parent and is adopted by the tab widget when buildPages adds it.
// Adding the memo to the layout moves it from the editor into the page.
QWidget *memoPage(QPlainTextEdit *memo)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // One warning that wraps where the window is narrower than its first line, as the
    // cashbox's is.
    auto *warning = new QLabel(
        QStringLiteral("WARNING: PLEASE REMEMBER THAT ANY INFORMATION YOU ENTER HERE MUST BE "
                       "TRUTHFUL BECAUSE THE NAMED  PERSON HAS THE LEGAL RIGHT TO VIEW THE "
                       "INFORMATION UNDER THE DATA PROTECTION ACT."),
        page);
    warning->setStyleSheet(QStringLiteral("color: darkred; font-weight: bold"));
    warning->setWordWrap(true);
    layout->addWidget(warning);
    layout->addWidget(memo, 1);
    return page;
}

} // namespace

// The session is built from m_settings and not from the parameter, whose contents have been moved
// out.
MemberEditor::MemberEditor(MemberEditorSettings settings, QWidget *parent)
    : QWidget(parent), m_settings(std::move(settings)), m_session(m_settings)
{
    setObjectName(QStringLiteral("MemberEditor"));
    // The header has to be built first: buildPages uses m_editControls and m_search in its
    // connections, and both are created in buildHeader.
    buildPages(buildHeader());
    connect(&member(), &CurrentRow::rowChanged, this, &MemberEditor::showName);
    connect(&member(), &CurrentRow::valueChanged, this, &MemberEditor::showName);
    connect(&m_session, &MemberSession::modeChanged, this, &MemberEditor::showMode);
    // The signals report later changes only, so the first state is shown by direct calls.
    showMode();
    showName();
}

MemberEditor::~MemberEditor() = default;

// Returns true when the step failed and its message has been shown, not when it succeeded. Callers
// therefore write "if (shown(step)) return;" to stop after a failure.
bool MemberEditor::shown(const Result<> &step)
{
    if (!step)
        showFailure(step.failure());
    return !step;
}

QWidget *MemberEditor::buildHeader()
{
    m_name = named<QLabel>("lblMemberName", this);
    QFont bold = m_name->font();
    bold.setPointSize(bold.pointSize() + 4);
    bold.setBold(true);
    m_name->setFont(bold);
    // However long the member's name, the header keeps the window's width.
    keepWithinPlace(m_name);
    m_search = button(QStringLiteral("&Search"), "btnSearch", this);
    auto *first = button(QStringLiteral("|<"), "NavFirst", this, QStringLiteral("first member"));
    auto *prior = button(QStringLiteral("<"), "NavPrior", this, QStringLiteral("prior member"));
    auto *next = button(QStringLiteral(">"), "NavNext", this, QStringLiteral("next member"));
    auto *last = button(QStringLiteral(">|"), "NavLast", this, QStringLiteral("last member"));
    for (QPushButton *navigator : {first, prior, next, last})
        navigator->setFixedWidth(36);
    auto *edit = button(QStringLiteral("&Edit"), "btnEditRec", this);
    auto *insert = button(QStringLiteral("&Insert"), "btnInsert", this);
    auto *copy = button(QStringLiteral("&Copy"), "btnCopy", this);
    // canDelete changes the close button's object name and tooltip as well as adding Delete below,
    // so a lookup by object name has to allow for both names.
    auto *close = button(m_settings.closeCaption,
                         m_settings.canDelete ? "btnMemberEditDisable" : "btnMemberClose", this,
                         m_settings.canDelete ? QString() : QStringLiteral("close this section"));
    QList<QPushButton *> browse = {first, prior, next, last, edit, insert, copy, close};
    if (m_settings.canDelete) {
        auto *remove = button(QStringLiteral("&Delete"), "btnDelete", this);
        connect(remove, &QPushButton::clicked, this, &MemberEditor::btnDeleteClick);
        browse << remove;
    }
    // New and copied members have separate Save buttons with the same caption, because each has
    // its own handler; showMode lets one of them be seen at a time.
    m_saveNew = button(QStringLiteral("&Save"), "btnSaveNew", this);
    m_saveCopy = button(QStringLiteral("&Save"), "btnSaveCopy", this);
    m_update = button(QStringLiteral("&Update"), "btnSave", this);
    auto *cancel = button(QStringLiteral("Cancel"), "btnSaveCancel", this);
    m_browseControls = buttonRow("PanelMemberControls", this, browse);
    m_editControls = buttonRow("PanelMemberEdit", this, {m_saveNew, m_saveCopy, m_update, cancel});
    m_pendingNote = new QLabel(QStringLiteral("Info is not updated until record is saved"), this);
    m_pendingNote->setStyleSheet(QStringLiteral("color: darkred"));

    auto *header = named<QWidget>("Panel2", this);
    auto *layout = new QHBoxLayout(header);
    layout->addWidget(m_name, 1);
    layout->addWidget(m_pendingNote);
    layout->addWidget(buttonRow("PanelMemberSearch", header, {m_search}));
    layout->addWidget(m_browseControls);
    layout->addWidget(m_editControls);

    // This local reference hides the method shown() for the rest of the function. The navigation
    // buttons drive the current row directly, without passing through a handler of the editor.
    CurrentRow &shown = member();
    connect(m_search, &QPushButton::clicked, this, &MemberEditor::btnSearchClick);
    connect(first, &QPushButton::clicked, &shown, &CurrentRow::first);
    connect(prior, &QPushButton::clicked, &shown, &CurrentRow::prior);
    connect(next, &QPushButton::clicked, &shown, &CurrentRow::next);
    connect(last, &QPushButton::clicked, &shown, &CurrentRow::last);
    connect(edit, &QPushButton::clicked, this, &MemberEditor::btnEditRecClick);
    connect(insert, &QPushButton::clicked, this, &MemberEditor::btnInsertClick);
    connect(copy, &QPushButton::clicked, this, &MemberEditor::btnCopyClick);
    connect(close, &QPushButton::clicked, this, &MemberEditor::btnMemberEditDisableClick);
    connect(m_saveNew, &QPushButton::clicked, this, &MemberEditor::btnSaveNewClick);
    connect(m_saveCopy, &QPushButton::clicked, this, &MemberEditor::btnSaveCopyClick);
    connect(m_update, &QPushButton::clicked, this, &MemberEditor::btnSaveClick);
    connect(cancel, &QPushButton::clicked, this, &MemberEditor::btnSaveCancelClick);
    return header;
}

void MemberEditor::buildPages(QWidget *header)
{
    CurrentRow &shown = member();
    m_pages = named<QTabWidget>("PageControl1", this);
    m_summary = new MemberSummaryPage(shown, m_settings);
    m_personal = new MemberPersonalPage(shown, m_settings);
    m_licences = new LicencePage(m_session, m_settings);
    m_grades = new GradePage(m_session, m_settings);
    m_awards = new AwardsPage(shown, m_settings);
    m_groupType = new GroupTypePage(shown, m_settings);
    auto *comments = named<QPlainTextEdit>("DBMemoComments", this);
    auto *health = named<QPlainTextEdit>("DBMemoHealth", this);
    bindField(shown, comments, fields::personaldetails::Comments);
    bindField(shown, health, fields::personaldetails::Health);
    // Kept as a list so that arrange can switch both memos between read-only and editable.
    m_memos = {comments, health};
    // The order here gives the tab indexes named in the Tab enumeration. The personal page comes
    // first although the summary page is created before it.
    const QList<std::tuple<QWidget *, const char *, QString>> pages = {
        {m_personal, "TabSheetPersonal", QStringLiteral("Edit Personal")},
        {m_summary, "TabSheetPersonalSummary", QStringLiteral("Personal Summary")},
        {m_licences, "TabSheetLicence", QStringLiteral("Licence")},
        {m_grades, "TabSheetGrade", QStringLiteral("Grade")},
        {m_awards, "TabSheetAwards", QStringLiteral("Awards")},
        {m_groupType, "TabSheetExtra", QStringLiteral("Primary Group and Membership Type")},
        {memoPage(comments), "TabSheetComments", QStringLiteral("Comments")},
        {memoPage(health), "TabSheetHealth", QStringLiteral("Health")},
    };
    for (const auto &[page, name, caption] : pages) {
        page->setObjectName(QLatin1String(name));
        m_pages->addTab(page, caption);
    }
    m_insert = new InsertPanel(m_settings);
    m_copy = new CopyPanel(m_settings);
    // The stack shows one of three widgets at a time: the tabs, the insert panel or the copy
    // panel. Adding them gives them their parent.
    m_stack = named<QStackedWidget>("MemberPages", this);
    m_stack->addWidget(m_pages);
    m_stack->addWidget(m_insert);
    m_stack->addWidget(m_copy);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(m_stack, 1);

    // While a history panel is open, the member's save and cancel buttons are hidden, so that two
    // pending changes cannot be finished in the wrong order. On closing they return only if the
    // member is being edited; after a panel used in a quick edit they stay hidden.
    for (HistoryPage *page : std::initializer_list<HistoryPage *>{m_licences, m_grades, m_awards})
        connect(page, &HistoryPage::panelOpened, m_editControls,
                [this](bool open) { m_editControls->setVisible(isEditing() && !open); });
    // The licence panel also holds the search back while it is open (in the quick licence edit
    // the search is otherwise available). While a member is edited the search stays held back
    // by the editing arrangement, so that no search moves away from pending changes.
    connect(m_licences, &LicencePage::searchAllowed, m_search,
            [this](bool allowed) { m_search->setEnabled(allowed && !isEditing()); });
    connect(m_groupType, &GroupTypePage::panelOpened, m_editControls,
            [this](bool open) { m_editControls->setVisible(isEditing() && !open); });
    connect(m_groupType, &GroupTypePage::groupFilterChanged, this,
            &MemberEditor::groupPickersWanted);
    // The page does not know the filter in force, so the session's stored one is sent out again
    // and the pickers are refilled through the usual signal.
    connect(m_groupType, &GroupTypePage::groupPickersStale, this,
            [this] { Q_EMIT groupPickersWanted(m_session.groupFilter()); });
    // Connected before loadGroupPickers, and Qt calls slots in the order of connection, so the
    // session already has the new filter when the pickers are filled.
    connect(this, &MemberEditor::groupPickersWanted, &m_session, &MemberSession::setGroupFilter);
    // The connection is kept so that leavePickersToHost can cut this one alone.
    m_ownGroupPickers =
        connect(this, &MemberEditor::groupPickersWanted, this, &MemberEditor::loadGroupPickers);
    connect(m_licences, &LicencePage::quickEditChanged, this, &MemberEditor::setQuickEdit);
    connect(m_summary, &MemberSummaryPage::trainingToggleRequested, this,
            &MemberEditor::btnToggleStatusClick);
    connect(m_summary, &MemberSummaryPage::cardRequested, this,
            &MemberEditor::btntogglephototagClick);
    connect(m_insert, &InsertPanel::continueRequested, this, &MemberEditor::btnInsertYesClick);
    connect(m_insert, &InsertPanel::cancelRequested, this, &MemberEditor::btnInsertNoClick);
    // The panel sends 1 or 2, which is cast straight to the filter, so the enumeration's values
    // have to agree with those numbers.
    connect(m_insert, &InsertPanel::groupTypeChosen, this,
            [this](int type) { Q_EMIT groupPickersWanted(GroupTypeFilter(type)); });
    connect(m_copy, &CopyPanel::okRequested, this, &MemberEditor::btnMemberCopyOKClick);
    connect(m_copy, &CopyPanel::cancelRequested, this, &MemberEditor::btnMemberCopyCancelClick);
}

QList<QComboBox *> MemberEditor::groupPickers() const
{
    return {m_insert->groupPicker(), m_groupType->groupPicker()};
}

QList<QComboBox *> MemberEditor::membershipTypePickers() const
{
    return {m_insert->membershipTypePicker(), m_groupType->membershipTypePicker()};
}

// The two reads are independent: when the groups fail, the message is shown and the membership
// types are still filled.
void MemberEditor::loadPickers()
{
    loadGroupPickers();
    const Result<PickerEntries> types = membershipTypePickerEntries();
    if (types)
        fillMembershipTypePickers(membershipTypePickers(), *types,
                                  m_settings.membershipTypesEmptyText);
    else
        showError(membershipTypePickersFailedText());
}

// One read serves the pickers of both the insert panel and the group page, so they offer the same
// groups. After a failed read nothing is filled and the message is shown.
void MemberEditor::loadGroupPickers(GroupTypeFilter filter)
{
    const Result<PickerEntries> groups = groupPickerEntries(filter, m_settings.groupOrder);
    if (groups)
        fillGroupPickers(groupPickers(), *groups);
    else
        showError(groupPickersFailedText());
}

// From here on groupPickersWanted still goes out and the session still records the filter, but
// filling the pickers is left to whoever else listens.
void MemberEditor::leavePickersToHost()
{
    disconnect(m_ownGroupPickers);
}

// Stops at the first list that fails and returns that failure without showing it, which is left to
// the caller. Lists loaded before that point stay filled, and the postcode list is read only where
// the settings ask for it.
Result<> MemberEditor::loadLists()
{
    if (const Result<> counties = loadCounties(); !counties)
        return counties;
    if (const Result<> towns = loadRememberedTexts(*townBox(), RememberedField::Town); !towns)
        return towns;
    if (m_settings.remembersPostcodes) {
        if (const Result<> codes = loadRememberedTexts(*postcodeBox(), RememberedField::Postcode);
            !codes)
            return codes;
    }
    return loadRememberedTexts(*awardDescriptionBox(), RememberedField::AwardDescription);
}

Result<> MemberEditor::loadCounties()
{
    return m_personal->loadCounties();
}

TCompletingComboBox *MemberEditor::townBox() const
{
    return m_personal->townBox();
}

TCompletingComboBox *MemberEditor::postcodeBox() const
{
    return m_personal->postcodeBox();
}

TCompletingComboBox *MemberEditor::awardDescriptionBox() const
{
    return m_awards->descriptionBox();
}

void MemberEditor::showName()
{
    const CurrentRow &shown = member();
    const Row &row = shown.row();
    // Without a row the name is set to an empty text, so the last member's name does not stay in
    // the header.
    m_name->setText(shown.hasRow() ? row.text(fields::personaldetails::Firstname) + u' ' +
                                         row.text(fields::personaldetails::Surname)
                                   : QString());
}

// Puts the whole editor into the session's mode. A copied member shows its own Save with Update
// disabled, a new member has the plain Save enabled, and editing shows that Save disabled beside
// an enabled Update. Anything but browsing counts as editing for the pages.
void MemberEditor::showMode()
{
    const MemberSession::Mode mode = m_session.mode();
    const bool editing = mode != MemberSession::Mode::Browsing;
    m_saveCopy->setVisible(mode == MemberSession::Mode::CopiedMember);
    m_saveNew->setVisible(mode != MemberSession::Mode::CopiedMember);
    m_saveNew->setEnabled(mode == MemberSession::Mode::NewMember);
    m_update->setEnabled(mode == MemberSession::Mode::Editing);
    if (!editing)
        m_personal->markInvalid({});
    // Brings the tabs back in front of an insert or copy panel that led to this mode.
    showOverlay(m_pages);
    arrange(editing);
    // The boxes are loaded and the first name focused after arrange, because the personal tab is
    // hidden until then and a hidden input cannot take the focus.
    if (editing) {
        m_personal->loadBoxes();
        m_personal->focusFirstName();
    }
}

// The browsing and editing arrangements are switched as a whole.
void MemberEditor::arrange(bool editing)
{
    m_browseControls->setVisible(!editing);
    m_editControls->setVisible(editing);
    m_search->setEnabled(!editing);
    m_pendingNote->setVisible(editing);
    m_licences->setEditing(editing);
    m_grades->setEditing(editing);
    m_awards->setEditing(editing);
    m_groupType->setEditing(editing);
    for (QPlainTextEdit *memo : m_memos) {
        memo->setReadOnly(!editing);
        setGridColour(memo, editing ? "white" : "silver");
    }
    m_pages->setTabVisible(TabPersonal, editing);
    m_pages->setTabVisible(TabSummary, !editing);
    // A member not yet saved can have no history.
    for (const int tab : {TabLicence, TabGrade, TabAwards})
        m_pages->setTabVisible(tab, !m_session.isUnsaved());
    // Set last, since QTabWidget moves to another tab by itself when the current one is hidden.
    m_pages->setCurrentIndex(editing ? TabPersonal : TabSummary);
}

void MemberEditor::showOverlay(QWidget *overlay)
{
    m_stack->setCurrentWidget(overlay);
}

// Leaves the licence tab as the one to work on, and brings the others back afterwards. The
// personal tab is skipped because it belongs to the editing arrangement and is already hidden
// while browsing; including it would show it when the quick edit ends.
void MemberEditor::setQuickEdit(bool on)
{
    for (int tab = 0; tab < m_pages->count(); ++tab) {
        if (tab != TabLicence && tab != TabPersonal)
            m_pages->setTabVisible(tab, !on);
    }
    m_browseControls->setVisible(!on);
    m_pages->setCurrentIndex(on ? TabLicence : TabSummary);
}

void MemberEditor::btnMemberEnableEditClick()
{
    // The licence alert is asked for after the session has been opened, so that it is judged on
    // the member then current; a failed open is reported first.
    shown(m_session.open());
    m_summary->showLicenceAlert();
}

void MemberEditor::btnMemberEditDisableClick()
{
    // The editor does not hide itself; closing is up to the receiver of the signal.
    Q_EMIT closeRequested();
}

// The search dialog stands in for the browsing controls while it is open. After a search the
// quick licence edit keeps them hidden; a cancelled search brings them back in any case.
void MemberEditor::btnSearchClick()
{
    // The check comes before any control is changed, so a refused search leaves the header as it
    // was.
    if (shown(m_session.checkSearch()))
        return;
    m_search->setEnabled(false);
    m_browseControls->hide();
    TfrmSearch search(this);
    // exec blocks until the dialog is closed, and the names are read from it while it still
    // exists.
    const bool searched = search.exec() == QDialog::Accepted;
    if (searched)
        searchFor(search.surname(), search.firstName());
    m_browseControls->setVisible(!searched || !m_licences->isQuickEditing());
    m_search->setEnabled(true);
}

void MemberEditor::searchFor(const QString &surname, const QString &firstName)
{
    shown(m_session.searchFor(surname, firstName));
}

void MemberEditor::btnEditRecClick()
{
    // Nothing is rearranged here: the switch to the editing controls follows from the session's
    // modeChanged through showMode.
    shown(m_session.startEdit());
}

void MemberEditor::btnToggleStatusClick()
{
    shown(m_session.toggleTraining());
}

void MemberEditor::btntogglephototagClick()
{
    // The card print says itself when there is no member to print.
    if (m_settings.cardButtonPrints) {
        // Key 0 is sent when there is no member, so the receiver has to treat 0 as "none".
        Q_EMIT cardPrintRequested(m_session.hasMembers() ? m_session.memberKey() : 0);
        return;
    }
    // Where the button toggles the card instead of printing it, an empty member list makes the
    // click do nothing, without a message.
    if (!m_session.hasMembers())
        return;
    shown(m_session.toggleCard());
}

// The steps go from check to question to removal, so the user is not asked about a delete that the
// session refuses. Answering No ends here with nothing changed, and a failed removal is shown.
void MemberEditor::btnDeleteClick()
{
    if (shown(m_session.checkDelete()))
        return;
    if (!askYesNo(m_session.deleteQuestion()))
        return;
    shown(m_session.removeMember());
}

} // namespace tolvane::members
