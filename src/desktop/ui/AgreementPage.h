#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace tolvane::desktop {

// The usage warning the user must accept before any table is shown. "No" is both the default
// and the cancel button: Enter and Esc decline.
class AgreementPage : public QWidget
{
    Q_OBJECT

public:
    explicit AgreementPage(QWidget *parent = nullptr);

    // The warning's lines, one a line.
    static QStringList warningLines();

Q_SIGNALS:
    void agreed();
    void declined();

private:
    QTextEdit *m_warning;
    QPushButton *m_yes;
    QPushButton *m_no;
};

} // namespace tolvane::desktop
