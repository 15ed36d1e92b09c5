// A mail library that sends nothing and notes its calls in the environment variable MAIL_CALLS. It knows the password
// "sesame", and fails to send with a negative value.
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Note(const std::string& call)
{
    const char* before = std::getenv("MAIL_CALLS");
    setenv("MAIL_CALLS", ((before ? before : "") + call + ";").c_str(), 1);
}

} // namespace

extern "C" {

int MNCheckForPresence()
{
    return 0;
}

int MNOpenSession(const char* name, const char* password)
{
    Note(std::string("open ") + name);
    return std::string(password) == "sesame" ? 0 : 1;
}

int MNSendMessage(std::int32_t value, const char* subject, const char* text, std::int16_t mode)
{
    Note("send " + std::to_string(value) + "," + subject + "," + text + "," + std::to_string(mode));
    return value < 0 ? 9 : 0;
}

#ifndef WITHOUT_CLOSE_SESSION
int MNCloseSession()
{
    Note("close");
    return 0;
}
#endif
}
