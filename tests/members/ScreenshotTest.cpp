#include "EditorFixture.h"
#include "support/Pictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

// Paints the summary, personal, history and copy pages of a real-looking member; with
// TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a person to look at.
TEST(MemberEditorScreens, SummaryPersonalHistoryAndCopyPagesPaint)
{
    EditorFixture f;
    QImage portrait(100, 100, QImage::Format_RGB32);
    portrait.fill(QColor(70, 110, 160));
    {
        QPainter painter(&portrait);
        painter.setBrush(QColor(240, 200, 170));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(30, 12, 40, 46);
        painter.drawRoundedRect(18, 62, 64, 50, 20, 20);
    }
    ASSERT_TRUE(portrait.save(QStringLiteral("portrait.bmp")));
    QFile file(QStringLiteral("portrait.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    f.db.exec(QStringLiteral("INSERT INTO countynames (County) VALUES ('West Yorkshire')"));
    f.db.exec(
        QStringLiteral(
            "INSERT INTO personaldetails (Firstname, Surname, Address1, Address2, Address3, "
            "County, Postcode, DOB, AgeStatus, Telephone, Mobile, Email, Nextofkin, Joindate, "
            "Image, Licencenumber, Licenceexpiry, ClubType, Clubnumber, Clubname, "
            "Gradedescription, GradePassdate, Gradenumber, GradeTot, PhotoTag, MemberTypeNo, "
            "MemberTypeDesc) VALUES ('Mary Ann', 'Smith-Jones', '14 Beech Grove', 'Headingley', "
            "'Leeds', 'West Yorkshire', 'LS6 3AB', '2009-03-21', 'J', '0113 496 0123', "
            "'07700 900123', 'mary.ann@example.com', 'Helen Smith-Jones', '2021-09-04', ?, "
            "'BJA-204518', '2025-03-31', 1, ?, 'Karate', 'Yellow', '2024-02-10', 2, 30, 1, 2, "
            "'Family')"),
        {file.readAll(), f.karate});
    f.db.exec(QStringLiteral("INSERT INTO oldgrades (Gradepersonunique, Gradenumber, "
                             "Gradedescription, Gradepassdate) VALUES (1, 1, 'White', "
                             "'2021-09-04'), (1, 2, 'Yellow', '2024-02-10')"));
    f.db.exec(QStringLiteral("INSERT INTO oldlicences (LicenceReference, LicencenumberOld, "
                             "LicenceexpiryOld) VALUES (1, 'BJA-198877', '2024-03-31'), "
                             "(1, 'BJA-204518', '2025-03-31')"));
    f.db.exec(QStringLiteral("INSERT INTO awards (AwardUnique, AwardDate, Description, Score, "
                             "Place) VALUES (1, '2023-05-13', 'Regional kata', '8.5', 'Leeds'), "
                             "(1, '2024-04-20', 'Club championship', 'Gold', 'Bradford')"));
    f.open();
    // Layouts settle as the event loop would let them before a person sees the window.
    const auto grab = [&](const QString &name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        f.editor->layout()->invalidate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        f.editor->resize(1000, 560);
        EXPECT_EQ(undrawnTexts(*f.editor), QStringList()) << name.toStdString();
        return f.editor->grab();
    };
    auto *pages = f.editor->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    const QPixmap summary = grab(QStringLiteral("summary"));
    f.click("btnEditRec");
    ASSERT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheetPersonal"));
    const QPixmap personal = grab(QStringLiteral("personal"));
    QList<QPair<QString, QPixmap>> shots = {{QStringLiteral("summary"), summary},
                                            {QStringLiteral("personal"), personal}};
    for (const char *tab : {"TabSheetLicence", "TabSheetGrade", "TabSheetAwards"}) {
        pages->setCurrentWidget(f.editor->findChild<QWidget *>(QLatin1String(tab)));
        const QString name = QString::fromLatin1(tab).mid(8).toLower();
        shots.append({name, grab(name)});
    }
    f.click("btnSaveCancel");
    f.click("btnCopy");
    shots.append({QStringLiteral("copy"), grab(QStringLiteral("copy"))});
    const QByteArray folder = qgetenv("TOLVANE_SCREENSHOT_DIR");
    for (const auto &[name, shot] : shots) {
        EXPECT_FALSE(shot.isNull()) << name.toStdString();
        if (!folder.isEmpty())
            shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/member-") + name +
                      QStringLiteral(".png"));
    }
}
