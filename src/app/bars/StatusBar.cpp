/*
 * Keeps what the bar shows in plain members, composes a text for each field from them, and paints
 * the result. Most setters store a value and call UpdateTexts, which compares the new texts with
 * the cached ones and repaints and announces the fields that differ. The mail flag is a picture
 * without a text, so its setter repaints its rectangle directly. A help text takes the place of
 * the fields only in painting: the cached texts go on being updated behind it. The rectangles come
 * from resizeEvent, and both painting and partial updates depend on them.
 */
#include "app/bars/StatusBar.h"

#include "app/bars/AccessibleStatusBar.h"
#include "platform/Colors.h"
#include "res/Strings.h"
#include "res/ids/Pictures.h"
#include "res/ids/Shell.h"
#include "rvdb/Database.h"
#include "rvdb/format/DateFormat.h"
#include "rvos/Clock.h"
#include "rvos/Wording.h"
#include "ui/drawing/Gdi.h"
#include "workspace/Workspace.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kFontPixels = 10;
constexpr int kMargin = 4; // around the fields and between them
constexpr int kTextIndent = 3;
constexpr int kIconIndent = 2;
constexpr int kLongestHelp = 120;
constexpr int kLongestNotice = 60;
// This and the next three are widths in average characters, not limits on the text: at 6 pixels a
// character the clock gets 21 * 6 = 126 pixels.
constexpr int kClockChars = 21;
constexpr int kSelectionChars = 25;
constexpr int kNameChars = 10;
constexpr int kFlagChars = 4;

const MNDatabase* LoggedInDatabase()
{
    return Workspace::Current().Session().Database();
}

QString ClockText(un_date_time now)
{
    const MNDatabase* database = LoggedInDatabase();
    // Without a database, default preferences format the clock, so it has a text even when no
    // user's preferences can be had.
    const MNSysUserInfo preferences = database ? database->User().preferences : MNSysUserInfo{};
    return RvdbFormatDate(now, DateStyle::Plain, preferences) + ' ' +
           RvdbFormatTime(now.Minutes(), TimeStyle::Display, preferences);
}

QString SelectionText(int count)
{
    return count == 0 ? QString() : FormatString(count == 1 ? Str::EntrySelected : Str::EntriesSelected, count);
}

bool IsNetworkedDatabaseOpen()
{
    const MNDatabase* database = LoggedInDatabase();
    return database && database->IsOpen() && database->Options().networked;
}

} // namespace

MNStatusBar::MNStatusBar(QWidget* parent) : QWidget(parent), mMailIcon(Bmp::NewMail), mNow(RvosGetNow())
{
    QFont barFont = font();
    barFont.setPixelSize(kFontPixels);
    barFont.setBold(true);
    // The font is set before the height is fixed, because the height is measured with the widget's
    // own font metrics.
    setFont(barFont);
    setFixedHeight(std::max(fontMetrics().lineSpacing(), mMailIcon.Size().width() + kIconIndent) + 2 * kMargin + 1);
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    // Painting must go on covering every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Comes before UpdateTexts, whose announcements look up the accessible interface that is
    // installed here.
    MakeStatusBarsAccessible();
    setAccessibleName(LoadString(Str::StatusBarName));
    UpdateTexts();
}

void MNStatusBar::UpdateDateTime()
{
    mNow = RvosGetNow();
    UpdateTexts();
}

void MNStatusBar::UpdateDbName(const QString& name)
{
    mDatabaseName = name;
    UpdateTexts();
}

void MNStatusBar::UpdateUserName(const QString& name)
{
    mUserName = name;
    UpdateTexts();
}

void MNStatusBar::UpdateEmailFlag(bool hasMail)
{
    mHasMail = hasMail;
    // ComposeText gives an empty text for Mail whatever the flag is, so UpdateTexts would never
    // notice this change.
    update(mRects[Mail]);
}

void MNStatusBar::UpdateSelectionCount(int count)
{
    mSelectionCount = count;
    UpdateTexts();
}

void MNStatusBar::EditorMode(bool on)
{
    mEditorMode = on;
    UpdateTexts();
}

void MNStatusBar::UpdateLineCol(int line, int column)
{
    mLine = line;
    mColumn = column;
    UpdateTexts();
}

void MNStatusBar::UpdateInsertFlag(bool insert)
{
    mInsert = insert;
    UpdateTexts();
}

void MNStatusBar::UpdateReadOnlyFlag(bool readOnly)
{
    mReadOnly = readOnly;
    UpdateTexts();
}

void MNStatusBar::UpdateHelp(StrId text)
{
    SetHelp(LoadString(text).left(kLongestHelp));
}

void MNStatusBar::ClearHelp()
{
    SetHelp(std::nullopt);
}

// An empty help text is not the same as none: it still hides the fields, and only std::nullopt
// brings them back. The whole bar is repainted, since the help text spans all of the fields.
void MNStatusBar::SetHelp(std::optional<QString> text)
{
    if (text == mHelp)
        return;
    mHelp = std::move(text);
    update();
    AnnounceStatusField(*this, FieldCount);
}

// Works from the current members alone, so it can be called at any time. Mail has no text and
// falls to the default.
QString MNStatusBar::ComposeText(Field field) const
{
    switch (field) {
    case Clock:
        return ClockText(mNow);
    case Selection:
        return SelectionText(mSelectionCount);
    case Database:
        return mEditorMode ? FormatString(Str::CaretLine, mLine) : RvosCapitalize(mDatabaseName);
    case User:
        if (mEditorMode)
            return FormatString(Str::CaretColumn, mColumn);
        // The open database is looked up at each call, so the name appears or goes at the next
        // clock update after a networked database is opened or closed, even if no one calls
        // UpdateUserName.
        return IsNetworkedDatabaseOpen() ? mUserName : QString();
    case Insert:
        return mEditorMode ? LoadString(mInsert ? Str::InsertMode : Str::OvertypeMode) : QString();
    case ReadOnly:
        return mReadOnly ? LoadString(Str::ReadOnlyMode) : QString();
    case Notice:
        return LoadString(Str::StatusBarNotice).left(kLongestNotice);
    default:
        return {};
    }
}

// Composes every field again, but acts only on those whose text differs from the cached one. The
// clock's frequent updates thus cause no painting or announcement while the displayed time stays
// the same.
void MNStatusBar::UpdateTexts()
{
    bool changed = false;
    for (int field = 0; field < FieldCount; ++field) {
        QString text = ComposeText(static_cast<Field>(field));
        if (text == mTexts[field])
            continue;
        mTexts[field] = std::move(text);
        update(mRects[field]);
        AnnounceStatusField(*this, field);
        changed = true;
    }
    // Empty fields leave runs of spaces in the joined text, which simplified() reduces to one:
    // "a", "" and "b" give "a b".
    if (changed)
        setAccessibleDescription(QStringList(mTexts.begin(), mTexts.end()).join(' ').simplified());
}

// Like every field, its frame lies on its outermost pixels, and the right and bottom ones are those of the
// bar's edges less the margin.
QRect MNStatusBar::Base() const
{
    // A QRect made from two points includes both: in a bar 200 wide the left edge is at 4 and the
    // right at 196.
    return QRect(QPoint(kMargin, kMargin), QPoint(width() - kMargin, height() - kMargin));
}

int MNStatusBar::FieldWidth(Field field) const
{
    const int character = fontMetrics().averageCharWidth();
    switch (field) {
    case Clock:
        return kClockChars * character;
    case Mail:
        return mMailIcon.Size().width() + 2 * kIconIndent;
    case Selection:
        return kSelectionChars * character;
    case Database:
    case User:
        return kNameChars * character;
    default:
        return kFlagChars * character;
    }
}

// Adds up the fields before the notice, each with the margin after it, and then the notice by its
// measured text, as it has no fixed width.
QSize MNStatusBar::minimumSizeHint() const
{
    int width = 2 * kMargin + fontMetrics().horizontalAdvance(ComposeText(Notice)) + kTextIndent + 1;
    for (int field = 0; field < Notice; ++field)
        width += FieldWidth(static_cast<Field>(field)) + kMargin;
    return {width, height()};
}

void MNStatusBar::resizeEvent(QResizeEvent*)
{
    // A field's right frame line stands its width away from its left one.
    QRect rest = Base();
    // A field 40 wide that starts at 4 gets its right edge at 44, and the next one starts at 48.
    // The notice takes what is left, which is an empty rectangle when the window is too narrow.
    for (int field = 0; field < Notice; ++field) {
        mRects[field] = rest;
        mRects[field].setRight(rest.left() + FieldWidth(static_cast<Field>(field)));
        rest.setLeft(mRects[field].right() + kMargin);
    }
    mRects[Notice] = rest;
}

void MNStatusBar::PaintField(QPainter& painter, const QRect& rect, const QString& text) const
{
    if (rect.isEmpty())
        return;
    RVGdi::Draw3DRect(painter, rect, Relief::Sunken);
    painter.save();
    // Cuts a long text off inside the frame. The save and restore around it keep the clip and the
    // pen from reaching the fields drawn next.
    painter.setClipRect(rect.adjusted(1, 1, -1, -1));
    painter.setPen(Color::Black);
    // drawText takes the baseline, so the ascent is added to place the top of the text at the
    // indent.
    painter.drawText(rect.topLeft() + QPoint(kTextIndent, kTextIndent + fontMetrics().ascent()), text);
    painter.restore();
}

void MNStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Color::LightGray);
    RVGdi::FrameRect(painter, rect(), Color::Black);
    // The raised edge's shadow covers the black line along the right and the bottom.
    RVGdi::Draw3DRect(painter, rect().adjusted(1, 1, 0, 0), Relief::Raised);

    // Returning here also leaves out the mail picture, which would otherwise be drawn over the
    // help text.
    if (mHelp) {
        PaintField(painter, Base(), *mHelp);
        return;
    }
    for (int field = 0; field < FieldCount; ++field)
        PaintField(painter, mRects[field], mTexts[field]);
    if (mHasMail)
        mMailIcon.DrawBitmap(painter, mRects[Mail].topLeft() + QPoint(kIconIndent, kIconIndent));
}
