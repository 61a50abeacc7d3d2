#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace tolvane::utilities {

// "Please Wait" while the grades are written: the members promoted so far and a bar.
class TfrmProgress : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmProgress(QWidget *parent = nullptr);

    // The members promoted of the proposals written.
    void setDone(int done, int rows);

private:
    QLabel *m_label = nullptr;
    QProgressBar *m_bar = nullptr;
};

} // namespace tolvane::utilities
