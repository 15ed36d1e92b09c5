// Any text is taken as a settings file, and writing that file again changes none of its values.
#include "rvdb/system/SettingsDocument.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SettingsDocument document = SettingsDocument::Parse(text);
    document.SetValue(text, text, {text, text});

    const SettingsDocument again = SettingsDocument::Parse(document.ToText());
    for (const QString& section : document.Sections()) {
        for (const QString& key : document.Keys(section)) {
            if (again.Value(section, key) != document.Value(section, key))
                std::abort();
        }
    }
    return 0;
}
