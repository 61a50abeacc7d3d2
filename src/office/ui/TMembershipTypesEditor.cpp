#include "office/ui/TMembershipTypesEditor.h"

#include "office/core/MembershipTypes.h"
#include "office/ui/EditorWidgets.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

TMembershipTypesEditor::TMembershipTypesEditor(QWidget *parent)
    : QWidget(parent),
      m_model(Table(u"Membership"),
              {{QStringLiteral("MemberTypeDesc"), QStringLiteral("Type Descripton")}}),
      m_current(m_model)
{
    setObjectName(QStringLiteral("tsMembershipTypesEditor"));
    m_grid = makeGrid(QStringLiteral("DBGridMembTypeEditor"), m_model, m_current, this);

    auto *add = makeButton(QStringLiteral("btnMembTypeEditADD"), QStringLiteral("ADD"), this);
    auto *del = makeButton(QStringLiteral("btnMembTypeEditDEL"), QStringLiteral("DELETE"), this);
    auto *edit = makeButton(QStringLiteral("btnMembTypeEditEDIT"), QStringLiteral("EDIT"), this);
    auto *close = makeButton(QStringLiteral("btnCloseMembTypeEdit"), QStringLiteral("CLOSE"), this);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelMembTypeEditor"));
    m_entryTitle = makeTitle({}, panel);
    m_description = new QLineEdit(panel);
    m_description->setObjectName(QStringLiteral("DBEditMemberTypeDesc"));
    bindField(m_current, m_description, QStringLiteral("MemberTypeDesc"));
    m_save = makeButton(QStringLiteral("btnMTEsave"), QStringLiteral("&Save"), panel);
    m_update = makeButton(QStringLiteral("btnMTEupdate"), QStringLiteral("&Update"), panel);
    auto *cancel = makeButton(QStringLiteral("btnMTEcancel"), QStringLiteral("&Cancel"), panel);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Type Description:"), m_description);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(m_entryTitle);
    panelLayout->addLayout(fields);
    panelLayout->addLayout(makeEntryButtons({m_update, m_save, cancel}));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(makeBrowseRow({add, del, edit}, nullptr, close, this));
    layout->addWidget(panel);

    m_modes =
        std::make_unique<BrowseEntryModes>(m_grid, panel, QList<QWidget *>{add, del, edit, close});
    m_modes->browse();

    connect(add, &QPushButton::clicked, this, &TMembershipTypesEditor::btnMembTypeEditADDClick);
    connect(del, &QPushButton::clicked, this, &TMembershipTypesEditor::btnMembTypeEditDELClick);
    connect(edit, &QPushButton::clicked, this, &TMembershipTypesEditor::btnMembTypeEditEDITClick);
    connect(close, &QPushButton::clicked, this, &TMembershipTypesEditor::btnCloseMembTypeEditClick);
    connect(m_save, &QPushButton::clicked, this, &TMembershipTypesEditor::btnMTEsaveClick);
    connect(m_update, &QPushButton::clicked, this, &TMembershipTypesEditor::btnMTEupdateClick);
    connect(cancel, &QPushButton::clicked, this, &TMembershipTypesEditor::btnMTEcancelClick);
}

void TMembershipTypesEditor::refresh()
{
    if (const DbResult read = m_model.setSelect(membershipTypesOrder()); !read)
        showError(read.error().text);
}

void TMembershipTypesEditor::openEntry(const QString &title, bool adding)
{
    showEntryHeading(m_entryTitle, m_save, m_update, title, adding);
    m_modes->entry();
    m_description->setFocus();
}

void TMembershipTypesEditor::btnMembTypeEditADDClick()
{
    m_current.insert();
    openEntry(QStringLiteral("ADDING MEMBERSHIP TYPE DETAILS"), true);
}

void TMembershipTypesEditor::btnMembTypeEditEDITClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("There is no Membership Type data to EDIT. [TL:L10383]"));
        return;
    }
    openEntry(QStringLiteral("EDITING MEMBERSHIP TYPE DETAILS"), false);
}

void TMembershipTypesEditor::btnMTEsaveClick()
{
    store(QStringLiteral("[TL:L10434]"),
          QStringLiteral("Unable to INSERT new record in the Member Type table [TL:L10444]"));
}

void TMembershipTypesEditor::btnMTEupdateClick()
{
    store(QStringLiteral("[TL:L10476]"),
          QStringLiteral("Unable to UPDATE record in the Member Type table [TL:L10444]"));
}

void TMembershipTypesEditor::store(const QString &invalidTag, const QString &failure)
{
    if (const int invalid = invalidMembershipType(m_current.row()); invalid > 0) {
        showError(invalidEntriesMessage(invalid, invalidTag));
        return;
    }
    if (const DbResult posted = m_current.post(); posted) {
        Q_EMIT membershipTypesChanged();
    } else {
        showError(failure);
        m_current.cancel();
    }
    m_modes->browse();
}

void TMembershipTypesEditor::btnMTEcancelClick()
{
    m_current.cancel();
    m_modes->browse();
}

void TMembershipTypesEditor::btnMembTypeEditDELClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("There are no Member Type records to DELETE. [TL:L10361]"));
        return;
    }
    if (!askYesNo(QStringLiteral("Are you sure you want to delete the highlighted record?"),
                  Answer::No))
        return;
    if (!deleteMembershipType(m_current.row().key()))
        showError(QStringLiteral("Unable to DELETE Member Type ecord. [TL:L10370]"));
    refresh();
    // A deleted type must not stay choosable.
    Q_EMIT membershipTypesChanged();
}

void TMembershipTypesEditor::btnCloseMembTypeEditClick()
{
    Q_EMIT closeRequested();
}

} // namespace tolvane::office
