/*
 * Lays out the dialogs that name phone and e-mail slots and that arrange the parts of an address.
 * The description dialogs come from two helpers, one for a single description and one for a
 * numbered list, and differ in caption, row count and length limit. The layout dialog joins a
 * scrolled list of field names to the grid they are dragged into. kDialogs collects the builder
 * functions, which have internal linkage and so leave this file only through that table.
 */
#include "res/DialogTemplate.h"
#include "res/EditControls.h"
#include "res/ToolkitControls.h"
#include "res/ids/AddressFormats.h"

namespace {

using namespace tpl;

constexpr Width kDescriptionWidth = Width::Chars(28);

Node OneDescription(Limit limit)
{
    return Row{Column{Text{"&Description"}, TextEdit{row_descriptions::Only, kDescriptionWidth, limit}, Stretch{}},
               OkCancelHelp{}};
}

// Row numbers start at 0 for ids and at 1 for captions. With "Phone #&%1" and a count of 6, the
// first row is "Phone #&1" with id First, and the last is "Phone #&6" with id First + 5. The
// mnemonic is the digit, so it stays unique up to nine rows.
Node NumberedDescriptions(const QString& label, int count, Limit limit)
{
    Form form;
    for (int row = 0; row < count; ++row)
        form.Add({Text{label.arg(row + 1)}, TextEdit{row_descriptions::First + row, kDescriptionWidth, limit}});
    return Row{form, OkCancelHelp{}};
}

DialogTemplate PhoneDescription()
{
    return {Dlg::PhoneDescription, "Phone Number Description", OneDescription(Limit{10})};
}

DialogTemplate EmailDescription()
{
    return {Dlg::EmailDescription, "EMail Address Description", OneDescription(Limit{24})};
}

DialogTemplate PhoneDescriptions()
{
    return {Dlg::PhoneDescriptions, "Phone Number Descriptions", NumberedDescriptions("Phone #&%1", 6, Limit{10})};
}

DialogTemplate EmailDescriptions()
{
    return {Dlg::EmailDescriptions, "EMail Address Descriptions",
            NumberedDescriptions("EMail Address &%1", 4, Limit{25})};
}

DialogTemplate AddressCustomization()
{
    namespace ids = address_customization;
    return {Dlg::AddressCustomization, "Address Customization",
            Row{Column{Text{"Address and label &layout"},
                       Row{ComboBox{ids::Formats, Width::Chars(24), Grows}, Button{ids::Add, "&Add..."},
                           Button{ids::Modify, "&Modify..."}, Button{ids::Delete, "&Delete..."}},
                       Row{Button{ids::PhoneDescriptions, "Phone Number Descriptions", Grows},
                           Button{ids::EmailDescriptions, "EMail Address Descriptions", Grows}},
                       CheckBox{ids::MakeDefault, "Make these settings the default for new &entries"}, Gap{},
                       Text{"Select tab to be displayed when an address is opened."}, DialogTabs{ids::Tabs, Grows}},
                OkCancelHelp{}}};
}

// Builds a fixed window of kVisibleRows rows with a scroll bar beside it, so a row's id tells its
// place in the window and not which field it shows.
Node FieldNames()
{
    using namespace address_layout;
    Grid rows;
    for (int row = 0; row < kVisibleRows; ++row) {
        // Factory name ids count down while display name ids count up: row 2 has FirstFactoryName
        // - 2 and FirstDisplayName + 2. Code that turns an id back into a row needs the matching
        // sign.
        rows.children.push_back(
            Row{Label{FirstFactoryName - row, Sunken, Width::Chars(16)},
                TextEdit{FirstDisplayName + row, Width::Chars(22), Limit{19}, Named{"Display Name"}}});
    }
    return Column{Row{Text{"Factory Name", Width::Chars(16)}, Text{"Display Name"}, Stretch{}},
                  Row{rows, ScrollBar{Scroll, Vertical, Named{"Fields"}}}, Stretch{}};
}

DialogTemplate AddressLayout()
{
    using namespace address_layout;
    const Column names{FieldNames(), Text{"* Not displayed with home address"}, Text{"** May be multiple lines"}};
    const Column layout{Text{"Address Layout"},
                        AddressLayoutGrid{LayoutGrid, Named{"Address Layout"}, Width::Chars(56)}};
    return {Dlg::AddressLayout, "Field Names and Label/Envelope Address Layout",
            Column{Row{Text{"Format Name"}, TextEdit{FormatName, Width::Chars(32), Limit{99}}, Stretch{}},
                   Text{"A Display Name labels its field in the address window. A field without one is hidden."},
                   Text{"Drag Factory Names to, from, and within the Address Layout to customize."}, Gap{},
                   Row{names, Gap{}, layout}, Gap{}, ButtonRow{}}};
}

const DialogTable kDialogs{PhoneDescription,  EmailDescription,     PhoneDescriptions,
                           EmailDescriptions, AddressCustomization, AddressLayout};

} // namespace
