/*
 * Sets out a page with a title at the top and a CLOSE button at the bottom right, and turns a
 * click on that button into closeRequested; what closing means is left to whoever listens to the
 * signal.
 */
#include "office/ui/PlainPage.h"

#include "refeditor/ui/EditorWidgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::office {

PlainPage::PlainPage(const QString &name, const QString &title, const QString &closeName,
                     QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    QPushButton *close = refeditor::makeButton(closeName, QStringLiteral("CLOSE"), this);
    connect(close, &QPushButton::clicked, this, &PlainPage::closeRequested);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(refeditor::makeTitle(title, this));
    layout->addStretch();
    layout->addLayout(buttons);
}

} // namespace tolvane::office
