// What the program announces to whoever is connected.
#pragma once

#include <QObject>

class WorkspaceEvents : public QObject
{
    Q_OBJECT

signals:
    /// Every 500 ms, also while a dialog is up. Phone-call editors time their calls by it.
    void Tick();
    /// The set of selected entries has changed.
    void SelectionChanged();
    /// The open database is about to be closed: the entry ids that anyone still holds lose their meaning.
    void DatabaseClosing();
};
