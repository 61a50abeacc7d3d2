#pragma once

#include "utilities/ui/MembershipCardsReport.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tolvane::utilities {

// The "Membership Cards" pages: the group, the members offered and the card size; the card
// version; the members to print. The cards go to the report preview.
class MemberCardsPage : public QWidget
{
    Q_OBJECT

public:
    explicit MemberCardsPage(QWidget *parent = nullptr);

    // The first showing: the group picker.
    void fillGroupPicker();
    // Opened from the main menu: no card size chosen, every member offered.
    void prepare();

    void btnMCcontinueClick();
    void btnMCcancelClick();
    void chooseVersion(int version);
    void btntypeofcardokClick();
    void versionCancel();
    void btnMCselectCancelClick();
    void btnMCselectOKClick();
    void setAllTicked(bool ticked);

    QTabWidget *steps() const { return m_steps; }
    QComboBox *groupPicker() const { return m_group; }
    QComboBox *cardSize() const { return m_size; }
    QRadioButton *taggedChoice() const { return m_tagged; }
    QRadioButton *allChoice() const { return m_all; }
    QListWidget *memberList() const { return m_list; }
    // The sample picture of the chosen version and size; hidden while none is chosen.
    QLabel *sample() const { return m_sample; }

Q_SIGNALS:
    // Back to the main menu.
    void finished();

private:
    QWidget *buildSelectionPage();
    QWidget *buildVersionPage();
    QWidget *buildListPage();
    void showStep(QWidget *page);
    void resetChoices();
    CardLayout chosenLayout() const;

    std::optional<int> m_version;
    QTabWidget *m_steps = nullptr;
    QWidget *m_selectionPage = nullptr;
    QWidget *m_versionPage = nullptr;
    QWidget *m_listPage = nullptr;
    QComboBox *m_group = nullptr;
    QComboBox *m_size = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_tagged = nullptr;
    QRadioButton *m_version1 = nullptr;
    QRadioButton *m_version2 = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_sample = nullptr;
    QPushButton *m_versionNext = nullptr;
    QListWidget *m_list = nullptr;
};

} // namespace tolvane::utilities
