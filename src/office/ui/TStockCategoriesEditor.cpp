/*
 * Builds the stock category editor by handing the shared reference editor one settings record and
 * a small set of callbacks. The text box, the check and the store all work through current(), so
 * the description that is typed is the one that is checked and written. ADD and EDIT share one
 * entry panel; the showEntry callback differs between them only in whether a new record is begun.
 */
#include "office/ui/TStockCategoriesEditor.h"

#include "office/core/StockCategories.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QLineEdit>

namespace tolvane::office {

namespace {

// Called while the base class is still to be constructed, so it can use nothing of the editor
// itself. The designated initialisers must stay in the order in which the settings type declares
// its members.
refeditor::ReferenceEditorSettings settings()
{
    return {
        .name = QStringLiteral("tsStockCategories"),
        .title = QStringLiteral("  STOCK CATEGORIES EDITOR  "),
        .table = tables::stockcategories,
        .columns = {{fields::stockcategories::StockCategories, QStringLiteral("Stock Categories")}},
        .order = stockCategoriesOrder(),
        .grid = QStringLiteral("DBGridStockCat"),
        .navigator = {},
        .buttons = {.add = QStringLiteral("btnAddStockCat"),
                    .remove = QStringLiteral("btnDeleteStockCat"),
                    .edit = QStringLiteral("btnEditStockCat"),
                    .move = {},
                    .close = QStringLiteral("btnCloseStockCat")},
        .hideButtonsWhileEntering = false,
        .entry = {.panel = QStringLiteral("PanelStockCat"),
                  .heading = QStringLiteral("lblStockCat"),
                  .update = QStringLiteral("btnUpdateStockCat"),
                  .save = QStringLiteral("btnSaveStockCat"),
                  .cancel = QStringLiteral("btnStockCatCancel"),
                  .addingTitle = QStringLiteral("ADDING STOCK CATEGORY DETAILS"),
                  .editingTitle = QStringLiteral("EDITING STOCK CATEGORY DETAILS"),
                  .noRowToEdit =
                      QStringLiteral("There is no Stock Category data to EDIT. [TL:L11251]"),
                  .saveTag = QStringLiteral("[TL:L11150]"),
                  .updateTag = QStringLiteral("[TL:L11150]")},
        .remove = {.noRow =
                       QStringLiteral("There are no stock category records to DELETE. [TL:L11278]"),
                   .question =
                       QStringLiteral("Are you sure you want to delete the highlighted record?")},
        .move = {}};
}

} // namespace

TStockCategoriesEditor::TStockCategoriesEditor(QWidget *parent)
    : ReferenceEditor(settings(), parent)
{
    QLineEdit *description =
        refeditor::makeBoundBox(QStringLiteral("DBEditStockCategories"), current(),
                                fields::stockcategories::StockCategories, this);
    QFormLayout *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Category Description:"), description);
    setEntryFields(form, description);
    // These callbacks capture this and are valid only as long as the editor lives. The store
    // callback ignores the number it is given.
    setOperations({
        .showEntry =
            [this](const Row *row) {
                // A null row means that a record is being added, so a new one is begun for the
                // bound box to fill. With a row there is nothing to prepare here.
                if (!row)
                    current().insert();
            },
        .countInvalid = [this] { return invalidStockCategory(current().row()); },
        .store = [this](qint32) { return postStockCategory(current()); },
        .remove = &deleteStockCategory,
        .deleteQuestion = {},
        .moveEntries = {},
        .reorder = {},
    });
}

} // namespace tolvane::office
