/*
 * Lays out a bold title and a column of task buttons, centred on the page. It connects no clicks:
 * the buttons are kept in members, which the header's accessors hand out for others to connect.
 */
#include "utilities/ui/MainMenuPage.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::utilities {

namespace {

QPushButton *taskButton(QWidget *parent, const char *name, const QString &caption,
                        const QString &hint)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setMinimumHeight(40);
    return button;
}

} // namespace

MainMenuPage::MainMenuPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsUtilMain"));
    auto *title = new QLabel(QStringLiteral(" UTILITIES "), this);
    QFont big = title->font();
    big.setPointSize(20);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    // The letters after the ampersands are G, M, S and U. A new button needs a letter of its own,
    // or the Alt shortcut becomes ambiguous.
    m_grades = taskButton(this, "btnGrades", QStringLiteral("&Grade Update"),
                          QStringLiteral("update the grades"));
    m_cards = taskButton(this, "btnCards", QStringLiteral("&Member Cards"),
                         QStringLiteral("produce membership cards"));
    m_ageStatus = taskButton(this, "btnAgeStatus", QStringLiteral("Update &Status"),
                             QStringLiteral("update age status"));
    m_stockUpdate = taskButton(this, "btnStockUpdate", QStringLiteral("Stock &Update"),
                               QStringLiteral("stock update"));
    auto *layout = new QVBoxLayout(this);
    // This stretch and the one after the buttons share the spare height, which keeps the block in
    // the middle.
    layout->addStretch();
    layout->addWidget(title);
    layout->addSpacing(20);
    for (QPushButton *button : {m_grades, m_cards, m_ageStatus, m_stockUpdate})
        layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch();
    // One minimum width evens out captions of different length.
    for (QPushButton *button : {m_grades, m_cards, m_ageStatus, m_stockUpdate})
        button->setMinimumWidth(240);
}

} // namespace tolvane::utilities
