/*
 * Edits one stored row, the centre's own details, through boxes tied to the row held by current().
 * A change in a bound box goes into that row, and the check and the post then work on the row
 * rather than on the widgets. The county pickers and the percentage box are wired by hand:
 * rowChanged loads them, and a choice or a new value writes back. Opening the entry goes through
 * showCentre(), which refills the county lists and then covers or uncovers the delivery address.
 */
#include "office/ui/TCentreDetailsEditor.h"

#include "members/core/ReferencePickers.h"
#include "office/core/CentreDetails.h"
#include "office/ui/PostCodeBox.h"
#include "platform/core/Messages.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/FieldBinding.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tolvane::office {

namespace club = fields::clubnames;

namespace {

// A free function, because its result is an argument to the base constructor and no member may be
// used before the base exists.
refeditor::ReferenceEditorSettings settings()
{
    // Designated initialisers have to follow the order in which the members are declared. The save
    // button, the adding title, the save tag and the remove and move texts stay empty to match
    // oneFixedRow: the constructor supplies no remove, move or reorder operation either.
    return {.name = QStringLiteral("tsCentreDetailsEditor"),
            .title = QStringLiteral("CENTRE DETAILS EDITOR"),
            .table = tables::clubnames,
            .columns = {},
            .order = centreDetailsOrder(),
            .grid = QStringLiteral("DBGridClubEditor"),
            .navigator = QStringLiteral("DBNavigatorClubEditor"),
            .buttons = {.add = QStringLiteral("btnClubEditorAdd"),
                        .remove = QStringLiteral("btnClubEditorDelete"),
                        .edit = QStringLiteral("btnClubEditorEdit"),
                        .move = {},
                        .close = QStringLiteral("btnClubEditDisable")},
            .oneFixedRow = true,
            .hideButtonsWhileEntering = false,
            .entry = {.panel = QStringLiteral("PanelClubEditor"),
                      .heading = {},
                      .update = QStringLiteral("btnClubEditorOKUpdate"),
                      .save = {},
                      .cancel = QStringLiteral("btnClubEditorCancel"),
                      .addingTitle = {},
                      .editingTitle = QStringLiteral("EDITING CENTRE DETAILS"),
                      .noRowToEdit =
                          QStringLiteral("There are no Centre Detail Records to EDIT. [TL:L5473]"),
                      .saveTag = {},
                      .updateTag = QStringLiteral("[TL:L5513]")},
            .remove = {},
            .move = {}};
}

} // namespace

TCentreDetailsEditor::TCentreDetailsEditor(QWidget *parent) : ReferenceEditor(settings(), parent)
{
    // makeFields() sets m_name, so it needs a statement of its own. Nested in the next call, it
    // could run after m_name had been read as null, since the order of arguments is not fixed.
    QLayout *fields = makeFields();
    setEntryFields(fields, m_name);
    // The row and key arguments are ignored because the bound boxes keep their edits in current(),
    // which is what gets checked and posted. An operation left empty here has no counterpart in
    // settings().
    setOperations({
        .showEntry = [this](const Row *) { showCentre(); },
        .countInvalid = [this] { return invalidCentreDetails(current().row()); },
        .store = [this](qint32) { return postCentreDetails(current()); },
        .remove = {},
        .deleteQuestion = {},
        .moveEntries = {},
        .reorder = {},
    });
}

QLayout *TCentreDetailsEditor::makeFields()
{
    // Each plain text box is tied to its field as it is made, so it needs no code in showCentre().
    const auto box = [this](const char *name, Field field) {
        return refeditor::makeBoundBox(QLatin1StringView(name), current(), field, this);
    };
    m_name = box("DBEditClubname", club::Clubname);
    auto *postCode = new QLineEdit(this);
    postCode->setObjectName(QStringLiteral("DBEditClubPostcode"));
    // Postcodes go through bindPostCode() instead of the box helper above, here and for the
    // delivery address.
    bindPostCode(current(), postCode, club::Postcode);

    QFormLayout *centre = refeditor::makeForm();
    centre->addRow(QStringLiteral("Centre Name:"), m_name);
    centre->addRow(QStringLiteral("Address 1:"), box("DBEditClubAddress1", club::Address1));
    centre->addRow(QStringLiteral("Address 2:"), box("DBEditClubAddress2", club::Address2));
    centre->addRow(QStringLiteral("Address 3:"), box("DBEditClubAddress3", club::Address3));
    centre->addRow(QStringLiteral("County:"),
                   makeCountyBox(this, QStringLiteral("DBLookupClubCounty"), club::County));
    centre->addRow(QStringLiteral("Postal Code:"), postCode);
    centre->addRow(QStringLiteral("Telephone:"), box("DBEditClubTelephone", club::Telephone));
    centre->addRow(QStringLiteral("Mobile:"), box("DBEditClubMobile", club::Mobile));
    centre->addRow(QStringLiteral("Email:"), box("DBEditClubEmail", club::Email));
    centre->addRow(QStringLiteral("Fax:"), box("DBEditClubFax", club::Fax));

    auto *payments = new QGroupBox(QStringLiteral("  Instructor Payments  "), this);
    QFormLayout *paymentFields = refeditor::makeForm();
    payments->setLayout(paymentFields);
    paymentFields->addRow(QStringLiteral("Percent % fees to Instructors:"), makePercentBox());
    auto *minimum = new AmountBox(QStringLiteral("DBEditMinimumpayment"), this);
    bindField(current(), minimum, club::Minimumpayment);
    paymentFields->addRow(QStringLiteral("Minimum Instructors Payment:"), minimum);

    QFormLayout *registration = refeditor::makeForm();
    registration->addRow(QStringLiteral("Co. Reg #:"), box("DBEditCompanyReg", club::CompanyReg));
    registration->addRow(QStringLiteral("VAT Reg #:"), box("DBEditVATreg", club::VATreg));

    m_deliveryDifferent = new QCheckBox(QStringLiteral("Different Delivery Address"), this);
    m_deliveryDifferent->setObjectName(QStringLiteral("dbcDelAddress"));
    bindField(current(), m_deliveryDifferent, club::DeliveryDifferent);
    // clicked comes only from the user, not from setChecked(), so loading a row does not run this
    // slot. That is why showCentre() has to set the cover itself.
    connect(m_deliveryDifferent, &QCheckBox::clicked, this,
            &TCentreDetailsEditor::dbcDelAddressClick);

    // The order of the pages matters: coverDelivery() relies on the blank page being 0 and the
    // address page being 1.
    m_delivery = new QStackedWidget(this);
    m_delivery->addWidget(new QWidget(m_delivery));
    m_delivery->addWidget(makeDeliveryFields(m_delivery));

    // The stretches take up the spare room, so the boxes stay together at the top left when the
    // editor grows.
    auto *right = new QVBoxLayout;
    right->addLayout(registration);
    right->addWidget(payments);
    right->addWidget(m_deliveryDifferent);
    right->addWidget(m_delivery);
    right->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(centre);
    columns->addSpacing(24);
    columns->addLayout(right);
    columns->addStretch();
    return columns;
}

// The table allows 0 to 100 per cent; the box offers no other value.
QWidget *TCentreDetailsEditor::makePercentBox()
{
    auto *percent = new QSpinBox(this);
    percent->setObjectName(QStringLiteral("DBEditPercentpayment"));
    percent->setRange(0, 100);
    connect(&current(), &CurrentRow::rowChanged, percent, [this, percent] {
        // Without the blocker, loading a row would emit valueChanged and write the value straight
        // back as if the user had edited it. A stored 120 would show as 100, the top of the range,
        // and the row would then be changed to 100 just by being opened.
        const QSignalBlocker blocker(percent);
        percent->setValue(current().value(club::Percentpayment).toInt());
    });
    // Keyboard tracking is on by default in a spin box, so typing 45 writes 4 and then 45 to the
    // row. The row holds the final value without waiting for the box to lose focus.
    connect(percent, &QSpinBox::valueChanged, &current(),
            [this](int value) { current().setValue(club::Percentpayment, value); });
    return percent;
}

// Builds page 1 of the delivery stack. The boxes are children of this page, so switching the stack
// hides or shows them together, while their bindings to the row stay in place.
QWidget *TCentreDetailsEditor::makeDeliveryFields(QWidget *parent)
{
    auto *fields = new QWidget(parent);
    fields->setObjectName(QStringLiteral("PanelDeliveryAddress"));
    const auto box = [this, fields](const char *name, Field field) {
        return refeditor::makeBoundBox(QLatin1StringView(name), current(), field, fields);
    };
    QLineEdit *name = box("DBEditDeName", club::DeName);
    name->setToolTip(QStringLiteral("the only compulsory field!"));
    auto *postCode = new QLineEdit(fields);
    postCode->setObjectName(QStringLiteral("DBEditDelPostCode"));
    bindPostCode(current(), postCode, club::DelPostCode);
    QFormLayout *layout = refeditor::makeForm();
    fields->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(QStringLiteral("Name:"), name);
    layout->addRow(QStringLiteral("Addr 1:"), box("DBEditDelAddress1", club::DelAddress1));
    layout->addRow(QStringLiteral("Addr 2:"), box("DBEditDelAddress2", club::DelAddress2));
    layout->addRow(QStringLiteral("Addr 3:"), box("DBEditDelAddress3", club::DelAddress3));
    layout->addRow(QStringLiteral("County:"),
                   makeCountyBox(fields, QStringLiteral("DBLookupDelCounty"), club::DelCounty));
    layout->addRow(QStringLiteral("Post Code:"), postCode);
    return fields;
}

// A county is chosen from the county names; the stored one is offered too when it is no longer
// among them, so that opening the entry never changes it.
QComboBox *TCentreDetailsEditor::makeCountyBox(QWidget *parent, const QString &name, Field field)
{
    QComboBox *county = refeditor::makePicker(name, parent);
    // The pair is captured by value below, as this local is gone by the time rowChanged fires. The
    // picker is the connection's context, so the connection ends with it.
    const CountyBox box{county, field};
    connect(&current(), &CurrentRow::rowChanged, county, [this, box] { showStoredCounty(box); });
    // activated is emitted for a user's choice only, so refilling the list or selecting the stored
    // name never writes to the row.
    connect(county, &QComboBox::activated, &current(),
            [this, county, field] { current().setValue(field, county->currentText()); });
    // Remembered so that fillCountyBoxes() can refill it; a picker left out of this list would
    // never receive the county names.
    m_countyBoxes << box;
    return county;
}

// Selects the row's county, adding it first if the list lacks it. With a blank, Devon and Kent in
// the list and Avon stored, findText() gives -1, Avon is appended at index 3 and index 3 is
// selected. The match is exact and case sensitive, so "kent" would be added beside "Kent".
void TCentreDetailsEditor::showStoredCounty(const CountyBox &box)
{
    // Adding to an empty picker selects the first item by itself, so the blocker has to be in
    // place before addItem() as well as before setCurrentIndex().
    const QSignalBlocker blocker(box.picker);
    const QString stored = current().value(box.field).toString();
    if (box.picker->findText(stored) < 0)
        box.picker->addItem(stored);
    box.picker->setCurrentIndex(box.picker->findText(stored));
}

// Reads the names once and gives both pickers the same list. If the read fails, the failure is
// shown and the lists still get the blank entry and their stored county, so the row's value stays
// visible.
void TCentreDetailsEditor::fillCountyBoxes()
{
    const Result<QStringList> counties = members::countyNames();
    // The leading blank lets the user choose no county, and it is the entry selected for a row
    // that has none.
    QStringList names{QString()};
    if (counties)
        names << *counties;
    else
        showFailure(counties.failure());
    for (const CountyBox &box : std::as_const(m_countyBoxes)) {
        {
            // clear() drops the selection and addItems() selects the first entry, so both run
            // silently and showStoredCounty() must follow to restore the right one.
            const QSignalBlocker blocker(box.picker);
            box.picker->clear();
            box.picker->addItems(names);
        }
        showStoredCounty(box);
    }
}

// Only the visible page changes. The delivery values stay in the row, so unticking and ticking the
// box again brings them back.
void TCentreDetailsEditor::coverDelivery(bool cover)
{
    m_delivery->setCurrentIndex(cover ? 0 : 1);
}

// Runs each time the entry is shown, so names changed in the county table since the last time are
// picked up. The flag is negated: a centre with a different delivery address must not be covered.
void TCentreDetailsEditor::showCentre()
{
    fillCountyBoxes();
    coverDelivery(!current().value(club::DeliveryDifferent).toBool());
}

// Reads the tick itself rather than the row, so the result does not depend on whether the binding
// has written the new value yet.
void TCentreDetailsEditor::dbcDelAddressClick()
{
    coverDelivery(!m_deliveryDifferent->isChecked());
}

} // namespace tolvane::office
