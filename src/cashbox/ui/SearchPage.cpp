#include "cashbox/ui/SearchPage.h"

#include "cashbox/core/OtherBookings.h"
#include "cashbox/ui/DeskWidgets.h"
#include "cashbox/ui/RowGrid.h"
#include "platform/core/Messages.h"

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
    m_photo->setStyleSheet(QStringLiteral("border: 1px solid gray;"));

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Surname:"), this));
    search->addWidget(m_text);
    search->addWidget(deskButton(this, "btnSearchCB", QStringLiteral("&Search")));
    auto *member = new QFormLayout;
    member->addRow(QStringLiteral("Surname:"), m_surname);
    member->addRow(QStringLiteral("First name:"), m_firstname);
    member->addRow(QStringLiteral("Member number:"), m_number);
    auto *shown = new QHBoxLayout;
    shown->addWidget(m_photo);
    shown->addLayout(member);
    auto *navigator = new QHBoxLayout;
    const QList<std::pair<const char *, QString>> moves = {{"navFirst", QStringLiteral("|<")},
                                                           {"navPrior", QStringLiteral("<")},
                                                           {"navNext", QStringLiteral(">")},
                                                           {"navLast", QStringLiteral(">|")}};
    for (const auto &[name, caption] : moves)
        navigator->addWidget(deskButton(this, name, caption));
    navigator->addStretch();
    navigator->addWidget(deskButton(this, "btnSearchSelect", QStringLiteral("SELECT")));
    navigator->addWidget(deskButton(this, "btnSearchBack", QStringLiteral("BACK")));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addLayout(shown);
    layout->addLayout(navigator);
    layout->addStretch();

    connect(button("btnSearchCB"), &QPushButton::clicked, this, &SearchPage::btnSearchCBClick);
    connect(m_text, &QLineEdit::returnPressed, this, &SearchPage::btnSearchCBClick);
    connect(button("navFirst"), &QPushButton::clicked, this, [this] { moveTo(0); });
    connect(button("navPrior"), &QPushButton::clicked, this, [this] { moveTo(m_position - 1); });
    connect(button("navNext"), &QPushButton::clicked, this, [this] { moveTo(m_position + 1); });
    connect(button("navLast"), &QPushButton::clicked, this,
            [this] { moveTo(int(m_members.size()) - 1); });
}

QPushButton *SearchPage::button(const char *name) const
{
    return findChild<QPushButton *>(QString::fromLatin1(name));
}

void SearchPage::setMembers(const QList<Row> &members)
{
    m_members = members;
    m_position = -1;
    moveTo(0);
}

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
    const QString text = m_text->text().trimmed();
    m_text->clear();
    if (text.isEmpty()) {
        showError(QStringLiteral("You must enter a surname or part thereof [CB:L7923]"));
        return;
    }
    const int found = findSurname(m_members, text);
    if (found < 0)
        showError(QStringLiteral("Unable to find any matching records. [CB:L7923]"));
    else
        moveTo(found);
}

void SearchPage::moveTo(int position)
{
    if (m_members.isEmpty() || position < 0 || position >= m_members.size())
        return;
    m_position = position;
    const Row &member = m_members.at(position);
    m_surname->setText(member.text(u"Surname"));
    m_firstname->setText(member.text(u"Firstname"));
    m_number->setText(QString::number(member.key()));
    QPixmap photo;
    if (photo.loadFromData(member.bytes(u"Image")))
        m_photo->setPixmap(photo.scaled(m_photo->size(), Qt::KeepAspectRatio));
    else
        m_photo->clear();
}

} // namespace tolvane::cashbox
