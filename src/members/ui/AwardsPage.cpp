/*
 * Shows a member's awards in a grid and lets the user add, edit or delete one through an entry
 * panel below it. Add and edit fill the panel's widgets and then open it on a row; Save and Update
 * both go through storePanel, and Cancel closes the panel. The widgets hold the entries until
 * takePanelEntries has checked them and copies them into the open row, except the description,
 * which is also written when its box is left.
 */
#include "members/ui/AwardsPage.h"

#include "frame/ui/CompletingComboBox.h"
#include "members/core/MemberHistory.h"
#include "members/ui/FormParts.h"
#include "members/ui/RememberedTextLists.h"
#include "platform/core/Clock.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "storage/core/Fields.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::members {

// Each column pairs a stored field with its heading. The last one is headed Place here but Venue /
// Location in the panel; both stand for fields::awards::Place.
AwardsPage::AwardsPage(CurrentRow &member, const MemberEditorSettings &settings, QWidget *parent)
    : HistoryPage(member, settings, HistoryKind::Awards,
                  {{fields::awards::AwardDate, QStringLiteral("Date")},
                   {fields::awards::Description, QStringLiteral("Description")},
                   {fields::awards::Score, QStringLiteral("Score")},
                   {fields::awards::Place, QStringLiteral("Place")}},
                  QStringLiteral("idx_awardUnique_date"), parent),
      m_date(dateBox("awarddate", m_panel)),
      m_description(named<TCompletingComboBox>("DBEditAwardDescription", m_panel)),
      m_score(named<QLineEdit>("DBEditAwardScore", m_panel)),
      m_venue(named<QLineEdit>("DBEditAwardVenue", m_panel))
{
    m_view->setObjectName(QStringLiteral("DBGridAwards"));
    m_view->setToolTip(QStringLiteral("history of awards"));
    m_panel->setObjectName(QStringLiteral("PanelAwardsBottom"));
    m_description->setAutoComplete(false);
    limitToField(m_description->lineEdit(), fields::awards::Description);
    limitToField(m_score, fields::awards::Score);
    limitToField(m_venue, fields::awards::Place);

    auto *add = button(QStringLiteral("ADD"), "btnAwardAdd", m_controls);
    auto *edit = button(QStringLiteral("EDIT"), "btnAwardEdit", m_controls);
    auto *remove = button(QStringLiteral("DELETE"), "btnAwardDelete", m_controls);
    addControls({add, edit, remove}, "DBNavigatorAwards");

    auto *save = button(QStringLiteral("&Save"), "btnAwardOKAdd", m_panel);
    auto *update = button(QStringLiteral("&Update"), "btnAwardOKUpdate", m_panel);
    auto *cancel = button(QStringLiteral("&Cancel"), "btnAwardOKCancel", m_panel);
    buildPanel({{QStringLiteral("Date:"), m_date},
                {QStringLiteral("Description:"), m_description},
                {QStringLiteral("Score:"), m_score},
                {QStringLiteral("Venue / Location:"), m_venue}},
               save, update, cancel);

    connect(add, &QPushButton::clicked, this, &AwardsPage::btnAwardAddClick);
    connect(edit, &QPushButton::clicked, this, &AwardsPage::btnAwardEditClick);
    connect(remove, &QPushButton::clicked, this, &AwardsPage::btnAwardDeleteClick);
    // The signal comes from the line edit inside the combo box. Qt sends it on Return as well as
    // on loss of focus, so the exit step can run while the user is still in the box.
    connect(m_description->lineEdit(), &QLineEdit::editingFinished, this,
            &AwardsPage::DBEditAwardDescriptionExit);
    connect(save, &QPushButton::clicked, this, &AwardsPage::btnAwardOKAddClick);
    connect(update, &QPushButton::clicked, this, &AwardsPage::btnAwardOKUpdateClick);
    connect(cancel, &QPushButton::clicked, this, &AwardsPage::btnAwardOKCancelClick);
}

void AwardsPage::btnAwardAddClick()
{
    // The row is made for the current member's key, which ties the award to that member. Today's
    // date below is only a starting value in the panel, and the user can change it before saving.
    const Row row = m_entry.newRow(memberKey());
    m_date->setDate(clock::today());
    m_description->setEditText(QString());
    m_score->clear();
    m_venue->clear();
    // The last argument tells adding (true) from editing (false). It is given here because the
    // Save and Update handlers pass nothing to storePanel.
    openPanel(row, QStringLiteral("ADDING AWARDS RECORD"), true);
    m_description->setFocus();
}

void AwardsPage::btnAwardEditClick()
{
    // With no row to work on, the handler stops before any widget changes; the text passed in is
    // the one for editing without a record.
    const std::optional<Row> row = highlightedOr(m_entry.texts().editNone);
    if (!row)
        return;
    m_description->setEditText(row->text(fields::awards::Description));
    m_date->setDate(row->date(fields::awards::AwardDate));
    m_score->setText(row->text(fields::awards::Score));
    m_venue->setText(row->text(fields::awards::Place));
    openPanel(*row, QStringLiteral("EDITING AWARDS RECORD"), false);
    m_description->setFocus();
}

void AwardsPage::btnAwardDeleteClick()
{
    const std::optional<Row> row = highlightedOr(m_entry.texts().deleteNone);
    if (!row)
        return;
    // The question goes along with the row, so the deletion itself is left to deleteRow.
    deleteRow(*row, QStringLiteral("Are you sure you want to delete the highlighted record?"));
}

void AwardsPage::DBEditAwardDescriptionExit()
{
    // Leaving the box can also happen with no entry open; then there is no row to write to, and
    // the text is not remembered either.
    if (!m_entry.isOpen())
        return;
    // The text is remembered as soon as the box is left, so it stays in the list even if the award
    // is then cancelled.
    rememberTyped(*m_description, RememberedField::AwardDescription, m_settings.program);
    m_entry.row().set(fields::awards::Description, m_description->currentText());
}

int AwardsPage::takePanelEntries()
{
    // All four entries are checked together before the row is touched, so a bad score, for
    // example, leaves the row's date, score and place as they were. A positive result means
    // nothing was taken, and 0 means the row now holds the panel's entries.
    const int invalid = invalidAwardEntries(m_description->currentText(), m_score->text(),
                                            m_venue->text(), m_date->date());
    if (invalid > 0)
        return invalid;
    // Set again although leaving the box already did so, which makes the row match the panel
    // whichever way the save was started.
    m_entry.row().set(fields::awards::Description, m_description->currentText());
    m_entry.row().set(fields::awards::AwardDate, m_date->date());
    // The score is handed over as text, the same form in which editing reads it back.
    m_entry.row().set(fields::awards::Score, m_score->text());
    m_entry.row().set(fields::awards::Place, m_venue->text());
    return 0;
}

void AwardsPage::btnAwardOKAddClick()
{
    storePanel();
}

void AwardsPage::btnAwardOKUpdateClick()
{
    storePanel();
}

void AwardsPage::btnAwardOKCancelClick()
{
    closePanel();
}

} // namespace tolvane::members
