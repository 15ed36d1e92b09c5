// What the program offers while no database is open: create one, open one, or leave.
#pragma once

#include "ui/Dialog.h"

enum class DbOperation;

class NoDbDialog : public MNDialog
{
    Q_OBJECT

public:
    enum class Caption { NoneFound, SelectOrCreate };

    /// What follows depends on whether a database is open afterwards.
    static void NoDbDialogExec(Caption caption);
    /// For a main window that has lost its database. When the user chooses no other, it ends the program.
    static bool ChooseDatabaseOrExit();

    NoDbDialog(QWidget* parent, Caption caption);

private:
    void RunDatabaseDialog(DbOperation operation);
};
