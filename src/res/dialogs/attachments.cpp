/*
 * Lays out the page that lists an entry's attached files and the dialog that edits the command
 * line for one of them.
 */
#include "res/ids/Attachments.h"

#include "res/DialogTemplate.h"
#include "res/EditControls.h"
#include "res/ids/EntryEditor.h"

namespace {

using namespace tpl;

DialogTemplate AttachmentsPage()
{
    using namespace attachments_page;
    // The title is empty because this is a page shown within an entry editor, not a window of its
    // own.
    return {Dlg::AttachmentsPage,
            {},
            Column{Text{"Attached Files"},
                   Row{ListBox{List, Grows, GrowsDown, Width::Chars(40), Height::Lines(6)},
                       Column{Button{Attach, "Attach..."}, Button{Detach, "Detach"}, Button{Launch, "Launch"},
                              Button{Modify, "Modify..."}, Picture{FileIcon, Centered, Height::Lines(2)}, Stretch{}}}}};
}

DialogTemplate AttachmentCommand()
{
    using namespace attachment_command;
    constexpr Width kWidth = Width::Chars(56);
    // The fields stand in the order in which the command line is put together: start, attached
    // file name, parameters.
    return {Dlg::AttachmentCommand, "Modify Attachment Command Line",
            Row{Column{Text{"Command Line &Start"}, TextEdit{CommandStart, kWidth}, Text{"Attached &File Name"},
                       TextEdit{FileName, kWidth}, Text{"&Parameters (Follow Attached File Name)"},
                       TextEdit{Parameters, kWidth}},
                OkCancelHelp{}}};
}

const DialogTable kDialogs{AttachmentsPage, AttachmentCommand};

} // namespace
