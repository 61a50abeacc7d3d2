#include "office/ui/TCountiesEditor.h"

#include "office/core/CountyNames.h"
#include "office/ui/EditorWidgets.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

TCountiesEditor::TCountiesEditor(QWidget *parent)
    : QWidget(parent),
      m_model(Table(u"countynames"), {{QStringLiteral("County"), QStringLiteral("County Name")}}),
      m_current(m_model)
{
    setObjectName(QStringLiteral("TCountiesEditor"));
    m_model.setSelect(countiesInOrder());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeTitle(QStringLiteral("  COUNTIES EDITOR  "), this));
    m_grid = makeGrid(QStringLiteral("DBGridCountyEditor"), m_model, m_current, this);
    layout->addWidget(m_grid, 1);

    QPushButton *add =
        makeButton(QStringLiteral("btnCountyEditorAdd"), QStringLiteral("ADD"), this);
    QPushButton *remove =
        makeButton(QStringLiteral("btnCountyEditorDelete"), QStringLiteral("DELETE"), this);
    QPushButton *edit =
        makeButton(QStringLiteral("btnCountyEditorEdit"), QStringLiteral("EDIT"), this);
    QPushButton *close =
        makeButton(QStringLiteral("btnEditCountyDisable"), QStringLiteral("CLOSE"), this);
    m_buttons = makeBrowseRow({add, remove, edit},
                              makeNavigator(QStringLiteral("DBNavigatorCounty"), m_current, this),
                              close, this);
    layout->addWidget(m_buttons);

    QFormLayout *form = nullptr;
    m_entryPanel = makePanel(QStringLiteral("PanelCountyEditor"), m_entryTitle, form, this);
    m_entryTitle->setObjectName(QStringLiteral("lblCountyEditor"));
    m_name = makeFieldBox(QStringLiteral("DBEditCounty"), Table(u"countynames"), u"County",
                          m_entryPanel);
    form->addRow(QStringLiteral("County Name:"), m_name);
    m_update = makeButton(QStringLiteral("btnCountyEditorOKUpdate"), QStringLiteral("&Update"),
                          m_entryPanel);
    QPushButton *cancel = makeButton(QStringLiteral("btnCountyEditorCancel"),
                                     QStringLiteral("&Cancel"), m_entryPanel);
    m_save =
        makeButton(QStringLiteral("btnCountyEditorOKAdd"), QStringLiteral("&Save"), m_entryPanel);
    form->addRow(makeEntryButtons({m_update, m_save, cancel}));
    layout->addWidget(m_entryPanel);

    connect(add, &QPushButton::clicked, this, &TCountiesEditor::btnCountyEditorAddClick);
    connect(remove, &QPushButton::clicked, this, &TCountiesEditor::btnCountyEditorDeleteClick);
    connect(edit, &QPushButton::clicked, this, &TCountiesEditor::btnCountyEditorEditClick);
    connect(close, &QPushButton::clicked, this, &TCountiesEditor::closeRequested);
    connect(m_save, &QPushButton::clicked, this, &TCountiesEditor::btnCountyEditorOKAddClick);
    connect(m_update, &QPushButton::clicked, this, &TCountiesEditor::btnCountyEditorOKUpdateClick);
    connect(cancel, &QPushButton::clicked, this, &TCountiesEditor::btnCountyEditorCancelClick);
    showBrowsing(true);
}

DbResult TCountiesEditor::refresh()
{
    return m_model.refresh();
}

void TCountiesEditor::showBrowsing(bool browsing)
{
    m_buttons->setVisible(browsing);
    m_entryPanel->setVisible(!browsing);
    showGridBrowsing(m_grid, browsing);
}

void TCountiesEditor::openEntry(const QString &title, bool adding)
{
    showEntryHeading(m_entryTitle, m_save, m_update, title, adding);
    showBrowsing(false);
    m_name->setFocus();
}

void TCountiesEditor::btnCountyEditorAddClick()
{
    m_editing = 0;
    m_name->clear();
    openEntry(QStringLiteral("ADDING COUNTY NAME DETAILS"), true);
}

void TCountiesEditor::btnCountyEditorEditClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("There is no County Data to EDIT. [TL:L827]"));
        return;
    }
    m_editing = m_current.row().key();
    m_name->setText(m_current.row().text(u"County"));
    openEntry(QStringLiteral("EDITING COUNTY NAME DETAILS"), false);
}

void TCountiesEditor::store(const QString &invalidTag, const QString &failure)
{
    if (m_name->text().trimmed().isEmpty()) {
        showError(invalidEntriesMessage(1, invalidTag));
        return;
    }
    const DbExpected<qint32> stored = storeCounty(m_editing, m_name->text());
    if (!stored)
        showError(failure);
    m_model.refresh();
    m_current.moveToKey(stored ? *stored : 0);
    showBrowsing(true);
    if (stored)
        Q_EMIT countiesChanged();
}

void TCountiesEditor::btnCountyEditorOKAddClick()
{
    store(QStringLiteral("[TL:L2868]"),
          QStringLiteral("Unable to INSERT new record in the County Data Table [TL:L2879]"));
}

void TCountiesEditor::btnCountyEditorOKUpdateClick()
{
    store(QStringLiteral("[TL:L2919]"),
          QStringLiteral("Unable to UPDATE record in the County Data Table [TL:L2930]"));
}

void TCountiesEditor::btnCountyEditorCancelClick()
{
    showBrowsing(true);
}

void TCountiesEditor::btnCountyEditorDeleteClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("There are no County Data Records to DELETE. [TL:L2806]"));
        return;
    }
    if (!askYesNo(QStringLiteral("Are you sure you want to delete the highlighted record?"),
                  Answer::No))
        return;
    if (!deleteCounty(m_current.row().key()))
        showError(QStringLiteral("Unable to DELETE County Data Record. [TL:L2815]"));
    else
        Q_EMIT countiesChanged();
    m_model.refresh();
}

} // namespace tolvane::office
