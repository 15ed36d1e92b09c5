// The dialog in which the user names a database: to open it, create it, copy or rename the open one to it, or rebuild
// it. OK carries the operation out; that part is in DatabaseOperations.cpp.
#pragma once

#include "admin/database/Places.h"
#include "rvos/Status.h"
#include "ui/Dialog.h"

#include <functional>
#include <optional>
#include <vector>

class MNLastPath;
class RVT_TEdit;

/// The last three only choose. Rebuild and TranslateInto leave the choice as the location of the database object.
enum class DbOperation { Open, New, Copy, Rename, TranslateFrom, Rebuild, TranslateInto };

/// Closes every view, or tells the user that this is needed first.
bool CloseViewsOrSaySo();

class DbOpnDlg : public MNDialog
{
    Q_OBJECT

public:
    /// Answers Ctl::Ok when the operation was carried out. Without a parent it is a command of the main window, which
    /// cannot go on without a database: if none is open afterwards the user must choose one (Ctl::Ok) or leave.
    static int DbOpnDlgExec(DbOperation operation, QWidget* parent = nullptr);

    DbOpnDlg(DbOperation operation, QWidget* parent);

    void CmOk() override;

    /// Tells the open database where its installation's system file now lies. BadArgument for another installation's.
    static Status SetSystemLoc(const QString& folder);

protected:
    void SetupWindow() override;
    bool CanClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCaption();
    void ConnectLists();
    QString StartFolder() const;
    void ShowFolder(const QString& folder);
    void ShowFolderPath();
    void EnterSelectedFolder();
    void CmDriveCombobox_CloseUp(int place);
    /// The listed spelling of the name that was typed.
    std::optional<QString> CheckForValidName() const;

    bool CreateTarget();
    bool CopyToTarget();
    bool RenameToTarget();
    bool NameTranslationTarget();
    bool TargetIsOpenDatabase() const;
    bool CheckTargetIsFree();
    bool SwitchToTarget(const std::function<bool(MNLastPath&)>& finish = {});

    DbOperation mOperation;
    RVT_TEdit& mNameEdit;
    std::vector<Place> mPlaces;
    QString mFolder;
    QString mName; ///< of the target, once OK has accepted it
};
