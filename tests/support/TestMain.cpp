#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Lines the offscreen platform itself writes about what it cannot do; they say nothing about
// the code under test.
bool isPlatformNoise(const QString &text)
{
    return text.contains(QLatin1String("propagateSizeHints")) ||
           text.contains(QLatin1String("This plugin does not support"));
}

QtMessageHandler previousHandler = nullptr;

// A Qt warning is a fault of the test that caused it: an unknown field read, a signal
// connected to nothing, a connection still in use. It fails that test.
void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !isPlatformNoise(text))
        ADD_FAILURE() << "Qt warning: " << text.toStdString();
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

// Every test executable runs inside one QApplication (offscreen under CTest), so that
// windows, fonts and printing to PDF work in any test.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A report goes to files, never to the modal preview, unless a test asks otherwise: a
    // preview left open would hold the test until its time-out.
    QTemporaryDir reports;
    if (!qEnvironmentVariableIsSet("TOLVANE_REPORT_DIR"))
        qputenv("TOLVANE_REPORT_DIR", reports.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    previousHandler = qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
