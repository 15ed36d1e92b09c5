/*
 * Turns a password into an Argon2id hash and checks typed text against it; where no password is
 * set, only empty text is accepted.
 */
#include "rvdb/DatabaseOptions.h"

#include <sodium.h>

#include <array>
#include <new>

VerifyPassword VerifyPassword::For(const QString& password)
{
    if (password.isEmpty())
        return {};
    // Accepts lowers the case in the same way, so capitals do not count. Changing only one of the
    // two would turn right passwords away.
    const QByteArray text = password.toLower().toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // Hashing fails only for want of memory, and must never pass for "no password".
    if (sodium_init() < 0 ||
        crypto_pwhash_str_alg(hash.data(), text.constData(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::bad_alloc();
    }
    return VerifyPassword{QByteArray{hash.data()}};
}

bool VerifyPassword::Accepts(const QString& text) const
{
    if (!IsSet())
        return text.isEmpty();
    const QByteArray typed = text.toLower().toUtf8();
    return sodium_init() >= 0 && crypto_pwhash_str_verify(mHash.constData(), typed.constData(), typed.size()) == 0;
}
