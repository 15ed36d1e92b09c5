// A list window: its panes of entries, its search, the note pane below them and a button bar. A concrete view says
// what its panes list and which columns they have, and ends its constructor with SetupWindow.
#pragma once

#include "views/pane/PaneOrder.h"
#include "views/rows/Locators.h"
#include "views/rows/RowStyle.h"
#include "views/window/NotePane.h"
#include "workspace/ListView.h"

#include <QMdiSubWindow>

#include <memory>
#include <optional>
#include <vector>

class BookPage;
class MNInitFile;
class MNViewRibbon;
class QMdiArea;
class QRubberBand;
class RVAccessMgr;

class MNViewWindow : public QMdiSubWindow, public ListView
{
    Q_OBJECT

public:
    static constexpr int kSmallestPageWidth = 160, kSmallestPageHeight = 100;

    /// The size of a list window at its smallest, title bar and frame included.
    static QSize SmallestSize();

    ~MNViewWindow() override;

    QMdiSubWindow& Window() final { return *this; }
    ViewType GetType() const final { return mType; }
    HelpId GetHelpContext() const override;
    un_date_time GetDate() const final { return mDate; }
    const RowStyle& Style() const { return mStyle; }
    /// A column's heading; empty for one that has none.
    virtual QString GetFieldName(ColumnId id) const;
    /// What an entry is sorted by, as the user would write it, and the most characters that this takes.
    virtual QString GetDisplayText(const MNKey& key) const;
    virtual int GetDisplayLength() const;

    MNViewPane* ActivePane() const { return mActivePane; }
    /// -1 when there is none.
    int GetActivePaneIndex() const;
    bool IsActivePaneNearStart() const;
    /// Null when there is no such pane.
    MNViewPane* GetPaneByIndex(int index) const;
    /// Whether its panes show the selection and the focus.
    virtual bool IsCurrentWithPane() const;
    /// What Enter and a double click do on an empty row.
    virtual void AddEntry() {}

    void DetermineRefreshStatus(const MNEntry* entry) final;
    void Refresh(bool force) final;
    void ChangeFont() final;
    void setPosition() override;
    void ResetPanes() final;

    MNAccessMgr& AccessMgr() final;
    bool ChangeSearch(AccessType type) final;
    bool CustomSearch() final;
    void ReapplySearch() final;
    void UpdateWhoCatBit(WhoCatKind kind, int item) final;

    void SelectAll() final;
    void Find() override;
    /// A concrete view takes the new order first; this shows it.
    void ChangeSort(CmdId sort) override;
    void SendCommandToPanes(CmdId moreOrLessEntries) final;
    bool ToggleDisplayFlag() final;
    void GotoDate(un_date_time date) override;
    un_date_time ScanEntries(ScanDirection direction) final;
    /// The date of the nearest entry after or before the day, week or month of the view's date, if there is one.
    un_date_time NextPeriod(ScanDirection direction, DateUnit period);

    NotePane& Notes() const { return *mNotePane; }
    bool IsNoteShown() const { return !mNotePane->isHidden(); }
    void CmToggleNote() override;
    SavedNote SaveEditorText(MNEntry* entry) final;

    DropAnswer IsDragDestination(EntryDrag& drag) final;
    Status DropEntry(const EntryDrag& /*drag*/) final { return Status::End; }
    Status SetupDroppedEntry(MNEntry& entry, const EntryDrag& drag) final;

    Status ReadFromIni(const QString& section) final;
    Status WriteToIni(const QString& section, bool withSearch) final;

    /// The first showing also maximizes or minimizes a view that was saved so.
    void setVisible(bool visible) override;

protected:
    /// The view is added to `client`, which owns it, and stays hidden until it is shown.
    MNViewWindow(QMdiArea& client, ViewType type, const QString& title);

    /// Makes the panes, takes the ribbon if there is one, and reads the defaults that the user has saved for the kind.
    void SetupWindow(MNViewRibbon* ribbon, const QString& defaultsSection);

    virtual int GetNumPanes() const { return 1; }
    virtual PaneOrder AllocateEntryCollector(int paneIndex) = 0;
    /// Sets the pane's columns, in a table that has been cleared. The rectangle comes as the whole of the list area.
    virtual void buildPane(MNPaneLoc& place) = 0;
    virtual QColor GetHeadingColour() const;
    /// The room to leave at the right edge.
    virtual int TabWidth() const { return 0; }
    virtual void UpdateViewSpecificMenus(bool active) = 0;
    virtual bool IsPointInView(QPoint screenPoint) const;
    virtual void OnStateChanged(Qt::WindowStates now);

    /// The view's own keys; the section is selected.
    virtual void ReadViewKeys(const MNInitFile& /*settings*/) {}
    virtual void WriteViewKeys(MNInitFile& /*settings*/) const {}

    /// Shows the panes' new order from its start, or the active pane from `start`.
    void ShowNewOrder(const std::optional<MNKey>& start = std::nullopt);
    /// Saves the note being edited, and reads the rows again.
    void RepaintPanes();
    /// Puts the first entry on top that does not come before the key.
    void GotoKey(const MNKey& key);
    /// A press on the widget or on any of its children ends the work in the note pane.
    void WatchPresses(QWidget& widget);

    BookPage& Page() const { return *mPage; }
    int RibbonHeight() const;
    RowStyle& Style() { return mStyle; }
    bool ShowsAssignees();
    static bool ShowsCategories();
    static void SetColumns(MNViewPane& pane, const std::vector<Column>& columns);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    un_date_time mDate;
    bool mShowsTimeOnList = false;

private:
    void ConnectSystemMenu();
    void Activate(bool active);
    void ReallocateCollectors();
    void EvRedrawEntries();
    QRect ListArea() const;

    // The note pane
    /// The room above it, from the top of the window: a heading, so many lines of the list, and so many pixels.
    struct RoomAbove
    {
        int lines;
        int pixels;
    };
    static constexpr RoomAbove kFirstRoom{3, 9}, kLeastRoom{2, 9}, kLeastRoomDragged{1, 10};

    void ConnectNotePane();
    QRect getZoomRect() const;
    int SplitterBelow(RoomAbove room) const;
    int LimitSplitter(int top, RoomAbove room) const;
    /// Makes room for a line of the list above the note pane while that is shown.
    void KeepRoomForNote();
    void LoadNote();
    bool LeaveNote(NotePane::Ask ask = NotePane::Ask::No);
    /// Starts editing the note that is shown, as a click into its text does.
    void EditNote();
    bool HasNoteFocus() const;
    void CmSave();
    void SetNoteFocus(bool inNote);

    // Search and settings
    void OfferPhraseToNotes();
    void ReadPlacement(const MNInitFile& settings);
    Status ReadSearch(const MNInitFile& settings);

    ViewType mType;
    std::unique_ptr<RVAccessMgr> mAccessMgr;
    RowStyle mStyle;
    BookPage* mPage;
    NotePane* mNotePane;
    QRubberBand* mSplitterOutline;
    MNViewRibbon* mRibbon = nullptr;
    std::vector<MNPaneLoc> mPanes;
    MNViewPane* mActivePane = nullptr;
    QList<QWidget*> mWatched;
    std::optional<int> mSplitter; ///< where the user has put it
    std::optional<Qt::WindowState> mStateWhenShown;
    bool mIsActive = false;
    bool mNeedsRefresh = false;
};
