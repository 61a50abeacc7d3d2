/*
 * Keeps one list of texts per entry field in the autocomplete table, told apart by the field's
 * number. Reading and remembering both fetch their rows through the same query, so a text typed in
 * one field is never compared with those of another. The outcome of remembering also says whether
 * rows existed, which the failure message needs to choose its tag.
 */
#include "members/core/RememberedTexts.h"

#include "members/core/TypedText.h"
#include "storage/core/Table.h"

namespace tolvane::members {

namespace {

Result<QList<Row>> rowsOf(RememberedField field)
{
    return Table(tables::autocomplete)
        .rows(Select().where(fields::autocomplete::AutoFieldNumber, qint32(field)));
}

} // namespace

Result<QStringList> rememberedTexts(RememberedField field)
{
    const Result<QList<Row>> rows = rowsOf(field);
    if (!rows)
        return rows.failure();
    QStringList texts;
    for (const Row &row : *rows)
        texts << row.text(fields::autocomplete::AutoText);
    return texts;
}

Remembering rememberText(RememberedField field, const QString &text)
{
    Remembering remembering;
    const Result<QList<Row>> rows = rowsOf(field);
    // A failed read leaves rowsExisted false, so a message built from this outcome gets the tag
    // for a field without texts.
    if (!rows) {
        remembering.result = rows.failure();
        return remembering;
    }
    // Noted before the insert, so the new text itself does not count as an earlier one.
    remembering.rowsExisted = !rows->isEmpty();
    // Trimming serves the comparison only: with "Leeds" stored, " Leeds " is found and nothing is
    // inserted.
    const QString typed = trimmed(text);
    for (const Row &row : *rows) {
        if (trimmed(row.text(fields::autocomplete::AutoText)) == typed)
            return remembering;
    }
    remembering.result = Table(tables::autocomplete)
                             .insert({{fields::autocomplete::AutoFieldNumber, qint32(field)},
                                      {fields::autocomplete::AutoText, text}})
                             .result();
    remembering.stored = remembering.result.ok();
    return remembering;
}

// A town that failed in the cashbox while the field had texts ends in [CB:L9067]; without texts it
// ends in [CB:L9083].
QString rememberFailedText(RememberedField field, bool rowsExisted, EditorProgram program)
{
    const bool desk = program == EditorProgram::Cashbox;
    const char *line = nullptr;
    switch (field) {
    case RememberedField::Town:
        line = rowsExisted ? "L9067" : "L9083";
        break;
    case RememberedField::Postcode:
        line = rowsExisted ? "L1650" : "L1666";
        break;
    case RememberedField::AwardDescription:
        line = rowsExisted ? "L9692" : "L9708";
        break;
    case RememberedField::AccountText:
        return {}; // remembered by the accounts page, which words its own message
    }
    return QStringLiteral("Unable to UPDATE autocomplete info [") +
           (desk ? QStringLiteral("CB:") : QStringLiteral("TL:")) + QLatin1String(line) + u']';
}

} // namespace tolvane::members
