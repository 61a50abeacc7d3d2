#pragma once

#include <QWidget>

class QPushButton;

namespace tolvane::office {

// A page whose content comes later: its title and a CLOSE button. The stock page also offers
// its "BARCODE LABEL" button (btnPrePurchase), usable while DYMO labels can be printed.
class PlainPage : public QWidget
{
    Q_OBJECT

public:
    PlainPage(const QString &name, const QString &title, const QString &closeName,
              QWidget *parent = nullptr);

    // Adds the "BARCODE LABEL" button below the title.
    void addLabelButton(bool labelPrinting);

Q_SIGNALS:
    void closeRequested();
};

} // namespace tolvane::office
