/*
 * Turns a message record into a modal QMessageBox and the button pressed back into an Answer. Both
 * ways go through the one list from ChoicesOf, so its order matters: it decides which button may
 * be the default and which answer stands when none was pressed.
 */
#include "platform/MessageBoxes.h"

#include "platform/CursorScope.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct Choice
{
    QMessageBox::StandardButton button;
    Answer answer;
};

/// The last choice is the one that Esc makes.
std::vector<Choice> ChoicesOf(MessageButtons buttons)
{
    constexpr Choice ok{QMessageBox::Ok, Answer::Ok};
    constexpr Choice cancel{QMessageBox::Cancel, Answer::Cancel};
    constexpr Choice yes{QMessageBox::Yes, Answer::Yes};
    constexpr Choice no{QMessageBox::No, Answer::No};
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {ok, cancel};
    case MessageButtons::YesNo:
        return {yes, no};
    case MessageButtons::YesNoCancel:
        return {yes, no, cancel};
    case MessageButtons::Ok:
        break;
    }
    return {ok};
}

/// A box with a short text would be too narrow for the caption in its title bar.
void MakeRoomForCaption(QMessageBox& box)
{
    constexpr int kTitleBarButtons = 130;
    // A caption 200 pixels wide asks for a box of at least 330.
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    // The spacer has no height and gets a new row below the others, across all columns, so it
    // widens the box without moving anything.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

Answer MessageBoxPresenter::Present(const RVErrorRecord& message)
{
    const std::vector<Choice> choices = ChoicesOf(message.style.buttons);
    // An open modal dialog comes first as owner, so that the box belongs to the window that has
    // the user's attention.
    QWidget* modal = QApplication::activeModalWidget();

    // The owner may be destroyed while the box is up, and would take the box with it.
    const QPointer<QMessageBox> box = new QMessageBox(modal ? modal : QApplication::activeWindow());
    box->setIcon(IconOf(message.style.icon));
    box->setWindowTitle(message.caption);
    // Keeps Qt from reading markup into a text that contains characters such as < or &.
    box->setTextFormat(Qt::PlainText);
    box->setText(message.text);
    for (const Choice& choice : choices)
        box->addButton(choice.button);
    // With Yes, No and Cancel the flag makes No the default. A lone Ok has no second entry, so
    // index 0 is used whatever the flag says.
    box->setDefaultButton(choices[message.style.defaultsToSecondButton && choices.size() > 1 ? 1 : 0].button);
    box->setEscapeButton(choices.back().button);
    MakeRoomForCaption(*box);

    // Covers an hourglass that the interrupted work may have set, and uncovers it again on return.
    const CursorScope arrow(Qt::ArrowCursor);
    const auto chosen = std::ranges::find(choices, box->exec(), &Choice::button);
    // If the owner took the box with it, the pointer is null by now and the delete does nothing.
    delete box;
    // A result that matches no button, as when the box was destroyed, counts as Esc.
    return chosen == choices.end() ? choices.back().answer : chosen->answer;
}
