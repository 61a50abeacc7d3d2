/*
 * Seeds a test database and drives the member editor as a user would: widgets are looked up by
 * object name, clicked, typed into or chosen from, and results are read back with SQL. The
 * constructor creates no editor, so a test can add or change rows before open() builds one and
 * loads them. The helpers that touch widgets need open() to have run, since the editor pointer is
 * null until then.
 */
#include "EditorFixture.h"

#include "frame/ui/CompletingComboBox.h"

#include <gtest/gtest.h>

namespace tolvane::test {

EditorFixture::EditorFixture(members::MemberEditorSettings settings, QDateTime now)
    : today(now), settings(std::move(settings))
{
    karate = addGroup(db, QStringLiteral("Karate"), 1);
    yoga = addGroup(db, QStringLiteral("Yoga"), 2);
    addGrade(db, karate, 1, QStringLiteral("White"), 20, QStringLiteral("J"));
    addGrade(db, karate, 2, QStringLiteral("Yellow"), 30, QStringLiteral("S"));
    // The keys 3, 5 and 9 differ from the list positions 1, 2 and 3, so a test can tell a stored
    // position from a stored key.
    addMembershipType(db, 3, QStringLiteral("Adult"));
    addMembershipType(db, 5, QStringLiteral("Family"));
    addMembershipType(db, 9, QStringLiteral("Student"));
}

members::MemberEditor &EditorFixture::open()
{
    editor = std::make_unique<members::MemberEditor>(settings);
    editor->loadPickers();
    EXPECT_TRUE(editor->loadLists().ok());
    editor->resize(900, 600);
    editor->show();
    editor->btnMemberEnableEditClick();
    return *editor;
}

void EditorFixture::click(const char *name)
{
    auto *button = editor->findChild<QPushButton *>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

void EditorFixture::type(const char *name, const QString &text)
{
    QLineEdit *edit = editor->findChild<QLineEdit *>(QLatin1String(name));
    // No line edit has this name, so it must belong to a completing combo box, whose inner line
    // edit takes the keys.
    if (!edit) {
        auto *box = editor->findChild<TCompletingComboBox *>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        edit = box->lineEdit();
    }
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return); // leaves the field as far as its exit is concerned
}

void EditorFixture::choose(const char *picker, int position)
{
    auto *box = editor->findChild<QComboBox *>(QLatin1String(picker));
    ASSERT_NE(box, nullptr) << picker;
    box->setCurrentIndex(position);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by
    // hand, even when the position was already current.
    Q_EMIT box->activated(position);
}

QVariant EditorFixture::stored(qint32 member, const char *field) const
{
    // The field is pasted into the SQL as it stands, so it may be an expression such as Firstname
    // || Surname.
    return db.scalar(QStringLiteral("SELECT ") + QLatin1String(field) +
                         QStringLiteral(" FROM personaldetails WHERE PersonalUnique = ?"),
                     {member});
}

int EditorFixture::count(const char *table) const
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt();
}

bool EditorFixture::isYellow(const char *name) const
{
    const auto *widget = editor->findChild<QWidget *>(QLatin1String(name));
    return widget && widget->palette().color(QPalette::Base) == QColor(Qt::yellow);
}

} // namespace tolvane::test
