#pragma once

#include "storage/core/Money.h"

#include <QList>
#include <QPair>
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

// One print of a label file: its full path, the fields in the order they are set, copies.
struct LabelJob
{
    QString labelFile;
    QList<QPair<QString, QString>> fields;
    int copies = 1;
};

// The prepaid session ticket: the centre's name, the ticket's bar code, the member number
// as it stands and the price of one session; one copy a session bought.
LabelJob prepaidTicketLabel(const QString &installationFolder, const QString &centreName,
                            const QString &ticketBarcode, qint32 memberNumber, Money sessionPrice,
                            int copies);
// The stock label: the item's description, its bar code and its price; one copy.
LabelJob stockLabel(const QString &installationFolder, const QString &description,
                    const QString &barcode, Money price);

enum class LabelOutcome
{
    Printed,
    OpenFailed,
    FieldFailed, // at least one field could not be set; nothing was printed
    PrintFailed,
};

// Opens the label file, sets every field (each one tried even after another failed) and
// prints only when all of them were set.
LabelOutcome printLabel(LabelPrinter &printer, const LabelJob &job);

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
