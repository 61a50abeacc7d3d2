#pragma once

#include "Fixtures.h"
#include "members/ui/MemberEditor.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace tolvane::test {

// A centre with two groups (karate with grades, yoga without), three membership types and the
// editor open on its first member, on a fixed day.
struct EditorFixture
{
    explicit EditorFixture(
        members::MemberEditorSettings settings = members::MemberEditorSettings::memberOffice(),
        QDateTime now = QDateTime(QDate(2024, 6, 15), QTime(10, 0)));

    members::MemberEditor &open();
    void click(const char *name);
    void type(const char *name, const QString &text);
    void choose(const char *picker, int position);
    QVariant stored(qint32 member, const char *field) const;
    int count(const char *table) const;
    bool isYellow(const char *name) const;

    clock::ScopedFixed today;
    TestDatabase db;
    ScopedRecordingMessages messages;
    qint32 karate = 0;
    qint32 yoga = 0;
    members::MemberEditorSettings settings;
    std::unique_ptr<members::MemberEditor> editor;
};

} // namespace tolvane::test
