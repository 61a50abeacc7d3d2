#include "members/core/EditorSettings.h"

namespace tolvane::members {

namespace {

QString remember(const char *tag)
{
    return QStringLiteral("Unable to UPDATE autocomplete info ") + QLatin1String(tag);
}

} // namespace

MemberEditorSettings MemberEditorSettings::memberOffice()
{
    MemberEditorSettings settings;
    settings.closeCaption = QStringLiteral("Cl&ose");
    settings.insertCaption = QStringLiteral("INSERT RECORD");
    settings.copyGroupCaption = QStringLiteral("Group / Group Type");
    settings.groupPageGroupCaption = QStringLiteral("Select Group:");
    settings.membershipTypesEmptyText = QStringLiteral("MEMBERSHIP TYPE N/A");
    settings.groupPageTypePickerName = QStringLiteral("cbSelectGrpType");
    settings.groupPageTypeItems = {QStringLiteral("MARTIAL ART"),
                                   QStringLiteral("NON MARTIAL ART")};
    settings.gradeHistoryOrder = QStringLiteral("idxgradenumber_person");
    MemberEditorTexts &t = settings.texts;
    t.groupPickersFailed =
        QStringLiteral("Unable to load combo boxes with group names. [TL:L1894]");
    t.membershipTypePickersFailed =
        QStringLiteral("Unable to load combo box with Membership type details. [TL:L1818]");
    t.groupTypeNotChosen = QStringLiteral("You must select a Group Type / Group. [TL:L10644]");
    t.groupNotChosen =
        QStringLiteral("GROUP/MEMBER TYPE must be selected from the list box(es). [TL:L10264]");
    t.membershipTypeNotChosen = t.groupNotChosen;
    t.noGrades = QStringLiteral("There are no records in the GRADES database. [TL:L10181]");
    t.saveNewQuestion = QStringLiteral("Do you want to save New Record?");
    t.defaultGradeFailed =
        QStringLiteral("Unable to find or set the default grade details. [TL:L1759]");
    t.newInvalidTag = QStringLiteral("[TL:L1445]");
    t.newSaveFailed = QStringLiteral("Unable to save new record in Personal Table. [TL:L1809]");
    t.firstHistoryFailed = QStringLiteral("Unable to insert into OldGrades Table [TL:L1804]");
    t.noRecordsToEdit = QStringLiteral("There are no records in the database to EDIT [TL:L1777]");
    t.updateQuestion = QStringLiteral("Do you want to save the changes?");
    t.updateInvalidTag = QStringLiteral("[TL:L1698]");
    t.updateFailed = QStringLiteral("Unable to save updated record in Personal Table. [TL:L1706]");
    t.noRecordsToDelete = QStringLiteral("No member details to delete [TL:L1782]");
    t.deleteFailed = QStringLiteral("Unable to DELETE member details [TL:L1765]");
    t.noRecordsToSearch = QStringLiteral("Unable to search = no records in database. [TL:L1251]");
    t.trainingFailed = QStringLiteral("Unable to update the training status [TL:L1267]");
    t.cardTagFailed = QStringLiteral("Unable to update the member card tag status [TL:L9886]");
    t.townRememberFailed = remember("[TL:L9067]");
    t.townRememberFailedNew = remember("[TL:L9083]");
    t.noRecordsToCopy = QStringLiteral("There are no records in the database to COPY [TL:L2116]");
    t.saveCopyQuestion = QStringLiteral("Do you want to save New (copied) Record?");
    t.copyDefaultGradeFailed =
        QStringLiteral("Unable to find or set the default grade details. [TL:L2294]");
    t.copyGroupFailed =
        QStringLiteral("Unable to update the GROUP details in the Personal Table [TL:L2334]");
    t.copyInvalidTag = QStringLiteral("[TL:L1930]");
    t.copySaveFailed = QStringLiteral("Unable to SAVE record in Personal Table [TL:L2334]");
    t.copyFirstHistoryFailed = QStringLiteral("Unable to insert into OldGrades Table [TL:L2009]");
    t.licenceEditNone = QStringLiteral("There are no Licence Records to EDIT. [TL:L4432]");
    t.licenceDeleteNone = QStringLiteral("There are no Licence Records to DELETE. [TL:L4410]");
    t.licenceDeleteFailed = QStringLiteral("Unable to DELETE Licence Record. [TL:L4420]");
    t.licenceSaveInvalidTag = QStringLiteral("[TL:L2086]");
    t.licenceSaveFailed =
        QStringLiteral("Unable to INSERT new record in the Licence Table [TL:L2096]");
    t.licenceUpdateInvalidTag = QStringLiteral("[TL:L4510]");
    t.licenceUpdateFailed =
        QStringLiteral("Unable to UPDATE record in the Licence Table [TL:L4521]");
    t.licenceCurrentNone = QStringLiteral("There are no Licence Records available. [TL:L4459]");
    t.licenceQuickCurrentNone =
        QStringLiteral("There are no Licence Records available. [TL:L9878]");
    t.licenceQuickCurrentFailed =
        QStringLiteral("Unable to update the personal table with new licence details. [TL:L9934]");
    t.gradeAddNoGrades = QStringLiteral("Cannot continue - No Grade details found. [TL:L6164]");
    t.gradeAddPickerFailed = QStringLiteral("Unable to load combo box with grades. [TL:L6202]");
    t.gradeEditNone = QStringLiteral("There are no Grading Records to EDIT. [TL:L2239]");
    t.gradeEditNoGrades = QStringLiteral("Cannot continue - No Grade details found. [TL:L6280]");
    t.gradeEditPickerFailed = QStringLiteral("Unable to load combo box with grades. [TL:L4727]");
    t.gradeDeleteNone = QStringLiteral("There are no Grading Records to DELETE. [TL:L2217]");
    t.gradeDeleteFailed = QStringLiteral("Unable to DELETE Grading Record. [TL:L2227]");
    t.gradeCurrentNone = QStringLiteral("There are no Grading Records available. [TL:L4756]");
    t.gradeNotFound = QStringLiteral("Unable to locate (find) grade details. [TL:L5939]");
    t.gradeSaveInvalidTag = QStringLiteral("[TL:L2431]");
    t.gradeSaveFailed =
        QStringLiteral("Unable to INSERT new record in the Grades Table [TL:L2441]");
    t.gradeUpdateInvalidTag = QStringLiteral("[TL:L2434]");
    t.gradeUpdateFailed = QStringLiteral("Unable to UPDATE record in the Grades Table [TL:L2444]");
    t.sessionUpFailed = QStringLiteral("Unable to adjust session total. [TL:L5800]");
    t.sessionDownFailed = QStringLiteral("Unable to adjust session total. [TL:L5817]");
    t.awardEditNone = QStringLiteral("There are no Awards to EDIT. [TL:L2797]");
    t.awardDeleteNone = QStringLiteral("There are no Awards Records to DELETE. [TL:L2808]");
    t.awardDeleteFailed = QStringLiteral("Unable to DELETE Awards Record. [TL:L2817]");
    t.awardSaveInvalidTag = QStringLiteral("[TL:L5305]");
    t.awardSaveFailed =
        QStringLiteral("Unable to INSERT new record in the Awards Table [TL:L5316]");
    t.awardUpdateInvalidTag = QStringLiteral("[TL:L5236]");
    t.awardUpdateFailed = QStringLiteral("Unable to UPDATE record in the Awards Table [TL:L5247]");
    t.awardRememberFailed = remember("[TL:L9692]");
    t.awardRememberFailedNew = remember("[TL:L9708]");
    t.groupAlreadyAssigned =
        QStringLiteral("Group and Group Type has already been assigned to this person. [TL:L6631]");
    t.groupEditNone =
        QStringLiteral("Unable to EDIT - no GROUP has been assigned to this person [TL:L4982]");
    t.groupPageTypeNotChosen = QStringLiteral("You must select a Group Type / Group. [TL:L10744]");
    t.groupSaveNotChosen = QStringLiteral("Group or Group Type has not been selected. [TL:L6750]");
    t.groupUpdateNotChosen =
        QStringLiteral("Group or Group Type has not been selected. [TL:L6726]");
    t.groupSaveFailed =
        QStringLiteral("Unable to Insert the GROUP details in the Personal Table [TL:L2720]");
    t.groupUpdateFailed =
        QStringLiteral("Unable to update the GROUP details in the Personal Table [TL:L5037]");
    t.groupDeleteNone = QStringLiteral("No GROUP has been assigned to this person!");
    t.groupDeleteQuestion =
        QStringLiteral("Are you sure you wish to remove the GROUP details for this person?");
    t.typeAlreadyAssigned =
        QStringLiteral("Unable to ADD - TYPE has already been assigned to this person [TL:L10332]");
    t.typeNoneDefined = QStringLiteral("There are no TYPE details defined. [TL:L10336]");
    t.typeEditNone = QStringLiteral(
        "Unable to EDIT - no MEMBERSHIP TYPE has been assigned to this person [TL:L10380]");
    t.typeEditNoneDefined = QStringLiteral("There are no MEMBER TYPE details defined. [TL:L10384]");
    t.typeNotChosen = QStringLiteral("MEMBERSHIP TYPE has NOT been selected!");
    t.typeDeleteNone = QStringLiteral("No MEMBERSHIP TYPE has been assigned to this person!");
    t.typeDeleteQuestion = QStringLiteral(
        "Are you sure you wish to remove the Membership Type details for this person?");
    return settings;
}

MemberEditorSettings MemberEditorSettings::cashbox()
{
    MemberEditorSettings settings = memberOffice();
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
    settings.groupAddTypeIndex = 0;
    settings.groupOrder = GroupOrder::ByName;
    settings.insertChoosesGroup = false;
    settings.insertResetsMembershipType = true;
    settings.gradingPanelHoldsSessionCount = false;
    settings.gradeHistoryOrder = QStringLiteral("idxgradeperson");
    settings.groupAddRefillsPickers = true;
    settings.groupPanelHidesControls = true;
    settings.groupChoiceNeedsType = false;
    settings.typeEditOpensWithSave = true;
    settings.typeAssignmentMessageKind = MessageKind::Error;
    MemberEditorTexts &t = settings.texts;
    t.groupTypeNotChosen = QStringLiteral("You must select a Group Type / Group. [CB:L7326]");
    t.groupNotChosen = QStringLiteral("A GROUP must be selected. [CB:L6626]");
    t.membershipTypeNotChosen = QStringLiteral("MEMBERSHIP TYPE must be selected. [CB:L6801]");
    t.licenceNumberMissing = QStringLiteral("LICENCE NUMBER must be completed. [CB:L7373]");
    t.noGrades = QStringLiteral("There are no records in the GRADES database. [CB:L6813]");
    t.defaultGradeFailed =
        QStringLiteral("Unable to find or set the default grade details [CB:L1523]");
    t.newInvalidTag = QStringLiteral("[CB:L0937]");
    t.newSaveFailed = QStringLiteral("Unable to save new record in Personal Table. [CB:L0998]");
    t.firstHistoryFailed =
        QStringLiteral("Unable to insert a record into grades/licence database [CB:L0993]");
    t.noRecordsToEdit = QStringLiteral("There are no records in the database to EDIT [CB:L1777]");
    t.updateQuestion = QStringLiteral("Do you want to save changes?");
    t.updateInvalidTag = QStringLiteral("[CB:L1190]");
    t.updateFailed = QStringLiteral("Unable to save updated record in Personal Table. [CB:L935]");
    t.noRecordsToDelete.clear();
    t.deleteFailed.clear();
    t.noRecordsToSearch = QStringLiteral("Unable to search = no records in database. [CB:L0743]");
    t.trainingFailed = QStringLiteral("Unable to update the training status [CB:L0759]");
    t.cardTagFailed.clear();
    t.townRememberFailed = remember("[CB:L9067]");
    t.townRememberFailedNew = remember("[CB:L9083]");
    t.postcodeRememberFailed = remember("[CB:L1650]");
    t.postcodeRememberFailedNew = remember("[CB:L1666]");
    t.noRecordsToCopy = QStringLiteral("There are no records in the database to COPY [CB:L1524]");
    t.copyLicenceMissing = QStringLiteral("Licence number data must be entered. [CB:L2735]");
    t.copyDefaultGradeFailed = t.defaultGradeFailed;
    t.copyGroupFailed = QStringLiteral(
        "Unable to update the GROUP / GROUP TYPE details in the Personal Table [CB:L2003]");
    t.copyInvalidTag = QStringLiteral("[CB:L1400]");
    t.copySaveFailed = QStringLiteral("Unable to save COPY into Personal Table [CB:L1422]");
    t.copyFirstHistoryFailed =
        QStringLiteral("Unable to insert into Grades/Licence database [CB:L2332]");
    t.licenceEditNone = QStringLiteral("There are no Licence Records to EDIT. [CB:L1989]");
    t.licenceDeleteNone = QStringLiteral("There are no Licence Records to DELETE. [CB:L1967]");
    t.licenceDeleteFailed = QStringLiteral("Unable to DELETE Licence Record. [CB:L1977]");
    t.licenceSaveInvalidTag = QStringLiteral("[CB:L2124]");
    t.licenceSaveFailed =
        QStringLiteral("Unable to INSERT new record in the Licence Table [CB:L2134]");
    t.licenceUpdateInvalidTag = QStringLiteral("[CB:L2068]");
    t.licenceUpdateFailed =
        QStringLiteral("Unable to UPDATE record in the Licence Table [CB:L2078]");
    t.licenceCurrentNone = QStringLiteral("There are no Licence Records available. [CB:L2017]");
    t.licenceQuickCurrentNone =
        QStringLiteral("There are no Licence Records available. [CB:L5724]");
    t.licenceQuickCurrentFailed =
        QStringLiteral("Unable to update the personal table with new licence details. [CB:L5779]");
    t.gradeAddNoGrades = QStringLiteral("Unable to continue - no grade details found. [CB:L3032]");
    t.gradeAddPickerFailed = QStringLiteral("Unable to load combo box with grades. [CB:L3081]");
    t.gradeEditNone = QStringLiteral("There are no Grading Records to EDIT. [CB:L3098]");
    t.gradeEditNoGrades = QStringLiteral("Unable to continue - no grade details found. [CB:L3146]");
    t.gradeEditPickerFailed = QStringLiteral("Unable to load combo box with grades. [CB:L3169]");
    t.gradeDeleteNone = QStringLiteral("There are no Grading Records to DELETE. [CB:L3072]");
    t.gradeDeleteFailed = QStringLiteral("Unable to DELETE Grading Record. [CB:L3082]");
    t.gradeCurrentNone = QStringLiteral("There are no Grading Records available. [CB:L2352]");
    t.gradeNotFound = QStringLiteral("Unable to locate (find) grade details [CB:L2905]");
    t.gradeSaveInvalidTag = QStringLiteral("[CB:L2468]");
    t.gradeSaveFailed =
        QStringLiteral("Unable to INSERT new record in the Grades Table [CB:L2478]");
    t.gradeUpdateInvalidTag = QStringLiteral("[CB:L2413]");
    t.gradeUpdateFailed = QStringLiteral("Unable to UPDATE record in the Grades Table [CB:L2423]");
    t.sessionUpFailed = QStringLiteral("Unable to adjust session total. [CB:L2688]");
    t.sessionDownFailed = QStringLiteral("Unable to adjust session total. [CB:L2707]");
    t.awardEditNone = QStringLiteral("There are no Awards to EDIT. [CB:L2741]");
    t.awardDeleteNone = QStringLiteral("There are no Awards Records to DELETE. [CB:L2719]");
    t.awardDeleteFailed = QStringLiteral("Unable to DELETE Awards Record. [CB:L2728]");
    t.awardSaveInvalidTag = QStringLiteral("[CB:L2867]");
    t.awardSaveFailed =
        QStringLiteral("Unable to INSERT new record in the Awards Table [CB:L2877]");
    t.awardUpdateInvalidTag = QStringLiteral("[CB:L2800]");
    t.awardUpdateFailed = QStringLiteral("Unable to UPDATE record in the Awards Table [CB:L2810]");
    t.awardRememberFailed = remember("[CB:L9692]");
    t.awardRememberFailedNew = remember("[CB:L9708]");
    t.groupAlreadyAssigned =
        QStringLiteral("Unable to ADD - GROUP has already been assigned to this person [CB:L2531]");
    t.groupEditNone =
        QStringLiteral("Unable to EDIT - no GROUP has been assigned to this person [CB:L3552]");
    t.groupPageTypeNotChosen = QStringLiteral("You must select a GROUP / GROUP TYPE. [CB:L7330]");
    t.groupSaveNotChosen = QStringLiteral("No GROUP has been selected!");
    t.groupUpdateNotChosen = QStringLiteral("No GROUP / GROUP TYPE has been selected. [CB:L3598]");
    t.groupDeleteQuestion =
        QStringLiteral("Are you sure you wish to remove\nthe group details for this person?");
    t.typeAlreadyAssigned =
        QStringLiteral("Unable to ADD - membership type has already been assigned. [CB:L6745]");
    t.typeNoneDefined.clear();
    t.typeEditNone =
        QStringLiteral("Unable to EDIT - membership type has NOT been assigned. [CB:L6772]");
    t.typeEditNoneDefined.clear();
    t.typeNotChosen = QStringLiteral("membership type details have not been selected. [CB:L6825]");
    t.typeDeleteNone = QStringLiteral("Membership type has NOT been assigned. [CB:L6770]");
    t.typeDeleteQuestion = QStringLiteral(
        "Are you sure you wish to remove the membership type details for this person?");
    return settings;
}

} // namespace tolvane::members
