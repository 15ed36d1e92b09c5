// The binding to the report library, which is loaded by name while a print command runs.
//
//     const ReportLibraryUse library;
//     if (library)
//         ReportExports().GENERATETESTPASS(block, 1);
#pragma once

#include "rvreport/ReportApi.h"

/// The library's exports, in the order in which they are bound.
#define RVAB_REPORT_EXPORTS(EXPORT)                                                                                    \
    EXPORT(RVSHAREDDATA)                                                                                               \
    EXPORT(ADDBYTES)                                                                                                   \
    EXPORT(COMPLETEAPAGE)                                                                                              \
    EXPORT(COPYSTRINGS)                                                                                                \
    EXPORT(DOPRINTJOB)                                                                                                 \
    EXPORT(DRAWPAPER)                                                                                                  \
    EXPORT(DRAWTESTPAGE)                                                                                               \
    EXPORT(RVFREE)                                                                                                     \
    EXPORT(FORMATADDRESSBOOK)                                                                                          \
    EXPORT(FORMATENVELOPE)                                                                                             \
    EXPORT(FORMATITEM)                                                                                                 \
    EXPORT(FORMATLABELROTARY)                                                                                          \
    EXPORT(GENERATETESTPASS)                                                                                           \
    EXPORT(GETDCFROMVIEW)                                                                                              \
    EXPORT(GETFONT)                                                                                                    \
    EXPORT(GETPAGESETUP)                                                                                               \
    EXPORT(GETPANELID)                                                                                                 \
    EXPORT(GETPAPERHANDLINGINSTRUCTIONS)                                                                               \
    EXPORT(GETPAPERORIENTATION)                                                                                        \
    EXPORT(GETPRINTTOFILE)                                                                                             \
    EXPORT(MAKEFORMX)                                                                                                  \
    EXPORT(PRDIDUSERCANCEL)                                                                                            \
    EXPORT(PRENDPREVIEW)                                                                                               \
    EXPORT(PRFORMATABORTPROC)                                                                                          \
    EXPORT(PRSETSTATUSMESSAGE)                                                                                         \
    EXPORT(PRSETFONT)                                                                                                  \
    EXPORT(PRSTARTPREVIEW)                                                                                             \
    EXPORT(REARRANGEPAGES)                                                                                             \
    EXPORT(REPORTPRINTPAPERHANDLINGINSTRUCTIONS)                                                                       \
    EXPORT(SETPAGEDATA)                                                                                                \
    EXPORT(STARTVIEWPASS)                                                                                              \
    EXPORT(STARTAPAGE)                                                                                                 \
    EXPORT(STOPVIEWPASS)                                                                                               \
    EXPORT(WIDTHOFTEXT)

// A table with one pointer for each name in RVAB_REPORT_EXPORTS, the pointer having the same name
// as the export. The list drives both this declaration and the binding in ReportLibrary.cpp, so a
// new export needs one more line in the list and a global declaration from which its type can be
// taken. A name without such a declaration does not compile. The initialisers are null, which is
// why assigning {} to a table unbinds everything in it.
struct ReportLibrary
{
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name that is being declared.
#define RVAB_POINTER_TO(name) decltype(&::name) name = nullptr;
    // Each pointer takes its type from the global declaration, so a changed signature there
    // reaches the callers through the compiler. The leading :: is needed because the member has
    // the same name and would otherwise hide the global one.
    RVAB_REPORT_EXPORTS(RVAB_POINTER_TO)
#undef RVAB_POINTER_TO
};

/// The bound exports; they are null unless the library is loaded.
const ReportLibrary& ReportExports();

/// Counts its users. A missing library fails silently; each missing export is named in a message.
bool LoadRVDLL();
// Takes back one successful LoadRVDLL. A load that returned false has already undone its own
// count, so calling this after it would take the count from another user. With two users the first
// call lowers the count from 2 to 1 and the pointers stay bound; the second lowers it to 0 and
// they become null. A call at 0 changes nothing.
void UnloadRVDLL();

/// Keeps the library loaded for a scope; false when it could not be loaded.
class ReportLibraryUse
{
public:
    // Loads at once, so the result can be tested right after construction. Uses may be nested,
    // since an inner one merely raises the count and lowers it again.
    ReportLibraryUse() : mLoaded(LoadRVDLL()) {}
    // Releases the library only if this object's own load succeeded, which keeps the count
    // balanced after a failure. Pointers taken from ReportExports should therefore not be called
    // once the last such object is gone.
    ~ReportLibraryUse();
    Q_DISABLE_COPY_MOVE(ReportLibraryUse)

    explicit operator bool() const { return mLoaded; }

private:
    // Fixed at construction; it decides both the bool conversion and whether the destructor gives
    // a count back.
    bool mLoaded;
};
