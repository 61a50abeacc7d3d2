/*
 * Edits the instructors mostly through boxes bound to the base class's current() row, so the text
 * fields need no copying in or out. The two expiry dates are the exception: showInstructor sets
 * their date boxes, and the store function passes both dates to postInstructor beside the current
 * row. For a new instructor showInstructor first starts an insert on current(), which gives the
 * bound boxes a row to work on.
 */
#include "office/ui/TInstructorEditor.h"

#include "office/core/Instructors.h"
#include "office/ui/PostCodeBox.h"
#include "platform/core/Clock.h"
#include "platform/ui/FieldBinding.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace tolvane::office {

namespace instructor = fields::instructor;

namespace {

// Title, navigator and heading have no names here, and the buttons stay visible during an entry.
// The delete question is empty because deleteInstructorQuestion supplies it through setOperations.
refeditor::ReferenceEditorSettings settings()
{
    return {.name = QStringLiteral("tsInstructorEditor"),
            .title = {},
            .table = tables::instructor,
            .columns = {{instructor::Clubinstructor, QStringLiteral("Instructor Name")}},
            .order = instructorsOrder(),
            .grid = QStringLiteral("DBGridInstructor"),
            .navigator = {},
            .buttons = {.add = QStringLiteral("btnAddInstructor"),
                        .remove = QStringLiteral("btnDeleteInstructor"),
                        .edit = QStringLiteral("btnEditInstructor"),
                        .move = {},
                        .close = QStringLiteral("btnCloseInstructor")},
            .hideButtonsWhileEntering = false,
            .entry = {.panel = QStringLiteral("PanelInstructorEditor"),
                      .heading = {},
                      .update = QStringLiteral("btnInstructorUpdate"),
                      .save = QStringLiteral("btnInstructorSave"),
                      .cancel = QStringLiteral("btnCancelInstructor"),
                      .addingTitle = QStringLiteral("ADDING INSTRUCTOR DETAILS"),
                      .editingTitle = QStringLiteral("EDITING INSTRUCTOR DETAILS"),
                      .noRowToEdit =
                          QStringLiteral("There are no INSTRUCTOR records to EDIT. [TL:L10849]"),
                      .saveTag = QStringLiteral("[TL:L10872]"),
                      .updateTag = QStringLiteral("[TL:L10909]")},
            .remove = {.noRow =
                           QStringLiteral("There are no Instructor Records to DELETE. [TL:L10905]"),
                       .question = {}},
            .move = {}};
}

// The box is bound to no field, so whoever uses it must set its date and read it back. 5 March
// 2024 is shown as 05/03/2024.
QDateEdit *makeExpiryBox(QWidget *parent, const QString &name)
{
    auto *box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return box;
}

} // namespace

TInstructorEditor::TInstructorEditor(QWidget *parent) : ReferenceEditor(settings(), parent)
{
    // Must come before setEntryFields, since m_name is null until makeFields has created the box.
    QLayout *fields = makeFields();
    setEntryFields(fields, m_name);
    // The check and the store work on current(), which the bound boxes edit, rather than on an
    // entry built from the boxes. The dates in the two date boxes are not part of what
    // invalidInstructor is given; they reach the data only through postInstructor.
    setOperations({
        .showEntry = [this](const Row *row) { showInstructor(row); },
        .countInvalid = [this] { return invalidInstructor(current().row()); },
        .store =
            [this](qint32) {
                // The key is ignored because current() already stands on the row being edited or
                // inserted. The order of the dates matters: PPL first, insurance second, both
                // being plain dates that the compiler would accept the other way round.
                return postInstructor(current(), {m_pplExpiry->date(), m_insuranceExpiry->date()});
            },
        .remove = &deleteInstructor,
        .deleteQuestion = &deleteInstructorQuestion,
        .moveEntries = {},
        .reorder = {},
    });
}

QLayout *TInstructorEditor::makeFields()
{
    // Ties a new box to one field of current(). Most of the boxes are not kept in members, as the
    // binding carries their text and this is their parent; m_name is kept because setEntryFields
    // needs it.
    const auto box = [this](const char *name, Field field) {
        return refeditor::makeBoundBox(QLatin1StringView(name), current(), field, this);
    };
    m_name = box("DBEditInstructorName", instructor::Clubinstructor);
    auto *postCode = new QLineEdit(this);
    postCode->setObjectName(QStringLiteral("DBEditInstructorPostcode"));
    // The postcode has a binding function of its own instead of the general one used by the helper
    // above.
    bindPostCode(current(), postCode, instructor::Postcode);
    m_pplExpiry = makeExpiryBox(this, QStringLiteral("dtpPPLexpiry"));
    m_insuranceExpiry = makeExpiryBox(this, QStringLiteral("dtpInsuranceExpiry"));

    QFormLayout *contact = refeditor::makeForm();
    contact->addRow(QStringLiteral("Name:"), m_name);
    contact->addRow(QStringLiteral("Telephone:"),
                    box("DBEditInstructorTelephone", instructor::Telephone));
    contact->addRow(QStringLiteral("Mobile:"), box("DBEditInstructorMobile", instructor::Mobile));
    contact->addRow(QStringLiteral("Email:"), box("DBEditInstructorEmail", instructor::Email));
    contact->addRow(QStringLiteral("Address 1:"),
                    box("DBEditInstructorAddress1", instructor::Address1));
    contact->addRow(QStringLiteral("Address 2:"),
                    box("DBEditInstructorAddress2", instructor::Address2));
    contact->addRow(QStringLiteral("Address 3:"),
                    box("DBEditInstructorAddress3", instructor::Address3));
    contact->addRow(QStringLiteral("Postal Code:"), postCode);
    QFormLayout *licences = refeditor::makeForm();
    licences->addRow(QStringLiteral("PPL Licence:"),
                     box("DBEditPPLsupplier", instructor::PPLsupplier));
    licences->addRow(QStringLiteral("PPL Ref:"), box("DBEditPPLref", instructor::PPLref));
    licences->addRow(QStringLiteral("Expiry:"), m_pplExpiry);
    licences->addRow(QStringLiteral("Tax Ref No.:"), box("DBEditTAXrefno", instructor::Taxrefno));
    licences->addRow(QStringLiteral("Insurance Co.:"),
                     box("DBEditInsuranceRef", instructor::InsuranceRef));
    licences->addRow(QStringLiteral("Expiry:"), m_insuranceExpiry);
    // The contact details stand on the left and the licences on the right, 24 pixels apart, and
    // the stretch at the end keeps both from spreading over a wide page. The outer layout takes
    // ownership of the two forms.
    auto *columns = new QHBoxLayout;
    columns->addLayout(contact);
    columns->addSpacing(24);
    columns->addLayout(licences);
    columns->addStretch();
    return columns;
}

void TInstructorEditor::showInstructor(const Row *row)
{
    if (!row) {
        // Starts the new row that the bound boxes fill. The date boxes are not bound and would
        // otherwise still show the dates of the instructor edited before, so both are set to
        // today.
        current().insert();
        m_pplExpiry->setDate(clock::today());
        m_insuranceExpiry->setDate(clock::today());
        // Leaves before the code below, which reads through the row pointer.
        return;
    }
    // For a stored instructor only the dates are set here, since the other boxes are bound to
    // current(). expiriesToShow picks them from the row and is given today's date as well.
    const InstructorExpiries shown = expiriesToShow(*row, clock::today());
    m_pplExpiry->setDate(shown.ppl);
    m_insuranceExpiry->setDate(shown.insurance);
}

} // namespace tolvane::office
