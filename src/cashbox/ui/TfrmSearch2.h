#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace tolvane::cashbox {

// "Member Search" of the order wizard: the nearest member by surname and first name, shown
// for the user to accept; the member's number is what the dialog gives back.
class TfrmSearch2 : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSearch2(QWidget *parent = nullptr);

    // The member accepted with "&Yes"; none after "&Cancel".
    std::optional<qint32> member() const { return m_chosen; }

public Q_SLOTS:
    void btnSearchClick();
    void btnYesClick();
    void btnNoClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_firstName;
    QLineEdit *m_surname;
    QWidget *m_found;
    QLabel *m_foundFirstName;
    QLabel *m_foundSurname;
    std::optional<qint32> m_shown;
    std::optional<qint32> m_chosen;
};

} // namespace tolvane::cashbox
