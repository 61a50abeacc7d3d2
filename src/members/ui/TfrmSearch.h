#pragma once

#include <QDialog>

class QLineEdit;

namespace tolvane::members {

// The member name search: a surname, or its beginning, and an optional first name. The caller
// moves to the nearest member.
class TfrmSearch : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSearch(QWidget *parent = nullptr);

    QString surname() const;
    QString firstName() const;

public Q_SLOTS:
    void btnSearchOKClick();
    void btnSearchCancelClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_firstName;
    QLineEdit *m_surname;
};

} // namespace tolvane::members
