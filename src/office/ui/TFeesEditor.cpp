#include "office/ui/TFeesEditor.h"

#include "office/core/AmountText.h"
#include "office/core/FeeCategories.h"
#include "office/ui/EditorWidgets.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "platform/core/MoneyText.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

TFeesEditor::TFeesEditor(QWidget *parent)
    : QWidget(parent), m_model(Table(u"fees"), everyField(Table(u"fees"))), m_current(m_model)
{
    setObjectName(QStringLiteral("TFeesEditor"));
    m_model.setSelect(feesInOrder());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeTitle(QStringLiteral("  SESSION FEES EDITOR  "), this));
    m_grid = makeGrid(QStringLiteral("DBGridFeeEditor"), m_model, m_current, this);
    layout->addWidget(m_grid, 1);

    QPushButton *add = makeButton(QStringLiteral("btnFeeEditorAdd"), QStringLiteral("ADD"), this);
    QPushButton *remove =
        makeButton(QStringLiteral("btnFeeEditorDelete"), QStringLiteral("DELETE"), this);
    QPushButton *edit =
        makeButton(QStringLiteral("btnFeeEditorEdit"), QStringLiteral("EDIT"), this);
    QPushButton *move =
        makeButton(QStringLiteral("btnFeeEditorMove"), QStringLiteral("MOVE"), this);
    QPushButton *close =
        makeButton(QStringLiteral("btnFeesEditDisable"), QStringLiteral("CLOSE"), this);
    m_buttons = makeBrowseRow({add, remove, edit, move},
                              makeNavigator(QStringLiteral("DBNavigatorFees"), m_current, this),
                              close, this);
    layout->addWidget(m_buttons);

    QFormLayout *form = nullptr;
    m_entryPanel = makePanel(QStringLiteral("PanelFeeEditor"), m_entryTitle, form, this);
    m_entryTitle->setObjectName(QStringLiteral("lblFeeEditor"));
    const Table fees(u"fees");
    m_type = makeFieldBox(QStringLiteral("DBEditTypeofFee"), fees, u"TypeofFee", m_entryPanel);
    m_amount = makeAmountBox(QStringLiteral("DBEditFeeValue"), m_entryPanel);
    m_code = makeFieldBox(QStringLiteral("DBEditFeeCode"), fees, u"FeeCode", m_entryPanel);
    form->addRow(QStringLiteral("Fee Type:"), m_type);
    form->addRow(QStringLiteral("Amount:"), m_amount);
    form->addRow(QStringLiteral("Code:"), m_code);
    m_update =
        makeButton(QStringLiteral("btnFeeEditorOKUpdate"), QStringLiteral("&Update"), m_entryPanel);
    QPushButton *cancel =
        makeButton(QStringLiteral("FeeEditorCancel"), QStringLiteral("&Cancel"), m_entryPanel);
    m_save =
        makeButton(QStringLiteral("btnFeeEditorOKSave"), QStringLiteral("&Save"), m_entryPanel);
    form->addRow(makeEntryButtons({m_update, m_save, cancel}));
    layout->addWidget(m_entryPanel);

    m_movePanel = makeMovePanel(QStringLiteral("MOVE FEE RECORD"), QStringLiteral("ListBoxFeeMove"),
                                QStringLiteral("btnFeeEditor"), m_moveList, this);
    layout->addWidget(m_movePanel);

    connect(add, &QPushButton::clicked, this, &TFeesEditor::btnFeeEditorAddClick);
    connect(remove, &QPushButton::clicked, this, &TFeesEditor::btnFeeEditorDeleteClick);
    connect(edit, &QPushButton::clicked, this, &TFeesEditor::btnFeeEditorEditClick);
    connect(move, &QPushButton::clicked, this, &TFeesEditor::btnFeeEditorMoveClick);
    connect(close, &QPushButton::clicked, this, &TFeesEditor::closeRequested);
    connect(m_save, &QPushButton::clicked, this, &TFeesEditor::btnFeeEditorOKSaveClick);
    connect(m_update, &QPushButton::clicked, this, &TFeesEditor::btnFeeEditorOKUpdateClick);
    connect(cancel, &QPushButton::clicked, this, &TFeesEditor::FeeEditorCancelClick);
    const auto moveButton = [this](const char *name) {
        return m_movePanel->findChild<QPushButton *>(QLatin1String(name));
    };
    connect(moveButton("btnFeeEditorMoveUp"), &QPushButton::clicked, this,
            &TFeesEditor::btnFeeEditorMoveUpClick);
    connect(moveButton("btnFeeEditorMoveDown"), &QPushButton::clicked, this,
            &TFeesEditor::btnFeeEditorMoveDownClick);
    connect(moveButton("btnFeeEditorMoveOK"), &QPushButton::clicked, this,
            &TFeesEditor::btnFeeEditorMoveOKClick);
    connect(moveButton("btnFeeEditorMoveCancel"), &QPushButton::clicked, this,
            &TFeesEditor::btnFeeEditorMoveCancelClick);
    showLayout(Layout::Browse);
}

DbResult TFeesEditor::refresh()
{
    return m_model.refresh();
}

void TFeesEditor::showLayout(Layout layout)
{
    m_buttons->setVisible(layout == Layout::Browse);
    m_entryPanel->setVisible(layout == Layout::Entry);
    m_movePanel->setVisible(layout == Layout::Move);
    showGridBrowsing(m_grid, layout == Layout::Browse);
}

void TFeesEditor::openEntry(const QString &title, bool adding)
{
    showEntryHeading(m_entryTitle, m_save, m_update, title, adding);
    showLayout(Layout::Entry);
    m_type->setFocus();
}

// A stored or deleted category changes the list; stay on the stored one.
void TFeesEditor::showStored(qint32 key)
{
    m_model.refresh();
    m_current.moveToKey(key);
    showLayout(Layout::Browse);
}

void TFeesEditor::btnFeeEditorAddClick()
{
    m_editing = 0;
    m_type->clear();
    m_amount->setText(amountText(Money()));
    m_code->clear();
    openEntry(QStringLiteral("ADDIING SESSION FEE DETAILS"), true);
}

void TFeesEditor::btnFeeEditorEditClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("No valid Fee Records are available to edit. [TL:L2497]"));
        return;
    }
    const Row &row = m_current.row();
    m_editing = row.key();
    m_type->setText(row.text(u"TypeofFee"));
    m_amount->setText(amountText(row.money(u"FeeValue")));
    m_code->setText(row.text(u"FeeCode"));
    openEntry(QStringLiteral("EDITING SESSION FEE DETAILS"), false);
}

void TFeesEditor::btnFeeEditorOKSaveClick()
{
    const FeeEntry fee{m_type->text(), m_code->text(), parseMoney(m_amount->text())};
    if (const int invalid = countInvalidFee(fee); invalid > 0) {
        showError(invalidEntriesMessage(invalid, QStringLiteral("[TL:L2581]")));
        return;
    }
    const DbExpected<qint32> added = addFee(fee);
    if (!added)
        showError(QStringLiteral("Unable to INSERT new record in Fees Table. [TL:L2592]"));
    showStored(added ? *added : 0);
}

void TFeesEditor::btnFeeEditorOKUpdateClick()
{
    const FeeEntry fee{m_type->text(), m_code->text(), parseMoney(m_amount->text())};
    if (const int invalid = countInvalidFee(fee); invalid > 0) {
        showError(invalidEntriesMessage(invalid, QStringLiteral("[TL:L2630]")));
        return;
    }
    if (!updateFee(m_editing, fee))
        showError(QStringLiteral("Unable to UPDATE Fees Table [TL:L2641]"));
    showStored(m_editing);
}

void TFeesEditor::FeeEditorCancelClick()
{
    showLayout(Layout::Browse);
}

void TFeesEditor::btnFeeEditorDeleteClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("No valid Fee Records are available to Delete [TL:L2453]"));
        return;
    }
    if (!askYesNo(QStringLiteral("Delete the current record from the Green Fees Database?"),
                  Answer::No))
        return;
    const OrderedDelete deleted = deleteFee(m_current.row().key());
    if (deleted.failed == OrderedDelete::Failed::Delete)
        showError(QStringLiteral("Unable to delete Green Fee Record. [TL:L2484]"));
    else if (deleted.failed == OrderedDelete::Failed::Renumbering)
        showError(QStringLiteral(
            "Unable to perform the renumbering of the Green Fee Records. [TL:L2477]"));
    showStored(m_current.row().key());
}

void TFeesEditor::btnFeeEditorMoveClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("No valid Fee Records are available to move. [2526]"));
        return;
    }
    const DbExpected<PickerEntries> entries = feeMoveEntries();
    if (!entries) {
        showError(QStringLiteral("Unable to load Fee Records into list box. [TL:L2546]"));
        return;
    }
    fillMoveList(m_moveList, *entries);
    showLayout(Layout::Move);
}

void TFeesEditor::btnFeeEditorMoveUpClick()
{
    if (!moveSelectedEntry(m_moveList, -1))
        showWarning(QStringLiteral("No Green Fee Record has been selected. [TL:L2677]"));
}

void TFeesEditor::btnFeeEditorMoveDownClick()
{
    if (!moveSelectedEntry(m_moveList, +1))
        showWarning(QStringLiteral("No Green Fee Record has been selected. [TL:L2699]"));
}

void TFeesEditor::btnFeeEditorMoveOKClick()
{
    if (!reorderFees(moveListKeys(m_moveList)))
        showError(QStringLiteral("Unable to update the Green Fees Table after move. [TL:L2734]"));
    showStored(m_current.row().key());
}

void TFeesEditor::btnFeeEditorMoveCancelClick()
{
    showLayout(Layout::Browse);
}

} // namespace tolvane::office
