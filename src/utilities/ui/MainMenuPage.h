#pragma once

#include <QWidget>

class QPushButton;

namespace tolvane::utilities {

// The "Main Menu" page: the title and the buttons of the tasks.
class MainMenuPage : public QWidget
{
    Q_OBJECT

public:
    explicit MainMenuPage(QWidget *parent = nullptr);

    QPushButton *gradesButton() const { return m_grades; }
    QPushButton *cardsButton() const { return m_cards; }
    QPushButton *ageStatusButton() const { return m_ageStatus; }
    QPushButton *stockUpdateButton() const { return m_stockUpdate; }

private:
    QPushButton *m_grades = nullptr;
    QPushButton *m_cards = nullptr;
    QPushButton *m_ageStatus = nullptr;
    QPushButton *m_stockUpdate = nullptr;
};

} // namespace tolvane::utilities
