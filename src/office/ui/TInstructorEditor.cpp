#include "office/ui/TInstructorEditor.h"

#include "office/core/Instructors.h"
#include "office/ui/EditorWidgets.h"
#include "office/ui/PostCodeBox.h"
#include "platform/core/Clock.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/TabOrder.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

namespace {

QDateEdit *makeExpiryBox(QWidget *parent, const QString &name)
{
    auto *box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return box;
}

} // namespace

TInstructorEditor::TInstructorEditor(QWidget *parent)
    : QWidget(parent),
      m_model(Table(u"instructor"),
              {{QStringLiteral("Clubinstructor"), QStringLiteral("Instructor Name")}}),
      m_current(m_model)
{
    setObjectName(QStringLiteral("tsInstructorEditor"));
    m_grid = makeGrid(QStringLiteral("DBGridInstructor"), m_model, m_current, this);

    auto *add = makeButton(QStringLiteral("btnAddInstructor"), QStringLiteral("ADD"), this);
    auto *del = makeButton(QStringLiteral("btnDeleteInstructor"), QStringLiteral("DELETE"), this);
    auto *edit = makeButton(QStringLiteral("btnEditInstructor"), QStringLiteral("EDIT"), this);
    auto *close = makeButton(QStringLiteral("btnCloseInstructor"), QStringLiteral("CLOSE"), this);

    QWidget *panel = makePanel();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(makeBrowseRow({add, del, edit}, nullptr, close, this));
    layout->addWidget(panel);

    m_modes =
        std::make_unique<BrowseEntryModes>(m_grid, panel, QList<QWidget *>{add, del, edit, close});
    m_modes->browse();

    connect(add, &QPushButton::clicked, this, &TInstructorEditor::btnAddInstructorClick);
    connect(del, &QPushButton::clicked, this, &TInstructorEditor::btnDeleteInstructorClick);
    connect(edit, &QPushButton::clicked, this, &TInstructorEditor::btnEditInstructorClick);
    connect(close, &QPushButton::clicked, this, &TInstructorEditor::btnCloseInstructorClick);
}

QWidget *TInstructorEditor::makePanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelInstructorEditor"));
    m_entryTitle = makeTitle({}, panel);

    const auto box = [&](const char *name, const char *field) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QLatin1StringView(name));
        bindField(m_current, edit, QLatin1StringView(field));
        return edit;
    };
    m_name = box("DBEditInstructorName", "Clubinstructor");
    auto *postCode = new QLineEdit(panel);
    postCode->setObjectName(QStringLiteral("DBEditInstructorPostcode"));
    bindPostCode(m_current, postCode, QStringLiteral("Postcode"));
    m_pplExpiry = makeExpiryBox(panel, QStringLiteral("dtpPPLexpiry"));
    m_insuranceExpiry = makeExpiryBox(panel, QStringLiteral("dtpInsuranceExpiry"));

    auto *contact = new QFormLayout;
    contact->addRow(QStringLiteral("Name:"), m_name);
    contact->addRow(QStringLiteral("Telephone:"), box("DBEditInstructorTelephone", "Telephone"));
    contact->addRow(QStringLiteral("Mobile:"), box("DBEditInstructorMobile", "Mobile"));
    contact->addRow(QStringLiteral("Email:"), box("DBEditInstructorEmail", "Email"));
    contact->addRow(QStringLiteral("Address 1:"), box("DBEditInstructorAddress1", "Address1"));
    contact->addRow(QStringLiteral("Address 2:"), box("DBEditInstructorAddress2", "Address2"));
    contact->addRow(QStringLiteral("Address 3:"), box("DBEditInstructorAddress3", "Address3"));
    contact->addRow(QStringLiteral("Postal Code:"), postCode);
    auto *licences = new QFormLayout;
    licences->addRow(QStringLiteral("PPL Licence:"), box("DBEditPPLsupplier", "PPLsupplier"));
    licences->addRow(QStringLiteral("PPL Ref:"), box("DBEditPPLref", "PPLref"));
    licences->addRow(QStringLiteral("Expiry:"), m_pplExpiry);
    licences->addRow(QStringLiteral("Tax Ref No.:"), box("DBEditTAXrefno", "Taxrefno"));
    licences->addRow(QStringLiteral("Insurance Co.:"), box("DBEditInsuranceRef", "InsuranceRef"));
    licences->addRow(QStringLiteral("Expiry:"), m_insuranceExpiry);

    m_save = makeButton(QStringLiteral("btnInstructorSave"), QStringLiteral("&Save"), panel);
    m_update = makeButton(QStringLiteral("btnInstructorUpdate"), QStringLiteral("&Update"), panel);
    auto *cancel =
        makeButton(QStringLiteral("btnCancelInstructor"), QStringLiteral("&Cancel"), panel);
    connect(m_save, &QPushButton::clicked, this, &TInstructorEditor::btnInstructorSaveClick);
    connect(m_update, &QPushButton::clicked, this, &TInstructorEditor::btnInstructorUpdateClick);
    connect(cancel, &QPushButton::clicked, this, &TInstructorEditor::btnCancelInstructorClick);

    auto *columns = new QHBoxLayout;
    columns->addLayout(contact, 1);
    columns->addSpacing(24);
    columns->addLayout(licences, 1);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(m_entryTitle);
    layout->addLayout(columns);
    layout->addLayout(makeEntryButtons({m_update, m_save, cancel}));
    setTabOrderFromLayout(panel);
    return panel;
}

void TInstructorEditor::refresh()
{
    if (const DbResult read = m_model.setSelect(instructorsOrder()); !read)
        showError(read.error().text);
}

void TInstructorEditor::openEntry(const QString &title, bool adding)
{
    showEntryHeading(m_entryTitle, m_save, m_update, title, adding);
    m_modes->entry();
    m_name->setFocus();
}

void TInstructorEditor::btnAddInstructorClick()
{
    m_current.insert();
    m_pplExpiry->setDate(clock::today());
    m_insuranceExpiry->setDate(clock::today());
    openEntry(QStringLiteral("ADDING INSTRUCTOR DETAILS"), true);
}

void TInstructorEditor::btnEditInstructorClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("There are no INSTRUCTOR records to EDIT. [TL:L10849]"));
        return;
    }
    const InstructorExpiries shown = expiriesToShow(m_current.row(), clock::today());
    m_pplExpiry->setDate(shown.ppl);
    m_insuranceExpiry->setDate(shown.insurance);
    openEntry(QStringLiteral("EDITING INSTRUCTOR DETAILS"), false);
}

void TInstructorEditor::btnInstructorSaveClick()
{
    store(QStringLiteral("[TL:L10872]"),
          QStringLiteral("Unable to save Instructor Record. [TL:L10880]"));
}

void TInstructorEditor::btnInstructorUpdateClick()
{
    store(QStringLiteral("[TL:L10909]"),
          QStringLiteral("Unable to update Instructor Record. [TL:L10917]"));
}

void TInstructorEditor::store(const QString &invalidTag, const QString &failure)
{
    if (const int invalid = invalidInstructor(m_current.row()); invalid > 0) {
        showError(invalidEntriesMessage(invalid, invalidTag));
        return;
    }
    m_current.setValue(u"PPLexpiry", m_pplExpiry->date());
    m_current.setValue(u"InsuranceExpiry", m_insuranceExpiry->date());
    if (const DbResult posted = m_current.post(); !posted) {
        showError(failure);
        m_current.cancel();
    }
    m_modes->browse();
}

void TInstructorEditor::btnCancelInstructorClick()
{
    m_current.cancel();
    m_modes->browse();
}

void TInstructorEditor::btnDeleteInstructorClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("There are no Instructor Records to DELETE. [TL:L10905]"));
        return;
    }
    if (!askYesNo(deleteInstructorQuestion(m_current.row()), Answer::No))
        return;
    if (!deleteInstructor(m_current.row().key()))
        showError(QStringLiteral("Unable to DELETE Instructor Record. [TL:L10921]"));
    refresh();
}

void TInstructorEditor::btnCloseInstructorClick()
{
    Q_EMIT closeRequested();
}

} // namespace tolvane::office
