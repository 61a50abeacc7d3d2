#pragma once

#include "storage/core/Table.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

namespace tolvane {

class CurrentRow;

// A read-only grid over the rows of a table chosen by a Select: one column a field, shown in
// its display form (dates dd/mm/yyyy, money with two decimals, True/False), the value itself
// under Qt::EditRole. Rows are read whole at each refresh, so no read stays open.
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

    const Row &row(int position) const { return m_rows.at(position); }
    const QList<Row> &rows() const { return m_rows; }
    // Position of the row with this key, -1 when it is not shown.
    int positionOfKey(qint32 key) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void readMaster();

    Table m_table;
    QList<Column> m_columns;
    QList<int> m_fieldIndexes; // each column's field in the table's fields
    Select m_select;
    QList<Row> m_rows;
    QPointer<const CurrentRow> m_master;
    QString m_masterField;
    QString m_detailField;
};

// The text a grid shows for a stored value.
QString displayText(const FieldDefinition &field, const QVariant &value);

} // namespace tolvane
