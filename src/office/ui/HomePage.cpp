/*
 * Lays out the title picture above a grid of page buttons with captions, and turns a click into
 * one of the page's request signals. The buttons come from a table, so a row there supplies the
 * object name, both texts and the signal together. The page opens nothing itself; whoever connects
 * to the signals does.
 */
#include "office/ui/HomePage.h"

#include "frame/ui/SuiteArtwork.h"
#include "refeditor/ui/EditorWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::office {

HomePage::HomePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsControl"));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgTitle"));
    picture->setPixmap(paintSuiteArtwork(QSize(560, 200)));
    picture->setAlignment(Qt::AlignCenter);

    struct PageButton
    {
        const char *name;
        const char *text;
        const char *caption;
        // A pointer to one of the page's signals, so that the click can be forwarded signal to
        // signal without a slot for each button.
        void (HomePage::*request)();
    };
    // The order here decides the place in the grid, filled downwards three to a column.
    static const PageButton buttons[] = {
        {"btnMemberEnableEdit", "Members", "MEMBERS", &HomePage::membersRequested},
        {"btnRegisterEnable", "Registrations", "REGISTRATIONS", &HomePage::registrationsRequested},
        {"btnStockEditEnable", "Stock", "STOCK CONTROL", &HomePage::stockRequested},
        {"btnDiaryEDitEnable", "Diary", "DIARY DATES", &HomePage::diaryRequested},
        {"btnUtilEnable", "Utilities", "UTILITIES", &HomePage::utilitiesRequested},
        {"btnAccountEditEnable", "Accounts", "ACCOUNTS", &HomePage::accountsRequested},
    };
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    int position = 0;
    for (const PageButton &entry : buttons) {
        QPushButton *button = refeditor::makeButton(QLatin1StringView(entry.name),
                                                    QLatin1StringView(entry.text), this);
        button->setMinimumSize(140, 44);
        connect(button, &QPushButton::clicked, this, entry.request);
        // A button and its caption take two grid columns, hence the factor 2. Diary, at position
        // 3, lands in row 0, column 2, with its caption in column 3.
        const int row = position % 3;
        const int column = (position / 3) * 2;
        grid->addWidget(button, row, column);
        grid->addWidget(refeditor::makeTitle(QLatin1StringView(entry.caption), this), row,
                        column + 1);
        ++position;
    }
    // Column 1 holds the first three captions; its minimum width keeps the second set of buttons
    // clear of them.
    grid->setColumnMinimumWidth(1, 180);

    auto *centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(grid);
    centred->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(picture);
    layout->addSpacing(24);
    layout->addLayout(centred);
    layout->addStretch();
}

} // namespace tolvane::office
