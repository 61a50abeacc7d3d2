#pragma once

#include "members/core/ReferencePickers.h"
#include "platform/core/Messages.h"

#include <QString>
#include <QStringList>

namespace tolvane::members {

// The program that carries the member record editor: the messages of its operations differ
// in their source tags and in a few words.
enum class EditorProgram
{
    MemberOffice,
    Cashbox,
};

// How one program uses the member record editor.
struct MemberEditorSettings
{
    EditorProgram program = EditorProgram::MemberOffice;
    // The header has "&Delete".
    bool canDelete = true;
    // PhotoTag stored for a new or copied member (a card is due).
    bool cardTagForNewMembers = true;
    // A new picture sets PhotoTag.
    bool pictureSetsCardTag = true;
    // The summary page's card button prints the card ("Print Card") instead of flipping the tag.
    bool cardButtonPrints = false;
    // A new or copied member gets a sports licence typed on the insert or copy panel, which
    // becomes the current licence and the first licence row.
    bool licenceOnInsert = false;
    // Typed post codes are remembered (field code 5).
    bool remembersPostcodes = false;
    QString closeCaption;
    // The insert panel's caption, and the caption of the copy panel's group tick box.
    QString insertCaption;
    QString copyGroupCaption;
    // The group page's caption of its group picker, and its type picker's control name and
    // two entries.
    QString groupPageGroupCaption;
    QString groupPageTypePickerName;
    QStringList groupPageTypeItems;
    // The group page's ADD starts at this entry of its type picker (0 martial art).
    int groupAddTypeIndex = 1;
    // The membership-type pickers' only entry when there is no type.
    QString membershipTypesEmptyText;
    // The order in which the group pickers list the groups.
    GroupOrder groupOrder = GroupOrder::ByNumber;
    // "&Insert" chooses the group: the only one, else the prompt with the focus. Otherwise the
    // group picker keeps what it shows and the focus goes to the group type.
    bool insertChoosesGroup = true;
    // "&Insert" puts the membership-type picker back to its prompt.
    bool insertResetsMembershipType = false;
    // Closing the licence panel by "&Save" or "&Update" gives "&Search" back (its "&Cancel"
    // always does).
    bool licenceSaveEnablesSearch = false;
    // The "Adjust Session" buttons are disabled while a grading is open on its panel.
    bool gradingPanelHoldsSessionCount = true;
    // The index of oldgrades that orders the grading history.
    QString gradeHistoryOrder;
    // The group page's ADD refills the group pickers (under the group-type choice in force).
    bool groupAddRefillsPickers = false;
    // The group page hides its ADD, EDIT and DELETE while its panel is open.
    bool groupPanelHidesControls = false;
    // The group page's Save and Update also need a group type chosen.
    bool groupChoiceNeedsType = true;
    // The membership type's EDIT opens the panel with "&Save" (which writes as "&Update").
    bool typeEditOpensWithSave = false;
    // The box that reports an existing or a missing membership type of the member.
    MessageKind typeAssignmentMessageKind = MessageKind::Warning;

    static MemberEditorSettings memberOffice();
    static MemberEditorSettings cashbox();
};

} // namespace tolvane::members
