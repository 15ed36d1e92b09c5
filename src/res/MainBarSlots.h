// The buttons that the main button bar can show, in their order. The user switches each on or off.
#pragma once

#include "res/ids/Commands.h"
#include "res/ids/Pictures.h"

#include <array>

// One button of the bar. A slot is identified by its position in kMainBarSlots, which is also its
// index in MainBarStates.
struct MainBarSlot
{
    CmdId command;
    BmpId picture;
    bool onByDefault;
};

// Moving or inserting a row shifts the meaning of each state after it. The View group is simply
// the first two rows, so a new View button must go among them and kMainBarViewSlots must grow with
// it.
inline constexpr std::array kMainBarSlots{
    MainBarSlot{Cmd::ViewAddressList, Bmp::AddressBook, true},
    MainBarSlot{Cmd::ViewPhoneLog, Bmp::PhoneLog, true},
    MainBarSlot{Cmd::AddEntry, Bmp::AddEntry, true},
    MainBarSlot{Cmd::ModifyEntry, Bmp::ModifyEntry, true},
    MainBarSlot{Cmd::DeleteEntry, Bmp::DeleteEntry, true},
    MainBarSlot{Cmd::FinishEntry, Bmp::FinishEntry, true},
    MainBarSlot{Cmd::Copy, Bmp::Copy, true},
    MainBarSlot{Cmd::DuplicateEntry, Bmp::DuplicateEntry, false},
    MainBarSlot{Cmd::LinkEntry, Bmp::LinkEntry, false},
    MainBarSlot{Cmd::Print, Bmp::PrintReport, true},
    MainBarSlot{Cmd::PrintEnvelopes, Bmp::PrintEnvelopes, false},
    MainBarSlot{Cmd::PrintLabels, Bmp::PrintLabels, false},
    MainBarSlot{Cmd::MailMerge, Bmp::MailMerge, false},
    MainBarSlot{Cmd::PhoneDialer, Bmp::DialPhone, true},
    MainBarSlot{Cmd::Calendar, Bmp::ShowCalendar, false},
    MainBarSlot{Cmd::ApplyLastSearch, Bmp::LastSearch, false},
    MainBarSlot{Cmd::Import, Bmp::Import, false},
    MainBarSlot{Cmd::Export, Bmp::Export, false},
    MainBarSlot{Cmd::Exit, Bmp::ExitProgram, false},
};

/// The first slots form the group "View", the rest the group "Actions".
inline constexpr std::size_t kMainBarViewSlots = 2;

using MainBarStates = std::array<bool, kMainBarSlots.size()>;

// The array takes its size from the table, so a new row is covered without a change here. For
// example, index 7, DuplicateEntry, starts off and index 9, Print, starts on.
constexpr MainBarStates DefaultMainBarStates()
{
    MainBarStates states{};
    for (std::size_t slot = 0; slot < states.size(); ++slot)
        states[slot] = kMainBarSlots[slot].onByDefault;
    return states;
}
