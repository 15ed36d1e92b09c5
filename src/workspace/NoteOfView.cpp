/*
 * Has the current view save its note and turns NotReady into Ok, so that callers see only real
 * failures.
 */
#include "workspace/NoteOfView.h"

#include "workspace/ListView.h"
#include "workspace/Workspace.h"

Status SaveNoteOfView()
{
    ListView* view = Workspace::Current().Views().CurrentView();
    const Status status = view ? view->SaveEditorText(nullptr).status : Status::Ok;
    return status == Status::NotReady ? Status::Ok : status;
}
