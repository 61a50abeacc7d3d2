#include "platform/core/WebAddress.h"

#include "platform/ui/WebAddressOpener.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Stands in for the desktop's browser: records what it was asked to open.
class Browser : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

TEST(WebAddress, OnlyWebPagesAreOpened)
{
    Browser browser;
    // The refused schemes are caught too: if one got through, it would be recorded here instead of
    // starting a program. The slot is called by name, which is why Browser needs Q_OBJECT.
    for (const char *scheme : {"http", "https", "file", "ftp", "mailto", "javascript"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browser, "open");

    const struct
    {
        const char *address;
        bool opened;
    } cases[] = {
        {"http://www.example.org/", true},
        {"  https://www.example.org/centre?x=1  ", true},
        {"HTTPS://WWW.EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"ftp://example.org/", false},
        {"mailto:desk@example.org", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"www.example.org", false},
        {"http://", false},
        {"", false},
    };
    for (const auto &c : cases) {
        browser.opened.clear();
        EXPECT_EQ(openWebAddress(QString::fromLatin1(c.address)), c.opened) << c.address;
        EXPECT_EQ(browser.opened.size(), c.opened ? 1 : 0) << c.address;
    }
    // The handlers point to the local browser and have to go before it does.
    for (const char *scheme : {"http", "https", "file", "ftp", "mailto", "javascript"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

#include "WebAddressTest.moc"
