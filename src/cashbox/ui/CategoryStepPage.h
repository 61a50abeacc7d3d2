#pragma once

#include "storage/core/PickerEntry.h"

#include <QWidget>

class QComboBox;
class QPushButton;

namespace tolvane::cashbox {

// A step that picks a fee category: PERMANENT CHANGE, TEMPORARY CODE CHANGE and NO MONEY.
class CategoryStepPage : public QWidget
{
    Q_OBJECT

public:
    struct Names
    {
        const char *page;
        const char *picker;
        const char *okButton;
        QString okCaption;
        const char *cancelButton;
        QString cancelCaption;
        QStringList lines; // what the step explains
    };

    explicit CategoryStepPage(const Names &names, QWidget *parent = nullptr);

    QComboBox *picker() const { return m_picker; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // "SELECT CATEGORY" and the categories, or "CATEGORIES n/a" alone and disabled.
    void fill(const PickerEntries &categories);
    void resetPicker();
    // Opens the step: the picker on its prompt and the focus on it, so that the desk picks with
    // the arrow keys and registers with Enter.
    void open();

private:
    QComboBox *m_picker = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace tolvane::cashbox
