/*
 * A dialog that collects two name texts and accepts only when the surname box is not empty. It
 * does no searching itself: the caller reads surname() and firstName() after the dialog has been
 * accepted.
 */
#include "members/ui/TfrmSearch.h"

#include "platform/core/Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::members {

TfrmSearch::TfrmSearch(QWidget *parent)
    : QDialog(parent), m_firstName(new QLineEdit(this)), m_surname(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Name Search"));
    // The hints are added to the flags already present, so that those set by QDialog are kept.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    m_firstName->setObjectName(QStringLiteral("EditSearchFirstName"));
    m_surname->setObjectName(QStringLiteral("EditSearchSurname"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&First Name"), m_firstName);
    form->addRow(QStringLiteral("&Surname"), m_surname);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btnSearchOK"));
    // Enter in either name box then presses OK.
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnSearchCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Holds the dialog at its layout's size hint, so that the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &TfrmSearch::btnSearchOKClick);
    connect(cancel, &QPushButton::clicked, this, &TfrmSearch::btnSearchCancelClick);
}

QString TfrmSearch::surname() const
{
    return m_surname->text();
}

QString TfrmSearch::firstName() const
{
    return m_firstName->text();
}

void TfrmSearch::btnSearchOKClick()
{
    if (m_surname->text().isEmpty()) {
        showWarning(QStringLiteral("Please enter a surname or part thereof"));
        // The dialog stays open with the focus where the missing text belongs.
        m_surname->setFocus();
        return;
    }
    accept();
}

void TfrmSearch::btnSearchCancelClick()
{
    reject();
}

void TfrmSearch::showEvent(QShowEvent *event)
{
    // The focus is set at each showing, so a dialog used again starts at the first name and not
    // where it was left.
    QDialog::showEvent(event);
    m_firstName->setFocus();
}

} // namespace tolvane::members
