/*
 * Shows the rows a Select picks from a table as a read-only grid, holding the key and the shown
 * fields of each row in memory. The constructor works out which fields to read and where each
 * column finds its value; refresh() fills the rows by that plan, and data() only looks values up
 * in them. Following a master adds a condition to each refresh and repeats it whenever the
 * master's row changes. Whole rows are fetched by key on demand and kept until the next refresh,
 * which drops them together with the grid's rows.
 */
#include "platform/core/TableModel.h"

#include "platform/core/CurrentRow.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"

namespace tolvane {

QString displayText(const FieldDefinition &field, const QVariant &value)
{
    // Without this a null Logical would show as False and a null Number as 0.
    if (value.isNull())
        return {};
    switch (field.type) {
    case FieldType::Date:
        return formatDate(value.toDate());
    case FieldType::Time:
        return formatTime(value.toTime());
    case FieldType::Timestamp:
        return formatDateTime(value.toDateTime());
    case FieldType::Money:
        return QString::number(value.value<Money>().toDouble(), 'f', 2);
    case FieldType::Logical:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Graphic:
        return {};
    case FieldType::Number:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

static bool isNumeric(FieldType type)
{
    switch (type) {
    case FieldType::Money:
    case FieldType::Number:
    case FieldType::LongInteger:
    case FieldType::Autoincrement:
        return true;
    default:
        return false;
    }
}

TableModel::TableModel(Table table, QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent), m_table(std::move(table)), m_columns(std::move(columns))
{
    // The columns' fields are looked up once, so that painting a cell searches no name.
    if (const TableDefinition *definition = m_table.definition()) {
        const Row empty(*definition);
        // Field 0, the key, is read first even when no column shows it, because row() and
        // positionOfKey() take the first value of a row as its key.
        m_readFields << 0;
        for (const Column &column : std::as_const(m_columns)) {
            const int field = empty.indexOf(column.field);
            m_fieldIndexes << field;
            if (field >= 0 && !m_readFields.contains(field))
                m_readFields << field;
            // Fields shown twice are read once: columns on fields 3, 0 and 3 give the read fields
            // 0, 3 and the places 1, 0, 1.
            m_columnValues << (field < 0 ? -1 : int(m_readFields.indexOf(field)));
        }
    }
}

void TableModel::clearRows()
{
    m_rows.clear();
    m_wholeRows.clear();
}

Result<> TableModel::setSelect(const Select &select)
{
    m_select = select;
    return refresh();
}

Result<> TableModel::refresh()
{
    // The master's condition goes on a copy; added to m_select, it would pile up with each move of
    // the master.
    Select select = m_select;
    if (!m_detailField.isEmpty()) {
        // m_master turns null when the master is destroyed, which leaves the grid empty like a
        // master without a row.
        const QVariant masterValue = !m_master || m_master->isInserting() || !m_master->hasRow()
                                         ? QVariant()
                                         : m_master->value(m_masterField);
        if (masterValue.isNull()) {
            beginResetModel();
            clearRows();
            endResetModel();
            return {};
        }
        select.where(m_detailField, masterValue);
    }
    Result<QList<QVariantList>> read = m_table.values(select, m_readFields);
    // The old rows go whether or not the read succeeded, and inside the reset, so that views drop
    // their indexes to them.
    beginResetModel();
    clearRows();
    if (read)
        m_rows = std::move(*read);
    endResetModel();
    return read.result();
}

void TableModel::followMaster(const CurrentRow &master, Field masterField, Field detailField)
{
    followMaster(master, masterField.name().toString(), detailField.name().toString());
}

void TableModel::followMaster(const CurrentRow &master, const QString &masterField,
                              const QString &detailField)
{
    m_master = &master;
    m_masterField = masterField;
    m_detailField = detailField;
    connect(&master, &CurrentRow::rowChanged, this, &TableModel::readMaster);
    readMaster();
}

void TableModel::readMaster()
{
    if (const Result<> read = refresh(); !read)
        showFailure(read.failure());
}

// The position must be in range. The reference holds until the next refresh: adding further rows
// to the map does not move those already in it.
const Row &TableModel::row(int position) const
{
    const QVariantList &shown = m_rows.at(position);
    const qint32 key = shown.first().toInt();
    auto found = m_wholeRows.find(key);
    if (found != m_wholeRows.end())
        return found->second;
    const Result<std::optional<Row>> read = m_table.get(key);
    if (read && *read)
        return m_wholeRows.emplace(key, **read).first->second;
    // Reached when the row is gone and also when reading it failed. Only the read fields are
    // loaded from the grid, and the result is kept like a row that was read.
    Row seen(*m_table.definition());
    for (qsizetype i = 0; i < m_readFields.size(); ++i)
        seen.load(m_readFields[i], shown[i]);
    return m_wholeRows.emplace(key, std::move(seen)).first->second;
}

int TableModel::positionOfKey(qint32 key) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].first().toInt() == key)
            return int(i);
    }
    return -1;
}

int TableModel::columnCharacters(int column) const
{
    // A long text's column is no wider than this many characters.
    constexpr int LongestAlpha = 40;
    const int field = m_fieldIndexes.value(column, -1);
    if (field < 0)
        return 0;
    // A field index of 0 or more exists only if the constructor found a definition, so the pointer
    // is not null here.
    const FieldDefinition &definition = m_table.definition()->fields.at(field);
    switch (definition.type) {
    case FieldType::Alpha:
        return qMin(definition.size, LongestAlpha);
    case FieldType::Memo:
        return LongestAlpha;
    case FieldType::Date:
        return 10;
    case FieldType::Time:
        return 8;
    case FieldType::Timestamp:
        return 19;
    case FieldType::Money:
    case FieldType::Number:
        return 12;
    case FieldType::LongInteger:
    case FieldType::Autoincrement:
        return 9;
    case FieldType::Logical:
        return 5;
    case FieldType::Graphic:
        return 0;
    }
    return 0;
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    // A table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    // Checked against m_fieldIndexes rather than m_columns, since it stays empty when the table
    // has no definition.
    if (!index.isValid() || index.row() >= m_rows.size() ||
        index.column() >= m_fieldIndexes.size()) {
        return {};
    }
    const int field = m_fieldIndexes[index.column()];
    if (field < 0)
        return {};
    // The place is -1 only for a column without a field, which has already returned.
    const QVariant &value = m_rows[index.row()].at(m_columnValues[index.column()]);
    const FieldDefinition &definition = m_table.definition()->fields[field];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(definition, value);
    case Qt::EditRole:
        return value;
    case Qt::TextAlignmentRole:
        // Amounts and counts line up on their last digit, as in a ledger.
        if (isNumeric(definition.type))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_columns.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const Column &column = m_columns[section];
    return column.title.isEmpty() ? column.field : column.title;
}

} // namespace tolvane
