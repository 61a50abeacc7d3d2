#pragma once

#include "platform/core/Messages.h"

#include <QColor>
#include <QString>

namespace tolvane {

// What sets one database program's start apart from the others'.
struct ProgramIdentity
{
    QString nameShown;        // on the splash window, "CENTRAL"
    QColor colour;            // of the name
    int firstBarPosition = 0; // the splash bar once the table check has passed
    QString title;            // the application's title, set after the check
    QString splashMessageTag; // of the message on a failed check, "[splash:046]"
    QString closeQuestion;    // asked when the user closes the main window; none when empty
    Answer closeDefault = Answer::Yes;

    // "There was a problem checking tables" with the program's tag.
    QString checkFailedMessage() const
    {
        return QStringLiteral("There was a problem checking tables ") + splashMessageTag;
    }
};

namespace programs {

inline ProgramIdentity memberOffice()
{
    return {QStringLiteral("CENTRAL"),      QColor(Qt::red),
            10,                             QStringLiteral("Tolvane Central"),
            QStringLiteral("[splash:046]"), QStringLiteral("Close ZE Ziravud?"),
            Answer::No};
}

inline ProgramIdentity cashbox()
{
    return {QStringLiteral("CASHBOX"),      QColor(0x00, 0xff, 0x00),
            5,                              QStringLiteral("Tolvane Cashbox"),
            QStringLiteral("[splash:046]"), QStringLiteral("Close TL Cashbox?"),
            Answer::Yes};
}

inline ProgramIdentity scheduler()
{
    return {QStringLiteral("SCHEDULER"),    QColor(0x00, 0xff, 0xff),
            25,                             QStringLiteral("Tolvane Scheduler"),
            QStringLiteral("[splash:045]"), QStringLiteral("Close RO Zavudiduv?"),
            Answer::Yes};
}

inline ProgramIdentity reports()
{
    return {QStringLiteral("REPORTS"),      QColor(Qt::blue),
            25,                             QStringLiteral("Tolvane Reports"),
            QStringLiteral("[splash:046]"), QStringLiteral("Close TL Reports?"),
            Answer::Yes};
}

inline ProgramIdentity utilities()
{
    return {QStringLiteral("UTILITIES"), QColor(0xff, 0x00, 0xff), 25,
            QStringLiteral("Tolvane Utilities"), QStringLiteral("[splash:046]"),
            QStringLiteral("Close TL Utilities?"), Answer::Yes};
}

inline ProgramIdentity tableDesktop()
{
    return {QStringLiteral("DB DESKTOP"),   QColor(0x00, 0xff, 0xff),
            25,                             QStringLiteral("Tolvane DBDesktop"),
            QStringLiteral("[splash:046]"), QStringLiteral("Close RU ZIDazozar?"),
            Answer::Yes};
}

} // namespace programs

} // namespace tolvane
