/*
 * Sets up the editing of session fees, each with a type, an amount and a code. The three boxes are
 * the only state: showFee() fills them from a row, and entry() gathers them into one value that
 * both the check and the store use. Unlike a row-bound form, nothing typed reaches a row until the
 * store operation runs. Fees also have an order the user can change, so move operations are
 * supplied too.
 */
#include "office/ui/TFeesEditor.h"

#include "office/core/FeeCategories.h"
#include "platform/ui/AmountBox.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QLineEdit>

namespace tolvane::office {

namespace fee = fields::fees;

namespace {

refeditor::ReferenceEditorSettings settings()
{
    // The move button, the move texts and the moveEntries and reorder operations in the
    // constructor belong together; removing one of them means changing the others. Selecting
    // nothing has one message for up and one for down, told apart by their tags.
    return {.name = QStringLiteral("TFeesEditor"),
            .title = QStringLiteral("  SESSION FEES EDITOR  "),
            .table = tables::fees,
            .columns = {},
            .order = feesInOrder(),
            .grid = QStringLiteral("DBGridFeeEditor"),
            .navigator = QStringLiteral("DBNavigatorFees"),
            .buttons = {.add = QStringLiteral("btnFeeEditorAdd"),
                        .remove = QStringLiteral("btnFeeEditorDelete"),
                        .edit = QStringLiteral("btnFeeEditorEdit"),
                        .move = QStringLiteral("btnFeeEditorMove"),
                        .close = QStringLiteral("btnFeesEditDisable")},
            .entry = {.panel = QStringLiteral("PanelFeeEditor"),
                      .heading = QStringLiteral("lblFeeEditor"),
                      .update = QStringLiteral("btnFeeEditorOKUpdate"),
                      .save = QStringLiteral("btnFeeEditorOKSave"),
                      .cancel = QStringLiteral("FeeEditorCancel"),
                      .addingTitle = QStringLiteral("ADDIING SESSION FEE DETAILS"),
                      .editingTitle = QStringLiteral("EDITING SESSION FEE DETAILS"),
                      .noRowToEdit =
                          QStringLiteral("No valid Fee Records are available to edit. [TL:L2497]"),
                      .saveTag = QStringLiteral("[TL:L2581]"),
                      .updateTag = QStringLiteral("[TL:L2630]")},
            .remove = {.noRow = QStringLiteral(
                           "No valid Fee Records are available to Delete [TL:L2453]"),
                       .question = QStringLiteral(
                           "Delete the current record from the Green Fees Database?")},
            .move = {.title = QStringLiteral("MOVE FEE RECORD"),
                     .list = QStringLiteral("ListBoxFeeMove"),
                     .buttonPrefix = QStringLiteral("btnFeeEditor"),
                     .noRow = QStringLiteral("No valid Fee Records are available to move. [2526]"),
                     .noneSelectedUp =
                         QStringLiteral("No Green Fee Record has been selected. [TL:L2677]"),
                     .noneSelectedDown =
                         QStringLiteral("No Green Fee Record has been selected. [TL:L2699]")}};
}

} // namespace

TFeesEditor::TFeesEditor(QWidget *parent) : ReferenceEditor(settings(), parent)
{
    // The boxes are members because showFee() and entry() need them after construction, and they
    // must exist before an operation can run.
    m_type = refeditor::makeFieldBox(QStringLiteral("DBEditTypeofFee"), fee::TypeofFee, this);
    m_amount = new AmountBox(QStringLiteral("DBEditFeeValue"), this);
    m_code = refeditor::makeFieldBox(QStringLiteral("DBEditFeeCode"), fee::FeeCode, this);
    QFormLayout *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Fee Type:"), m_type);
    form->addRow(QStringLiteral("Amount:"), m_amount);
    form->addRow(QStringLiteral("Code:"), m_code);
    setEntryFields(form, m_type);
    // Check and store each call entry() afresh, so they see what the boxes hold at that moment.
    // The key is passed on unchanged. Deleting and reordering need nothing from the boxes, so they
    // are plain functions.
    setOperations({
        .showEntry = [this](const Row *row) { showFee(row); },
        .countInvalid = [this] { return countInvalidFee(entry()); },
        .store = [this](qint32 key) { return storeFee(key, entry()); },
        .remove = &deleteFee,
        .deleteQuestion = {},
        .moveEntries = &feeMoveEntries,
        .reorder = &reorderFees,
    });
}

// Every box is set whether or not there is a row. With a null row the texts become empty and the
// amount a default Money, so values from a fee shown earlier cannot leak into the next one.
void TFeesEditor::showFee(const Row *row)
{
    m_type->setText(row ? row->text(fee::TypeofFee) : QString());
    m_amount->setAmount(row ? row->money(fee::FeeValue) : Money());
    m_code->setText(row ? row->text(fee::FeeCode) : QString());
}

// The values follow the order of FeeEntry, type, code, amount, and not that of the form, type,
// amount, code. Both texts are strings, so swapping them would still compile and would store the
// code as the type.
FeeEntry TFeesEditor::entry() const
{
    return {m_type->text(), m_code->text(), m_amount->amount()};
}

} // namespace tolvane::office
