/*
 * Stores filter conditions as a JSON document and reads them back. Writing turns each condition
 * into an object with a field name, an operator token and a value, under a format name and
 * version. Reading checks in the other direction: first the document, then its version, then the
 * field, operator and value of each condition. The first problem refuses the file with a message
 * naming it, so a caller gets the full list or none of it.
 */
#include "reports/core/FilterFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tolvane::reports {

namespace {

const QString formatName = QStringLiteral("Tolvane member filter");
constexpr int formatVersion = 1;

// Both texts go in through one arg call, so a path that itself contains "%2" is not filled in by
// mistake.
Failure refused(const QString &path, const QString &why)
{
    return Failure::message(QStringLiteral("The filter %1 cannot be opened: %2")
                                .arg(QDir::toNativeSeparators(path), why));
}

} // namespace

QString filterFolder()
{
    const QDir current = QDir::current();
    if (current.exists(QStringLiteral("Reports")))
        return current.filePath(QStringLiteral("Reports"));
    return current.path();
}

QString withFilterExtension(const QString &fileName)
{
    if (fileName.endsWith(QLatin1StringView(filterExtension), Qt::CaseInsensitive))
        return fileName;
    return fileName + QLatin1StringView(filterExtension);
}

Result<> writeFilterFile(const QString &path, const QList<FilterCondition> &conditions)
{
    QJsonArray stored;
    for (const FilterCondition &condition : conditions)
        stored.append(QJsonObject{{QStringLiteral("field"), condition.field},
                                  {QStringLiteral("operator"), operatorToken(condition.op)},
                                  {QStringLiteral("value"), condition.value}});
    const QJsonObject document{{QStringLiteral("format"), formatName},
                               {QStringLiteral("version"), formatVersion},
                               {QStringLiteral("conditions"), stored}};
    // Written under a temporary name and renamed when whole, so that a failed save leaves
    // the filter saved before intact.
    QSaveFile file(path);
    // The steps run in order and stop at the first failure. Without a successful commit the
    // temporary file is discarded, and errorString tells which problem ended the save.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(document).toJson()) < 0 ||
        !file.commit())
        return Failure::message(QStringLiteral("The filter %1 cannot be saved: %2.")
                                    .arg(QDir::toNativeSeparators(path), file.errorString()));
    return {};
}

Result<QList<FilterCondition>> readFilterFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(path, file.errorString() + u'.');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Text that does not parse, or whose top level is an array, gives an empty object here, so the
    // format test below also refuses a valid JSON file of another shape.
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError ||
        root.value(QStringLiteral("format")) != formatName)
        return refused(path, QStringLiteral("it is not a saved filter."));
    // A missing or non-numeric version reads as 0 and is refused below as not a filter, while 2 is
    // reported as coming from a later program. Raising formatVersion makes files of version 1 fail
    // the equality test unless reading them is added.
    const int version = root.value(QStringLiteral("version")).toInt();
    if (version > formatVersion)
        return refused(path, QStringLiteral("it was saved by a later version of the program."));
    if (version != formatVersion)
        return refused(path, QStringLiteral("it is not a saved filter."));
    QList<FilterCondition> conditions;
    // A missing or empty conditions array passes the loop without a turn and gives a filter with
    // no conditions.
    for (const QJsonValue &entry : root.value(QStringLiteral("conditions")).toArray()) {
        const QJsonObject stored = entry.toObject();
        const QString field = stored.value(QStringLiteral("field")).toString();
        const QString token = stored.value(QStringLiteral("operator")).toString();
        const FilterField *known = findFilterField(field);
        if (!known)
            return refused(path, QStringLiteral("it names the unknown field \"%1\".").arg(field));
        const std::optional<FilterOperator> op = operatorFromToken(token);
        if (!op)
            return refused(path,
                           QStringLiteral("it names the unknown operator \"%1\".").arg(token));
        // Takes the name from the field list, not the file, so "agestatus" becomes "AgeStatus"
        // from here on.
        const FilterCondition condition{known->name, *op,
                                        stored.value(QStringLiteral("value")).toString()};
        // A known field and operator may still not fit together or with the value, so the
        // condition as a whole is checked before it is accepted.
        if (const Result<> checked = checkCondition(condition); !checked)
            return refused(path, checked.failure().text());
        conditions.append(condition);
    }
    return conditions;
}

} // namespace tolvane::reports
