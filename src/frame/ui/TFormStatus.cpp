/*
 * Shows how a table check is getting on and carries the user's wish to stop back to the checker.
 * The checker calls TableCheckProgress for each step; it makes the single window when there is
 * none, updates it, lets pending events run and returns whether to go on. Cancel, closing the
 * window and declining a repair only set a mark, which that return value reports. The window lives
 * until the Finish call deletes it, so a run has to end with that call.
 */
#include "frame/ui/TFormStatus.h"

#include "platform/core/Messages.h"
#include "frame/ui/Artwork.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace tolvane {

namespace {

// Clears itself when the window is deleted, so the first call after a Finish makes a new one.
QPointer<TFormStatus> formStatus;

// The progress bar: a rectangle that inverts what lies beneath it, so that it shows on any
// window colour.
class InvertingBar : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // This mode takes its result from the pixels beneath alone, so the black passed to
        // fillRect has no effect on the colour.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(rect(), Qt::black);
    }
};

// While a question is up, the stay-on-top windows step back so that they cannot hide it.
class NormalizedTopMosts
{
public:
    NormalizedTopMosts()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // Hidden windows are left out, because setOnTop ends with show() and would make them
            // appear.
            if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
                m_windows.append(window);
                setOnTop(window, false);
            }
        }
    }
    ~NormalizedTopMosts()
    {
        for (const QPointer<QWidget> &window : std::as_const(m_windows)) {
            // A window may have been deleted while the question was up; its pointer is then null.
            if (window)
                setOnTop(window, true);
        }
    }
    NormalizedTopMosts(const NormalizedTopMosts &) = delete;
    NormalizedTopMosts &operator=(const NormalizedTopMosts &) = delete;

private:
    static void setOnTop(QWidget *window, bool onTop)
    {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        window->show(); // changing the flags hides a window
    }

    QList<QPointer<QWidget>> m_windows;
};

// Gives an empty string for the kinds without a word of their own, which showStep takes as leaving
// the operation label alone.
QString operationOf(TableCheckInfo::Kind kind)
{
    switch (kind) {
    case TableCheckInfo::Verify:
        return QStringLiteral("Verify");
    case TableCheckInfo::Create:
        return QStringLiteral("Create");
    case TableCheckInfo::Modify:
        return QStringLiteral("Modify");
    case TableCheckInfo::Redo:
        return QStringLiteral("Redo");
    default:
        return {};
    }
}

} // namespace

TFormStatus::TFormStatus()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Tolvane Data Check"));
    setFixedSize(401, 118);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ImageIcon"));
    icon->setGeometry(6, 28, 41, 45);
    icon->setPixmap(tableCheckIcon(icon->size()));

    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("BevelMain"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(48, 12, 345, 69);
    // Kept because showStep scales the bar to this frame's width.
    m_bevel = bevel;

    auto *title = new QLabel(QStringLiteral(" Checking System Database "), this);
    title->setObjectName(QStringLiteral("LabelTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // The title sits on the frame's top edge, hiding the line behind it.
    title->setAutoFillBackground(true);
    title->move(54, 6);
    // The size is taken after the bold font is set, as bold text is wider.
    title->adjustSize();

    addLabel("LabelTablesT", 58, 24, QStringLiteral("Tables:"), false);
    m_tables = addLabel("LabelTables", 98, 24, {}, true);
    addLabel("LabelCurrentT", 182, 24, QStringLiteral("Current:"), false);
    m_current = addLabel("LabelCurrent", 224, 24, {}, true);
    addLabel("LabelOperationT", 58, 42, QStringLiteral("Operation:"), false);
    m_operation = addLabel("LabelOperation", 112, 42, {}, true);
    addLabel("LabelActionT", 182, 42, QStringLiteral("Action:"), false);
    m_action = addLabel("LabelAction", 220, 42, {}, true);

    // Made after the frame, so it is stacked above it, and starts with no width.
    m_bar = new InvertingBar(this);
    m_bar->setObjectName(QStringLiteral("ShapeProgress"));
    m_bar->setGeometry(58, 58, 0, 16);

    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtnCancel"));
    cancel->setGeometry(159, 86, 79, 27);
    connect(cancel, &QPushButton::clicked, this, &TFormStatus::BitBtnCancelClick);

    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QLabel *TFormStatus::addLabel(const char *name, int x, int y, const QString &text, bool value)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1StringView(name));
    if (value) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(palette);
    }
    label->move(x, y);
    setLabelText(label, text);
    return label;
}

// No layout manages these labels, so each new text needs a new size or a longer one would be cut
// off.
void TFormStatus::setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

void TFormStatus::setOperation(const QString &operation)
{
    setLabelText(m_operation, operation);
}

// showStep only changes the contents, so it is this call that brings the window up for a run.
void TFormStatus::showStart()
{
    setOperation(QStringLiteral("Start"));
    m_bar->resize(0, m_bar->height());
    show();
}

int TFormStatus::barWidth(int frameWidth, qint32 current, qint32 total)
{
    if (total <= 0 || current <= 0)
        return 0;
    return int(qint64(frameWidth - 20) * current / total);
}

void TFormStatus::showStep(const TableCheckInfo &info)
{
    setLabelText(m_tables, QStringLiteral("%1/%2").arg(info.current).arg(info.total));
    setLabelText(m_current, info.table);
    m_bar->resize(barWidth(m_bevel->width(), info.current, info.total), m_bar->height());
    // The question blocks until it is answered. The table's name and count are set before it, so
    // that the window already names the table in question; the action follows afterwards.
    if (info.kind == TableCheckInfo::Corrupted)
        AskFixCorruptedTable(info.table);
    else if (const QString operation = operationOf(info.kind); !operation.isEmpty())
        setOperation(operation);
    setLabelText(m_action, info.action);
}

void TFormStatus::AskFixCorruptedTable(const QString &tableFileName)
{
    setOperation(QStringLiteral("Fix"));
    // The base name drops the folder and the last suffix. Passing both values to one arg() call
    // keeps a "%2" inside a table's name from being replaced.
    const QString question =
        QStringLiteral("Table %1 seems to be corrupted. %2 is now going to try to fix it. "
                       "CAUTION: it's strongly advisable to back the table up before "
                       "procceeding.\n\nDo you wish to procceed?")
            .arg(QFileInfo(tableFileName).completeBaseName(), QApplication::applicationName());
    bool repair = false;
    {
        // Lives only in this block, so the windows go back on top as soon as the answer is in.
        const NormalizedTopMosts normalized;
        repair = messages().confirm(question, Answer::No, QStringLiteral("Warning"),
                                    MessageKind::Warning);
    }
    // Declining stops the whole check, not just the work on this table.
    if (!repair)
        m_tag = Cancelled;
}

void TFormStatus::BitBtnCancelClick()
{
    m_tag = Cancelled;
}

// QDialog comes here for Escape and for the title bar's close button. The base method is not
// called, so the window stays up until the checker has seen the mark and finished.
void TFormStatus::reject()
{
    BitBtnCancelClick();
}

TFormStatus *FormStatus()
{
    return formStatus;
}

bool TableCheckProgress(const TableCheckInfo &info)
{
    if (info.kind == TableCheckInfo::Finish) {
        // Without a window nobody can have cancelled, so the run counts as completed.
        if (!formStatus)
            return true;
        formStatus->setOperation(QStringLiteral("Finish"));
        // Read before the window is deleted, since the mark goes with it.
        const bool goOn = !formStatus->cancelled();
        if (!goOn)
            messages().show(MessageKind::Information,
                            QStringLiteral("Operation terminated by user"));
        delete formStatus;
        return goOn;
    }

    if (!formStatus)
        formStatus = new TFormStatus;
    if (info.kind == TableCheckInfo::Start)
        formStatus->showStart();
    else
        formStatus->showStep(info);
    // The checker holds the thread between calls, so this is where the window gets painted and a
    // click on Cancel gets through.
    QCoreApplication::processEvents();
    // Handling events may have deleted the window; that counts as a wish to stop.
    return formStatus && !formStatus->cancelled();
}

} // namespace tolvane
