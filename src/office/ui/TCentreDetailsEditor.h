#pragma once

#include "refeditor/ui/ReferenceEditor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;

namespace tolvane::office {

// The "Centre Details Editor" tab: the centre's own row of clubnames, edited through an entry
// panel. No row is added or deleted here (the installation seeds it), so ADD, DELETE and the
// navigator stay out of use. The delivery address is covered while the centre has none of its
// own.
class TCentreDetailsEditor : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    explicit TCentreDetailsEditor(QWidget *parent = nullptr);

private Q_SLOTS:
    void dbcDelAddressClick();

private:
    // A county picker and the field of the centre's row it chooses.
    struct CountyBox
    {
        QComboBox *picker;
        Field field;
    };

    QLayout *makeFields();
    QWidget *makeDeliveryFields(QWidget *parent);
    QComboBox *makeCountyBox(QWidget *parent, const QString &name, Field field);
    QWidget *makePercentBox();
    void showCentre();
    void fillCountyBoxes();
    void showStoredCounty(const CountyBox &box);
    void coverDelivery(bool cover);

    QLineEdit *m_name = nullptr;
    QCheckBox *m_deliveryDifferent = nullptr;
    QStackedWidget *m_delivery = nullptr;
    QList<CountyBox> m_countyBoxes;
};

} // namespace tolvane::office
