/*
 * Holds the two configurations of the member record editor. Fields that memberOffice does not
 * assign keep the defaults of the struct, which are therefore the member office's values, and
 * cashbox starts from that result and overrides it. A new setting thus behaves the member office's
 * way in both programs until cashbox assigns it.
 */
#include "members/core/EditorSettings.h"

namespace tolvane::members {

MemberEditorSettings MemberEditorSettings::memberOffice()
{
    MemberEditorSettings settings;
    // The ampersand marks the keyboard shortcut: Alt+O here, Alt+B for the cashbox's "&Back".
    settings.closeCaption = QStringLiteral("Cl&ose");
    settings.insertCaption = QStringLiteral("INSERT RECORD");
    settings.copyGroupCaption = QStringLiteral("Group / Group Type");
    settings.groupPageGroupCaption = QStringLiteral("Select Group:");
    settings.membershipTypesEmptyText = QStringLiteral("MEMBERSHIP TYPE N/A");
    settings.groupPageTypePickerName = QStringLiteral("cbSelectGrpType");
    settings.groupPageTypeItems = {QStringLiteral("MARTIAL ART"),
                                   QStringLiteral("NON MARTIAL ART")};
    settings.gradeHistoryOrder = QStringLiteral("idxgradenumber_person");
    return settings;
}

MemberEditorSettings MemberEditorSettings::cashbox()
{
    MemberEditorSettings settings = memberOffice();
    settings.program = EditorProgram::Cashbox;
    settings.canDelete = false;
    settings.cardTagForNewMembers = false;
    settings.pictureSetsCardTag = false;
    settings.cardButtonPrints = true;
    settings.licenceOnInsert = true;
    settings.remembersPostcodes = true;
    settings.closeCaption = QStringLiteral("&Back");
    settings.insertCaption = QStringLiteral("  INSERT MEMBER RECORD  ");
    settings.copyGroupCaption = QStringLiteral("Group");
    settings.groupPageGroupCaption = QStringLiteral("Group");
    settings.membershipTypesEmptyText = QStringLiteral("MEMBERSHIP TYPES N/A");
    settings.groupPageTypePickerName = QStringLiteral("cbSelectGRPtype");
    settings.groupPageTypeItems = {QStringLiteral("MARTIAL ART"), QStringLiteral("NON MARTAL ART")};
    // An index into groupPageTypeItems: 0 selects "MARTIAL ART", while the default of 1 selects
    // the second entry. Reordering the entries means changing both indexes.
    settings.groupAddTypeIndex = 0;
    settings.groupOrder = GroupOrder::ByName;
    settings.insertChoosesGroup = false;
    settings.insertResetsMembershipType = true;
    settings.gradingPanelHoldsSessionCount = false;
    settings.licenceSaveEnablesSearch = true;
    settings.gradeHistoryOrder = QStringLiteral("idxgradeperson");
    settings.groupAddRefillsPickers = true;
    settings.groupPanelHidesControls = true;
    settings.groupChoiceNeedsType = false;
    settings.typeEditOpensWithSave = true;
    settings.typeAssignmentMessageKind = MessageKind::Error;
    return settings;
}

} // namespace tolvane::members
