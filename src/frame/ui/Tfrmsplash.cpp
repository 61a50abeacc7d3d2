/*
 * Builds the fixed-size start window and moves its progress bar while the program is still
 * loading. The constructor lays out every part once at hard-coded pixel positions, and children
 * created later lie above earlier ones, so the name and logo appear over the artwork. Afterwards
 * only the bar changes, through setBarPosition, which paints without waiting for the event loop.
 */
#include "frame/ui/Tfrmsplash.h"

#include "frame/ui/Artwork.h"
#include "frame/ui/FrameLabel.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

namespace tolvane {

namespace {

constexpr int Width = 505;
constexpr int Height = 398;

QFont arialBoldItalic(int pixelSize)
{
    return boldFont(QStringLiteral("Arial"), pixelSize, true);
}

// A transparent label over the artwork, as large as its text.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                 const QColor &colour)
{
    // adjustSize comes last because it measures the text in the font already set; the constructor
    // reads the resulting width to centre the program's name.
    QLabel *label = addFrameLabel(parent, QLatin1StringView(name), text, font, colour);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->adjustSize();
    return label;
}

} // namespace

Tfrmsplash::Tfrmsplash(const QString &programName, const QColor &colour)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmsplash"));
    setFixedSize(Width, Height);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *artwork = new QLabel(this);
    artwork->setObjectName(QStringLiteral("imgSplash"));
    artwork->setGeometry(1, 1, Width, 369);
    // The pixmap is requested at the label's size, so setGeometry has to run first.
    artwork->setPixmap(splashArtwork(artwork->size()));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(Width - 75 - 8, 8, 75, 45);
    logo->setPixmap(suiteLogo(logo->size()));

    QLabel *name = addLabel(this, "Label5", programName, arialBoldItalic(44), colour);
    name->setAlignment(Qt::AlignCenter);
    // A pale halo keeps the darker program colours (blue, red) readable on the dark band.
    auto *halo = new QGraphicsDropShadowEffect(name);
    halo->setOffset(0, 0);
    halo->setBlurRadius(14);
    halo->setColor(QColor(255, 255, 255, 170));
    name->setGraphicsEffect(halo);
    // Keeps the measured width and centres it: a name 205 pixels wide starts at (505 - 205) / 2 =
    // 150.
    name->setGeometry((Width - name->width()) / 2, 234, name->width(), 50);

    const QColor blue(Qt::blue);
    addLabel(this, "Label3", QStringLiteral("LOADING:"), arialBoldItalic(19), blue)->move(24, 372);
    addLabel(this, "Label4", QStringLiteral("PLEASE WAIT"), arialBoldItalic(19), blue)
        ->move(344, 372);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setGeometry(128, 372, 206, 25);
    m_bar->setRange(0, 100);
    // A new QProgressBar holds -1 until a value is set, so this makes barPosition start at 0.
    m_bar->setValue(0);
    m_bar->setTextVisible(false);

    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

int Tfrmsplash::barPosition() const
{
    return m_bar->value();
}

void Tfrmsplash::setBarPosition(int position)
{
    // QProgressBar ignores a position outside 0 to 100 and keeps the old one. Before the window is
    // shown, the value is only stored.
    m_bar->setValue(position);
    if (m_bar->isVisible())
        m_bar->repaint();
}

} // namespace tolvane
