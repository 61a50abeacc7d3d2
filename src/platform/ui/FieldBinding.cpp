#include "platform/ui/FieldBinding.h"

#include "platform/core/CurrentRow.h"
#include "platform/ui/FieldLengthValidator.h"
#include "storage/core/TableDefinition.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <memory>

namespace tolvane {

namespace {

// Calls show(value) now and whenever the row or this field changes, with the widget's own
// signals blocked so that a fill never counts as an edit.
template <typename Widget, typename Show>
void showField(CurrentRow &row, Widget *widget, const QString &field, Show show)
{
    const auto fill = [&row, widget, field, show] {
        const QSignalBlocker blocker(widget);
        show(row.value(field));
    };
    QObject::connect(&row, &CurrentRow::rowChanged, widget, fill);
    QObject::connect(&row, &CurrentRow::valueChanged, widget,
                     [field, fill](const QString &changed) {
                         if (changed.compare(field, Qt::CaseInsensitive) == 0)
                             fill();
                     });
    fill();
}

} // namespace

void bindField(CurrentRow &row, QLineEdit *edit, Field field)
{
    bindField(row, edit, field.name().toString());
}

void bindField(CurrentRow &row, QCheckBox *box, Field field)
{
    bindField(row, box, field.name().toString());
}

void bindField(CurrentRow &row, QDateEdit *edit, Field field)
{
    bindField(row, edit, field.name().toString());
}

void bindField(CurrentRow &row, QPlainTextEdit *edit, Field field)
{
    bindField(row, edit, field.name().toString());
}

namespace {

void limitToDefinition(QLineEdit *edit, const FieldDefinition *definition)
{
    if (definition && definition->type == FieldType::Alpha)
        edit->setValidator(new FieldLengthValidator(definition->size, edit));
}

} // namespace

void limitToField(QLineEdit *edit, Field field)
{
    limitToDefinition(edit, &tableDefinitions().at(field.table()).fields.at(field.index()));
}

void bindField(CurrentRow &row, QLineEdit *edit, const QString &field)
{
    const TableDefinition *table = row.model().table().definition();
    limitToDefinition(edit, table ? table->field(field) : nullptr);
    // A box that already shows the value is left alone, so that the cursor stays where the user
    // types: every key stores the text and the row then shows it again.
    showField(row, edit, field, [edit](const QVariant &value) {
        if (edit->text() != value.toString())
            edit->setText(value.toString());
    });
    QObject::connect(edit, &QLineEdit::textEdited, &row,
                     [&row, field](const QString &text) { row.setValue(field, text); });
}

void bindField(CurrentRow &row, QCheckBox *box, const QString &field)
{
    showField(row, box, field, [box](const QVariant &value) { box->setChecked(value.toBool()); });
    QObject::connect(box, &QCheckBox::clicked, &row,
                     [&row, field](bool checked) { row.setValue(field, checked); });
}

void bindField(CurrentRow &row, QDateEdit *edit, const QString &field)
{
    showField(row, edit, field, [edit](const QVariant &value) {
        edit->setDate(value.isNull() ? edit->minimumDate() : value.toDate());
    });
    QObject::connect(edit, &QDateEdit::dateChanged, &row,
                     [&row, field](QDate date) { row.setValue(field, date); });
}

void bindField(CurrentRow &row, QPlainTextEdit *edit, const QString &field)
{
    showField(row, edit, field, [edit](const QVariant &value) {
        if (edit->toPlainText() != value.toString())
            edit->setPlainText(value.toString());
    });
    QObject::connect(edit, &QPlainTextEdit::textChanged, &row,
                     [&row, edit, field] { row.setValue(field, edit->toPlainText()); });
}

void bindView(CurrentRow &row, QAbstractItemView *view)
{
    // The view must still repaint its selection, so a flag (not a signal blocker) tells the
    // line set from the row apart from a line the user chose.
    const auto selecting = std::make_shared<bool>(false);
    const auto selectCurrent = [&row, view, selecting] {
        *selecting = true;
        view->selectionModel()->setCurrentIndex(view->model()->index(row.position(), 0),
                                                QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
        *selecting = false;
    };
    QObject::connect(&row, &CurrentRow::rowChanged, view, selectCurrent);
    // The view clears its selection when the grid is read again, after the row has already
    // found its place: select it once more.
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, view, selectCurrent);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     [&row, selecting, selectCurrent](const QModelIndex &current) {
                         if (!*selecting && !row.moveTo(current.row()))
                             selectCurrent();
                     });
    selectCurrent();
}

} // namespace tolvane
