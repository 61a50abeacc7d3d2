#pragma once

#include "office/core/EventsDiary.h"
#include "platform/core/TableModel.h"

#include <QWidget>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tolvane::office {

// The "Events Diary" page TabSheetDiary: the year, month and day to choose, the month's entries,
// and the entry of the chosen day opened below them. The diary itself decides and writes; the
// page shows it and asks.
class DiaryPage : public QWidget
{
    Q_OBJECT

public:
    explicit DiaryPage(QDate today, QWidget *parent = nullptr);

    // Lists the chosen month, as the home page's "Diary" button shows the page.
    void open();
    const EventsDiary &diary() const { return m_diary; }

public Q_SLOTS:
    void SpinEditDiaryYearChange(int year);
    void ComboBoxDiaryMonthsClick(int index);
    void Calendar1Change();
    void dbgDiaryDblClick(const QModelIndex &index);
    void btnDiarySearchClick();
    void btnDiarySaveClick();
    void btnDiaryCancelClick();
    void btnDiaryDeleteClick();
    void btnDiaryPrintClick();

Q_SIGNALS:
    void closeRequested();

private:
    QWidget *makeTopPanel();
    QWidget *makeListPanel();
    QWidget *makeEntryPanel();
    // The year, month and calendar show the diary's day; the list its month.
    void showDay();
    void listMonth();
    void showListing();

    EventsDiary m_diary;
    TableModel m_month;
    QWidget *m_top = nullptr;
    QSpinBox *m_year = nullptr;
    QComboBox *m_months = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QWidget *m_listPanel = nullptr;
    QTableView *m_list = nullptr;
    QWidget *m_entryPanel = nullptr;
    QLabel *m_entryTitle = nullptr;
    QLineEdit *m_title = nullptr;
    QPlainTextEdit *m_info = nullptr;
};

} // namespace tolvane::office
