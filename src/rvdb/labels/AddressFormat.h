// An address format: what the fields of an address are called, and how they are laid out on labels and envelopes.
#pragma once

#include <QString>

#include <array>
#include <optional>

enum class eAddressFieldID {
    Last,
    First,
    Initial,
    Salutation,
    Nickname,
    Title,
    Company,
    FollowUp,
    Street,
    City,
    State,
    Zip,
    Country,
    Comma,
    Period,
};

/// Every field, in the order in which dialogs list them.
inline constexpr std::array kAddressFields = {
    eAddressFieldID::Last,     eAddressFieldID::First,  eAddressFieldID::Initial, eAddressFieldID::Salutation,
    eAddressFieldID::Nickname, eAddressFieldID::Title,  eAddressFieldID::Company, eAddressFieldID::Street,
    eAddressFieldID::City,     eAddressFieldID::State,  eAddressFieldID::Zip,     eAddressFieldID::Country,
    eAddressFieldID::Comma,    eAddressFieldID::Period, eAddressFieldID::FollowUp};

QString RvdbAddressFieldName(eAddressFieldID field);                   ///< the factory name
std::optional<eAddressFieldID> RvdbAddressFieldFromName(QString name); ///< ignores trailing '*' marks

class RVAddressFormat
{
public:
    static constexpr int kMaxName = 99;
    static constexpr int kMaxLabel = 99;
    static constexpr int kLines = 7;
    static constexpr int kPositions = 5;

    /// A format with the factory names and the standard layout.
    RVAddressFormat(int id, const QString& name);

    int Id() const { return mId; }
    bool IsBuiltIn() const;
    const QString& GetName() const { return mName; }
    void SetName(const QString& name); ///< the built-in format keeps its own

    /// The editor hides a field whose label is empty.
    const QString& GetFieldLabel(eAddressFieldID field) const { return mLabels[static_cast<std::size_t>(field)]; }
    void SetFieldLabel(eAddressFieldID field, const QString& label);

    /// Nothing for an empty cell, or one outside the grid.
    std::optional<eAddressFieldID> GetLayoutCell(int line, int position) const;
    void SetLayoutCell(int line, int position, std::optional<eAddressFieldID> field);
    void ClearLayout() { mLayout = {}; }

    friend bool operator==(const RVAddressFormat&, const RVAddressFormat&) = default;

private:
    int mId;
    QString mName;
    std::array<QString, kAddressFields.size()> mLabels;
    std::array<std::array<std::optional<eAddressFieldID>, kPositions>, kLines> mLayout;
};
