#pragma once

#include "scheduler/core/TSchedImageIndexes.h"

#include <QColor>
#include <QList>
#include <QPixmap>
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
// One of the owner's images centred in the rectangle; an index outside the list draws nothing.
void drawImage(QPainter &painter, const QRect &rect, const QList<QPixmap> &images, int index);
// The marks before an item's text (reminder, series); returns the room they take. With the
// owner's images, the images their indexes name stand in for the built-in marks.
int drawMarks(QPainter &painter, const TSchedItem &item, const QRect &rect, bool stacked,
              const QList<QPixmap> &images = {}, const TSchedImageIndexes &indexes = {});
// A session's bar over days: its frame, doubled when selected and closed at the end where the
// session starts or ends on it, and with `clocks` the faces of its start and finish times at
// those ends; returns the room left for its text.
QRect drawSessionBar(QPainter &painter, const QRect &rect, const TSchedItem &item, bool starts,
                     bool ends, bool selected, bool clocks, const QColor &paper);
// A more button: a pale box with an arrow pointing to the hidden sessions, or with the owner's
// image of that index when the owner gave images.
void drawMoreButton(QPainter &painter, const QRect &rect, bool up, const QPalette &palette,
                    const QList<QPixmap> &images = {}, int imageIndex = -1);

} // namespace tolvane::scheduler
