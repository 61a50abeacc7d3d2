#pragma once

namespace tolvane::scheduler {

class TSchedItem;

// Which images of the view's own image list stand for its marks; -1 leaves a session's marks
// to the session's own ImageIndex and the more buttons to nothing.
struct TSchedImageIndexes
{
    int AlarmImage = -1;
    int MoreDownImage = -1;
    int MoreUpImage = -1;
    int RecurImage = -1;
    int RecurCancelImage = -1;

    // The image a session's mark takes: the view's choice, or the session's own.
    static int markImage(int index, const TSchedItem &item);

    friend bool operator==(const TSchedImageIndexes &, const TSchedImageIndexes &) = default;
};

} // namespace tolvane::scheduler
