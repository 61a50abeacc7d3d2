/*
 * Shows two buttons with a hint under each and passes their clicks on as signals, leaving the
 * change of page to whoever is connected.
 */
#include "reports/ui/HomePage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::reports {

HomePage::HomePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsHomePage"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    // Returns the button so that it can be connected below; the hint label needs no further
    // handling. The layout gives both widgets the page as parent.
    const auto addChoice = [this, layout](const char *name, const QString &text,
                                          const QString &hint) {
        auto *button = new QPushButton(text);
        button->setObjectName(QLatin1String(name));
        layout->addWidget(button, 0, Qt::AlignHCenter);
        layout->addWidget(new QLabel(hint), 0, Qt::AlignHCenter);
        return button;
    };
    QPushButton *standard = addChoice("btnStandardReports", QStringLiteral("&Standard Reports"),
                                      QStringLiteral("standard pre-designed reports"));
    QPushButton *custom = addChoice("btnCustomReports", QStringLiteral("&Custom Reports"),
                                    QStringLiteral("design your own reports and export data"));
    // Together with the stretch above the buttons, this keeps the choices centred vertically.
    layout->addStretch();
    connect(standard, &QPushButton::clicked, this, &HomePage::standardReportsRequested);
    connect(custom, &QPushButton::clicked, this, &HomePage::customReportsRequested);
}

} // namespace tolvane::reports
