/*
 * Runs command-line tools on PDF and picture files and turns their output into a page size, bar
 * code texts or page text. Bar codes in a PDF take two steps: the first page is rendered to a
 * temporary PNG, which then goes through the picture decoder. When pdfinfo or pdftotext fails, the
 * caller gets an empty result, not a test failure.
 */
#include "support/PdfTools.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tolvane::test {

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot be started fails the wait too, so it ends like one that crashes, exits
    // non-zero or runs past 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QSize pdfPageSize(const QString &pdfFile)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdfFile});
    // Output such as "Page size: 595.276 x 841.89 pts" comes back as 595 by 842.
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch match = size.match(info);
    if (!match.hasMatch())
        return {};
    return QSize(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
}

QStringList decodeBarcodes(const QString &pdfFile, int dotsPerInch)
{
    // Deleted with its picture on return, so the decoding has to happen inside this function.
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // With -singlefile no page number is added to the stem, so the picture is exactly page.png.
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch),
             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
             QStringLiteral("-singlefile"), pdfFile, stem});
    return decodeImageBarcodes(stem + QStringLiteral(".png"));
}

QStringList decodeImageBarcodes(const QString &imageFile)
{
    // zbarimg ends with 4 when it finds no bar code; its output is then empty as well.
    QProcess process;
    process.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), imageFile});
    process.waitForFinished(30000);
    QStringList codes =
        QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

QString pdfText(const QString &pdfFile)
{
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("1"),
                    QStringLiteral("-l"), QStringLiteral("1"), pdfFile, QStringLiteral("-")});
}

} // namespace tolvane::test
