/*
 * Builds the pages that the entry editors show under their tabs: notes, custom fields, postal
 * addresses, phone numbers and e-mail addresses. Repeated controls take consecutive ids counted
 * from a first one, so a row or field number can be worked out from an id and the other way round.
 * Pages that exist for both addresses and phone calls are templates over the dialog id, which
 * gives kPages a function without arguments for each of them.
 */
#include "res/EditControls.h"
#include "res/EditorControls.h"
#include "res/ToolkitControls.h"
#include "res/ids/EntryEditor.h"

#include <array>

namespace {

using namespace tpl;
using namespace entry_editor;

// The pointer leads into the array's own buffer and is good only while that array lives. The
// callers pass a temporary, which lasts to the end of the statement that builds the row.
Named NameOf(const QByteArray& name)
{
    return {name.constData()};
}

template <DlgId Id>
DialogTemplate NotesPage()
{
    return {Id, {}, Column{NotesEditor{Notes, Named{"Notes"}, Grows, GrowsDown}}};
}

template <DlgId Id>
DialogTemplate CustomFieldsPage()
{
    constexpr int kRows = 6;
    std::array<Form, 2> columns;
    for (int field = 0; field < 2 * kRows; ++field) {
        // Fills the first column before the second: field 5 is "Custom 6" at the foot of column 0,
        // and field 6 is "Custom 7" at the top of column 1.
        columns[field / kRows].Add(
            {Label{FirstCustomLabel + field, QString("Custom %1").arg(field + 1), Width::Chars(11)},
             TextEdit{FirstCustomField + field, Limit{40}, Width::Chars(16), Grows}});
    }
    return {Id, {}, Row{columns[0], Gap{}, columns[1]}};
}

// The edits count their ids from first, so the work and home pages differ there. The labels and
// the heading have the same ids on both pages, so they must be looked up within one page.
Node PostalAddress(const char* title, int first)
{
    const Caps name{kNameCapitals};
    // The city row has six columns, three labels each with an edit, so a street line spans the
    // five after its label.
    const auto line = [&](int id) { return TextEdit{id, Limit{39}, name, Width::Chars(40), Grows, Span{5}}; };
    const Grid fields{
        {Label{StreetLabel, "Add&ress"}, line(first)},
        {Gap{}, line(first + 1).With(Named{"Address, second line"})},
        {Gap{}, line(first + 2).With(Named{"Address, third line"})},
        {Label{CityLabel, "C&ity"}, TextEdit{first + PostalField::kCity, Limit{24}, name, Width::Chars(20), Grows},
         Label{StateLabel, "&State"},
         TextEdit{first + PostalField::kState, Limit{15}, Caps{kStateCapitals}, Width::Chars(13)},
         Label{ZipLabel, "&Zip"}, TextEdit{first + PostalField::kZip, Limit{10}, Width::Chars(11)}},
        {Label{CountryLabel, "C&ountry"},
         TextEdit{first + PostalField::kCountry, Limit{24}, name, Width::Chars(20), Grows}},
    };
    return Column{Label{AddressHeading, title, Bold}, Gap{}, fields};
}

DialogTemplate WorkAddressPage()
{
    return {Dlg::WorkAddressPage, {}, PostalAddress("Work Address", FirstWorkField)};
}

DialogTemplate HomeAddressPage()
{
    return {Dlg::HomeAddressPage, {}, PostalAddress("Home Address", FirstHomeField)};
}

DialogTemplate PhoneNumbersPage()
{
    Grid rows{{Gap{}, Label{PhoneNumberLabel, "&Phone Number"}, Text{"Extension"}}};
    int row = 0;
    // The order sets the ids: "Car" is row 3, so its edit is FirstPhoneNumber + 3 with the name
    // "Phone number 4". The two "Other" rows differ only by id and number. Another description
    // here needs one more free id in each of the five series used below.
    for (const char* description : {"Office", "FAX", "Home", "Car", "Other", "Other"}) {
        const QByteArray number = QByteArray::number(row + 1);
        rows.children.push_back(
            Row{Button{FirstPhoneDescription + row, description, Width::Chars(14)},
                PhoneEdit{FirstPhoneNumber + row, Limit{20}, Width::Chars(22), Grows, NameOf("Phone number " + number)},
                TextEdit{FirstExtension + row, Limit{10}, Width::Chars(11), NameOf("Extension " + number)},
                Button{FirstDialButton + row, Bmp::DialPhone, Balloon{Str::BalloonDialPhone}},
                Button{FirstDialCodeButton + row, Bmp::DialCode, Balloon{Str::BalloonAttachDialCode}}});
        ++row;
    }
    return {Dlg::PhoneNumbersPage, {}, Column{rows}};
}

DialogTemplate EmailPage()
{
    constexpr int kRows = 4;
    Grid rows{{Text{"Description"}, Text{"Address"}}};
    for (int row = 0; row < kRows; ++row) {
        const QByteArray number = QByteArray::number(row + 1);
        // The button's caption and the edit's name both count from 1, so row 0 has "Address 1" and
        // "Email address 1".
        rows.children.push_back(Row{
            Button{FirstEmailDescription + row, QString("Address " + number), Width::Chars(22)},
            TextEdit{FirstEmailAddress + row, Limit{100}, Width::Chars(36), Grows, NameOf("Email address " + number)}});
    }
    return {Dlg::EmailPage, {}, Column{rows, Gap{}, Text{"Press buttons to change descriptions"}}};
}

const DialogTable kPages{NotesPage<Dlg::AddressNotesPage>,
                         NotesPage<Dlg::NotesPage>,
                         CustomFieldsPage<Dlg::AddressCustomFieldsPage>,
                         CustomFieldsPage<Dlg::CustomFieldsPage>,
                         WorkAddressPage,
                         HomeAddressPage,
                         PhoneNumbersPage,
                         EmailPage};

} // namespace
