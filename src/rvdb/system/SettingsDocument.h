// The text of a settings file, taken apart into sections and keys. It knows the syntax and nothing
// of files. Comments, and lines that it does not understand, are carried along unchanged.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// Names are compared without regard to case. Every value is a list of items.
class SettingsDocument
{
public:
    static SettingsDocument Parse(const QString& text);
    QString ToText() const;

    QStringList Sections() const;
    bool HasSection(const QString& section) const;
    void CreateSection(const QString& section);
    void DeleteSection(const QString& section);

    QStringList Keys(const QString& section) const;
    std::optional<QStringList> Value(const QString& section, const QString& key) const;
    void SetValue(const QString& section, const QString& key, const QStringList& items);
    void DeleteKey(const QString& section, const QString& key);

private:
    struct Key
    {
        QString name;
        QStringList items;
        QStringList remarks; ///< the comment lines above it
    };
    struct Section
    {
        QString name;
        std::vector<Key> keys;
        QStringList remarks;
    };

    Section& FindOrAdd(const QString& section);
    static Key& FindOrAdd(Section& section, const QString& key);

    std::vector<Section> mSections;
    QStringList mClosingRemarks;
};
