#include "reports/ui/CustomReportsPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::reports {

CustomReportsPage::CustomReportsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsCustomReports"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("CUSTOM REPORT DESIGNER")), 0, Qt::AlignHCenter);
    layout->addStretch();
    auto *close = new QPushButton(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("btnCustomClose"));
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &CustomReportsPage::closeRequested);
}

} // namespace tolvane::reports
