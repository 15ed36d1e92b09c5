// Any text parses to a command whose fields keep their widths, and no argument can break out of its quotes.
#include "links/pbx/PhoneCommand.h"

#include "rvos/Text.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Each width is counted in characters, not bytes, and a field that fills its width exactly still
// passes.
bool KeepsWidths(const CallDetails& call)
{
    return RvosCountCharacters(call.id) <= CallDetails::kMaxId &&
           RvosCountCharacters(call.number) <= CallDetails::kMaxNumber &&
           RvosCountCharacters(call.name) <= CallDetails::kMaxName &&
           RvosCountCharacters(call.extra[0]) <= CallDetails::kMaxExtra &&
           RvosCountCharacters(call.extra[1]) <= CallDetails::kMaxExtra &&
           RvosCountCharacters(call.accountCode) <= CallDetails::kMaxAccountCode;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The text is also tried inside a LogCall command, so that input without any command syntax
    // still reaches the arguments.
    for (const QString& command : {text, QString("[LogCall (" + text + ")]")}) {
        if (!KeepsWidths(MNPCPhoneCommand::Parse(command).call))
            std::abort();
    }
    // Here the text is the first two arguments. If a quote or comma in it ended one early, "last"
    // would no longer be the third and would miss the name.
    if (MNPCPhoneCommand::Parse(FormatPhoneCommand("LogCall", {text, text, "last"})).call.name != "last")
        std::abort();
    return 0;
}
