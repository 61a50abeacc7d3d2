/*
 * A small dialog without a close button that stays above other windows and shows a count as text
 * and as a bar. Its label stays empty until the first setDone.
 */
#include "utilities/ui/TfrmProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tolvane::utilities {

TfrmProgress::TfrmProgress(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmProgress"));
    setWindowTitle(QStringLiteral("Please Wait"));
    m_label = new QLabel(this);
    m_bar = new QProgressBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    resize(300, 90);
}

void TfrmProgress::setDone(int done, int rows)
{
    m_label->setText(done == 0 ? QStringLiteral("0 Record(s) updated")
                               : QString::number(done) + QStringLiteral(" record(s) updated"));
    // The range is set before the value, because QProgressBar ignores a value outside its range.
    // With setDone(3, 10) the bar stands at 30 percent.
    m_bar->setRange(0, rows);
    m_bar->setValue(done);
}

} // namespace tolvane::utilities
