/*
 * Builds a step with explaining lines, a category picker and two buttons, using the names and
 * captions passed in. One class can so serve several steps that differ only in wording. fill()
 * loads the categories, and open() readies the picker for a new choice.
 */
#include "cashbox/ui/CategoryStepPage.h"

#include "cashbox/ui/DeskWidgets.h"
#include "cashbox/ui/RowGrid.h"
#include "platform/ui/Picker.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

CategoryStepPage::CategoryStepPage(const Names &names, QWidget *parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(names.page));
    auto *layout = new QVBoxLayout(this);
    for (const QString &line : names.lines) {
        auto *text = new QLabel(line, this);
        text->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
        layout->addWidget(text);
    }
    m_picker = new QComboBox(this);
    m_picker->setObjectName(QString::fromLatin1(names.picker));
    m_ok = deskButton(this, names.okButton, names.okCaption);
    m_ok->setDefault(true);
    // Ties Enter in the picker to the OK button, so a category can be confirmed from the keyboard.
    clickOnEnter(m_picker, m_ok);
    m_cancel = deskButton(this, names.cancelButton, names.cancelCaption);
    layout->addWidget(m_picker);
    layout->addWidget(m_ok);
    layout->addWidget(m_cancel);
    layout->addStretch();
}

void CategoryStepPage::fill(const PickerEntries &categories)
{
    fillPicker(*m_picker, QStringLiteral("SELECT CATEGORY"), QStringLiteral("CATEGORIES n/a"),
               categories);
    // With no categories only the "n/a" text is left, so the picker is disabled.
    m_picker->setEnabled(!categories.isEmpty());
}

void CategoryStepPage::resetPicker()
{
    m_picker->setCurrentIndex(0);
}

void CategoryStepPage::open()
{
    resetPicker();
    m_picker->setFocus();
}

} // namespace tolvane::cashbox
