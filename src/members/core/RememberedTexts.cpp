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

} // namespace tolvane::members
