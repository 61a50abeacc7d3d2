#pragma once

#include <QWidget>

class QListWidget;
class QProgressBar;
class QPushButton;

namespace tolvane::utilities {

// The "Age Update" page: updates the age status of every member in training and lists the
// members whose status changed.
class AgeStatusPage : public QWidget
{
    Q_OBJECT

public:
    explicit AgeStatusPage(QWidget *parent = nullptr);

    // Shown from the main menu: the progress and the result hidden, the gauge at 0.
    void prepare();

    void btnAgeNextClick();
    void btnAgeStatusCloseClick();

    QPushButton *updateButton() const { return m_update; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *resultOkButton() const { return m_resultOk; }
    QWidget *resultPanel() const { return m_result; }
    QListWidget *resultList() const { return m_list; }

Q_SIGNALS:
    // Back to the main menu.
    void finished();

private:
    QPushButton *m_update = nullptr;
    QPushButton *m_close = nullptr;
    QWidget *m_progressPanel = nullptr;
    QProgressBar *m_gauge = nullptr;
    QWidget *m_result = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_resultOk = nullptr;
};

} // namespace tolvane::utilities
