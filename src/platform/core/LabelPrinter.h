#pragma once

#include <QString>
#include <QStringList>

namespace tolvane {

// The label printer: open a label file, set its named fields, print copies. Each step
// answers whether it succeeded.
class LabelPrinter
{
public:
    virtual ~LabelPrinter() = default;

    virtual bool openLabelFile(const QString &path) = 0;
    virtual bool setField(const QString &name, const QString &text) = 0;
    virtual bool print(int copies) = 0;
};

// A label printer for tests: records each call as "open <path>", "set <name>=<text>" and
// "print <copies>", and fails the steps it is told to.
class RecordingLabelPrinter : public LabelPrinter
{
public:
    bool openLabelFile(const QString &path) override;
    bool setField(const QString &name, const QString &text) override;
    bool print(int copies) override;

    QStringList calls;
    bool failOpen = false;
    QStringList failFields;
    bool failPrint = false;
};

} // namespace tolvane
