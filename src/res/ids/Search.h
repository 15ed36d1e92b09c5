// The search and find dialogs.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId BalloonBeginSearch{443};
inline constexpr StrId BalloonClearSearch{444};
inline constexpr StrId BalloonCancelSearch{510};

inline constexpr StrId InvalidZipSearch{34000};
inline constexpr StrId ScanFoundEntries{34001};
inline constexpr StrId ScanFoundNothing{34002};
inline constexpr StrId NoWordToSearch{34003};
} // namespace Str

namespace Dlg {
// The names recur in Help, but the numbers are unrelated: FindDate is 1004 here and 315 there. The
// two keyphrase dialogs have no help id in this header.
inline constexpr DlgId SearchByWord{1002};
inline constexpr DlgId FindDate{1004};
inline constexpr DlgId FindName{1006};
inline constexpr DlgId ScanTime{1010};
inline constexpr DlgId KeyphraseInput{1014};
inline constexpr DlgId KeyphraseThermometer{1016};
inline constexpr DlgId SearchByCallStatus{1018};
inline constexpr DlgId CustomSearch{3806};
} // namespace Dlg

namespace Help {
inline constexpr HelpId ScanTime{185};
inline constexpr HelpId FindDate{315};
inline constexpr HelpId FindName{320};
inline constexpr HelpId SearchByCallStatus{825};
inline constexpr HelpId CustomSearch{946};
inline constexpr HelpId SearchByWord{3010};
} // namespace Help

namespace search_by_word {
enum : int { Phrase = 140, Clear = 141, WholeWord = 142, Hint = 143, Area = 144, Progress = 145 };
} // namespace search_by_word

namespace search_by_call_status {
enum : int { Clear = 103, FirstStatus = 160, All = 168, None = 169 };
// The statuses are 160 to 167, and All at 168 is one past the last, which gives 8. That equals the
// labels in call_status_setup, 204 to 211 inclusive. A ninth status needs room in both places, and
// All and None have to move up.
inline constexpr int kStatuses = All - FirstStatus;
} // namespace search_by_call_status

namespace find_date {
enum : int { Day = 101, Calendar = 104 };
} // namespace find_date

namespace find_name {
enum : int { Name = 103 };
} // namespace find_name

namespace scan_time {
enum : int { Forward = 110, Back = 111, Outcome = 112 };
} // namespace scan_time

namespace custom_search {
enum : int {
    FollowUp = 103,
    Category = 107,
    CustomScroll = 109,
    CategoryText = 111,
    Note = 119,
    // Last and First are parts of a person's name here, and not the ends of a range as
    // FirstCustomLabel is.
    Last = 120,
    First = 121,
    Initial = 122,
    Salutation = 123,
    Title = 124,
    Company = 125,
    Nickname = 126,
    EMail = 127,
    Line1 = 140,
    Line2 = 141,
    Line3 = 142,
    City = 143,
    State = 144,
    ZipFrom = 145,
    ZipTo = 146,
    Country = 147,
    Phone = 150,
    Extension = 162,
    Calendar = 211,
    // Row r, counted from 0, has its label at 410 + r and its edit field at 430 + r, so the fourth
    // row has 413 and 433. The gap of 20 bounds the number of rows.
    FirstCustomLabel = 410,
    FirstCustomEdit = 430,
    Clear = 450,
};
// Fewer than the twelve names that custom_fields_setup provides, 240 to 251, so the rows cannot
// show them all at once.
inline constexpr int kCustomRows = 4;
} // namespace custom_search
