// The word processors that a mail merge can be handed to.
#pragma once

#include <QString>

#include <optional>
#include <span>

class MNInitFile;

struct WordProcessor
{
    static constexpr int kMaxName = 19;
    static constexpr int kMaxPath = 514;
    static constexpr int kMaxOptions = 514;
    static constexpr int kMaxMacro = 24;

    QString name;
    QString path;
    QString options;
    QString macro;

    /// From and to the selected section. Nothing unless all four keys are there.
    static std::optional<WordProcessor> Read(const MNInitFile& file);
    void Write(MNInitFile& file) const;

    bool operator==(const WordProcessor&) const = default;
};

struct KnownWordProcessor
{
    WordProcessor settings;
    QString probeDocument; ///< a file name of the kind that it opens
};

std::span<const KnownWordProcessor> WordProcessorTable();

/// The first of the table whose documents the desktop has a program for, with that program; else the first.
WordProcessor FindInstalledWordProcessor();
