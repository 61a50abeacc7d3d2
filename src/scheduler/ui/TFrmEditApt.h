#pragma once

#include "scheduler/core/SessionEditorValues.h"
#include "scheduler/core/SessionPickers.h"
#include "storage/core/PickerEntry.h"

#include <QDateTime>
#include <QDialog>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace tolvane::scheduler {

class DropDownCalendar;

// What the session editor starts from: a session's values (an existing one's, or the times
// of a new one), the pickers' entries and the instructor to preselect.
struct SessionEditorSetup
{
    bool existing = false;
    QDateTime start;
    QDateTime finish;
    bool allDay = false;
    QString caption;
    QString description;
    int kind = skMartialArts;
    int room = 0; // the stored room of an existing session
    bool reminder = false;
    int alarmAdvance = 15;
    bool playSound = false;
    QString soundPath;
    bool recurrence = false;
    int interval = 30;
    QList<SessionType> sessionTypes;
    // Filled only when the session types could be read.
    bool sessionTypesLoaded = true;
    PickerEntries instructors;
    int instructor = 0; // the key to preselect
    // Which days the drop-down calendar draws bold.
    std::function<bool(const QDate &)> hasSessions;
};

// "Session Editor": a session's group, instructor, kind and room, times, reminder with its
// sound, notes and, for a new session, its recurrence. It only asks: OK checks every field,
// in the order the user is told, and keeps the editor open on the first failure with the
// input as typed; values() is then what the caller writes.
class TFrmEditApt : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmEditApt(const SessionEditorSetup &setup, QWidget *parent = nullptr);
    ~TFrmEditApt() override;

    // The input as it stands.
    SessionEditorInput input() const;
    // What the user accepted; only after OK.
    const SessionValues &values() const { return *m_values; }

    void done(int result) override;

private:
    QWidget *sessionPage();
    QWidget *recurrencePage();
    void fillPickers(const SessionEditorSetup &setup);
    void setDateTime(QLineEdit *date, QLineEdit *time, const QDateTime &value);
    QDateTime dateTime(const QLineEdit *date, const QLineEdit *time) const;
    bool hasStoredKind() const;
    void setRoomOfKind();
    // Handlers.
    void chbReminderClick();
    void chbAllDayEventClick();
    void chbApptReccurenceClick();
    void rgPatternClick();
    void cbClassChange(int index);
    void StartTimeEditExit();
    void DownBtn2Click(int tag);
    void cbReminderExit();
    void SpeedButton1Click();
    void sbStartTimeClick(QToolButton *button, QLineEdit *box);
    bool FormCloseQuery();

    QString m_captionBox;
    int m_interval;
    bool m_existing;
    bool m_playSound;
    QString m_soundPath;
    // A stored kind outside the list, and its room, are kept unless the user picks a kind.
    int m_storedKind;
    int m_storedRoom;
    bool m_startTimeEdited = false;
    QLineEdit *m_calendarTarget = nullptr;
    std::optional<SessionValues> m_values;
    QList<SessionType> m_types;
    PickerEntries m_instructors;

    QTabWidget *m_pages;
    QComboBox *cbClass;
    QComboBox *cbSelectInstructor;
    QComboBox *cbSelectResource;
    QComboBox *cbShowTimeAs;
    QLineEdit *edStartDate;
    QLineEdit *StartTimeEdit;
    QLineEdit *edEndDate;
    QLineEdit *EndTimeEdit;
    QToolButton *sbStartTime;
    QToolButton *sbEndTime;
    QList<QToolButton *> m_moveButtons;
    QCheckBox *chbAllDayEvent;
    QCheckBox *chbReminder;
    QComboBox *cbReminder;
    QPlainTextEdit *DescMemo;
    QCheckBox *chbApptReccurence;
    QButtonGroup *rgPattern;
    QLineEdit *edEveryDays;
    QLabel *m_unit;
    QRadioButton *rbEndAfter;
    QLineEdit *edEndAfter;
    QRadioButton *rbEndBy;
    QLineEdit *edEndBy;
    QToolButton *sbEndBy;
    DropDownCalendar *m_calendar;
};

} // namespace tolvane::scheduler
