#pragma once

#include "platform/core/LabelPrinter.h"
#include "storage/core/Money.h"

#include <QList>
#include <QPair>
#include <QString>

namespace tolvane::labels {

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

} // namespace tolvane::labels
