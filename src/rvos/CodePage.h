// Reading the text of files that were written in one of the old one-byte code pages.
#pragma once

#include <QByteArrayView>
#include <QString>

enum class CodePage { Windows1252, Dos437 };

/// One character for each byte; U+FFFD for a byte that the code page leaves undefined.
QString RvosDecodeText(QByteArrayView bytes, CodePage codePage);
