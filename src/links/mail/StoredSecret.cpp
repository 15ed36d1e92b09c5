#include "links/mail/StoredSecret.h"

#include "platform/WinIni.h"
#include "rvos/File.h"

#include <QDir>
#include <QFileInfo>

#include <sodium.h>

namespace {

constexpr qsizetype kKeySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype kTagSize = crypto_secretbox_MACBYTES;

unsigned char* BytesOf(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray RandomBytes(qsizetype count)
{
    QByteArray bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

QString KeyPath()
{
    return QFileInfo(WinIni::Path()).dir().filePath("secret.key");
}

std::optional<QByteArray> ReadKey()
{
    QByteArray key;
    if (Failed(RvosReadFile(KeyPath(), key)) || key.size() != kKeySize)
        return std::nullopt;
    return key;
}

std::optional<QByteArray> MakeKey()
{
    const QByteArray key = RandomBytes(kKeySize);
    QFile file(KeyPath());
    QDir().mkpath(QFileInfo(file).path());
    file.remove();
    const bool isStored = file.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
                          file.write(key) == kKeySize && file.flush();
    return isStored ? std::optional(key) : std::nullopt;
}

} // namespace

std::optional<QString> ProtectSecret(const QString& secret)
{
    if (sodium_init() < 0)
        return std::nullopt;
    std::optional<QByteArray> key = ReadKey();
    if (!key)
        key = MakeKey();
    if (!key)
        return std::nullopt;

    QByteArray plain = secret.toUtf8();
    QByteArray nonce = RandomBytes(kNonceSize);
    QByteArray sealed(plain.size() + kTagSize, '\0');
    crypto_secretbox_easy(BytesOf(sealed), BytesOf(plain), plain.size(), BytesOf(nonce), BytesOf(*key));
    return QString::fromLatin1((nonce + sealed).toBase64());
}

std::optional<QString> RevealSecret(const QString& protectedText)
{
    std::optional<QByteArray> key = ReadKey();
    const QByteArray stored = QByteArray::fromBase64(protectedText.toLatin1());
    if (!key || stored.size() < kNonceSize + kTagSize || sodium_init() < 0)
        return std::nullopt;

    QByteArray nonce = stored.first(kNonceSize);
    QByteArray sealed = stored.sliced(kNonceSize);
    QByteArray plain(sealed.size() - kTagSize, '\0');
    if (crypto_secretbox_open_easy(BytesOf(plain), BytesOf(sealed), sealed.size(), BytesOf(nonce), BytesOf(*key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}
