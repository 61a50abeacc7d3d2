/*
 * Sends program messages to a log file and answers questions from a prepared list, so a run needs
 * nobody at the screen. Both settings come from environment variables and are checked before use.
 * Showing and asking share one append step, and each question uses up one answer, so the answers
 * must be listed in the order the questions come.
 */
#include "platform/core/MessageLog.h"

#include <QFile>
#include <QStringList>

namespace tolvane {

namespace {

bool appendLine(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    // The length is compared in UTF-8 bytes because write() returns bytes; text.size() counts
    // UTF-16 units and would differ for a letter such as "é".
    const QByteArray line = text.toUtf8() + '\n';
    return file.write(line) == line.size();
}

} // namespace

LogMessages::LogMessages(QString logPath, QList<Answer> answers)
    : m_logPath(std::move(logPath)), m_answers(std::move(answers))
{
}

void LogMessages::show(MessageKind, const QString &text, const QString &)
{
    append(text);
}

bool LogMessages::confirm(const QString &text, Answer, const QString &, MessageKind)
{
    append(text);
    // The caller's default button plays no part. With the answers Yes, No, a third question finds
    // the list empty and gets No.
    const Answer answer = m_answers.isEmpty() ? Answer::No : m_answers.takeFirst();
    return answer == Answer::Yes;
}

bool LogMessages::confirmOkCancel(const QString &text, const QString &caption)
{
    return confirm(text, Answer::Yes, caption);
}

void LogMessages::append(const QString &text)
{
    // The file is opened for every message so that each line is on disk even when the
    // program ends abruptly after it; a lost line would make a check pass that should fail.
    if (!appendLine(m_logPath, text))
        qFatal("Cannot append to the message log %s", qPrintable(m_logPath));
}

std::optional<QList<Answer>> parseAnswers(const QString &text)
{
    QList<Answer> answers;
    // Splitting an empty text gives one empty entry, which the loop would reject, so blank input
    // returns early as a valid empty list. An empty entry among others, as in "yes,", still gives
    // nullopt.
    if (text.trimmed().isEmpty())
        return answers;
    for (const QString &entry : text.split(QLatin1Char(','))) {
        const QString word = entry.trimmed().toLower();
        if (word == QLatin1String("yes"))
            answers << Answer::Yes;
        else if (word == QLatin1String("no"))
            answers << Answer::No;
        else
            return std::nullopt;
    }
    return answers;
}

MessageLogSetting messageLogSettingFromEnvironment()
{
    MessageLogSetting setting;
    setting.logPath = qEnvironmentVariable("TOLVANE_MESSAGE_LOG");
    if (setting.logPath.isEmpty())
        return setting;
    const std::optional<QList<Answer>> answers =
        parseAnswers(qEnvironmentVariable("TOLVANE_ANSWERS"));
    if (!answers) {
        setting.problem = QStringLiteral("TOLVANE_ANSWERS is not a comma-separated list of yes "
                                         "and no: ") +
                          qEnvironmentVariable("TOLVANE_ANSWERS");
        return setting;
    }
    setting.answers = *answers;
    // Opening for append creates a missing file and keeps the lines already in an existing one.
    QFile file(setting.logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        setting.problem = QStringLiteral("The message log cannot be written: ") + setting.logPath;
    return setting;
}

} // namespace tolvane
