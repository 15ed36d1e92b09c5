// Shows one mouse cursor over every window for a while, usually the hourglass.
#pragma once

#include <QCursor>
#include <QGuiApplication>

class CursorScope
{
public:
    explicit CursorScope(const QCursor& cursor = Qt::WaitCursor) { QGuiApplication::setOverrideCursor(cursor); }
    ~CursorScope() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(CursorScope)
};
