/*
 * Exports the members of a custom report to a file or the clipboard, with choices kept from one
 * run to the next. The constructor fills the widgets from the saved options; from then on the
 * choices live in the widgets, and options() and fileName() read them afresh. A change of format
 * or name ends in updateButtons(), which decides what can be pressed. A start saves the options,
 * then either fills the clipboard at once or runs exportTo(), which calls progressed() to move the
 * bar, let Cancel through and learn whether to go on.
 */
#include "reports/ui/ExportDialog.h"

#include "platform/core/Messages.h"
#include "reports/core/FilterFile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tolvane::reports {

namespace {

// The radio buttons are made from this list, so a format needs an entry here to be offered or to
// be restored from the saved options.
constexpr ExportFormat allFormats[] = {ExportFormat::Excel, ExportFormat::Word,
                                       ExportFormat::Rtf,   ExportFormat::Text,
                                       ExportFormat::Csv,   ExportFormat::Clipboard};

QString formatObjectName(ExportFormat format)
{
    return QStringLiteral("rb") + formatTitle(format);
}

QCheckBox *option(const char *name, const QString &text, bool checked)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

QPushButton *button(const char *name, const QString &text)
{
    auto *made = new QPushButton(text);
    made->setObjectName(QLatin1String(name));
    return made;
}

} // namespace

ExportDialog::ExportDialog(const CustomReport &report, QWidget *parent)
    : QDialog(parent), m_report(report)
{
    setObjectName(QStringLiteral("VExportDialog1"));
    setWindowTitle(QStringLiteral("Export data"));
    const ExportOptions saved = loadExportOptions();

    auto *formatBox = new QGroupBox(QStringLiteral("Export to"));
    auto *formatLayout = new QGridLayout(formatBox);
    m_formats = new QButtonGroup(this);
    for (const ExportFormat format : allFormats) {
        auto *choice = new QRadioButton(formatTitle(format));
        choice->setObjectName(formatObjectName(format));
        // The enum value serves as the button's id, which options() turns back into the format,
        // and as its place in a grid filled column by column, three rows deep: value 4 lands in
        // row 4 % 3 = 1, column 4 / 3 = 1.
        const int place = int(format);
        m_formats->addButton(choice, place);
        formatLayout->addWidget(choice, place % 3, place / 3);
    }
    // Set before the signals are connected, so restoring the format does not set off
    // formatChosen().
    m_formats->button(int(saved.format))->setChecked(true);

    m_fileName = new QLineEdit(report.exportName(saved.format));
    m_fileName->setObjectName(QStringLiteral("edFileName"));
    m_browse = button("btnBrowse", QStringLiteral("..."));
    m_browse->setFixedWidth(m_browse->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 4);
    auto *fileLayout = new QHBoxLayout;
    fileLayout->addWidget(new QLabel(QStringLiteral("File name:")));
    fileLayout->addWidget(m_fileName, 1);
    fileLayout->addWidget(m_browse);

    auto *optionsBox = new QGroupBox(QStringLiteral("Options"));
    auto *optionsLayout = new QHBoxLayout(optionsBox);
    m_fieldNames = option("chkFieldNames", QStringLiteral("Field names"), saved.heading.fieldNames);
    m_colons = option("chkColons", QStringLiteral("Colons"), saved.heading.colons);
    m_captions = option("chkCaptions", QStringLiteral("Captions"), saved.heading.captions);
    optionsLayout->addWidget(m_fieldNames);
    optionsLayout->addWidget(m_colons);
    optionsLayout->addWidget(m_captions);
    optionsLayout->addStretch();

    m_progressCaption = new QLabel(QStringLiteral("Exporting data..."));
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("pbExport"));
    m_progressCaption->hide();
    m_progress->hide();

    m_start = button("btnStartExport", QStringLiteral("&Start Export"));
    m_close = button("btnClose", QStringLiteral("Close"));
    m_cancel = button("btnCancel", QStringLiteral("Cancel"));
    m_cancel->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_close);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(formatBox);
    layout->addLayout(fileLayout);
    layout->addWidget(optionsBox);
    layout->addWidget(m_progressCaption);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    // The format is followed however it was chosen: a click, the arrow keys or assistive
    // technology setting the button, none of which need send a click.
    connect(m_formats, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A change of format toggles two buttons, the old one off and the new one on; acting on
        // the checked one alone runs formatChosen() once.
        if (checked)
            formatChosen();
    });
    connect(m_fileName, &QLineEdit::textChanged, this, &ExportDialog::updateButtons);
    connect(m_browse, &QPushButton::clicked, this, &ExportDialog::browse);
    connect(m_start, &QPushButton::clicked, this, &ExportDialog::btnStartExportClick);
    connect(m_close, &QPushButton::clicked, this, &ExportDialog::reject);
    // Only a flag is set here; progressed() hands it to the export at its next call.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
    // No signal has arrived yet, so the starting state of the name field, the browse button and
    // Start is set by hand.
    updateButtons();
    setMinimumWidth(480);
}

ExportOptions ExportDialog::options() const
{
    return {ExportFormat(m_formats->checkedId()),
            {m_fieldNames->isChecked(), m_colons->isChecked(), m_captions->isChecked()}};
}

QString ExportDialog::fileName() const
{
    // Trimmed, so a name of blanks alone counts as empty and keeps Start disabled for a file
    // format.
    return m_fileName->text().trimmed();
}

void ExportDialog::formatChosen()
{
    const ExportFormat format = options().format;
    // A name the user has typed keeps its folder and base name; only its extension follows
    // the format.
    const QString typed = fileName();
    // A typed name with a file format gets the new extension and an empty field gets the report's
    // proposal. A typed name with Clipboard stays as it is, ready for a return to a file format.
    if (!typed.isEmpty() && format != ExportFormat::Clipboard) {
        const QFileInfo file(typed);
        m_fileName->setText(file.dir().filePath(file.completeBaseName() + formatExtension(format)));
    } else if (typed.isEmpty()) {
        m_fileName->setText(m_report.exportName(format));
    }
    // Needed although textChanged leads there too: a switch to Clipboard can leave the text
    // unchanged, and then no such signal follows.
    updateButtons();
}

void ExportDialog::browse()
{
    const ExportFormat format = options().format;
    // Without a filter's name the dialog starts where the filters are.
    QString start = fileName().isEmpty() ? m_report.exportName(format) : fileName();
    if (start.isEmpty())
        start = filterFolder();
    const QString extension = formatExtension(format);
    const QString chosen = QFileDialog::getSaveFileName(
        this, QStringLiteral("Export data"), start,
        formatTitle(format) + QStringLiteral(" (*") + extension + u')');
    // Cancelling gives an empty string and keeps the old name. The check ignores case: with the
    // extension .csv, members.CSV stays as it is and members becomes members.csv.
    if (!chosen.isEmpty())
        m_fileName->setText(chosen.endsWith(extension, Qt::CaseInsensitive) ? chosen
                                                                            : chosen + extension);
}

void ExportDialog::updateButtons()
{
    const bool toClipboard = options().format == ExportFormat::Clipboard;
    m_fileName->setEnabled(!toClipboard);
    m_browse->setEnabled(!toClipboard);
    m_start->setEnabled(toClipboard || !fileName().isEmpty());
}

bool ExportDialog::progressed(int done, int total)
{
    // The range goes first because the bar ignores a value outside its current range. A total of 0
    // gives the range 0 to 0, which Qt shows as a busy bar.
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    // Lets "Cancel" be pressed while a long export runs.
    QApplication::processEvents();
    // Read after the events are handled, so a press on Cancel in this very round already counts.
    // False tells the export to stop.
    return !m_cancelled;
}

void ExportDialog::btnStartExportClick()
{
    const ExportOptions chosen = options();
    // Saved before the export starts, so the choices are kept even if it fails or is cancelled;
    // closing the dialog without a start saves nothing.
    saveExportOptions(chosen);
    if (chosen.format == ExportFormat::Clipboard) {
        const ClipboardContent content = m_report.clipboard(chosen.heading);
        // One object carries both forms, so the program pasting can pick plain text or HTML. The
        // clipboard takes ownership of it in setMimeData().
        auto *data = new QMimeData;
        data->setText(content.text);
        data->setHtml(content.html);
        QApplication::clipboard()->setMimeData(data);
        accept();
        return;
    }
    // A cancelled run leaves the dialog open with the flag set; without this reset the next export
    // would be told to stop at its first progress call.
    m_cancelled = false;
    m_start->setEnabled(false);
    m_close->setEnabled(false);
    m_cancel->setEnabled(true);
    m_progressCaption->show();
    m_progress->show();
    const Result<ExportEnd> exported =
        m_report.exportTo(chosen.format, chosen.heading, fileName(),
                          [this](int done, int total) { return progressed(done, total); });
    m_progressCaption->hide();
    m_progress->hide();
    m_cancel->setEnabled(false);
    m_close->setEnabled(true);
    // Start is not simply enabled again: its state is worked out from the format and name as they
    // stand now.
    updateButtons();
    if (!exported) {
        showFailure(exported.failure());
        return;
    }
    // Any end other than Done leaves the dialog open for another try.
    if (*exported == ExportEnd::Done)
        accept();
}

} // namespace tolvane::reports
