// Address formats and their label layouts, and the descriptions of phone numbers and e-mail addresses.
#pragma once

#include "res/DialogTemplate.h"
#include "res/Ids.h"

namespace Str {
inline constexpr StrId NameCannotBeDeleted{154};
inline constexpr StrId NewFormatName{33830};
inline constexpr StrId SavingAddressFormats{33831};
} // namespace Str

namespace Help {
inline constexpr HelpId PhoneDescription{805};
inline constexpr HelpId EmailDescription{808};
inline constexpr HelpId AddressCustomization{941};
inline constexpr HelpId EmailDescriptions{942};
inline constexpr HelpId PhoneDescriptions{943};
inline constexpr HelpId AddressLayout{945};
} // namespace Help

namespace Dlg {
inline constexpr DlgId PhoneDescription{1243};
inline constexpr DlgId EmailDescription{1245};
inline constexpr DlgId AddressCustomization{3900};
inline constexpr DlgId AddressLayout{3901};
inline constexpr DlgId PhoneDescriptions{3902};
inline constexpr DlgId EmailDescriptions{3903};
} // namespace Dlg

namespace row_descriptions {
enum : int { Only = 407, First = 121 };
} // namespace row_descriptions

namespace address_customization {
enum : int {
    Formats = 114,
    MakeDefault = 115,
    Add = 117,
    Modify = 118,
    Delete = 119,
    Tabs = 120,
    PhoneDescriptions = 121,
    EmailDescriptions = 122,
};
} // namespace address_customization

namespace address_layout {
inline constexpr int kVisibleRows = 4;
enum : int {
    Scroll = 101,
    FirstDisplayName = 102,
    FormatName = 107,
    LayoutGrid = 108,
    FirstFactoryName = 113, ///< these count down
};
} // namespace address_layout

namespace tpl {
using AddressLayoutGrid = Leaf<"AddressLayoutGrid">; ///< LayoutGridControl
} // namespace tpl
