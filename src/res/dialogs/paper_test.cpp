#include "res/ReportControls.h"
#include "res/ids/PaperTest.h"
#include "res/ids/Pictures.h"

namespace {

using namespace tpl;
using namespace paper_test;

constexpr const char* kCaption = "Paper Handling Test";

constexpr const char* kFirstPassDirections =
    "Retrieve the sample sheets from the printer, discarding any title page that may have been printed first.  "
    "Without changing the page order, orient the stack so the printed side is facing up with \"THIS END UP\" at the "
    "top of the page.  Click on the picture that matches the top sheet.";

Node Directions(const char* text, int characters = 70)
{
    return Text{text, Wraps, Width::Chars(characters)};
}

Node Middle(const Node& content)
{
    return Row{Stretch{}, content, Stretch{}};
}

Node PictureStep(const Node& directions, const Node& pictures)
{
    return Column{directions, Gap{}, Middle(pictures), Gap{}, ButtonRow{CancelButton()}};
}

DialogTemplate Start()
{
    const Radios mode{RadioButton{SheetFeed, "&Laser / sheet feed"}, RadioButton{ContinuousFeed, "&Continuous feed"}};
    return {Dlg::PaperTestStart, kCaption,
            Column{Directions("This process will teach Ravelin AddressBook how to print right side up in the proper "
                              "page sequence for your printer.  Choose a printing mode, then click on the Print Test "
                              "button.",
                              60),
                   Gap{}, Row{mode, Group{"Desired Printed Output:", Middle(Picture{Ctl::None, Bmp::DesiredOutput})}},
                   Gap{},
                   ButtonRow{Button{Setup, "Set&up..."}, Button{PrintTest, "&Print Test", Default}, CancelButton()}}};
}

DialogTemplate Paper()
{
    const Grid papers{Row{PaperButton{LetterPaper, "8½ × 11 in"}, PaperButton{HalfPaper, "5½ × 8½ in"},
                          PaperButton{PersonalPaper, "3¾ × 6¾ in"}, PaperButton{PocketPaper, "2¾ × 5 in"}},
                      Row{PaperButton{SlimPaper, "3½ × 6½ in"}, PaperButton{CardPaper, "3 × 5 in"},
                          PaperButton{PlainPaper, "Plain paper"}}};
    return {Dlg::PaperTestPaper, kCaption,
            PictureStep(Directions("Choose the type of paper that you will be using. Load 3 sheets into the printer so "
                                   "that they match its picture, with the top of the picture toward the printer, and "
                                   "click on that picture.\n\nOne test serves all four papers of the first row. After "
                                   "a test with a paper of the second row, run the test again before you use one of "
                                   "the first."),
                        papers)};
}

DialogTemplate PrintsBothSides()
{
    return {Dlg::PaperTestBothSides, kCaption,
            Column{Text{"Is your printer able to print on both sides of a page automatically?"}, Gap{},
                   ButtonRow{Button{BothSides, "&Yes", Bmp::Yes}, Button{OneSide, "&No", Bmp::No}, CancelButton()}}};
}

DialogTemplate PlainResult()
{
    return {Dlg::PaperTestPlainResult, kCaption,
            PictureStep(Directions(kFirstPassDirections, 56),
                        Row{PaperButton{FrontUp1, Named{"Sheet 1"}}, PaperButton{FrontUp2, Named{"Sheet 2"}}})};
}

DialogTemplate CutResult()
{
    const Grid sheets{Row{PaperButton{FrontUp1, Named{"Sheet 1, front, upright"}},
                          PaperButton{FrontDown1, Named{"Sheet 1, front, upside down"}},
                          PaperButton{FrontUp2, Named{"Sheet 2, front, upright"}},
                          PaperButton{FrontDown2, Named{"Sheet 2, front, upside down"}}},
                      Row{PaperButton{BackUp1, Named{"Sheet 1, back, upright"}},
                          PaperButton{BackDown1, Named{"Sheet 1, back, upside down"}},
                          PaperButton{BackUp2, Named{"Sheet 2, back, upright"}},
                          PaperButton{BackDown2, Named{"Sheet 2, back, upside down"}}}};
    return {Dlg::PaperTestCutResult, kCaption, PictureStep(Directions(kFirstPassDirections), sheets)};
}

DialogTemplate Reload()
{
    return {Dlg::PaperTestReload, kCaption,
            Column{Directions("Reload the two printed sheets in the printer's input tray, following the directions "
                              "printed on the sheets.  If a title page will be printed, add a blank page to the top.  "
                              "Select the Print Test button when ready to print.",
                              56),
                   Gap{}, ButtonRow{Button{PrintTest, "&Print Test", Default}, CancelButton()}}};
}

DialogTemplate SecondResult()
{
    const Grid sheets{
        Row{SmartButton{Sheet1With1, Bmp::Sheet1With1, Named{"Sheet 1, with sheet 1 of pass 2"}},
            SmartButton{Sheet1With1Inverted, Bmp::Sheet1With1Inverted, Named{"Sheet 1, with sheet 1 upside down"}},
            SmartButton{Sheet1With2, Bmp::Sheet1With2, Named{"Sheet 1, with sheet 2 of pass 2"}},
            SmartButton{Sheet1With2Inverted, Bmp::Sheet1With2Inverted, Named{"Sheet 1, with sheet 2 upside down"}},
            SmartButton{Sheet1Alone, Bmp::Sheet1Alone, Named{"Sheet 1 alone"}}},
        Row{SmartButton{Sheet2With1, Bmp::Sheet2With1, Named{"Sheet 2, with sheet 1 of pass 2"}},
            SmartButton{Sheet2With1Inverted, Bmp::Sheet2With1Inverted, Named{"Sheet 2, with sheet 1 upside down"}},
            SmartButton{Sheet2With2, Bmp::Sheet2With2, Named{"Sheet 2, with sheet 2 of pass 2"}},
            SmartButton{Sheet2With2Inverted, Bmp::Sheet2With2Inverted, Named{"Sheet 2, with sheet 2 upside down"}},
            SmartButton{Sheet2Alone, Bmp::Sheet2Alone, Named{"Sheet 2 alone"}}}};
    return {Dlg::PaperTestSecondResult, kCaption,
            PictureStep(Directions("Retrieve the sample sheets from the printer, discarding any title page that may "
                                   "have been printed first. Without changing the page order, orient the stack so the "
                                   "PASS 1 side is facing up with \"THIS END UP\" at the top of the page. Click on the "
                                   "picture that matches the top sheet."),
                        sheets)};
}

DialogTemplate TurnedResult()
{
    const Row sheets{SmartButton{Turned1, Bmp::SecondPass1, Named{"Sheet 1, upright"}},
                     SmartButton{Turned1Inverted, Bmp::SecondPass1Inverted, Named{"Sheet 1, upside down"}},
                     SmartButton{Turned2, Bmp::SecondPass2, Named{"Sheet 2, upright"}},
                     SmartButton{Turned2Inverted, Bmp::SecondPass2Inverted, Named{"Sheet 2, upside down"}}};
    return {Dlg::PaperTestTurnedResult, kCaption,
            PictureStep(Directions("Without changing the page order, turn the stack over so that PASS 1 is facing down "
                                   "(but \"THIS END UP\" is still at the top of the page).  Click on the picture that "
                                   "matches the top sheet.",
                                   60),
                        sheets)};
}

DialogTemplate Instructions()
{
    using namespace paper_instructions;
    const auto pass = [](const char* title, int picture, int text) {
        return Group{title, Row{PaperButton{picture, Named{title}, NoTabStop},
                                Label{text, Wraps, Width::Chars(44), Height::Lines(5)}}};
    };
    return {Dlg::PaperInstructions, "Paper Handling Instructions",
            Column{pass("Single-Sided Printing", SinglePicture, SingleText),
                   pass("Double-Sided, First Pass", FirstPassPicture, FirstPassText),
                   pass("Double-Sided, Second Pass", SecondPassPicture, SecondPassText), Gap{},
                   Row{CheckBox{PrintThem, "&Print Instructions"}, Stretch{}, OkButton()}}};
}

const DialogTable kDialogs{Start,  Paper,        PrintsBothSides, PlainResult, CutResult,
                           Reload, SecondResult, TurnedResult,    Instructions};

} // namespace
