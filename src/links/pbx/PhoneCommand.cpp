/*
 * Translates between command text and structures, in both directions. Parse strips the square
 * brackets, looks up the first word, and reads the arguments in an order that depends on the type.
 * FormatPhoneCommand builds the same notation for outgoing commands. Malformed text raises no
 * error: it gives Unknown or empty fields.
 */
#include "links/pbx/PhoneCommand.h"

#include "rvos/Text.h"

#include <algorithm>
#include <optional>

namespace {

using Type = MNPCPhoneCommand::Type;

constexpr std::pair<QStringView, Type> kTypes[] = {
    {u"CallRinging", Type::CallRinging}, {u"CallConnected", Type::CallConnected},
    {u"CallCleared", Type::CallCleared}, {u"NameReceived", Type::NameReceived},
    {u"LogCall", Type::LogCall},         {u"AcctCodeReceived", Type::AcctCodeReceived},
};

bool IsSeparator(QChar c)
{
    return c == u' ' || c == u',';
}

class Tokens
{
public:
    explicit Tokens(QStringView text) : mRest(text) { SkipSeparators(); }

    /// Empty at the end of the text.
    QStringView Next()
    {
        // A quoted token may hold separators and brackets, and runs to the end of the text if its
        // closing quote is absent. An unquoted one also stops before '(', so the argument list may
        // follow the command's name without a space.
        const bool isQuoted = mRest.startsWith(u'"');
        const auto* begin = mRest.begin() + (isQuoted ? 1 : 0);
        const auto* end = std::find_if(begin, mRest.end(),
                                       [&](QChar c) { return isQuoted ? c == u'"' : IsSeparator(c) || c == u'('; });
        mRest = {isQuoted && end != mRest.end() ? end + 1 : end, mRest.end()};
        // Runs of separators count as one, so only a quoted empty argument keeps its place:
        // "c1","","Doe" gives three tokens, but c1,,Doe gives two.
        SkipSeparators();
        return {begin, end};
    }

    QString Next(int width) { return RvosCopyField(Next(), width); }
    QStringView Rest() const { return mRest; }

private:
    void SkipSeparators() { mRest = {std::ranges::find_if_not(mRest, IsSeparator), mRest.end()}; }

    QStringView mRest;
};

std::optional<QStringView> Between(QChar opening, QStringView text, QChar closing)
{
    // The two brackets differ, so a text that passes has at least two characters and the length
    // below cannot be negative.
    if (!text.startsWith(opening) || !text.endsWith(closing))
        return std::nullopt;
    return text.sliced(1, text.size() - 2);
}

Type TypeNamed(QStringView word)
{
    for (const auto& [name, type] : kTypes) {
        if (word.compare(name, Qt::CaseInsensitive) == 0)
            return type;
    }
    return Type::Unknown;
}

CallDetails ReadArguments(Type type, Tokens arguments)
{
    CallDetails call;
    call.id = arguments.Next(CallDetails::kMaxId);
    if (type == Type::NameReceived) {
        call.name = arguments.Next(CallDetails::kMaxName);
    } else if (type == Type::AcctCodeReceived) {
        call.accountCode = arguments.Next(CallDetails::kMaxAccountCode);
    } else {
        call.number = arguments.Next(CallDetails::kMaxNumber);
        call.name = arguments.Next(CallDetails::kMaxName);
        call.extra[0] = arguments.Next(CallDetails::kMaxExtra);
        if (type != Type::CallRinging)
            call.extra[1] = arguments.Next(CallDetails::kMaxExtra);
    }
    return call;
}

} // namespace

MNPCPhoneCommand MNPCPhoneCommand::Parse(QStringView text)
{
    Tokens tokens(Between(u'[', text, u']').value_or(u""));
    const Type type = TypeNamed(tokens.Next());
    if (type == Type::Unknown)
        return {};
    return {type, ReadArguments(type, Tokens(Between(u'(', tokens.Rest(), u')').value_or(u"")))};
}

QString FormatPhoneCommand(const QString& name, QStringList arguments)
{
    for (QString& argument : arguments) {
        argument.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
        argument = u'"' + argument.replace(u'"', u'\'') + u'"';
    }
    // Both placeholders are filled in one call, so a "%1" inside an argument is left alone.
    // AnswerCall with c1 gives [AnswerCall ("c1")].
    return QString("[%1 (%2)]").arg(name, arguments.join(u','));
}
