/*
 * Leads the user through three steps, held as tabs of one tab widget with one visible at a time:
 * selection, card version, member list. The selection step reads the candidates and fills the list
 * before the version step appears; the last step turns the ticked rows into a report and may then
 * clear photo tags. The widgets themselves carry the choices from step to step, so the size and
 * the ALL/TAGGED choice must not be reset before the last step has used them. Each way out ends on
 * the selection step or emits finished().
 */
#include "utilities/ui/MemberCardsPage.h"

#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "platform/ui/ShowReport.h"
#include "utilities/core/MemberCards.h"
#include "utilities/ui/GroupPicker.h"
#include "utilities/ui/PageWidgets.h"
#include "utilities/ui/PageSwitch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::utilities {

namespace {

// Each list row keeps its member number under this role, so the printed members are found without
// parsing the row's text.
constexpr int KeyRole = Qt::UserRole;
// The index of the ID card in m_size, where 0 is the prompt and 2 the credit card. It must follow
// the order of the addItems call in buildSelectionPage.
constexpr int IdCard = 1;

} // namespace

MemberCardsPage::MemberCardsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsMembCardPages"));
    m_steps = new QTabWidget(this);
    m_steps->setObjectName(QStringLiteral("PageControlCards"));
    // The builders use m_steps as the parent of their pages, so it has to exist first.
    m_selectionPage = buildSelectionPage();
    m_versionPage = buildVersionPage();
    m_listPage = buildListPage();
    for (QWidget *page : {m_selectionPage, m_versionPage, m_listPage})
        m_steps->addTab(page, QStringLiteral("Membership Cards"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_steps);
    // This comes after the addTab calls, because a page is found by its index among the tabs.
    showStep(m_selectionPage);
}

QWidget *MemberCardsPage::buildSelectionPage()
{
    auto *page = new QWidget(m_steps);
    page->setObjectName(QStringLiteral("tsMembCard"));
    m_group = new QComboBox(page);
    m_group->setObjectName(QStringLiteral("MCClubSelect"));
    m_group->setToolTip(QStringLiteral("select the club"));
    auto *training = new QCheckBox(QStringLiteral("Only include Members who are currently training"), page);
    training->setChecked(true);
    training->setEnabled(false);
    m_all = new QRadioButton(QStringLiteral("ALL"), page);
    m_tagged = new QRadioButton(QStringLiteral("TAGGED"), page);
    auto *selection = new QButtonGroup(page);
    selection->addButton(m_all);
    selection->addButton(m_tagged);
    m_all->setChecked(true);
    m_size = new QComboBox(page);
    m_size->setObjectName(QStringLiteral("cbCardSize"));
    m_size->addItems({QStringLiteral("SELECT CARD SIZE"), QStringLiteral("ID CARD           57x91"),
                      QStringLiteral("CREDIT CARD 48x80")});
    QPushButton *next = button(page, "btnMCcontinue", QStringLiteral("&Next Stage"));
    QPushButton *close = button(page, "btnMCcancel", QStringLiteral("&Close"));
    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral(" Member Selection "), page));
    choice->addWidget(m_all);
    choice->addWidget(m_tagged);
    choice->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(next);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("  MEMBERSHIP CARDS  "), page));
    layout->addWidget(m_group);
    layout->addWidget(training);
    layout->addLayout(choice);
    layout->addWidget(m_size);
    layout->addStretch();
    layout->addLayout(buttons);
    connect(next, &QPushButton::clicked, this, &MemberCardsPage::btnMCcontinueClick);
    connect(close, &QPushButton::clicked, this, &MemberCardsPage::btnMCcancelClick);
    return page;
}

QWidget *MemberCardsPage::buildVersionPage()
{
    auto *page = new QWidget(m_steps);
    page->setObjectName(QStringLiteral("tsMembCard1a"));
    m_version1 = new QRadioButton(QStringLiteral("Version 1"), page);
    m_version2 = new QRadioButton(QStringLiteral("Version 2"), page);
    auto *versions = new QButtonGroup(page);
    versions->setExclusive(true);
    // These ids are what idClicked passes to chooseVersion and what chosenLayout compares with.
    versions->addButton(m_version1, 1);
    versions->addButton(m_version2, 2);
    m_sizeLabel = new QLabel(page);
    m_sample = new QLabel(page);
    m_sample->setObjectName(QStringLiteral("imgCardSample"));
    m_sample->setAlignment(Qt::AlignCenter);
    QPushButton *cancel = button(page, "btnTypeOfCardCancel", QStringLiteral("&Cancel"));
    m_versionNext = button(page, "btntypeofcardok", QStringLiteral("&Next Stage"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(m_versionNext);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("MEMBERSHIP CARDS"), page));
    layout->addWidget(new QLabel(QStringLiteral("Select Card Type"), page));
    layout->addWidget(m_version1);
    layout->addWidget(m_version2);
    layout->addWidget(m_sample);
    layout->addWidget(m_sizeLabel, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(buttons);
    // idClicked follows a click, not a setChecked call, so clearing the buttons in
    // btnMCcontinueClick does not choose a version.
    connect(versions, &QButtonGroup::idClicked, this, &MemberCardsPage::chooseVersion);
    connect(cancel, &QPushButton::clicked, this, &MemberCardsPage::versionCancel);
    connect(m_versionNext, &QPushButton::clicked, this, &MemberCardsPage::btntypeofcardokClick);
    return page;
}

QWidget *MemberCardsPage::buildListPage()
{
    auto *page = new QWidget(m_steps);
    page->setObjectName(QStringLiteral("tsMembCard2"));
    m_list = new QListWidget(page);
    m_list->setObjectName(QStringLiteral("cbMClistbox"));
    QPushButton *display = button(page, "btnMCselectOK", QStringLiteral("&Display"));
    QPushButton *cancel = button(page, "btnMCselectCancel", QStringLiteral("&Cancel"));
    QPushButton *all = button(page, "btnMCselectAll", QStringLiteral("&Select ALL"));
    QPushButton *none = button(page, "btnMCunselectAll", QStringLiteral("&Unselect ALL"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *each : {display, cancel, all, none})
        buttons->addWidget(each);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("MEMBERSHIP CARDS"), page));
    layout->addWidget(new QLabel(QStringLiteral("Select Members to Print"), page));
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    connect(display, &QPushButton::clicked, this, &MemberCardsPage::btnMCselectOKClick);
    connect(cancel, &QPushButton::clicked, this, &MemberCardsPage::btnMCselectCancelClick);
    connect(all, &QPushButton::clicked, this, [this] { setAllTicked(true); });
    connect(none, &QPushButton::clicked, this, [this] { setAllTicked(false); });
    return page;
}

void MemberCardsPage::showStep(QWidget *page)
{
    showOnlyTab(m_steps, page);
}

void MemberCardsPage::fillGroupPicker()
{
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function.
    utilities::fillGroupPicker(*m_group);
}

// Puts the size back on its prompt and the selection on ALL. The group stays as it was.
void MemberCardsPage::resetChoices()
{
    m_size->setCurrentIndex(0);
    m_all->setChecked(true);
}

void MemberCardsPage::prepare()
{
    resetChoices();
    showStep(m_selectionPage);
}

void MemberCardsPage::btnMCcontinueClick()
{
    // An index above 0 means a real size and not the prompt. The check comes before any change, so
    // a refusal leaves the page as the user set it.
    if (const Result<> can = cardRunCanStart(pickerKey(*m_group), m_size->currentIndex() > 0);
        !can) {
        showFailure(can.failure());
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Emptied before the read, so that a failure cannot leave the members of an earlier group in
    // the list.
    m_list->clear();
    const Result<QList<CardCandidate>> members = cardCandidates(
        pickerKey(*m_group), m_tagged->isChecked() ? CardSelection::Tagged : CardSelection::All);
    // Override cursors stack, so the one set above is taken off once, on success and failure
    // alike, before any message appears.
    QGuiApplication::restoreOverrideCursor();
    if (!members) {
        showFailure(members.failure());
        resetChoices();
        return;
    }
    for (const CardCandidate &member : *members) {
        // Giving the list as parent also appends the row, so no addItem call follows.
        auto *item = new QListWidgetItem(member.listed, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(KeyRole, member.number);
    }
    // Each pass through this step starts with no version chosen, even after coming back from a
    // later step.
    m_version.reset();
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // both are cleared and then restored.
    m_version1->group()->setExclusive(false);
    m_version1->setChecked(false);
    m_version2->setChecked(false);
    m_version1->group()->setExclusive(true);
    m_sizeLabel->hide();
    m_sample->hide();
    // Stays disabled until chooseVersion has set m_version.
    m_versionNext->setEnabled(false);
    showStep(m_versionPage);
}

void MemberCardsPage::btnMCcancelClick()
{
    m_all->setChecked(true);
    Q_EMIT finished();
}

// Draws the sample anew on each click. m_version has to be set before chosenLayout is called
// below, which reads it.
void MemberCardsPage::chooseVersion(int version)
{
    m_version = version;
    m_versionNext->setEnabled(true);
    m_sizeLabel->setText(m_size->currentIndex() == IdCard
                             ? QStringLiteral("ID CARD SIZE (57mm x 91mm)")
                             : QStringLiteral("CREDIT CARD SIZE (48mm x 80mm)"));
    m_sizeLabel->show();
    // The sample is drawn as the cards print, for a member of the chosen group.
    const Result<QString> centre = centreName();
    // The dates follow the current day: on 15/03/2030 the sample carries 15/03/2010, 15/03/2030
    // and 15/03/2031. One value of `today` serves both the data and the issue date.
    const QDate today = clock::today();
    const CardData sample{1, QStringLiteral("Sample Member"), m_group->currentText(),
                          today.addYears(-20), today, today.addYears(1), {}};
    // Dots per inch over 25.4 gives pixels per millimetre, and 1.5 enlarges the sample by half. At
    // 96 dpi that is about 5.67, so an outline 91.3 mm wide takes some 518 pixels.
    const double pixelsPerMm = logicalDpiX() / 25.4 * 1.5;
    // If the centre's name cannot be read the sample is drawn without it; the print run stops in
    // that case.
    m_sample->setPixmap(QPixmap::fromImage(
        cardSample(chosenLayout(), sample, centre ? *centre : QString(), today, pixelsPerMm)));
    m_sample->show();
}

// Combines size and version into one layout: size index 2 with version 1 gives CreditVersion1. An
// empty m_version compares unequal to 1 and falls to version 2, and the prompt's index 0 falls to
// the credit card, so both choices must be made before the call.
CardLayout MemberCardsPage::chosenLayout() const
{
    const bool first = m_version == 1;
    if (m_size->currentIndex() == IdCard)
        return first ? CardLayout::IdVersion1 : CardLayout::IdVersion2;
    return first ? CardLayout::CreditVersion1 : CardLayout::CreditVersion2;
}

void MemberCardsPage::btntypeofcardokClick()
{
    // The button is disabled without a version, but the slot is public and can also be called
    // directly.
    if (!m_version) {
        showError(QStringLiteral("The type of Membership Card has not been selected. [UTL:L1376]"));
        return;
    }
    showStep(m_listPage);
}

// Goes back one step with group, size and ALL/TAGGED kept, so the user can change one of them and
// continue. The list is read again then.
void MemberCardsPage::versionCancel()
{
    m_version.reset();
    showStep(m_selectionPage);
}

// Unlike versionCancel this drops the size and the TAGGED choice too. The old version goes when
// btnMCcontinueClick next succeeds.
void MemberCardsPage::btnMCselectCancelClick()
{
    resetChoices();
    showStep(m_selectionPage);
}

void MemberCardsPage::setAllTicked(bool ticked)
{
    for (int index = 0; index < m_list->count(); ++index)
        m_list->item(index)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Collects the ticked numbers in list order, shows the report, then deals with the photo tags.
// With nothing ticked the list stays open for another try.
void MemberCardsPage::btnMCselectOKClick()
{
    QList<qint32> ticked;
    for (int index = 0; index < m_list->count(); ++index) {
        if (m_list->item(index)->checkState() == Qt::Checked)
            ticked.append(m_list->item(index)->data(KeyRole).toInt());
    }
    if (ticked.isEmpty()) {
        showError(QStringLiteral("There must be at least 1 name selected. [L0759]"));
        return;
    }
    // Switched before the reads and the preview, so the user is on the first step whichever way
    // this ends. The list keeps its rows, and `ticked` already holds the numbers.
    showStep(m_selectionPage);
    const bool idSize = m_size->currentIndex() == IdCard;
    // Taken while the size is still selected: after resetChoices the index is 0 and an ID card
    // would come out as a credit card.
    const CardLayout layout = chosenLayout();
    const Result<QList<CardData>> cards = cardData(ticked);
    const Result<QString> centre = centreName();
    // When both reads fail, only the failure of the cards is shown. The choices are not reset on
    // this path.
    if (!cards || !centre) {
        showFailure(!cards ? cards.failure() : centre.failure());
        return;
    }
    if (const Result<> shown = report::showReport(
            membershipCardsReport(layout, *cards, *centre, clock::today()), this);
        !shown)
        showFailure(shown.failure());
    // Asked only for a TAGGED run. On yes, the numbers ticked in the list are the ones passed on.
    if (m_tagged->isChecked() &&
        askYesNo(QStringLiteral("Reset all photo tags in member database: Are you sure?"),
                           Answer::Yes)) {
        // The text is made beforehand and handed to clearCardTags; its code tells an ID card run
        // from a credit card run.
        const QString failed =
            QStringLiteral("Unable to update photo tag in member database. ") +
            (idSize ? QStringLiteral("[L1215]") : QStringLiteral("[L1267]"));
        if (const Result<> cleared = clearCardTags(ticked, failed); !cleared)
            showFailure(cleared.failure());
    }
    // Comes last, since it checks ALL and so would turn the TAGGED test above false.
    resetChoices();
}

} // namespace tolvane::utilities
