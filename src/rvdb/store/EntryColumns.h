// The one list of which field of an entry is kept in which column. The table, its statements and the
// cutting of long texts are all made from it. Private to rvdb.
#pragma once

#include "rvdb/EntryRecord.h"

#include <string>

/// "phone", 2, "_number" is the column phone2_number.
struct EntryColumn
{
    // Only the pointer is kept, so the text must outlive the column. The calls below pass string
    // literals.
    const char* stem;
    int index = 0;
    const char* suffix = "";

    // Index 0 means no number: {"email", 1} gives email1, {"email", 1, "_description"} gives
    // email1_description and {"call", 0, "_number"} gives call_number.
    std::string Name() const { return stem + (index > 0 ? std::to_string(index) : "") + suffix; }
};

/// Each Visit... calls visit(column, field), with the limit as a third argument for a text.

void VisitPostalColumns(const char* stem, auto& address, auto& visit)
{
    // The digit of a line is part of the suffix and the index stays 0: "work" gives work_line1,
    // not work1_line. `address` may be const or not, so the same list serves for reading a record
    // and for filling one.
    visit({stem, 0, "_line1"}, address.lines[0], PostalAddress::kMaxLine);
    visit({stem, 0, "_line2"}, address.lines[1], PostalAddress::kMaxLine);
    visit({stem, 0, "_line3"}, address.lines[2], PostalAddress::kMaxLine);
    visit({stem, 0, "_city"}, address.city, PostalAddress::kMaxCity);
    visit({stem, 0, "_state"}, address.state, PostalAddress::kMaxState);
    visit({stem, 0, "_zip"}, address.zip, PostalAddress::kMaxZip);
    visit({stem, 0, "_country"}, address.country, PostalAddress::kMaxCountry);
}

void VisitPhoneColumns(const char* stem, int index, auto& phone, auto& visit)
{
    // Shared by the numbered phone rows and the single phone of a call, which passes index 0 and
    // so gets no number.
    visit({stem, index, "_number"}, phone.number, PhoneRow::kMaxNumber);
    visit({stem, index, "_extension"}, phone.extension, PhoneRow::kMaxExtension);
    visit({stem, index, "_description"}, phone.description, PhoneRow::kMaxDescription);
    // This field and the next are no texts and come without a limit, so a visitor must accept
    // calls with two arguments as well as with three.
    visit({stem, index, "_dial_code"}, phone.dialCode);
    visit({stem, index, "_is_text"}, phone.isWholeText);
}

void VisitAddressColumns(auto& address, auto& visit)
{
    visit({"last_name"}, address.last, AddressFields::kMaxLast);
    visit({"first_name"}, address.first, AddressFields::kMaxFirst);
    visit({"initial"}, address.initial, AddressFields::kMaxInitial);
    visit({"salutation"}, address.salutation, AddressFields::kMaxSalutation);
    visit({"nickname"}, address.nickname, AddressFields::kMaxNickname);
    visit({"title"}, address.title, AddressFields::kMaxTitle);
    visit({"company"}, address.company, AddressFields::kMaxCompany);
    visit({"address_format"}, address.formatId);
    VisitPostalColumns("work", address.work, visit);
    VisitPostalColumns("home", address.home, visit);
    // Rows count from 0 but columns from 1: emails[0] is kept in email1 and email1_description.
    // The phone rows below follow the same rule, phones[1] being phone2_number and so on.
    for (int row = 0; row < kEmailRows; ++row) {
        visit({"email", row + 1}, address.emails[row].address, EmailRow::kMaxAddress);
        visit({"email", row + 1, "_description"}, address.emails[row].description, EmailRow::kMaxDescription);
    }
    for (int row = 0; row < kPhoneRows; ++row)
        VisitPhoneColumns("phone", row + 1, address.phones[row], visit);
}

void VisitCommonColumns(auto& record, auto& visit)
{
    // From here on the names are given whole, without an index. All the names in this file share
    // one table, so a new one must differ from those that the stems and numbers produce as well.
    visit({"type"}, record.type);
    visit({"owner"}, record.owner);
    visit({"date"}, record.date);
    visit({"alarm"}, record.alarm);
    visit({"notice_count"}, record.advanceNotice.count);
    visit({"notice_unit"}, record.advanceNotice.unit);
    visit({"recurrence"}, record.recurrence);
    visit({"created"}, record.created);
    visit({"modified"}, record.modified);
    visit({"never_purge"}, record.neverPurge);
    visit({"finished"}, record.finished);
    // A right takes two columns, one for its audience and one for those listed, and both are
    // needed to restore it.
    visit({"view_audience"}, record.rights.view.audience);
    visit({"view_list"}, record.rights.view.listed);
    visit({"modify_audience"}, record.rights.modify.audience);
    visit({"modify_list"}, record.rights.modify.listed);
    visit({"modifiers_may_delete"}, record.rights.modifiersMayDelete);
    visit({"assignees"}, record.assignees);
    visit({"categories"}, record.categories);
    visit({"mail_to"}, record.mailTo);
}

void VisitCallColumns(auto& call, auto& visit)
{
    visit({"call_party"}, call.party, CallFields::kMaxParty);
    // Gives call_number, call_extension, call_description, call_dial_code and call_is_text, which
    // must not clash with the names written out here.
    VisitPhoneColumns("call", 0, call.phone, visit);
    visit({"call_minutes"}, call.minutes);
    visit({"call_status"}, call.status);
    visit({"call_incoming"}, call.incoming);
}

void VisitRareColumns(auto& record, auto& visit)
{
    // These names carry no prefix although the fields lie in `other`, so they must stay unique
    // beside the common columns. Those from `timing` begin with timer_.
    visit({"subject"}, record.other.subject, OtherFields::kMaxSubject);
    visit({"until"}, record.other.until);
    visit({"priority"}, record.other.priority);
    visit({"amount"}, record.other.amount);
    visit({"expense_type"}, record.other.expenseType);
    visit({"submitted"}, record.other.submitted);
    visit({"message_status"}, record.other.messageStatus);
    visit({"timer_start"}, record.timing.start);
    visit({"timer_first"}, record.timing.firstElapsed);
    visit({"timer_second"}, record.timing.secondElapsed);
    visit({"timer_stopped"}, record.timing.stopped);
}

/// Every field but the id and the text of the notes.
void VisitColumns(auto& record, auto&& visit)
{
    // No visit depends on what the record holds, so each walk yields the same columns in the same
    // order. One walk that lists names and another that handles values therefore match place by
    // place; a condition on a field's value would break that.
    VisitCommonColumns(record, visit);
    VisitAddressColumns(record.address, visit);
    VisitCallColumns(record.call, visit);
    VisitRareColumns(record, visit);
    // Field 0 is kept in custom1, and all custom fields share one limit. A larger kCustomFields
    // adds columns at the end of this run, ahead of attachments.
    for (int field = 0; field < kCustomFields; ++field)
        visit({"custom", field + 1}, record.custom[field], kMaxCustomField);
    visit({"attachments"}, record.attachments);
    visit({"notes_position"}, record.notes.position);
    visit({"notes_tab_width"}, record.notes.tabWidth);
    visit({"notes_wrap_width"}, record.notes.wrapWidth);
}
