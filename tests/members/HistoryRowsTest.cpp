#include "EditorFixture.h"

#include <QDateEdit>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

// A licence, a grading and an award of the member: each is edited through its panel and then
// deleted after its question; the member's own fields stay as they were.
TEST(MemberEditor, HistoryRowsAreEditedAndDeletedThroughTheirPanels)
{
    EditorFixture f;
    MemberValues values;
    values.group = f.karate;
    values.gradeNumber = 1;
    const qint32 ann = addMember(f.db, values);
    f.db.exec(QStringLiteral("INSERT INTO oldlicences (LicenceReference, LicencenumberOld, "
                             "LicenceexpiryOld) VALUES (?, 'L-1', '2025-01-31')"),
              {ann});
    f.db.exec(QStringLiteral("INSERT INTO oldgrades (Gradepersonunique, Gradenumber, "
                             "Gradedescription, Gradepassdate) VALUES (?, 1, 'White', "
                             "'2024-01-01')"),
              {ann});
    f.db.exec(QStringLiteral("INSERT INTO awards (AwardUnique, AwardDate, Description, Score, "
                             "Place) VALUES (?, '2024-03-02', 'Silver', '8', 'York')"),
              {ann});
    f.open();
    f.click("btnEditRec");

    f.click("btnLicenceEdit");
    EXPECT_EQ(f.editor->findChild<QDateEdit *>(QStringLiteral("licencedate"))->text(),
              QStringLiteral("31/01/2025"));
    f.type("DBEditLicenceNumb", QStringLiteral("  "));
    f.click("btnLicenceOKUpdate");
    f.type("DBEditLicenceNumb", QStringLiteral("L-2"));
    f.click("btnLicenceOKUpdate");

    f.click("btnGradeEdit");
    f.choose("ComboBoxGrade", 2);
    f.click("btnGradeOKUpdate");

    f.click("btnAwardEdit");
    f.type("DBEditAwardScore", QString());
    f.click("btnAwardOKUpdate");
    f.type("DBEditAwardScore", QStringLiteral("9"));
    f.click("btnAwardOKUpdate");
    EXPECT_EQ(f.messages.texts(),
              (QStringList{QStringLiteral("1 entry has invalid data! please correct and try "
                                          "again [TL:L4510]"),
                           QStringLiteral("1 entry has invalid data! please correct and try "
                                          "again [TL:L5236]")}));
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT LicencenumberOld || ' ' || LicenceexpiryOld "
                                         "FROM oldlicences"))
                  .toString(),
              QStringLiteral("L-2 2025-01-31"));
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT Gradenumber || ' ' || Gradedescription FROM "
                                         "oldgrades"))
                  .toString(),
              QStringLiteral("2 Yellow"));
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT Description || ' ' || Score || ' ' || Place "
                                         "FROM awards"))
                  .toString(),
              QStringLiteral("Silver 9 York"));

    f.messages.clear();
    f.messages.addAnswers({Answer::Yes, Answer::Yes, Answer::Yes});
    for (const char *name : {"btnLicenceDelete", "btnGradeDelete", "btnAwardDelete"})
        f.click(name);
    EXPECT_EQ(f.messages.texts(),
              (QStringList{QStringLiteral("Delete licence number L-2 ?"),
                           QStringLiteral("Delete grade: Yellow ?"),
                           QStringLiteral("Are you sure you want to delete the highlighted "
                                          "record?")}));
    EXPECT_EQ(f.count("oldlicences") + f.count("oldgrades") + f.count("awards"), 0);
    EXPECT_EQ(f.editor->member().row().integer(u"Gradenumber"), 1);
    EXPECT_TRUE(f.editor->member().row().isNull(u"Licencenumber"));
}
