#pragma once

#include "storage/core/Table.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

#include <unordered_map>

namespace tolvane {

class CurrentRow;

// A read-only grid over the rows of a table chosen by a Select: one column a field, shown in
// its display form (dates dd/mm/yyyy, money with two decimals, True/False), the value itself
// under Qt::EditRole. Each refresh reads only the keys and the shown fields of the rows, so that
// a list of thousands opens at once; a row is read whole when it is asked for (row()), once per
// refresh. No read stays open.
//
//     namespace old = fields::oldlicences;
//     TableModel licences(Table(tables::oldlicences),
//                         {{old::LicenceexpiryOld}, {old::LicencenumberOld}});
//     licences.setSelect(Select(indexes::oldlicences::idxreference_date));
//     licences.followMaster(member, fields::personaldetails::PersonalUnique,
//                           old::LicenceReference);
class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Column
    {
        Column(Field field, QString title = {})
            : field(field.name().toString()), title(std::move(title))
        {
        }
        // For code not yet using the field constants.
        Column(QString field, QString title = {}) : field(std::move(field)), title(std::move(title))
        {
        }

        QString field;
        QString title; // the field's name when empty
    };

    TableModel(Table table, QList<Column> columns, QObject *parent = nullptr);

    const Table &table() const { return m_table; }
    const Select &select() const { return m_select; }
    // Chooses other rows or another order (a record filter switched on or off) and refreshes.
    Result<> setSelect(const Select &select);
    // Reads the rows again. On failure the grid is empty and the failure is returned.
    Result<> refresh();
    // The rows follow the current row of a master: only rows whose detailField equals the
    // master's masterField, read again whenever the master moves (none while the master has no
    // row or a new one). A read that fails there has no caller to return to: its failure is
    // shown through the message service, and the grid is empty.
    void followMaster(const CurrentRow &master, Field masterField, Field detailField);
    void followMaster(const CurrentRow &master, const QString &masterField,
                      const QString &detailField);

    // The whole row at this position, as it is stored now. A row another program deleted
    // since the refresh is the row as the grid shows it, so that a change to it is refused as
    // a change to a row that is gone.
    const Row &row(int position) const;
    // Position of the row with this key, -1 when it is not shown.
    int positionOfKey(qint32 key) const;
    // The characters the column's longest shown value takes, from its field's type and size,
    // so that a grid sizes its columns without measuring every row (0 for a column of no
    // field or of pictures).
    int columnCharacters(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void readMaster();
    void clearRows();

    Table m_table;
    QList<Column> m_columns;
    QList<int> m_fieldIndexes; // each column's field in the table's fields
    QList<int> m_readFields;   // the fields a refresh reads: the key, then the columns' fields
    QList<int> m_columnValues; // each column's place in a row's read values, -1 for none
    Select m_select;
    QList<QVariantList> m_rows; // the read values of each row shown
    mutable std::unordered_map<qint32, Row> m_wholeRows;
    QPointer<const CurrentRow> m_master;
    QString m_masterField;
    QString m_detailField;
};

// The text a grid shows for a stored value.
QString displayText(const FieldDefinition &field, const QVariant &value);

} // namespace tolvane
