#include "members/core/RememberedTexts.h"

#include "members/core/TypedText.h"
#include "storage/core/Table.h"

namespace tolvane::members {

namespace {

DbExpected<QList<Row>> rowsOf(RememberedField field)
{
    return Table(u"autocomplete").rows(Select().where(u"AutoFieldNumber", qint32(field)));
}

} // namespace

DbExpected<QStringList> rememberedTexts(RememberedField field)
{
    const DbExpected<QList<Row>> rows = rowsOf(field);
    if (!rows)
        return rows.error();
    QStringList texts;
    for (const Row &row : *rows)
        texts << row.text(u"AutoText");
    return texts;
}

Remembering rememberText(RememberedField field, const QString &text)
{
    Remembering remembering;
    const DbExpected<QList<Row>> rows = rowsOf(field);
    if (!rows) {
        remembering.result = rows.error();
        return remembering;
    }
    remembering.rowsExisted = !rows->isEmpty();
    const QString typed = trimmed(text);
    for (const Row &row : *rows) {
        if (trimmed(row.text(u"AutoText")) == typed)
            return remembering;
    }
    remembering.result = Table(u"autocomplete")
                             .insert({{u"AutoFieldNumber", qint32(field)}, {u"AutoText", text}})
                             .result();
    remembering.stored = remembering.result.ok();
    return remembering;
}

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
