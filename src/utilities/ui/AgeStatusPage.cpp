/*
 * Runs the age status update from one button and shows how it went. A click calls updateAgeStatus
 * with today's date and a callback that drives the gauge, then shows either a failure message or
 * the changed members in the result panel. The progress and result panels sit hidden in the page
 * until a run needs them, and prepare() puts them back to that state. Leaving by Close or by the
 * result's OK emits finished().
 */
#include "utilities/ui/AgeStatusPage.h"

#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "utilities/core/AgeStatusUpdate.h"
#include "utilities/ui/PageWidgets.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::utilities {

AgeStatusPage::AgeStatusPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsAgeStatus"));
    m_update = new QPushButton(QStringLiteral("UPDATE NOW"), this);
    m_update->setObjectName(QStringLiteral("btnAgeNext"));
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("btnAgeStatusClose"));

    m_progressPanel = new QWidget(this);
    m_progressPanel->setObjectName(QStringLiteral("pnlAgeProgress"));
    m_gauge = new QProgressBar(m_progressPanel);
    m_gauge->setObjectName(QStringLiteral("AgeGauge"));
    m_gauge->setFormat(QStringLiteral("%p%"));
    auto *progressLayout = new QVBoxLayout(m_progressPanel);
    progressLayout->addWidget(heading(QStringLiteral("AGE STATUS UPDATE"), m_progressPanel, 12));
    progressLayout->addWidget(m_gauge);
    progressLayout->addWidget(new QLabel(QStringLiteral("Updating Records"), m_progressPanel));

    m_result = new QWidget(this);
    m_result->setObjectName(QStringLiteral("pnlAgeResult"));
    m_list = new QListWidget(m_result);
    m_list->setObjectName(QStringLiteral("lbAgeUpdated"));
    m_resultOk = new QPushButton(QStringLiteral("OK"), m_result);
    m_resultOk->setObjectName(QStringLiteral("btnAgeResultOK"));
    auto *resultLayout = new QVBoxLayout(m_result);
    resultLayout->addWidget(
        new QLabel(QStringLiteral("List of members who were updated due to reaching 16 years"),
                   m_result));
    resultLayout->addWidget(m_list);
    resultLayout->addWidget(m_resultOk, 0, Qt::AlignHCenter);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading(QStringLiteral("  AGE STATUS UPDATE  "), this, 18));
    layout->addWidget(new QLabel(QStringLiteral("This option will update all records in the database"),
                                 this),
                      0, Qt::AlignHCenter);
    layout->addWidget(m_update, 0, Qt::AlignHCenter);
    layout->addWidget(m_progressPanel);
    layout->addWidget(m_result, 1);
    layout->addStretch();
    layout->addWidget(m_close, 0, Qt::AlignRight);

    connect(m_update, &QPushButton::clicked, this, &AgeStatusPage::btnAgeNextClick);
    connect(m_close, &QPushButton::clicked, this, &AgeStatusPage::btnAgeStatusCloseClick);
    connect(m_resultOk, &QPushButton::clicked, this, [this] {
        m_result->hide();
        Q_EMIT finished();
    });
    // Both panels are hidden explicitly, because child widgets would otherwise appear together
    // with the page.
    prepare();
}

void AgeStatusPage::prepare()
{
    m_progressPanel->hide();
    m_result->hide();
    m_gauge->setValue(0);
}

void AgeStatusPage::btnAgeNextClick()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_list->clear();
    m_progressPanel->show();
    const Result<AgeStatusOutcome> outcome =
        updateAgeStatus(clock::today(), [this](int reached, int total) {
            // The maximum goes first because QProgressBar ignores a value outside its range: with
            // the default range of 0 to 100, a count of 150 out of 250 would be dropped. With the
            // maximum at 250 it shows 60%.
            m_gauge->setMaximum(total);
            m_gauge->setValue(reached);
        });
    // Panel and cursor are put back before the outcome is examined, so the failure path leaves
    // neither behind.
    m_progressPanel->hide();
    QGuiApplication::restoreOverrideCursor();
    if (!outcome) {
        showFailure(outcome.failure());
        return;
    }
    // Errors on some records do not end the method: their number is reported and the members that
    // did change are still listed.
    if (outcome->errors > 0)
        showError(ageStatusErrorsMessage(outcome->errors));
    // With nobody changed the result panel stays hidden, and the user leaves by Close.
    if (outcome->changed.isEmpty())
        return;
    m_list->addItems(outcome->changed);
    m_result->show();
}

void AgeStatusPage::btnAgeStatusCloseClick()
{
    m_progressPanel->hide();
    Q_EMIT finished();
}

} // namespace tolvane::utilities
