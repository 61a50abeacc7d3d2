#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tolvane::test {

// Takes the Qt warnings written while it lives, in place of failing the test with them, so
// that a test can check that a fault of the program is reported.
class CapturedWarnings
{
public:
    CapturedWarnings() : m_previous(qInstallMessageHandler(&CapturedWarnings::take))
    {
        current() = this;
    }
    ~CapturedWarnings()
    {
        current() = nullptr;
        qInstallMessageHandler(m_previous);
    }
    CapturedWarnings(const CapturedWarnings &) = delete;
    CapturedWarnings &operator=(const CapturedWarnings &) = delete;

    const QStringList &texts() const { return m_texts; }

private:
    static CapturedWarnings *&current()
    {
        static CapturedWarnings *captured = nullptr;
        return captured;
    }
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            current()->m_texts << text;
        else if (current()->m_previous)
            current()->m_previous(type, context, text);
    }

    QtMessageHandler m_previous;
    QStringList m_texts;
};

} // namespace tolvane::test
