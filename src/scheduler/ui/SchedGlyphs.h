#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QTime>

class QPainter;

namespace tolvane::scheduler {

class TSchedItem;

// The small drawings the scheduler's views share: edges, the reminder and series marks, clock
// faces and the more buttons.

void drawRaisedEdge(QPainter &painter, const QRect &rect, const QPalette &palette);
// A small clock face: the session has a reminder.
void drawAlarmMark(QPainter &painter, const QRect &rect);
// Two arrows round a circle: an occurrence of a series; crossed when it is cancelled.
void drawRecurMark(QPainter &painter, const QRect &rect, bool cancelled);
// A clock face showing a time: 12 dots, an hour hand of 0.8 of the radius to the hour's dot
// and a minute hand to the dot of the minute's five; inverted from noon on.
void drawClock(QPainter &painter, const QRect &rect, const QTime &time, const QColor &ink,
               const QColor &paper);
// Clock faces of a session's start (and finish) in the squares at the rectangle's left, on
// `paper`; returns the room they take with a gap of 2.
int drawTimeClocks(QPainter &painter, const TSchedItem &item, const QRect &rect, bool endTime,
                   const QColor &paper);
// The marks before an item's text (reminder, series); returns the room they take.
int drawMarks(QPainter &painter, const TSchedItem &item, const QRect &rect, bool stacked);
// A more button: a pale box with an arrow pointing to the hidden sessions.
void drawMoreButton(QPainter &painter, const QRect &rect, bool up, const QPalette &palette);

} // namespace tolvane::scheduler
