/*
 * Sets up the editing of county names, one text box per entry. The box is not bound to a row:
 * showing an entry copies the name in, and the check and the store read the text back out. The
 * whole behaviour is in the settings and in the operations handed to the base class, so the class
 * keeps no state of its own.
 */
#include "office/ui/TCountiesEditor.h"

#include "office/core/CountyNames.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QLineEdit>

namespace tolvane::office {

namespace county = fields::countynames;

namespace {

refeditor::ReferenceEditorSettings settings()
{
    // Adding and editing have separate buttons, titles and tags. The move parts are empty, in step
    // with the empty moveEntries and reorder operations in the constructor.
    return {.name = QStringLiteral("TCountiesEditor"),
            .title = QStringLiteral("  COUNTIES EDITOR  "),
            .table = tables::countynames,
            .columns = {{county::County, QStringLiteral("County Name")}},
            .order = countiesInOrder(),
            .grid = QStringLiteral("DBGridCountyEditor"),
            .navigator = QStringLiteral("DBNavigatorCounty"),
            .buttons = {.add = QStringLiteral("btnCountyEditorAdd"),
                        .remove = QStringLiteral("btnCountyEditorDelete"),
                        .edit = QStringLiteral("btnCountyEditorEdit"),
                        .move = {},
                        .close = QStringLiteral("btnEditCountyDisable")},
            .entry = {.panel = QStringLiteral("PanelCountyEditor"),
                      .heading = QStringLiteral("lblCountyEditor"),
                      .update = QStringLiteral("btnCountyEditorOKUpdate"),
                      .save = QStringLiteral("btnCountyEditorOKAdd"),
                      .cancel = QStringLiteral("btnCountyEditorCancel"),
                      .addingTitle = QStringLiteral("ADDING COUNTY NAME DETAILS"),
                      .editingTitle = QStringLiteral("EDITING COUNTY NAME DETAILS"),
                      .noRowToEdit = QStringLiteral("There is no County Data to EDIT. [TL:L827]"),
                      .saveTag = QStringLiteral("[TL:L2868]"),
                      .updateTag = QStringLiteral("[TL:L2919]")},
            .remove = {.noRow =
                           QStringLiteral("There are no County Data Records to DELETE. [TL:L2806]"),
                       .question = QStringLiteral(
                           "Are you sure you want to delete the highlighted record?")},
            .move = {}};
}

} // namespace

// The lambdas capture the box pointer by value, because the local variable is gone once the
// constructor returns. A null row empties the box, so no earlier name is left in it. The check
// trims first: three spaces count as 1 invalid field, and " Kent " counts as 0. The text goes to
// storeCounty() untrimmed, together with the key it was given.
TCountiesEditor::TCountiesEditor(QWidget *parent) : ReferenceEditor(settings(), parent)
{
    QFormLayout *form = refeditor::makeForm();
    QLineEdit *name = refeditor::makeFieldBox(QStringLiteral("DBEditCounty"), county::County, this);
    form->addRow(QStringLiteral("County Name:"), name);
    setEntryFields(form, name);
    setOperations({
        .showEntry =
            [name](const Row *row) { name->setText(row ? row->text(county::County) : QString()); },
        .countInvalid = [name] { return name->text().trimmed().isEmpty() ? 1 : 0; },
        .store = [name](qint32 key) { return storeCounty(key, name->text()); },
        .remove = &deleteCounty,
        .deleteQuestion = {},
        .moveEntries = {},
        .reorder = {},
    });
}

} // namespace tolvane::office
