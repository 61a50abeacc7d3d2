/*
 * Builds a page with a heading, a read-only warning and two buttons, and reports the user's answer
 * through signals. The constructor fills the text from warningLines() and ties one button to
 * agreed() and the other to declined(). The keyboard shortcuts click the "No" button rather than
 * emit the signal themselves, so keys and mouse decline by the same path. The page does nothing
 * more on either answer; what follows is up to whoever connects to the signals.
 */
#include "desktop/ui/AgreementPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tolvane::desktop {

QStringList AgreementPage::warningLines()
{
    // An empty string is a blank line in the text. The first line is 37 stars, the 9 characters of
    // the title with its spaces, and 31 stars: 77 characters.
    return {
        QString(37, QLatin1Char('*')) + QStringLiteral(" WARNING ") + QString(31, QLatin1Char('*')),
        QString(),
        QStringLiteral("PLEASE BE AWARE THAT ANY CHANGES YOU MAKE TO THE DATABASES ARE "),
        QStringLiteral("PERMANENT, IMMEDIATE AND UNRECOVERABLE."),
        QString(),
        QStringLiteral("SOME FIELDS MUST HAVE SPECIFIC  INFORMATION IN A SPECIFIC FORMAT AND IF "),
        QStringLiteral("YOU DO NOT ENTER THIS INFORMATION CORRECTLY, YOU MAY STOP THE "),
        QStringLiteral("APPLICATION(s)  FROM  FUNCTIONING CORRECTLY."),
        QString(),
        QStringLiteral("BEFORE USING THIS PRODUCT TO AMEND YOUR DATA YOU MUST CONFIRM THAT "),
        QStringLiteral("YOU DO SO ENTIRELY AT YOUR OWN RISK AND THAT VELMAR SOFTWARE CANNOT "),
        QStringLiteral("BE HELD RESPONSIBLE FOR ANY LOSSES "),
        QString(),
        QStringLiteral("THIS UTILITY PROGRAM IS ONLY PROVIDED ON THE UNDERSTANDING THAT YOU "),
        QStringLiteral("AGREE TO THESE CONDITIONS,  BY CLICKING 'OK'."),
        QString(),
        QStringLiteral("IF FOR ANY REASON, YOU DO NOT AGREE, CLICK 'NO'."),
        QString(),
        QStringLiteral("NOTE:  MAKE A BACKUP OF YOUR DATA BEFORE YOU START!"),
    };
}

AgreementPage::AgreementPage(QWidget *parent)
    : QWidget(parent), m_warning(new QTextEdit(this)),
      m_yes(new QPushButton(QStringLiteral("&Yes, I AGREE"), this)),
      m_no(new QPushButton(QStringLiteral("&No, DO NOT CONTINUE"), this))
{
    setObjectName(QStringLiteral("tsWarning"));
    auto *heading = new QLabel(QStringLiteral("USEAGE AGREEMENT"), this);
    heading->setObjectName(QStringLiteral("lblWarning"));
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    heading->setFont(headingFont);

    m_warning->setObjectName(QStringLiteral("RichEditWarning"));
    m_warning->setReadOnly(true);
    m_warning->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The buttons keep the keyboard, so that Enter and Esc reach "No".
    m_warning->setFocusPolicy(Qt::NoFocus);
    m_warning->setPlainText(warningLines().join(QLatin1Char('\n')));
    QFont fixed(QStringLiteral("Liberation Mono"));
    // Where the named font is not installed, the hint makes Qt look for another fixed-width one.
    fixed.setStyleHint(QFont::Monospace);
    fixed.setBold(true);
    m_warning->setFont(fixed);
    // Alignment belongs to the paragraphs already in the document, so this must come after
    // setPlainText(). Merging changes the alignment alone and keeps the rest of each block's
    // format.
    QTextCursor all(m_warning->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    m_yes->setObjectName(QStringLiteral("btnYES"));
    m_no->setObjectName(QStringLiteral("btnNO"));
    m_no->setDefault(true);
    connect(m_yes, &QPushButton::clicked, this, &AgreementPage::agreed);
    connect(m_no, &QPushButton::clicked, this, &AgreementPage::declined);
    // A default button answers Enter only inside a dialog; on a page the keys are its own.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                    QKeySequence(Qt::Key_Escape)}) {
        auto *shortcut = new QShortcut(key, this);
        // The keys work only while the focus is on this page or a child of it, so Enter and Esc
        // keep their meaning elsewhere in the window. The shortcut is matched before the focused
        // button sees the key: Enter declines even with the focus on "Yes", which is pressed by
        // Space, Alt+Y or the mouse.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, m_no, &QPushButton::click);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addSpacing(40);
    buttons->addWidget(m_no);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_warning, 1);
    layout->addLayout(buttons);
    // Giving the page the focus passes it to "No", which also puts it where the shortcuts above
    // are active.
    setFocusProxy(m_no);
}

} // namespace tolvane::desktop
