/*
 * Combines two sources: the logged-in user's preferences, reached through the workspace's session,
 * and the Windows international settings for the currency. UserParseOptions joins both into what
 * the free-text parser needs.
 */
#include "ui/edits/UserFormats.h"

#include "platform/WinIni.h"
#include "rvdb/Database.h"
#include "rvos/Text.h"
#include "workspace/Workspace.h"

MNSysUserInfo UserPreferences()
{
    Workspace* workspace = Workspace::Find();
    const MNDatabase* database = workspace ? workspace->Session().Database() : nullptr;
    // Without a workspace or a database a default-constructed record is returned, so callers need
    // no check of their own.
    return database ? database->User().preferences : MNSysUserInfo();
}

WeekStart UserWeekStart()
{
    return UserPreferences().weekStartsMonday ? WeekStart::Monday : WeekStart::Sunday;
}

Currency UserCurrency()
{
    constexpr int kMaxSymbol = 4;
    Currency currency;
    currency.symbol = RvosCopyField(WinIni::GetString(u"Intl", u"sCurrency", currency.symbol), kMaxSymbol);
    // Only the first character counts; an empty entry leaves the default separator of Currency.
    if (const QString decimal = WinIni::GetString(u"Intl", u"sDecimal"); !decimal.isEmpty())
        currency.decimalSeparator = decimal.front();
    return currency;
}

ParseOptions UserParseOptions()
{
    const MNSysUserInfo preferences = UserPreferences();
    const Currency currency = UserCurrency();
    return {UserWeekStart(), preferences.dayFirst, preferences.militaryTime, currency.symbol,
            currency.decimalSeparator};
}
