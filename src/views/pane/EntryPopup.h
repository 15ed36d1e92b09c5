// The menu of a right click on a list row, cut down to what suits the selection.
#pragma once

#include <QPoint>

class QWidget;

/// Runs the command that is chosen. Without a selection there is no menu.
void TrackEntryPopup(QWidget* parent, QPoint screenPoint);
