#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace tolvane {

// When the About box reads the version file: once when it is created, or every time it is
// shown (so that a file put there while the program runs is found).
enum class VersionRead
{
    AtCreation,
    AtEveryShowing,
};

struct AboutBoxSettings
{
    QString caption;
    QString programName;
    QColor nameColour;
    QString webAddress;    // the maker's web address, a setting of the program
    QString versionFolder; // where progconf.db is looked for
    VersionRead versionRead = VersionRead::AtCreation;
};

// The six database programs, each with its own About box.
enum class AboutProgram
{
    MemberOffice,
    Cashbox,
    Scheduler,
    Reports,
    Utilities,
    TableDesktop,
};

// The caption, name, colour and reading time of the program's About box; the folder (the
// program's current directory, trimmed) and the web address come from the program.
AboutBoxSettings aboutBoxSettings(AboutProgram program, const QString &versionFolder,
                                  const QString &webAddress);

// The About box: the suite's artwork, the program's name, the maker's web address and the
// version from progconf.db, with a Close button. Closing hides it; the program shows it again.
class TfrmAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAboutBox(const AboutBoxSettings &settings, QWidget *parent = nullptr);

    // The version shown before any file is read.
    static QString designVersion() { return QStringLiteral("v3.0.1.36 beta"); }

public Q_SLOTS:
    void AboutOKButtonClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void readVersion();

    AboutBoxSettings m_settings;
    QLabel *m_artwork = nullptr;
    QLabel *m_version = nullptr;
};

} // namespace tolvane
