/*
 * Prints a label in three steps: open a template, fill its fields, print the copies. The texts
 * wait in m_fields until print hands them to the template, and a step that fails returns false
 * with its reason in m_error.
 */
#include "platform/ui/QtLabelPrinter.h"

#include "platform/ui/ReportPainter.h"

#include <QFileInfo>

namespace tolvane {

bool QtLabelPrinter::openLabelFile(const QString &path)
{
    // Cleared before loading, so no text of the previous label reaches the next one.
    m_fields.clear();
    m_labelName = QFileInfo(path).completeBaseName();
    Result<LabelTemplate> loaded = LabelTemplate::load(path);
    if (!loaded) {
        m_template.reset();
        m_error = loaded.failure().text();
        return false;
    }
    m_template = std::move(loaded).value();
    return true;
}

bool QtLabelPrinter::setField(const QString &name, const QString &text)
{
    if (!m_template || !m_template->hasField(name)) {
        m_error = QStringLiteral("The label has no field %1.").arg(name);
        return false;
    }
    // A second text for a field replaces the first, and the texts stay after printing.
    m_fields.insert(name, text);
    return true;
}

bool QtLabelPrinter::print(int copies)
{
    m_pdfFile.clear();
    if (!m_template || copies < 1) {
        m_error = QStringLiteral("No label to print.");
        return false;
    }
    const Result<report::Printout> printed =
        report::printPages(m_template->pages(m_fields, copies, m_labelName), m_printerName);
    if (!printed) {
        m_error = printed.failure().text();
        return false;
    }
    m_pdfFile = printed->pdfFile;
    m_error.clear();
    return true;
}

} // namespace tolvane
