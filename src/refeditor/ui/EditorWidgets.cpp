/*
 * Makes the widgets that editor pages are put together from, with their looks and object names set
 * in one place. The makers keep no state: they hand back a new object, owned by the parent they
 * were given, and the caller places it in a layout. A grid starts out in its browsing look through
 * showGridBrowsing(), which a page calls again as it changes mode. The navigator is made of
 * makeButton() buttons that drive a CurrentRow directly, so the page needs no click handlers for
 * it.
 */
#include "refeditor/ui/EditorWidgets.h"

#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"
#include "platform/ui/FieldBinding.h"
#include "storage/core/Field.h"
#include "storage/core/TableDefinition.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace tolvane::refeditor {

namespace {

const QColor teal(0, 128, 128);
const QColor silver(192, 192, 192);

} // namespace

QLabel *makeTitle(const QString &text, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    QFont font = title->font();
    font.setBold(true);
    // A fifth larger than the label's own font: 10 points become 12.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // In a dialog, Enter presses an auto-default button, so without this Enter in a line edit
    // could set off one of these.
    button->setAutoDefault(false);
    return button;
}

QTableView *makeGrid(const QString &name, TableModel &model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    // The view does not take ownership of the model, so the caller keeps it alive for as long as
    // the grid shows it.
    grid->setModel(&model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    // A text longer than its column ends in "…" on its one line.
    grid->setWordWrap(false);
    QHeaderView *header = grid->horizontalHeader();
    header->setStretchLastSection(false);
    const QFontMetrics cells = grid->fontMetrics();
    const QFontMetrics captions = header->fontMetrics();
    // Digits are wider than the average character, and codes and amounts are all digits.
    const int character = qMax(cells.averageCharWidth(), cells.horizontalAdvance(u'0'));
    // Room for the margins the style draws beside a cell's text and a caption.
    const int margin = 2 * character + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString caption = model.headerData(column, Qt::Horizontal).toString();
        // The wider of values and caption wins. With digits 8 pixels wide and a 50 pixel caption,
        // a column of 10 characters gets 80 pixels and one of 3 characters gets 50, each plus the
        // margin.
        header->resizeSection(column, qMax(character * model.columnCharacters(column),
                                           captions.horizontalAdvance(caption)) +
                                          margin);
    }
    grid->setAlternatingRowColors(true);
    showGridBrowsing(grid, true);
    return grid;
}

void showGridBrowsing(QAbstractItemView *grid, bool browsing)
{
    QPalette palette = grid->palette();
    // A palette keeps a colour for each window state. Silver is seen through the Disabled group,
    // as the grid is disabled along with it, and teal must also hold while another window is
    // active.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, browsing ? teal : silver);
    grid->setPalette(palette);
    grid->setEnabled(browsing);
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
        // Fixed, so that the layout cannot stretch the short captions into wide buttons.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(text) + 20);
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

QLineEdit *makeFieldBox(const QString &name, Field field, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    const FieldDefinition &definition =
        tableDefinitions().at(field.table()).fields.at(field.index());
    limitToField(box, field);
    // Only Alpha fields are sized by their definition, up to 40 characters: size 10 asks for 10
    // average characters plus 12 pixels, size 200 for 40 plus 12. As this is a minimum, a layout
    // may still widen the box.
    if (definition.type == FieldType::Alpha) {
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * qMin(definition.size, 40) +
                             12);
    }
    return box;
}

QLineEdit *makeBoundBox(const QString &name, CurrentRow &row, Field field, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    bindField(row, box, field);
    return box;
}

QFormLayout *makeForm()
{
    // Made without a parent, so it belongs to nobody until the caller adds it to a widget or
    // another layout.
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return form;
}

QComboBox *makePicker(const QString &name, QWidget *parent)
{
    auto *picker = new QComboBox(parent);
    picker->setObjectName(name);
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The width follows the entries, but a picker that is still empty keeps this much room.
    picker->setMinimumContentsLength(24);
    return picker;
}

} // namespace tolvane::refeditor
