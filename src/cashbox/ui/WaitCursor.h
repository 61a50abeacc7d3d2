#pragma once

#include <QGuiApplication>

namespace tolvane::cashbox {

// The busy cursor for the life of the object, so that every way out of a long task (a close,
// a payment, a printout) puts the normal cursor back.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace tolvane::cashbox
