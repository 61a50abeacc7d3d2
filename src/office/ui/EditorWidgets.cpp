/*
 * Builds ready-configured widgets and layouts for table editors and keeps no state between calls.
 * A grid and a navigator given the same CurrentRow work as a pair: the navigator's buttons move
 * the row and the grid is bound to it. A reordering runs through fillMoveList, then
 * moveSelectedEntry for the steps, then moveListKeys, which reads the new order back. What a
 * function creates belongs to the parent passed in, except for layouts handed back on their own.
 */
#include "office/ui/EditorWidgets.h"

#include "platform/core/CurrentRow.h"
#include "platform/ui/FieldBinding.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

namespace {

const QColor teal(0, 128, 128);
const QColor silver(192, 192, 192);

} // namespace

QLabel *makeTitle(const QString &text, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    QFont font = title->font();
    font.setBold(true);
    // Scales the label's own font instead of setting a fixed size: a 10-point font gives a
    // 12-point title.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // In a dialog, Enter presses an auto-default button; with this off, Enter in a field does not
    // trigger one of these.
    button->setAutoDefault(false);
    return button;
}

QTableView *makeGrid(const QString &name, QAbstractItemModel &model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(&model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setAlternatingRowColors(true);
    showGridBrowsing(grid, true);
    return grid;
}

// Ties the grid to the current row only after its model is in place, because setModel gives the
// view a new selection model.
QTableView *makeGrid(const QString &name, TableModel &model, CurrentRow &current, QWidget *parent)
{
    QTableView *grid = makeGrid(name, static_cast<QAbstractItemModel &>(model), parent);
    bindView(current, grid);
    return grid;
}

void showGridBrowsing(QAbstractItemView *grid, bool browsing)
{
    QPalette palette = grid->palette();
    // A disabled widget paints from the Disabled group, so setting the active colour alone would
    // not show silver once the grid is disabled below.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, browsing ? teal : silver);
    grid->setPalette(palette);
    grid->setEnabled(browsing);
}

// The layout is installed on the row, so the buttons, the navigator and CLOSE become children of
// the row whatever parent they had. With a null navigator, one stretch still pushes CLOSE to the
// right edge.
QWidget *makeBrowseRow(const QList<QPushButton *> &buttons, QWidget *navigator, QPushButton *close,
                       QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : buttons)
        layout->addWidget(button);
    layout->addStretch();
    if (navigator) {
        layout->addWidget(navigator);
        layout->addStretch();
    }
    layout->addWidget(close);
    return row;
}

// The layout has no parent yet: the caller has to add it to another layout or a widget, and until
// then the buttons keep the parent they were made with.
QHBoxLayout *makeEntryButtons(const QList<QPushButton *> &buttons)
{
    auto *layout = new QHBoxLayout;
    layout->addStretch();
    for (QPushButton *button : buttons)
        layout->addWidget(button);
    return layout;
}

QWidget *makeNavigator(const QString &name, CurrentRow &current, QWidget *parent)
{
    auto *navigator = new QWidget(parent);
    navigator->setObjectName(name);
    auto *layout = new QHBoxLayout(navigator);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const auto add = [&](const QString &part, const QString &text, const QString &tip,
                         bool (CurrentRow::*move)()) {
        QPushButton *button = makeButton(name + part, text, navigator);
        button->setToolTip(tip);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(text) + 20);
        // The CurrentRow is the receiver, so Qt drops the connection when it is destroyed. The
        // bool that the move returns is ignored.
        QObject::connect(button, &QPushButton::clicked, &current, move);
        layout->addWidget(button);
    };
    add(QStringLiteral("First"), QStringLiteral("|<"), QStringLiteral("First record"),
        &CurrentRow::first);
    add(QStringLiteral("Prior"), QStringLiteral("<"), QStringLiteral("Prior record"),
        &CurrentRow::prior);
    add(QStringLiteral("Next"), QStringLiteral(">"), QStringLiteral("Next record"),
        &CurrentRow::next);
    add(QStringLiteral("Last"), QStringLiteral(">|"), QStringLiteral("Last record"),
        &CurrentRow::last);
    return navigator;
}

// The title starts empty, to be set by showEntryHeading, and the form starts without rows for the
// caller to fill.
QFrame *makePanel(const QString &name, QLabel *&title, QFormLayout *&form, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    title = makeTitle(QString(), panel);
    layout->addWidget(title);
    form = new QFormLayout;
    // Fields keep their own width instead of stretching with the panel, so the widths set by
    // makeFieldBox and makeAmountBox still count.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(form);
    return panel;
}

// The list comes back through the reference but the buttons do not: they are unconnected children
// of the panel, to be found by object name.
QFrame *makeMovePanel(const QString &title, const QString &listName, const QString &prefix,
                      QListWidget *&list, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(makeTitle(title, panel));
    auto *row = new QHBoxLayout;
    list = new QListWidget(panel);
    list->setObjectName(listName);
    row->addWidget(list, 1);
    auto *buttons = new QVBoxLayout;
    for (const auto &[part, text] :
         {std::pair{"MoveUp", "Move &Up"}, std::pair{"MoveDown", "Move &Down"},
          std::pair{"MoveOK", "&OK"}, std::pair{"MoveCancel", "&Cancel"}}) {
        buttons->addWidget(
            makeButton(prefix + QLatin1String(part), QString::fromLatin1(text), panel));
    }
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    return panel;
}

void fillMoveList(QListWidget *list, const PickerEntries &entries)
{
    list->clear();
    for (const PickerEntry &entry : entries) {
        // Constructing the item with the list appends it and gives the list ownership. The key is
        // stored in the item, so it follows the entry through every move.
        auto *item = new QListWidgetItem(entry.text, list);
        item->setData(Qt::UserRole, entry.key);
    }
    list->setCurrentRow(-1); // nothing is chosen until the user picks an entry
}

// Reads from top to bottom, so the result is in the order now shown: with keys 7, 8, 9 and the
// last entry moved up once, it is 7, 9, 8.
QList<qint32> moveListKeys(const QListWidget *list)
{
    QList<qint32> keys;
    for (int i = 0; i < list->count(); ++i)
        keys.append(list->item(i)->data(Qt::UserRole).toInt());
    return keys;
}

bool moveSelectedEntry(QListWidget *list, int step)
{
    const int from = list->currentRow();
    // An item can be current without being selected, so both are tested; the row test comes first
    // because currentItem is null when there is no current row.
    if (from < 0 || !list->currentItem()->isSelected())
        return false;
    const int to = from + step;
    // At either end nothing moves, yet the answer is true, since false is kept for a missing
    // selection.
    if (to < 0 || to >= list->count())
        return true;
    // Taking the item out closes the gap, so the target index fits both directions: moving A down
    // in A, B, C leaves B, C, and inserting at 1 gives B, A, C. The list does not own the item
    // between the two calls.
    QListWidgetItem *item = list->takeItem(from);
    list->insertItem(to, item);
    list->setCurrentRow(to);
    return true;
}

QList<TableModel::Column> everyField(const Table &table)
{
    QList<TableModel::Column> columns;
    // A table without a definition gives an empty column list.
    if (const TableDefinition *definition = table.definition()) {
        for (const FieldDefinition &field : definition->fields)
            columns.append({field.name, {}});
    }
    return columns;
}

QLineEdit *makeFieldBox(const QString &name, const Table &table, QStringView field, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    const FieldDefinition *definition =
        table.definition() ? table.definition()->field(field) : nullptr;
    // The length limit is the full field size, but the width stops growing at 40 characters: a
    // size of 60 accepts 60 characters in a box about 40 wide. An unknown field or another type
    // keeps the plain line edit.
    if (definition && definition->type == FieldType::Alpha) {
        box->setMaxLength(definition->size);
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * qMin(definition->size, 40) +
                             12);
    }
    return box;
}

void showEntryHeading(QLabel *title, QPushButton *save, QPushButton *update, const QString &text,
                      bool adding)
{
    title->setText(text);
    save->setVisible(adding);
    update->setVisible(!adding);
}

QLineEdit *makeAmountBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // Each part of the pattern is optional, so an empty box or a lone minus sign also passes; code
    // reading the text has to handle those. A fifth decimal cannot be typed.
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"(-?\d{0,12}(\.\d{0,4})?)")), box));
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(box->fontMetrics().averageCharWidth() * 14 + 12);
    return box;
}

} // namespace tolvane::office
