/*
 * Gives the words for browsing for an attachment and for the ways in which launching it can fail.
 * The launch texts follow the error results of the Windows ShellExecute call, one text for each
 * cause. Not one text here has a placeholder, so they can be shown as they stand, and the name of
 * the file that failed has to be shown by other means.
 */
#include "res/ids/Attachments.h"

#include "res/Strings.h"

namespace {

// LaunchFileNotFound and LaunchPathNotFound are separate so that the user can tell a missing file
// from a missing folder. LaunchNoAssociation means that the file may be fine but no program is
// registered for its type. LaunchFailed names no cause, which makes it the one text that fits a
// result none of the others describes. AllFilesFilter is a caption with its pattern in brackets,
// without the bars that separate the parts of the filter for text files.
const StringTable kStrings{
    {Str::AllFilesFilter, "All Files (*)"},
    {Str::BrowseForAttachment, "Browse for an Attachment"},
    {Str::BrowseOk, "OK"},
    {Str::BrowseCancel, "Cancel"},

    {Str::LaunchOutOfMemory, "System was out of memory, executable file was corrupt, or relocations were invalid."},
    {Str::LaunchFileNotFound, "File was not found."},
    {Str::LaunchPathNotFound, "Path was not found."},
    {Str::LaunchTooManyFiles, "Too many files were open."},
    {Str::LaunchAccessDenied,
     "Attempt was made to dynamically link to a task, or there was a sharing or network-protection error."},
    {Str::LaunchSeparateSegments, "Library required separate data segments for each task."},
    {Str::LaunchNotEnoughMemory, "There was insufficient memory to start the application."},
    {Str::LaunchWrongVersion, "Windows version was incorrect."},
    {Str::LaunchInvalidProgram,
     "Executable file was invalid.  Either it was not a Windows application or there was an error in the .EXE image."},
    {Str::LaunchOtherSystem, "Application was designed for a different operating system."},
    {Str::LaunchOldSystem, "Application was designed for MS-DOS 4.0."},
    {Str::LaunchUnknownType, "Type of executable file was unknown."},
    {Str::LaunchRealMode,
     "Attempt was made to load a real-mode application (developed for an earlier version of Windows)."},
    {Str::LaunchSecondInstance, "Attempt was made to load a second instance of an executable file containing multiple "
                                "data segments that were not marked read-only."},
    {Str::LaunchCompressed,
     "Attempt was made to load a compressed executable file.  The file must be decompressed before it can be loaded."},
    {Str::LaunchInvalidLibrary,
     "Dynamic-link library (DLL) file was invalid.  One of the DLLs required to run this application was corrupt."},
    {Str::LaunchNeedsExtensions, "Application requires Microsoft Windows 32-bit extensions."},
    {Str::LaunchNoAssociation, "No association exists for the specified file type."},
    {Str::LaunchFailed, "System was unable to launch file."},
};

} // namespace
