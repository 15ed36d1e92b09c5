/*
 * Keeps extensions out of database names, both by a test of the finished name and by watching keys
 * as they arrive. The field remembers in mTyped whether a dot, or a dot and a sign, came last, and
 * decides from that whether the next key is passed to QLineEdit or answered with a complaint. A
 * refused key is never inserted.
 */
#include "admin/database/DatabaseNameEdit.h"

#include "platform/templates/ControlKind.h"
#include "res/DatabaseControls.h"
#include "res/ids/Databases.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

/// After a dot these are let in, and the next key draws the complaint.
constexpr QStringView kSigns = u"!@#$%^&*)";

const ControlKind kKind{tpl::DatabaseNameEdit::kKind, ControlKind::Plain<RVT_TEdit>};

bool BelongsToDialog(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Escape;
}

} // namespace

bool IsValidDatabaseName(const QString& name)
{
    const auto isRefused = [](QChar c) {
        return QStringView(u"/\\.").contains(c) || c.category() == QChar::Other_Control;
    };
    return !name.isEmpty() && name.size() <= MNDatabase::kMaxName && std::ranges::none_of(name, isRefused);
}

RVT_TEdit::RVT_TEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(MNDatabase::kMaxName);
}

void RVT_TEdit::Reset()
{
    clear();
    mTyped = Typed::Name;
}

void RVT_TEdit::keyPressEvent(QKeyEvent* event)
{
    // Return, Enter and Escape still pass, so the dialog can be accepted or cancelled in this
    // state.
    if (mTyped == Typed::DotAndSign && !BelongsToDialog(*event)) {
        Complain(3);
        return;
    }

    const QChar typed = event->text().isEmpty() ? QChar() : event->text().front();
    const bool isShifted = event->modifiers().testFlag(Qt::ShiftModifier);
    if (mTyped == Typed::Dot && (typed == u'.' || typed.isDigit() || (typed.isLetter() && !isShifted))) {
        Complain(2);
        return;
    }

    if (typed == u'.')
        mTyped = Typed::Dot;
    else if (mTyped == Typed::Dot && kSigns.contains(typed))
        mTyped = Typed::DotAndSign;
    QLineEdit::keyPressEvent(event);
}

void RVT_TEdit::Complain(int charactersToSelect)
{
    // With "ab." and the cursor at 3, typing "c" asks for 2 characters: start is 1, end is 3, and
    // "b." is selected for the next key to replace.
    const int start = std::max(0, (hasSelectedText() ? selectionStart() : cursorPosition()) - charactersToSelect);
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    mTyped = Typed::Name;
    RVErrorRecord::ShowMessage(Str::NoExtensionWanted);
    setFocus();
    setSelection(start, end - start);
}
