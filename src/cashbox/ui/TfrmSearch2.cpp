/*
 * Lets the desk find a member by name and confirm the match before it counts. A search fills the
 * hidden panel with the nearest member and remembers the key in m_shown; only "Yes" copies it to
 * m_chosen and accepts the dialog, while "No" leads back to the name boxes.
 */
#include "cashbox/ui/TfrmSearch2.h"

#include "cashbox/ui/DeskWidgets.h"
#include "members/core/MemberRecords.h"
#include "platform/core/Messages.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

// The two name labels are created inside m_found, so m_found must be declared ahead of them in the
// class: members are initialised in the order of declaration, not of this list.
TfrmSearch2::TfrmSearch2(QWidget *parent)
    : QDialog(parent), m_firstName(new QLineEdit(this)), m_surname(new QLineEdit(this)),
      m_found(new QWidget(this)), m_foundFirstName(deskLabel(m_found, "lblFoundFirstName", {})),
      m_foundSurname(deskLabel(m_found, "lblFoundSurname", {}))
{
    setObjectName(QStringLiteral("frmSearch2"));
    setWindowTitle(QStringLiteral("Member Search"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    m_firstName->setObjectName(QStringLiteral("edtFirstName"));
    m_surname->setObjectName(QStringLiteral("edtSurname"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&First Name"), m_firstName);
    form->addRow(QStringLiteral("&Surname"), m_surname);
    QPushButton *search = deskButton(this, "btnSearch", QStringLiteral("&Search"));
    // As the default button, it lets Enter in either name box start the search.
    search->setDefault(true);
    QPushButton *cancel = deskButton(this, "btnCancel", QStringLiteral("&Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(search);
    buttons->addWidget(cancel);

    m_found->setObjectName(QStringLiteral("pnlFound"));
    QPushButton *yes = deskButton(m_found, "btnYes", QStringLiteral("&Yes"));
    QPushButton *no = deskButton(m_found, "btnNo", QStringLiteral("&No"));
    auto *found = new QVBoxLayout(m_found);
    found->addWidget(deskLabel(m_found, "lblFound", QStringLiteral("MEMBER FOUND!"),
                               QStringLiteral("font-weight: bold; color: navy;")));
    found->addWidget(
        new QLabel(QStringLiteral("Is this the person you are searching for?"), m_found));
    auto *names = new QHBoxLayout;
    names->addWidget(m_foundFirstName);
    names->addWidget(m_foundSurname);
    names->addStretch();
    found->addLayout(names);
    auto *answers = new QHBoxLayout;
    answers->addStretch();
    answers->addWidget(yes);
    answers->addWidget(no);
    found->addLayout(answers);
    m_found->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_found);
    // The fixed size constraint makes the dialog follow its layout, growing when the found panel
    // is shown and shrinking when it is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(search, &QPushButton::clicked, this, &TfrmSearch2::btnSearchClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(yes, &QPushButton::clicked, this, &TfrmSearch2::btnYesClick);
    connect(no, &QPushButton::clicked, this, &TfrmSearch2::btnNoClick);
}

void TfrmSearch2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres on the top-level window even if the parent is a page inside it. Without a parent the
    // position is left alone.
    if (const QWidget *owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    m_firstName->setFocus();
}

void TfrmSearch2::btnSearchClick()
{
    // The surname is required, while the first name may stay empty and is passed on as it is.
    if (m_surname->text().isEmpty()) {
        showWarning(QStringLiteral("Please enter a surname or part thereof"));
        return;
    }
    const Result<std::optional<Row>> nearest =
        members::findMemberNearest(m_surname->text(), m_firstName->text());
    // Two outcomes are kept apart: a failed lookup shows its message, whereas a lookup that worked
    // but found nobody returns an empty optional, which must be tested before the row is read.
    if (!nearest) {
        showFailure(nearest.failure());
        return;
    }
    if (!*nearest)
        return;
    // This is only a candidate; m_chosen stays untouched until it is confirmed.
    m_shown = (*nearest)->key();
    m_foundFirstName->setText((*nearest)->text(fields::personaldetails::Firstname));
    m_foundSurname->setText((*nearest)->text(fields::personaldetails::Surname));
    m_found->show();
}

void TfrmSearch2::btnYesClick()
{
    m_chosen = m_shown;
    accept();
}

void TfrmSearch2::btnNoClick()
{
    // The typed names are kept, so they can be corrected and searched again.
    m_found->hide();
    m_firstName->setFocus();
}

} // namespace tolvane::cashbox
