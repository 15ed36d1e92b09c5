/*
 * Builds the common pieces of dialog trees and collects the templates themselves. A DialogTable
 * only queues its maker functions; AllDialogs runs the queued ones and stores the results by id.
 */
#include "res/DialogTemplate.h"

#include "res/ids/Pictures.h"

#include <utility>

namespace tpl {

Form::Form(std::initializer_list<FormRow> rows)
{
    shape = Shape::Form;
    for (const FormRow& row : rows)
        Add(row);
}

void Form::Add(const FormRow& row)
{
    children.push_back(Row{row.label, row.field});
}

Group::Group(int groupId, const char* title, Node content)
{
    shape = Shape::Group;
    id = groupId;
    Set(title);
    children.push_back(std::move(content));
}

Node OkButton()
{
    return Button{Ctl::Ok, "OK", Bmp::Ok, Default};
}

Node CancelButton()
{
    return Button{Ctl::Cancel, "Cancel", Bmp::Cancel};
}

Node HelpButton()
{
    return Button{Ctl::Help, "Help", Bmp::Help};
}

OkCancelHelp::OkCancelHelp(std::initializer_list<Node> more) : Column{OkButton(), CancelButton(), HelpButton()}
{
    // The gap sets the further buttons apart, so it is left out when there are none.
    if (!std::empty(more))
        children.push_back(Gap{});
    children.insert(children.end(), more);
}

// The leading stretch takes the spare room and pushes the buttons to the right.
ButtonRow::ButtonRow(std::initializer_list<Node> buttons) : Row{Stretch{}}
{
    children.insert(children.end(), buttons);
}

} // namespace tpl

namespace {

/// Templates are made when the first is asked for, not while the library loads.
std::vector<DialogMaker>& PendingMakers()
{
    static std::vector<DialogMaker> makers;
    return makers;
}

} // namespace

DialogTable::DialogTable(std::initializer_list<DialogMaker> makers)
{
    PendingMakers().insert(PendingMakers().end(), makers);
}

const Registry<DlgId, DialogTemplate>& AllDialogs()
{
    static Registry<DlgId, DialogTemplate> dialogs;
    // Emptying the queue as it is taken makes each queued entry run once. Tables added later are
    // picked up by the next call, and the reference returned earlier then sees them too.
    for (const DialogMaker make : std::exchange(PendingMakers(), {})) {
        DialogTemplate dialog = make();
        const DlgId id = dialog.id;
        dialogs.Add(id, std::move(dialog));
    }
    return dialogs;
}
