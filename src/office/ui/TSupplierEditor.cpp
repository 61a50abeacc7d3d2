/*
 * Builds the supplier editor from a settings record for the list, buttons and messages, and a form
 * of bound boxes for one supplier's details. The boxes, the check and the store share the record
 * behind current(), so no values are carried between them by hand. The base class drives the work
 * through the callbacks given at the end of the constructor.
 */
#include "office/ui/TSupplierEditor.h"

#include "office/core/Suppliers.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace tolvane::office {

namespace supplier = fields::suppliers;

namespace {

// The result is an argument of the base class constructor, so nothing of the editor may be used
// here. The list shows the supplier name alone; address and numbers appear only in the entry form.
refeditor::ReferenceEditorSettings settings()
{
    return {
        .name = QStringLiteral("tsSupplierEditor"),
        .title = QStringLiteral("  SUPPLIER EDITOR  "),
        .table = tables::suppliers,
        .columns = {{supplier::SupplierName, QStringLiteral("Supplier Name")}},
        .order = suppliersOrder(),
        .grid = QStringLiteral("DBGridSupplier"),
        .navigator = {},
        .buttons = {.add = QStringLiteral("btnSuppAdd"),
                    .remove = QStringLiteral("btnSuppDel"),
                    .edit = QStringLiteral("btnSuppEdit"),
                    .move = {},
                    .close = QStringLiteral("btnCloseSupplier")},
        .hideButtonsWhileEntering = false,
        .entry = {.panel = QStringLiteral("PanelSupplier"),
                  .heading = QStringLiteral("lblSupplier"),
                  .update = QStringLiteral("btnSuppUpdate"),
                  .save = QStringLiteral("btnSuppSave"),
                  .cancel = QStringLiteral("btnSuppCancel"),
                  .addingTitle = QStringLiteral("ADDING NEW SUPPLIER DETAILS"),
                  .editingTitle = QStringLiteral("EDITING SUPPLIER DETAILS"),
                  .noRowToEdit = QStringLiteral("There are no supplier details to edit [TL:L8718]"),
                  .saveTag = {},
                  .updateTag = {}},
        .remove = {.noRow = QStringLiteral("There are no supplier details to delete [TL:L8701]"),
                   .question = QStringLiteral("Are you sure you wish to DELETE the SUPPLIER?")},
        .move = {}};
}

} // namespace

TSupplierEditor::TSupplierEditor(QWidget *parent) : ReferenceEditor(settings(), parent)
{
    // Binds one box to one field of the current record. The string view does not copy the name, so
    // pass a string literal or other text that outlives the call.
    const auto box = [this](const char *name, Field field) {
        return refeditor::makeBoundBox(QLatin1StringView(name), current(), field, this);
    };
    // Kept in a variable because it is needed twice: in its own row with the hint, and again for
    // setEntryFields().
    QLineEdit *name = box("DBEditSupplierName", supplier::SupplierName);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(name);
    nameRow->addWidget(new QLabel(QStringLiteral("* Cannot be blank"), this));
    // The stretch takes up the spare width, so the hint stays beside the box.
    nameRow->addStretch();
    QFormLayout *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Supplier Name:"), nameRow);
    form->addRow(QStringLiteral("Address 1:"),
                 box("DBEditSupplierAddress1", supplier::SupplierAddress1));
    form->addRow(QStringLiteral("Address 2:"),
                 box("DBEditSupplierAddress2", supplier::SupplierAddress2));
    form->addRow(QStringLiteral("Address 3:"),
                 box("DBEditSupplierAddress3", supplier::SupplierAddress3));
    form->addRow(QStringLiteral("Address 4:"),
                 box("DBEditSupplierAddress4", supplier::SupplierAddress4));
    form->addRow(QStringLiteral("Post Code:"),
                 box("DBEditSupplierAddressPC", supplier::SupplierAddressPC));
    form->addRow(QStringLiteral("Telephone:"), box("DBEditSupplierPhone", supplier::SupplierPhone));
    form->addRow(QStringLiteral("Fax:"), box("DBEditSupplierFax", supplier::SupplierFax));
    setEntryFields(form, name);
    // The message callback ignores the number it is given; its text depends only on whether a
    // supplier is being added or edited.
    setOperations({
        .showEntry =
            [this](const Row *row) {
                // No row means ADD: a new record is begun, which the boxes then fill. For EDIT the
                // current record is left as it is.
                if (!row)
                    current().insert();
            },
        .countInvalid = [this] { return invalidSupplier(current().row()); },
        .store = [this](qint32) { return postSupplier(current()); },
        .remove = &deleteSupplier,
        .deleteQuestion = {},
        .moveEntries = {},
        .reorder = {},
        .invalidMessage = [](int, bool adding) { return blankSupplierNameMessage(adding); },
    });
}

} // namespace tolvane::office
