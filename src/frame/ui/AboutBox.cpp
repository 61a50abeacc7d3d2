/*
 * Builds a fixed-size dialog from a settings record and fills its version label from the version
 * file. aboutBoxSettings picks the fixed values of a program, the constructor lays out the labels
 * and the button from them, and readVersion runs either at the constructor's end or from
 * showEvent, as the settings say. The box keeps a copy of its settings, because the folder is
 * needed again at later showings. The label starts with the text of designVersion, which stays
 * while the file is missing.
 */
#include "frame/ui/AboutBox.h"

#include "platform/core/Messages.h"
#include "frame/core/ProgConf.h"
#include "frame/ui/FrameLabel.h"
#include "frame/ui/SuiteArtwork.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace tolvane {

namespace {

QFont labelFont(int pixelSize, bool italic)
{
    return boldFont(QStringLiteral("Liberation Sans"), pixelSize, italic);
}

} // namespace

AboutBoxSettings aboutBoxSettings(AboutProgram program, const QString &versionFolder,
                                  const QString &webAddress)
{
    // Folder and address do not depend on the program, so the lambda takes them from the caller's
    // arguments and the cases give only what differs.
    const auto settings = [&](const char *caption, const char *name, Qt::GlobalColor colour,
                              VersionRead read) {
        return AboutBoxSettings{QString::fromLatin1(caption),
                                QString::fromLatin1(name),
                                QColor(colour),
                                webAddress,
                                versionFolder,
                                read};
    };
    switch (program) {
    case AboutProgram::MemberOffice:
        return settings("About Tolvane CENTRAL", "CENTRAL", Qt::red, VersionRead::AtEveryShowing);
    case AboutProgram::Cashbox:
        return settings("About Cashbox", "CASHBOX", Qt::green, VersionRead::AtCreation);
    case AboutProgram::Scheduler:
        return settings("About Tolvane Scheduler", "SCHEDULER", Qt::cyan,
                        VersionRead::AtEveryShowing);
    case AboutProgram::Reports:
        return settings("About Tolvane Reports", "REPORTS", Qt::blue, VersionRead::AtCreation);
    case AboutProgram::Utilities:
        return settings("About TL Utilities", "UTILITIES", Qt::magenta, VersionRead::AtCreation);
    case AboutProgram::TableDesktop:
        break;
    }
    // TableDesktop leaves the switch to end here, which also gives a value outside the enum a
    // result; without a default label a compiler can still warn of an enumerator with no case.
    return settings("About RE Vuzozizu Vodoruv", "DB DESKTOP", Qt::cyan, VersionRead::AtCreation);
}

// CustomizeWindowHint turns off the default title bar hints and only the title is asked for again,
// so no close button is requested there.
TfrmAboutBox::TfrmAboutBox(const AboutBoxSettings &settings, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      m_settings(settings)
{
    setObjectName(QStringLiteral("frmAboutBox"));
    setWindowTitle(settings.caption);
    // The fixed size lets the children stand at absolute positions: 7 + 283 + 7 = 297 across, and
    // the button ends at 225 + 27 = 252, 7 above the bottom edge.
    setFixedSize(297, 259);

    m_artwork = new QLabel(this);
    m_artwork->setObjectName(QStringLiteral("Image1"));
    m_artwork->setGeometry(7, 7, 283, 143);

    QLabel *name = addFrameLabel(this, QStringLiteral("ProgramName"), settings.programName,
                                 labelFont(34, true), settings.nameColour);
    name->setGeometry(7, 154, 283, 44);
    name->setAlignment(Qt::AlignCenter);
    // The lighter program colours (lime, aqua) need an edge to read on a light window.
    auto *edge = new QGraphicsDropShadowEffect(name);
    edge->setOffset(1.5, 1.5);
    edge->setBlurRadius(2);
    edge->setColor(QColor(0, 0, 0, 170));
    name->setGraphicsEffect(edge);

    QLabel *web = addFrameLabel(this, QStringLiteral("Label1"), settings.webAddress,
                                labelFont(13, true), QColor(0, 128, 128));
    web->setGeometry(7, 198, 283, 20);
    web->setAlignment(Qt::AlignCenter);

    // Must exist before readVersion, which writes into it.
    m_version = addFrameLabel(this, QStringLiteral("Version"), designVersion(),
                              labelFont(13, false), Qt::blue);
    m_version->setGeometry(10, 229, 190, 20);
    m_version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("AboutOKButton"));
    close->setToolTip(QStringLiteral("close about window"));
    close->setGeometry(210, 225, 80, 27);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TfrmAboutBox::AboutOKButtonClick);

    // A missing file is then reported from inside the constructor, before the box is on the
    // screen.
    if (settings.versionRead == VersionRead::AtCreation)
        readVersion();
}

void TfrmAboutBox::AboutOKButtonClick()
{
    // Nothing here sets WA_DeleteOnClose, so closing only hides the box and a later showing finds
    // its artwork and version still in place.
    close();
}

void TfrmAboutBox::showEvent(QShowEvent *event)
{
    // Every program makes its box at the start, where drawing the artwork would add to the
    // wait, and few ever open it: the artwork is drawn when the box is first shown.
    if (m_artwork->pixmap().isNull())
        m_artwork->setPixmap(paintSuiteArtwork(m_artwork->size()));
    QDialog::showEvent(event);
    // A window restored by the window manager is not shown again by the program.
    if (m_settings.versionRead == VersionRead::AtEveryShowing && !event->spontaneous())
        readVersion();
}

// A missing file is reported and leaves the version as it was; a file that cannot be read
// shows "unknown" without a message.
void TfrmAboutBox::readVersion()
{
    // An empty folder makes QDir use the current directory.
    const VersionReading reading = readVersionFile(m_settings.versionFolder.trimmed());
    if (reading.status == VersionReading::Status::Missing) {
        showError(QStringLiteral("Configuration file cannot be found in current directory!"));
        return;
    }
    m_version->setText(reading.text);
}

} // namespace tolvane
