#pragma once

#include "storage/core/Row.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::cashbox {

// SEARCH FOR MEMBER: the members in training by surname, a navigator over them, and the
// search by the beginning of a surname.
class SearchPage : public QWidget
{
    Q_OBJECT

public:
    explicit SearchPage(QWidget *parent = nullptr);

    QPushButton *selectButton() const { return m_select; }
    QPushButton *backButton() const { return m_back; }
    void setMembers(const QList<Row> &members);
    // The member under the navigator; nullptr when there are none.
    const Row *currentMember() const;

    // The focus in the surname box, where Enter searches.
    void focusSearchText();

    void btnSearchCBClick();

private:
    void moveTo(int position);

    QLineEdit *m_text = nullptr;
    QLabel *m_surname = nullptr;
    QLabel *m_firstname = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_photo = nullptr;
    QPushButton *m_select = nullptr;
    QPushButton *m_back = nullptr;
    QList<Row> m_members;
    int m_position = -1;
};

} // namespace tolvane::cashbox
