// What a user reads off the controls of a window. A missing control ends the test.
#pragma once

#include <QStringList>

class QWidget;

/// A control's caption or content; of a combo box, what is chosen.
QString TextOf(const QWidget& host, int id);

QStringList RowsOf(const QWidget& host, int listId);

bool IsEnabled(const QWidget& host, int id);
