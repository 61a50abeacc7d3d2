#pragma once

#include "office/ui/BrowseEntryModes.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTableView;

namespace tolvane::office {

// The "Centre Details Editor" tab: the centre's own row of clubnames, edited through an entry
// panel. No row is added or deleted here (the installation seeds it), so ADD, DELETE and the
// navigator stay out of use. The delivery address is covered while the centre has none of its
// own.
class TCentreDetailsEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TCentreDetailsEditor(QWidget *parent = nullptr);

    // Reads the centre's row again.
    void refresh();

public Q_SLOTS:
    void btnClubEditorEditClick();
    void btnClubEditorOKUpdateClick();
    void btnClubEditorCancelClick();
    void dbcDelAddressClick();
    void btnClubEditDisableClick();

Q_SIGNALS:
    void closeRequested();

private:
    QWidget *makePanel();
    QWidget *makeDeliveryFields(QWidget *parent);
    QComboBox *makeCountyBox(QWidget *parent, const QString &name, const QString &field);
    void fillCountyBoxes();
    // A county picker and the field of the centre's row it chooses.
    struct CountyBox
    {
        QComboBox *picker;
        QString field;
    };
    void showStoredCounty(const CountyBox &box);
    void coverDelivery(bool cover);

    TableModel m_model;
    CurrentRow m_current;
    QTableView *m_grid = nullptr;
    QLineEdit *m_name = nullptr;
    QCheckBox *m_deliveryDifferent = nullptr;
    QStackedWidget *m_delivery = nullptr;
    QList<CountyBox> m_countyBoxes;
    std::unique_ptr<BrowseEntryModes> m_modes;
};

} // namespace tolvane::office
