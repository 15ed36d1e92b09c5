// What a folder holds, file by file, to show that a command changed, added or removed none of its files.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>

#include <map>

/// The SHA-256 of the file; empty when it cannot be read.
inline QByteArray Fingerprint(const QString& file)
{
    QFile data(file);
    return data.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(data.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

/// Every file of the folder by name, with its SHA-256.
inline std::map<QString, QByteArray> Fingerprints(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[name] = Fingerprint(QDir(folder).filePath(name));
    return files;
}
