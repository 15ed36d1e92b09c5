/*
 * Binds the report library's exports into one shared table, gExports, and counts its users in
 * gUseCount. The first LoadRVDLL loads the library and fills the table, later ones only add to the
 * count, and the UnloadRVDLL that brings the count to zero empties it. Callers reach the table
 * through ReportExports.
 */
#include "report/ReportLibrary.h"

#include "platform/BootPath.h"
#include "rvos/Errors.h"

#include <QLibrary>

namespace {

ReportLibrary gExports;
int gUseCount = 0;

template <typename Pointer>
bool Bind(QLibrary& library, const char* name, Pointer& pointer)
{
    pointer = reinterpret_cast<Pointer>(library.resolve(name));
    if (!pointer)
        RVErrorRecord::ShowText(name, Box::Stop, "LoadRVDLL");
    return pointer != nullptr;
}

bool BindAll(QLibrary& library)
{
    // &= does not short-circuit as && would, so one missing export does not stop the rest from
    // being tried and reported.
    bool complete = true;
#define RVAB_BIND(name) complete &= Bind(library, #name, gExports.name);
    RVAB_REPORT_EXPORTS(RVAB_BIND)
#undef RVAB_BIND
    return complete;
}

} // namespace

const ReportLibrary& ReportExports()
{
    return gExports;
}

bool LoadRVDLL()
{
    if (++gUseCount > 1)
        return true;
    // Once loaded the code stays in memory, for Qt's caches may still point into it.
    QLibrary library(LibraryFolder() + "librvreport.so");
    if (library.load() && BindAll(library))
        return true;
    // Gives back the count taken above and clears a partly bound table, so the next call tries
    // afresh.
    UnloadRVDLL();
    return false;
}

void UnloadRVDLL()
{
    if (gUseCount > 0 && --gUseCount == 0)
        gExports = {};
}

ReportLibraryUse::~ReportLibraryUse()
{
    if (mLoaded)
        UnloadRVDLL();
}
