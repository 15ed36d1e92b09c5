/*
 * Drives the address format dialogs and the label layout behind them with simulated mouse and
 * keyboard input, then checks what reaches the format, the caller's variables and the address
 * book. The layout and grid are first tested directly, then the designer as a whole, and last the
 * customization dialog through a fixture. Each dialog's steps are queued as a callback before the
 * call or click that opens it, and the results are checked once the dialog has returned.
 */
#include "res/ids/AddressFormats.h"

#include "entry/EntryTabs.h"
#include "entry/dialogs/DescriptionDialogs.h"
#include "entry/formats/CustomizationDialog.h"
#include "entry/formats/FormatDialog.h"
#include "entry/formats/LayoutGridControl.h"
#include "support/Desktop.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using enum eAddressFieldID;
using Lines = std::vector<LabelLayout::Line>;
using Steps = std::function<void(QDialog&)>;
namespace ids = address_customization;

// The release goes to the source, not the target, because a pressed widget keeps the mouse until
// the button is let go. The drop point is therefore converted from target to screen to source
// coordinates, and may lie outside the source.
void Drag(QWidget& source, QPoint from, const QWidget& target, QPoint to)
{
    QTest::mousePress(&source, Qt::LeftButton, {}, from);
    QTest::mouseRelease(&source, Qt::LeftButton, {}, source.mapFromGlobal(target.mapToGlobal(to)));
}

TEST(LabelLayout, AMovedFieldLeavesNoGap)
{
    // The flag in a place chooses between opening a new line (true) and inserting before a
    // position in an existing line (false). First goes in before Last, so the starting layout is
    // {First, Last}, {City}.
    LabelLayout start;
    start.Insert({{0, 0}, true}, Last);
    start.Insert({{0, 0}, false}, First);
    start.Insert({{1, 0}, true}, City);
    // Destinations are counted as they stand before the field is taken out. Moving First from {0,
    // 0} to {0, 2} means behind Last and gives {Last, First}, although only one field is left on
    // that line by then. A line emptied by the move disappears, as when City joins the first line.
    const std::tuple<LayoutCell, LayoutPlace, Lines> cases[] = {
        {{0, 1}, {{0, 0}, false}, {{Last, First}, {City}}},  {{0, 0}, {{0, 2}, false}, {{Last, First}, {City}}},
        {{0, 0}, {{0, 0}, false}, {{First, Last}, {City}}},  {{1, 0}, {{0, 1}, false}, {{First, City, Last}}},
        {{1, 0}, {{0, 0}, true}, {{City}, {First, Last}}},   {{1, 0}, {{1, 0}, true}, {{First, Last}, {City}}},
        {{0, 0}, {{2, 0}, true}, {{Last}, {City}, {First}}},
    };
    for (const auto& [from, to, lines] : cases) {
        LabelLayout layout = start;
        EXPECT_TRUE(layout.Move(from, to));
        EXPECT_EQ(layout.Lines(), lines);
    }
}

TEST(LayoutDesigner, NamesStopFivePixelsShortOfTheRightEdge)
{
    LabelLayout layout;
    layout.Insert({{0, 0}, true}, Company);
    LayoutGridControl grid(nullptr);
    grid.SetLayout(layout);
    grid.resize(60, 200);
    const QImage picture = grid.grab().toImage();
    const QRect name = grid.FieldRects()[0][0];
    // Without a name wider than the grid, the pixel check below would pass even if nothing were
    // cut off.
    ASSERT_GT(name.right(), grid.width());
    const QRgb base = grid.palette().base().color().rgb();
    for (int y = name.top(); y <= name.bottom(); ++y) {
        // At a width of 60 this covers columns 55 to 57; the last two columns are left out.
        for (int x = grid.width() - 5; x < grid.width() - 2; ++x)
            EXPECT_EQ(picture.pixel(x, y), base) << x << ", " << y;
    }
}

TEST(LayoutDesigner, FieldsAreDraggedOntoAboutAndOffTheLabel)
{
    using namespace address_layout;
    SoundRecorder sounds;
    ModalScript script;
    RVAddressFormat format(2, "Europe");
    script.ExpectDialog(Dlg::AddressLayout, [&](QDialog& dialog) {
        auto& grid = ControlOf<LayoutGridControl>(dialog, LayoutGrid);
        // The rectangles are read afresh on each call, so line and position refer to the layout as
        // the earlier drags have left it.
        const auto at = [&](int line, int position) { return grid.FieldRects()[line][position].center(); };
        const auto dragName = [&](int row, QPoint to) {
            Drag(ControlOf(dialog, FirstFactoryName - row), {3, 3}, grid, to);
        };
        const QPoint above(grid.width() / 2, 1), below(grid.width() / 2, grid.height() - 2);
        TypeInto(dialog, FirstDisplayName, "Surname");
        ControlOf<QScrollBar>(dialog, Scroll).setValue(100); // Country, comma, full stop, follow-up

        // Dropping a field 20 pixels left of the grid takes it off the label, so the lines after
        // it may move up before the next drag looks them up.
        Drag(grid, at(1, 0), grid, {-20, 0});
        Drag(grid, at(3, 3), grid, at(3, 0));
        dragName(0, below);
        dragName(3, below);
        dragName(2, {grid.width() - 2, at(0, 0).y()});
        // A comma may be placed repeatedly, and each drop above the first line opens a new one.
        // The name line thus moves from 0 to 2 and Company to 3, which the next drag relies on.
        dragName(1, above);
        dragName(1, above);
        EXPECT_EQ(sounds.beeps, 0);

        // These two drags account for both beeps and change nothing: Company stays on its own
        // line, and Country, already on the label, is not added again.
        Drag(grid, at(3, 0), grid, at(2, 0));
        dragName(0, below);
        EXPECT_EQ(sounds.beeps, 2);
        Click(dialog, Ctl::Ok);
    });
    RVAddressCustomizationFormatDlg(nullptr, format).Execute();

    EXPECT_EQ(format.GetFieldLabel(Last), "Surname");
    const Lines expected{{Comma},   {Comma},  {Salutation, First, Initial, Last, Period},
                         {Company}, {Street}, {Zip, City, Comma, State},
                         {Country}};
    // Building a layout from the format shows that OK wrote the arrangement back to it.
    EXPECT_EQ(LabelLayout(format).Lines(), expected);
}

class AddressCustomization : public testing::Test
{
protected:
    // The dialog works on the fixture's variables, so a second call within one test starts from
    // what the first one left there.
    void Run(int button, const Steps& steps)
    {
        script.ExpectDialog(Dlg::AddressCustomization, [&](QDialog& dialog) {
            steps(dialog);
            Click(dialog, button);
        });
        RVAddressCustomizationDlg(nullptr, formatId, emailLabels, phoneLabels).Execute();
    }

    /// Adds a format under the name that is offered, or another.
    void Add(QDialog& dialog, const QString& name = {}, int button = Ctl::Ok)
    {
        script.ExpectDialog(Dlg::AddressLayout, [&](QDialog& designer) {
            if (!name.isEmpty())
                TypeText(name);
            Click(designer, button);
        });
        Click(dialog, ids::Add);
    }

    TestDatabase book;
    // Must be declared after the book, whose database it is constructed with.
    RecordingWorkspace workspace{book.Database()};
    ModalScript script;
    int formatId = AddressFields::kBuiltInFormat;
    EmailLabels emailLabels;
    PhoneLabels phoneLabels;
};

TEST_F(AddressCustomization, CancelKeepsNothing)
{
    Run(Ctl::Cancel, [&](QDialog& dialog) {
        Add(dialog, {}, Ctl::Cancel);
        EXPECT_FALSE(ControlOf(dialog, ids::Delete).isEnabled());
        Add(dialog);
        Add(dialog);
        // The cancelled Add used up no number, so the two accepted ones end at Format2, which is
        // also the current entry.
        EXPECT_EQ(ControlOf<QComboBox>(dialog, ids::Formats).currentText(), "Format2");
        script.ExpectDialog(Dlg::PhoneDescriptions, [](QDialog&) { TypeText("Boat\n"); });
        Click(dialog, ids::PhoneDescriptions);
    });
    EXPECT_EQ(formatId, AddressFields::kBuiltInFormat);
    EXPECT_EQ(phoneLabels, PhoneLabels());
    EXPECT_EQ(book->AddressFormats().Formats().size(), 1U);
}

TEST_F(AddressCustomization, FormatsOfOneNameAreNotMixedUp)
{
    const QString builtIn = book->AddressFormats().Formats().front().GetName();
    Run(Ctl::Ok, [&](QDialog& dialog) {
        auto& list = ControlOf<QComboBox>(dialog, ids::Formats);
        // After both additions three entries share one name, so only their identity can tell them
        // apart.
        Add(dialog, builtIn);
        Add(dialog, builtIn);
        script.ExpectMessage("delete " + builtIn + "?", Answer::Yes);
        Click(dialog, ids::Delete);
        script.ExpectMessage(Str::NameCannotBeDeleted);
        Click(dialog, ids::Delete);
        // A failure here leaves only the callback; Run still clicks its button. The check guards
        // the use of index 1 below.
        ASSERT_EQ(list.count(), 2);
        list.setCurrentIndex(1);
        Click(dialog, ids::MakeDefault);
    });
    EXPECT_NE(formatId, AddressFields::kBuiltInFormat);
    EXPECT_EQ(book->NewRecord(EntryType::Address).address.formatId, formatId);
}

TEST_F(AddressCustomization, DescriptionsBecomeDefaultsOnlyWhenAskedTo)
{
    // The tab moves on to the second description, and the 26th character, x, must be dropped. An
    // accented letter takes two bytes in UTF-8, so a limit counted in bytes would show up as a
    // shorter text.
    const QString longest(25, u'é');
    Run(Ctl::Ok, [&](QDialog& dialog) {
        script.ExpectDialog(Dlg::EmailDescriptions, [&](QDialog&) { TypeText('\t' + longest + "x\n"); });
        Click(dialog, ids::EmailDescriptions);
        ControlOf<TabStrip>(dialog, ids::Tabs).SetCurTab(TabFromSection(EntryType::Address, EntryPageSection::Notes));
    });
    EXPECT_EQ(emailLabels[1], longest);
    EXPECT_EQ(book->AddressFormats().DefaultEmailLabels(), EmailLabels());

    // No description or tab is entered this time, so the defaults checked below must come from
    // what the first run left behind.
    Run(Ctl::Ok, [](QDialog& dialog) { Click(dialog, ids::MakeDefault); });
    EXPECT_EQ(book.Read(book.AddAddress("Quill")).address.emails[1].description, longest);
    EXPECT_EQ(ReadDefaultAddressSection(book->User()), EntryPageSection::Notes);
}

} // namespace
