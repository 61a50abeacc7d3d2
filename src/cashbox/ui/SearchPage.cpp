/*
 * Keeps the whole member list in memory and shows one entry of it at a time. The navigator buttons
 * and the surname search both end in moveTo, the one place that checks a position and fills the
 * labels and photo. currentMember reads the position that moveTo last accepted.
 */
#include "cashbox/ui/SearchPage.h"

#include "cashbox/core/OtherBookings.h"
#include "cashbox/ui/DeskWidgets.h"
#include "cashbox/ui/RowGrid.h"
#include "platform/core/Messages.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

SearchPage::SearchPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsCB11"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("edtSearch"));
    m_surname = new QLabel(this);
    m_firstname = new QLabel(this);
    m_number = new QLabel(this);
    m_photo = new QLabel(this);
    m_photo->setFixedSize(96, 120);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setStyleSheet(QStringLiteral("border: 1px solid gray;"));

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Surname:"), this));
    search->addWidget(m_text);
    QPushButton *find = deskButton(this, "btnSearchCB", QStringLiteral("&Search"));
    search->addWidget(find);
    auto *member = new QFormLayout;
    member->addRow(QStringLiteral("Surname:"), m_surname);
    member->addRow(QStringLiteral("First name:"), m_firstname);
    member->addRow(QStringLiteral("Member number:"), m_number);
    auto *shown = new QHBoxLayout;
    shown->addWidget(m_photo);
    shown->addLayout(member);
    auto *navigator = new QHBoxLayout;
    QPushButton *first = deskButton(this, "navFirst", QStringLiteral("|<"));
    QPushButton *prior = deskButton(this, "navPrior", QStringLiteral("<"));
    QPushButton *next = deskButton(this, "navNext", QStringLiteral(">"));
    QPushButton *last = deskButton(this, "navLast", QStringLiteral(">|"));
    for (QPushButton *move : {first, prior, next, last})
        navigator->addWidget(move);
    navigator->addStretch();
    // The page connects neither SELECT nor BACK; whoever owns the page reaches them through
    // selectButton and backButton.
    m_select = deskButton(this, "btnSearchSelect", QStringLiteral("SELECT"));
    m_back = deskButton(this, "btnSearchBack", QStringLiteral("BACK"));
    navigator->addWidget(m_select);
    navigator->addWidget(m_back);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addLayout(shown);
    layout->addLayout(navigator);
    layout->addStretch();

    connect(find, &QPushButton::clicked, this, &SearchPage::btnSearchCBClick);
    connect(m_text, &QLineEdit::returnPressed, this, &SearchPage::btnSearchCBClick);
    // These handlers pass on positions without checking them, since moveTo ignores one outside the
    // list. With 3 members and the last one shown, Next asks for position 3 and nothing happens;
    // on an empty list Last asks for -1.
    connect(first, &QPushButton::clicked, this, [this] { moveTo(0); });
    connect(prior, &QPushButton::clicked, this, [this] { moveTo(m_position - 1); });
    connect(next, &QPushButton::clicked, this, [this] { moveTo(m_position + 1); });
    connect(last, &QPushButton::clicked, this, [this] { moveTo(int(m_members.size()) - 1); });
}

void SearchPage::setMembers(const QList<Row> &members)
{
    m_members = members;
    // Set to -1 first, because moveTo does nothing for an empty list and an old position would
    // then point past its end in currentMember.
    m_position = -1;
    moveTo(0);
}

// Points into the page's own list, so the pointer must not be kept across a call to setMembers.
const Row *SearchPage::currentMember() const
{
    return m_position < 0 ? nullptr : &m_members.at(m_position);
}

void SearchPage::focusSearchText()
{
    m_text->setFocus();
}

void SearchPage::btnSearchCBClick()
{
    // Trimmed only to see whether anything was typed: "mac " looks for a surname with a blank.
    const QString text = m_text->text();
    // Emptied before the checks, so the box is ready for the next search whether or not this one
    // succeeds.
    m_text->clear();
    if (text.trimmed().isEmpty()) {
        showError(QStringLiteral("You must enter a surname or part thereof [CB:L7923]"));
        return;
    }
    // The result is an index into m_members, which is why it can go straight to moveTo; a negative
    // one means no match, and the member on show then stays.
    const int found = findSurname(m_members, text);
    if (found < 0)
        showError(QStringLiteral("Unable to find any matching records. [CB:L7923]"));
    else
        moveTo(found);
}

void SearchPage::moveTo(int position)
{
    // A refused position leaves both m_position and the display as they were, so the two stay in
    // step.
    if (m_members.isEmpty() || position < 0 || position >= m_members.size())
        return;
    m_position = position;
    const Row &member = m_members.at(position);
    m_surname->setText(member.text(fields::personaldetails::Surname));
    m_firstname->setText(member.text(fields::personaldetails::Firstname));
    m_number->setText(QString::number(member.key()));
    QPixmap photo;
    // Loading fails for empty or unreadable image data, and the text then replaces the previous
    // member's picture. A photo keeps its proportions within the 96 by 120 box: one of 480 by 480
    // is shown at 96 by 96.
    if (photo.loadFromData(member.bytes(fields::personaldetails::Image)))
        m_photo->setPixmap(photo.scaled(m_photo->size(), Qt::KeepAspectRatio));
    else
        m_photo->setText(QStringLiteral("NO PHOTO"));
}

} // namespace tolvane::cashbox
