/*
 * Edits the membership types, each through a single description box bound to the base class's
 * current() row. The box works on the row itself, so there is no entry structure and no member to
 * hold the box: the check reads current().row() and the store posts current(). Adding differs from
 * editing only in that a new row is inserted first.
 */
#include "office/ui/TMembershipTypesEditor.h"

#include "office/core/MembershipTypes.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QLineEdit>

namespace tolvane::office {

namespace {

// The delete question is a fixed text, so the constructor leaves deleteQuestion empty. Likewise
// the empty move settings go with the empty moveEntries and reorder functions, and the list shows
// the description as its one column.
refeditor::ReferenceEditorSettings settings()
{
    return {.name = QStringLiteral("tsMembershipTypesEditor"),
            .title = {},
            .table = tables::Membership,
            .columns = {{fields::Membership::MemberTypeDesc, QStringLiteral("Type Descripton")}},
            .order = membershipTypesOrder(),
            .grid = QStringLiteral("DBGridMembTypeEditor"),
            .navigator = {},
            .buttons = {.add = QStringLiteral("btnMembTypeEditADD"),
                        .remove = QStringLiteral("btnMembTypeEditDEL"),
                        .edit = QStringLiteral("btnMembTypeEditEDIT"),
                        .move = {},
                        .close = QStringLiteral("btnCloseMembTypeEdit")},
            .hideButtonsWhileEntering = false,
            .entry = {.panel = QStringLiteral("PanelMembTypeEditor"),
                      .heading = {},
                      .update = QStringLiteral("btnMTEupdate"),
                      .save = QStringLiteral("btnMTEsave"),
                      .cancel = QStringLiteral("btnMTEcancel"),
                      .addingTitle = QStringLiteral("ADDING MEMBERSHIP TYPE DETAILS"),
                      .editingTitle = QStringLiteral("EDITING MEMBERSHIP TYPE DETAILS"),
                      .noRowToEdit =
                          QStringLiteral("There is no Membership Type data to EDIT. [TL:L10383]"),
                      .saveTag = QStringLiteral("[TL:L10434]"),
                      .updateTag = QStringLiteral("[TL:L10476]")},
            .remove = {.noRow = QStringLiteral(
                           "There are no Member Type records to DELETE. [TL:L10361]"),
                       .question = QStringLiteral(
                           "Are you sure you want to delete the highlighted record?")},
            .move = {}};
}

} // namespace

TMembershipTypesEditor::TMembershipTypesEditor(QWidget *parent)
    : ReferenceEditor(settings(), parent)
{
    // Bound to the description field of current(), so what is typed belongs to that row and is not
    // read from the box again when storing. The pointer is needed only until setEntryFields has
    // received it.
    QLineEdit *description =
        refeditor::makeBoundBox(QStringLiteral("DBEditMemberTypeDesc"), current(),
                                fields::Membership::MemberTypeDesc, this);
    QFormLayout *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Type Description:"), description);
    setEntryFields(form, description);
    // showEntry acts only on a null row, where it inserts the new row the bound box will edit;
    // without it there would be no new row to check and post. For an existing row there is nothing
    // to copy. The store function ignores its key because current() already stands on the row
    // concerned.
    setOperations({
        .showEntry =
            [this](const Row *row) {
                if (!row)
                    current().insert();
            },
        .countInvalid = [this] { return invalidMembershipType(current().row()); },
        .store = [this](qint32) { return postMembershipType(current()); },
        .remove = &deleteMembershipType,
        .deleteQuestion = {},
        .moveEntries = {},
        .reorder = {},
    });
}

} // namespace tolvane::office
