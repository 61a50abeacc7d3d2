#include "office/ui/TCentreDetailsEditor.h"

#include "members/core/ReferencePickers.h"
#include "office/core/CentreDetails.h"
#include "office/ui/EditorWidgets.h"
#include "office/ui/PostCodeBox.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/TabOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

TCentreDetailsEditor::TCentreDetailsEditor(QWidget *parent)
    : QWidget(parent), m_model(Table(u"clubnames"), everyField(Table(u"clubnames"))),
      m_current(m_model)
{
    setObjectName(QStringLiteral("tsCentreDetailsEditor"));
    m_grid = makeGrid(QStringLiteral("DBGridClubEditor"), m_model, m_current, this);

    auto *add = makeButton(QStringLiteral("btnClubEditorAdd"), QStringLiteral("ADD"), this);
    auto *del = makeButton(QStringLiteral("btnClubEditorDelete"), QStringLiteral("DELETE"), this);
    add->setEnabled(false);
    del->setEnabled(false);
    auto *edit = makeButton(QStringLiteral("btnClubEditorEdit"), QStringLiteral("EDIT"), this);
    auto *close = makeButton(QStringLiteral("btnClubEditDisable"), QStringLiteral("CLOSE"), this);
    // The navigator is shown as the other editors show theirs, but the one row never moves.
    QWidget *navigator = makeNavigator(QStringLiteral("DBNavigatorClubEditor"), m_current, this);
    navigator->setEnabled(false);

    QWidget *panel = makePanel();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeTitle(QStringLiteral("CENTRE DETAILS EDITOR"), this));
    layout->addWidget(m_grid, 1);
    layout->addWidget(makeBrowseRow({add, del, edit}, navigator, close, this));
    layout->addWidget(panel);

    m_modes = std::make_unique<BrowseEntryModes>(m_grid, panel, QList<QWidget *>{edit, close});
    m_modes->browse();

    connect(edit, &QPushButton::clicked, this, &TCentreDetailsEditor::btnClubEditorEditClick);
    connect(close, &QPushButton::clicked, this, &TCentreDetailsEditor::btnClubEditDisableClick);
}

QWidget *TCentreDetailsEditor::makePanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelClubEditor"));
    const auto box = [&](const char *name, const char *field) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QLatin1StringView(name));
        bindField(m_current, edit, QLatin1StringView(field));
        return edit;
    };
    m_name = box("DBEditClubname", "Clubname");
    auto *postCode = new QLineEdit(panel);
    postCode->setObjectName(QStringLiteral("DBEditClubPostcode"));
    bindPostCode(m_current, postCode, QStringLiteral("Postcode"));

    auto *centre = new QFormLayout;
    centre->addRow(QStringLiteral("Centre Name:"), m_name);
    centre->addRow(QStringLiteral("Address 1:"), box("DBEditClubAddress1", "Address1"));
    centre->addRow(QStringLiteral("Address 2:"), box("DBEditClubAddress2", "Address2"));
    centre->addRow(QStringLiteral("Address 3:"), box("DBEditClubAddress3", "Address3"));
    centre->addRow(
        QStringLiteral("County:"),
        makeCountyBox(panel, QStringLiteral("DBLookupClubCounty"), QStringLiteral("County")));
    centre->addRow(QStringLiteral("Postal Code:"), postCode);
    centre->addRow(QStringLiteral("Telephone:"), box("DBEditClubTelephone", "Telephone"));
    centre->addRow(QStringLiteral("Mobile:"), box("DBEditClubMobile", "Mobile"));
    centre->addRow(QStringLiteral("Email:"), box("DBEditClubEmail", "Email"));
    centre->addRow(QStringLiteral("Fax:"), box("DBEditClubFax", "Fax"));

    auto *percent = new QSpinBox(panel);
    percent->setObjectName(QStringLiteral("DBEditPercentpayment"));
    // The table allows 0 to 100 per cent; the box offers no other value.
    percent->setRange(0, 100);
    connect(&m_current, &CurrentRow::rowChanged, percent, [this, percent] {
        const QSignalBlocker blocker(percent);
        percent->setValue(m_current.value(u"Percentpayment").toInt());
    });
    connect(percent, &QSpinBox::valueChanged, &m_current,
            [this](int value) { m_current.setValue(u"Percentpayment", value); });
    auto *payments = new QGroupBox(QStringLiteral("  Instructor Payments  "), panel);
    auto *paymentFields = new QFormLayout(payments);
    paymentFields->addRow(QStringLiteral("Percent % fees to Instructors:"), percent);
    paymentFields->addRow(QStringLiteral("Minimum Instructors Payment:"),
                          box("DBEditMinimumpayment", "Minimumpayment"));

    auto *registration = new QFormLayout;
    registration->addRow(QStringLiteral("Co. Reg #:"), box("DBEditCompanyReg", "CompanyReg"));
    registration->addRow(QStringLiteral("VAT Reg #:"), box("DBEditVATreg", "VATreg"));

    m_deliveryDifferent = new QCheckBox(QStringLiteral("Different Delivery Address"), panel);
    m_deliveryDifferent->setObjectName(QStringLiteral("dbcDelAddress"));
    bindField(m_current, m_deliveryDifferent, QStringLiteral("DeliveryDifferent"));
    connect(m_deliveryDifferent, &QCheckBox::clicked, this,
            &TCentreDetailsEditor::dbcDelAddressClick);

    m_delivery = new QStackedWidget(panel);
    m_delivery->addWidget(new QWidget(m_delivery));
    m_delivery->addWidget(makeDeliveryFields(m_delivery));

    auto *right = new QVBoxLayout;
    right->addLayout(registration);
    right->addWidget(payments);
    right->addWidget(m_deliveryDifferent);
    right->addWidget(m_delivery);
    right->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(centre, 1);
    columns->addSpacing(24);
    columns->addLayout(right, 1);

    auto *update =
        makeButton(QStringLiteral("btnClubEditorOKUpdate"), QStringLiteral("&Update"), panel);
    auto *cancel =
        makeButton(QStringLiteral("btnClubEditorCancel"), QStringLiteral("&Cancel"), panel);
    connect(update, &QPushButton::clicked, this, &TCentreDetailsEditor::btnClubEditorOKUpdateClick);
    connect(cancel, &QPushButton::clicked, this, &TCentreDetailsEditor::btnClubEditorCancelClick);

    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(makeTitle(QStringLiteral("EDITING CENTRE DETAILS"), panel));
    layout->addLayout(columns);
    layout->addLayout(makeEntryButtons({update, cancel}));
    setTabOrderFromLayout(panel);
    return panel;
}

QWidget *TCentreDetailsEditor::makeDeliveryFields(QWidget *parent)
{
    auto *fields = new QWidget(parent);
    fields->setObjectName(QStringLiteral("PanelDeliveryAddress"));
    const auto box = [&](const char *name, const char *field) {
        auto *edit = new QLineEdit(fields);
        edit->setObjectName(QLatin1StringView(name));
        bindField(m_current, edit, QLatin1StringView(field));
        return edit;
    };
    QLineEdit *name = box("DBEditDeName", "DeName");
    name->setToolTip(QStringLiteral("the only compulsory field!"));
    auto *postCode = new QLineEdit(fields);
    postCode->setObjectName(QStringLiteral("DBEditDelPostCode"));
    bindPostCode(m_current, postCode, QStringLiteral("DelPostCode"));
    auto *layout = new QFormLayout(fields);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(QStringLiteral("Name:"), name);
    layout->addRow(QStringLiteral("Addr 1:"), box("DBEditDelAddress1", "DelAddress1"));
    layout->addRow(QStringLiteral("Addr 2:"), box("DBEditDelAddress2", "DelAddress2"));
    layout->addRow(QStringLiteral("Addr 3:"), box("DBEditDelAddress3", "DelAddress3"));
    layout->addRow(
        QStringLiteral("County:"),
        makeCountyBox(fields, QStringLiteral("DBLookupDelCounty"), QStringLiteral("DelCounty")));
    layout->addRow(QStringLiteral("Post Code:"), postCode);
    return fields;
}

// A county is chosen from the county names; the stored one is offered too when it is no longer
// among them, so that opening the entry never changes it.
QComboBox *TCentreDetailsEditor::makeCountyBox(QWidget *parent, const QString &name,
                                               const QString &field)
{
    auto *county = new QComboBox(parent);
    county->setObjectName(name);
    const CountyBox box{county, field};
    connect(&m_current, &CurrentRow::rowChanged, county, [this, box] { showStoredCounty(box); });
    connect(county, &QComboBox::activated, &m_current,
            [this, county, field] { m_current.setValue(field, county->currentText()); });
    m_countyBoxes << box;
    return county;
}

void TCentreDetailsEditor::showStoredCounty(const CountyBox &box)
{
    const QSignalBlocker blocker(box.picker);
    const QString stored = m_current.value(box.field).toString();
    if (box.picker->findText(stored) < 0)
        box.picker->addItem(stored);
    box.picker->setCurrentIndex(box.picker->findText(stored));
}

void TCentreDetailsEditor::fillCountyBoxes()
{
    const DbExpected<QStringList> counties = members::countyNames();
    QStringList names{QString()};
    if (counties)
        names << *counties;
    for (const CountyBox &box : std::as_const(m_countyBoxes)) {
        {
            const QSignalBlocker blocker(box.picker);
            box.picker->clear();
            box.picker->addItems(names);
        }
        showStoredCounty(box);
    }
}

void TCentreDetailsEditor::refresh()
{
    if (const DbResult read = m_model.setSelect(centreDetailsOrder()); !read)
        showError(read.error().text);
}

void TCentreDetailsEditor::coverDelivery(bool cover)
{
    m_delivery->setCurrentIndex(cover ? 0 : 1);
}

void TCentreDetailsEditor::btnClubEditorEditClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("There are no Centre Detail Records to EDIT. [TL:L5473]"));
        return;
    }
    fillCountyBoxes();
    coverDelivery(!m_current.value(u"DeliveryDifferent").toBool());
    m_modes->entry();
    m_name->setFocus();
}

void TCentreDetailsEditor::dbcDelAddressClick()
{
    coverDelivery(!m_deliveryDifferent->isChecked());
}

void TCentreDetailsEditor::btnClubEditorOKUpdateClick()
{
    if (const int invalid = invalidCentreDetails(m_current.row()); invalid > 0) {
        showError(invalidEntriesMessage(invalid, u"[TL:L5513]"));
        return;
    }
    if (const DbResult posted = m_current.post(); !posted) {
        showError(QStringLiteral("Unable to UPDATE record in the Clubs Table [TL:L5544]"));
        m_current.cancel();
    }
    m_modes->browse();
}

void TCentreDetailsEditor::btnClubEditorCancelClick()
{
    m_current.cancel();
    m_modes->browse();
}

void TCentreDetailsEditor::btnClubEditDisableClick()
{
    Q_EMIT closeRequested();
}

} // namespace tolvane::office
