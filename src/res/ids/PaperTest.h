// The steps of the paper-handling test, and the instructions that it ends with.
#pragma once

#include "res/Ids.h"

namespace Dlg {
inline constexpr DlgId PaperTestStart{3400};
inline constexpr DlgId PaperTestPlainResult{3402};
inline constexpr DlgId PaperTestReload{3404};
inline constexpr DlgId PaperTestSecondResult{3406};
inline constexpr DlgId PaperTestTurnedResult{3408};
inline constexpr DlgId PaperInstructions{3410};
inline constexpr DlgId PaperTestPaper{3412};
inline constexpr DlgId PaperTestBothSides{3414};
inline constexpr DlgId PaperTestCutResult{3416};
} // namespace Dlg

namespace Help {
inline constexpr HelpId PaperTestStart{905};
inline constexpr HelpId PaperTestFirstResult{910};
inline constexpr HelpId PaperTestReload{915};
inline constexpr HelpId PaperTestSecondResult{920};
inline constexpr HelpId PaperTestTurnedResult{925};
inline constexpr HelpId PaperInstructions{930};
} // namespace Help

namespace paper_test {
enum : int { SheetFeed = 430, ContinuousFeed, Setup, PrintTest };
enum : int { LetterPaper = 438, HalfPaper, PersonalPaper, PocketPaper, PlainPaper, SlimPaper = 471, CardPaper };
enum : int { BothSides = 458, OneSide };

// The top sheet after the first pass: its side, whether it is upright, and its number.
enum : int { FrontUp1 = 460, FrontDown1, FrontUp2, FrontDown2, BackUp1, BackDown1, BackUp2, BackDown2 };

// The top sheet after the second pass, and what that pass printed on the same side.
enum : int {
    Sheet1With1 = 443,
    Sheet1With1Inverted,
    Sheet1With2,
    Sheet1With2Inverted,
    Sheet1Alone,
    Sheet2With1,
    Sheet2With1Inverted,
    Sheet2With2,
    Sheet2With2Inverted,
    Sheet2Alone,
};

// The top sheet of the stack once it is turned over.
enum : int { Turned1 = 453, Turned1Inverted, Turned2, Turned2Inverted };
} // namespace paper_test

namespace paper_instructions {
enum : int {
    SingleText = 457,
    PrintThem = 468,
    FirstPassText,
    SecondPassText,
    SinglePicture,
    FirstPassPicture,
    SecondPassPicture,
};
} // namespace paper_instructions
