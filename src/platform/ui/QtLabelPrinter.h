#pragma once

#include "platform/core/LabelPrinter.h"
#include "platform/core/LabelTemplate.h"

#include <QHash>
#include <optional>

namespace tolvane {

// The label printer that prints through Qt: the label file is one of our templates, the
// labels go to the named print queue, or into a PDF under printouts/ when the name is no
// print queue of this computer.
class QtLabelPrinter : public LabelPrinter
{
public:
    explicit QtLabelPrinter(QString printerName) : m_printerName(std::move(printerName)) {}

    // Fails when the file is missing or not a label template.
    bool openLabelFile(const QString &path) override;
    // Fails when no label file is open or the label has no such field.
    bool setField(const QString &name, const QString &text) override;
    bool print(int copies) override;

    QString lastError() const { return m_error; }
    // The PDF written by the last print, when it went to a file.
    QString lastPdfFile() const { return m_pdfFile; }

private:
    QString m_printerName;
    std::optional<LabelTemplate> m_template;
    QString m_labelName;
    QHash<QString, QString> m_fields;
    QString m_error;
    QString m_pdfFile;
};

} // namespace tolvane
