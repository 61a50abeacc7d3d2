#pragma once

#include "storage/core/Row.h"

#include <QAbstractTableModel>
#include <QList>

namespace tolvane::reports {

// The custom report's grid: every column of the member table, titled by its field, each value
// in its display form; a member's picture shows as "(GRAPHIC)".
class MemberResultModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setMembers(const QList<Row> &members);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<Row> m_members;
};

} // namespace tolvane::reports
