/*
 * Writes the export as a workbook through libxlsxwriter. writeCell picks the kind of cell from the
 * column's type, and the formats it uses are made once for the book. After the first failed write
 * the remaining writes are skipped, but the book is still closed. Only a complete file is moved
 * from its temporary name to the requested one.
 */
#include "reports/core/ExportWriters.h"
#include "storage/core/Money.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <xlsxwriter.h>

// The spreadsheet: dates, times and numbers as typed cells in the export's default formats,
// so that the sheet can sort and sum them; text and True/False as text.
namespace tolvane::reports::exports {

namespace {

// An invalid date gives year, month and day 0, which the library writes as a time of day without a
// date. Milliseconds become part of the seconds: 30 s and 250 ms give 30.25.
lxw_datetime spreadsheetDate(const QDate &date, const QTime &time)
{
    return {date.isValid() ? date.year() : 0,
            date.isValid() ? date.month() : 0,
            date.isValid() ? date.day() : 0,
            time.hour(),
            time.minute(),
            time.second() + time.msec() / 1000.0};
}

// The cell formats of one book. The book owns them and workbook_close frees them, so none may be
// used after it.
struct Formats
{
    lxw_format *heading;
    lxw_format *date;
    lxw_format *time;
    lxw_format *dateTime;
    lxw_format *integer;
    lxw_format *number;
    lxw_format *money;
};

lxw_format *numberFormat(lxw_workbook *book, const char *format)
{
    lxw_format *made = workbook_add_format(book);
    format_set_num_format(made, format);
    return made;
}

lxw_error writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, FieldType type,
                    const QVariant &value, const Formats &formats)
{
    // A null value writes no cell, so it stays blank instead of showing 0, and it does not count
    // as a failure.
    if (value.isNull())
        return LXW_NO_ERROR;
    switch (type) {
    case FieldType::Date: {
        lxw_datetime date = spreadsheetDate(value.toDate(), QTime(0, 0));
        return worksheet_write_datetime(sheet, row, column, &date, formats.date);
    }
    case FieldType::Time: {
        lxw_datetime time = spreadsheetDate(QDate(), value.toTime());
        return worksheet_write_datetime(sheet, row, column, &time, formats.time);
    }
    case FieldType::Timestamp: {
        const QDateTime stamp = value.toDateTime();
        lxw_datetime dateTime = spreadsheetDate(stamp.date(), stamp.time());
        return worksheet_write_datetime(sheet, row, column, &dateTime, formats.dateTime);
    }
    case FieldType::LongInteger:
    case FieldType::Autoincrement:
        return worksheet_write_number(sheet, row, column, value.toDouble(), formats.integer);
    case FieldType::Number:
        return worksheet_write_number(sheet, row, column, value.toDouble(), formats.number);
    case FieldType::Money:
        return worksheet_write_number(sheet, row, column, value.value<Money>().toDouble(),
                                      formats.money);
    case FieldType::Alpha:
    case FieldType::Memo:
    case FieldType::Logical:
    case FieldType::Graphic:
        break;
    }
    return worksheet_write_string(sheet, row, column, exportText(type, value).toUtf8().constData(),
                                  nullptr);
}

} // namespace

Result<ExportEnd> xlsx(const ExportTable &table, const ExportHeading &heading, const QString &path,
                       const ExportProgress &progress)
{
    // The book is written under a temporary name and renamed when whole, so that a failed or
    // cancelled export leaves an earlier file of that name as it was.
    const QString partial = path + QStringLiteral(".part");
    lxw_workbook *book = workbook_new(QFile::encodeName(partial).constData());
    if (!book)
        return exportFailed();
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Members");
    // The order here must match the fields of Formats, which all have the same type. The money
    // format has at least two digits before the point: 7.5 shows as 07.50£.
    Formats formats{workbook_add_format(book),       numberFormat(book, "dd/mm/yyyy"),
                    numberFormat(book, "hh:mm"),     numberFormat(book, "dd/mm/yyyy hh:mm"),
                    numberFormat(book, "#,###,##0"), numberFormat(book, "#,###,##0.00"),
                    numberFormat(book, "00.00\"£\"")};
    format_set_bold(formats.heading);
    // Once false, this short-circuits every later cell write and ends the row loop.
    bool written = sheet != nullptr;
    lxw_row_t row = 0;
    if (const QStringList names = table.heading(heading); written && !names.isEmpty()) {
        for (int i = 0; i < names.size(); ++i)
            written = written &&
                      worksheet_write_string(sheet, 0, lxw_col_t(i), names[i].toUtf8().constData(),
                                             formats.heading) == LXW_NO_ERROR;
        ++row;
    }
    bool cancelled = false;
    // row runs apart from r, as the heading may take row 0: with a heading, record 0 goes into
    // sheet row 1.
    for (int r = 0; written && r < table.rows.size(); ++r, ++row) {
        for (int i = 0; i < table.columns.size(); ++i)
            written = written && writeCell(sheet, row, lxw_col_t(i), table.columns[i].type,
                                           table.rows[r][i], formats) == LXW_NO_ERROR;
        if (!keepGoing(progress, r + 1, int(table.rows.size()))) {
            cancelled = true;
            break;
        }
    }
    // Closing is what writes the file and frees the book, so it runs after a cancel or a failure
    // too; the unwanted file is removed next.
    const bool closed = workbook_close(book) == LXW_NO_ERROR;
    if (cancelled || !written || !closed) {
        QFile::remove(partial);
        // A cancel is reported as such even when the close has failed as well.
        if (cancelled)
            return ExportEnd::Cancelled;
        return exportFailed();
    }
    // QFile::rename does not replace an existing file, so the old one has to go first. If it
    // cannot be removed, the partial file is deleted and the old one stays.
    if ((QFile::exists(path) && !QFile::remove(path)) || !QFile::rename(partial, path)) {
        QFile::remove(partial);
        return exportFailed();
    }
    return ExportEnd::Done;
}

} // namespace tolvane::reports::exports
