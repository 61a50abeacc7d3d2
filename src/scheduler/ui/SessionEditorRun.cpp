/*
 * Runs the session editor in three stages: collect what it starts from, show it modally, and write
 * what was accepted through the data module. A null item means a new session throughout, both when
 * the setup is filled and when the values are written. Failures are shown where they occur, so
 * callers see just a null result, which also stands for a cancelled dialog.
 */
#include "scheduler/ui/SessionEditorRun.h"

#include "platform/core/Messages.h"
#include "scheduler/core/NotSaved.h"
#include "scheduler/core/SessionPickers.h"
#include "scheduler/core/TdmScheduler.h"

#include <QProgressDialog>

namespace tolvane::scheduler {

SessionEditorSetup sessionEditorSetup(TdmScheduler &dm, TSchedItem *item,
                                      const NewSessionTimes &times, int interval)
{
    TSchedServer &server = dm.SchedServer1();
    SessionEditorSetup setup;
    setup.interval = interval;
    // Keeps a reference to the store, so the setup must not outlive the data module.
    setup.hasSessions = [&server](const QDate &day) { return server.HasDayItems(day); };
    if (const Result<PickerEntries> instructors = instructorEntries(); instructors)
        setup.instructors = *instructors;
    else
        showFailure(instructors.failure());
    // Session types are not read without instructors. sessionTypesLoaded turns false on a failed
    // read alone, so an empty list with the flag untouched is no error.
    if (!setup.instructors.isEmpty()) {
        if (const Result<QList<SessionType>> types = sessionTypes(); types)
            setup.sessionTypes = *types;
        else {
            setup.sessionTypesLoaded = false;
            showFailure(types.failure());
        }
    }
    // A new session takes the caller's times and the store's default sound; the other fields keep
    // the setup's own defaults.
    if (!item) {
        setup.start = times.start;
        setup.finish = times.finish;
        setup.allDay = times.allDay;
        setup.soundPath = server.AlarmSoundPath();
        return setup;
    }
    setup.existing = true;
    setup.start = item->Start();
    setup.finish = item->Finish();
    setup.caption = item->Caption();
    setup.description = item->Description();
    setup.kind = item->Kind();
    setup.reminder = item->AlarmEnabled();
    setup.alarmAdvance = item->AlarmAdvance();
    setup.playSound = item->AlarmPlaySound();
    setup.soundPath = item->AlarmSoundPath();
    setup.recurrence = item->RecurInfo() != TSchedItemRecurInfo::riNoRecurrence;
    // The instructor stored with the session is preselected; none without its row.
    if (const Result<std::optional<SessionPlace>> place = storedPlace(item->Id()); !place)
        showFailure(place.failure());
    else if (*place) {
        setup.instructor = (*place)->instructor;
        setup.room = (*place)->room;
    }
    return setup;
}

TSchedItem *applySessionEditor(TdmScheduler &dm, TSchedItem *item, const SessionValues &values)
{
    // A reminder window may have deleted the session while the editor was open.
    if (item && !dm.SchedServer1().Contains(item))
        return nullptr;
    if (item) {
        if (const Result<> applied = dm.ApplySession(*item, values); !applied) {
            showFailure(notSaved(QStringLiteral("The session"), applied.failure()));
            return nullptr;
        }
        return item;
    }
    // A long series shows its progress, and Cancel writes nothing of it.
    QProgressDialog progress(QStringLiteral("Saving the series..."), QStringLiteral("Cancel"), 0,
                             0);
    progress.setWindowTitle(QStringLiteral("Session Editor"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    // The dialog starts with the range 0 to 0, a busy bar, until the first callback brings the
    // count; 3 written of 12 then shows 25%. As the dialog is modal, setValue() also processes
    // events, which lets a click on Cancel be seen by the next line. Returning false asks
    // CreateSessions to stop.
    const Result<TSchedItem *> made =
        dm.CreateSessions(values, [&progress](int written, int count) {
            progress.setMaximum(count);
            progress.setValue(written);
            return !progress.wasCanceled();
        });
    if (!made) {
        showFailure(notSaved(QStringLiteral("The session"), made.failure()));
        return nullptr;
    }
    return *made;
}

TSchedItem *ShowSessionEditor(TdmScheduler &dm, TSchedItem *item, const NewSessionTimes &times,
                              int interval, QWidget *parent)
{
    TFrmEditApt editor(sessionEditorSetup(dm, item, times, interval), parent);
    // exec() runs its own event loop, so the store can change before the values are applied.
    if (editor.exec() != QDialog::Accepted)
        return nullptr;
    return applySessionEditor(dm, item, editor.values());
}

} // namespace tolvane::scheduler
