// The rules that need no window: dial strings, line settings and the telephone system's language.
#include "links/dialer/DialString.h"
#include "links/dialer/DialerDialog.h"
#include "links/modem/ModemCall.h"
#include "links/pbx/PhoneCommand.h"
#include "support/Printers.h"

TEST(DialString, AppliesAreaCodeRulesAndDialCodes)
{
    struct Case
    {
        const char* number;
        const char* code;
        bool includeAreaCode;
        const char* dialled;
    };
    const Case cases[] = {
        {"(555) 123-4567", "", false, "123-4567"},
        {"(555) 123-4567", "", true, "123-4567"},
        {"1 (000) 123-4567", "", false, "123-4567"},
        {"1 555 123 4567", "", false, "123 4567"},
        {"1 555 123 4567", "", true, "1 555 123 4567"},
        {"(212) 555-1234", "", false, "1(212) 555-1234"},
        {"1 212 555 1234", "", false, "1 212 555 1234"},
        {"0 212 555 1234", "", false, "0 212 555 1234"},
        {"+44 20 7946 0958", "", false, "1+44 20 7946 0958"},
        {"555-1234:ext 12345", "", false, "555-1234"},
        {"", "9,^", false, "9,"},
        {"555 1234", "9,^", false, "9,555 1234"},
        {"555 1234", "*70,", false, "*70,555 1234"},
        {"(212) 555-1234", "9,1^,,#", false, "9,1(212) 555-1234,,#"},
        {"(212) 555-1234", "81^1^", false, "811(212) 555-12341^"},
        {"(555) 123-4567", "9,1^", false, "9,1123-4567"},
        {"(555) 123-4567", "9,1^", true, "9,1(555) 123-4567"},
        {"555;H0\r\nATZ", "9;^", false, "9;555H0ATZ"},
    };
    for (const Case& each : cases) {
        const DialPlan plan{
            .areaCode = "555", .includeAreaCode = each.includeAreaCode, .userCodes = {{{"", each.code}}}};
        EXPECT_EQ(BuildDialString(each.number, kFirstUserDialCode, plan), each.dialled);
    }
}

TEST(DialString, ChoosesTheCodeByItsIndex)
{
    DialPlan plan{.systemCodes = {{{}, {"", "8^"}}}, .userCodes = {{{}, {}, {}, {"", "7^"}}}};
    EXPECT_EQ(BuildDialString("23", kDefaultDialCode, plan), "23");
    plan.defaultCode = 8;
    for (const auto& [code, dialled] : {std::pair(0, "723"), {2, "823"}, {8, "723"}, {-1, "23"}, {255, "23"}})
        EXPECT_EQ(BuildDialString("23", code, plan), dialled);
}

TEST(DialerNameLine, KeepsTheBlankAfterAFirstName)
{
    const std::pair<AddressFields, const char*> cases[] = {
        {{.last = "Doe", .first = "Jane", .company = "Acme"}, "Jane Doe - Acme"},
        {{.first = "Jo", .company = "Acme"}, "Jo  - Acme"},
        {{.last = "Doe", .company = "Acme"}, "Doe - Acme"},
        {{.company = "Acme"}, "Acme"},
        {{.last = "Doe", .first = "Jane"}, "Jane Doe"},
    };
    for (const auto& [address, line] : cases)
        EXPECT_EQ(DialerNameLine(address), line);
}

TEST(LineSettings, FollowTheModemSettings)
{
    EXPECT_EQ(LineSettingsOf(DialPort::Com2, {}).DeviceText(), "COM2:1200,n,8,1");
    ModemSettings modem{.baudDivisor = 24, .parity = Parity::Mark, .dataBits = 7, .stopBits = 2};
    EXPECT_EQ(LineSettingsOf(DialPort::Com4, modem).DeviceText(), "COM4:4800,m,7,2");
    modem.baudDivisor = 7; // stands for no rate
    EXPECT_EQ(LineSettingsOf(DialPort::Com4, modem).DeviceText(), "COM4:1200,m,7,2");
}

TEST(PhoneCommand, IsParsed)
{
    using enum MNPCPhoneCommand::Type;
    const QString huge(1'000'000, u'x');
    const std::pair<QString, MNPCPhoneCommand> cases[] = {
        {R"([CallRinging ("c1","212","Doe, J","a","b")])", {CallRinging, {"c1", "212", "Doe, J", {"a", ""}}}},
        {"[callringing(c1, 212,Doe, J)]", {CallRinging, {"c1", "212", "Doe", {"J", ""}}}},
        {R"([LogCall ("","","n",a,b,c)])", {LogCall, {"", "", "n", {"a", "b"}}}},
        {R"([NameReceived (c1,"Doe (Acme))])", {NameReceived, {.id = "c1", .name = "Doe (Acme)"}}},
        {"[AcctCodeReceived (c1,42)]", {AcctCodeReceived, {.id = "c1", .accountCode = "42"}}},
        {"[CallCleared c1]", {CallCleared, {}}},
        {"[CallConnected (" + huge + ")]", {CallConnected, {huge.left(CallDetails::kMaxId)}}},
        {"[CallCleared (c1)", {}},
        {"[Dance (c1)]", {}},
        {"[", {}},
        {"[]", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        const MNPCPhoneCommand command = MNPCPhoneCommand::Parse(text);
        EXPECT_TRUE(command.type == expected.type && command.call == expected.call) << text.left(60).toStdString();
    }
}

TEST(PhoneCommand, ArgumentsCannotEndTheirQuotes)
{
    EXPECT_EQ(FormatPhoneCommand("DropCall", {}), "[DropCall ()]");
    EXPECT_EQ(FormatPhoneCommand("ModifyCall", {"", "x\")][DropCall (\n"}), R"([ModifyCall ("","x')][DropCall (")])");
}
