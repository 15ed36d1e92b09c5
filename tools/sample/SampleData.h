// Plausible addresses and phone calls, the same ones in the same order for the same count.
#pragma once

#include "rvdb/Database.h"
#include "rvdb/EntryRecord.h"

#include <random>
#include <vector>

/// In the notes of ten addresses of a sample, and of one address in a thousand.
inline constexpr const char* kSampleRareWord = "zeppelin";
inline constexpr const char* kSampleCommonWord = "marmalade";
/// A phone number of the ten addresses with the rare word, and of no other.
inline constexpr const char* kSampleRareNumber = "9075550100";

class SampleEntries
{
public:
    SampleEntries(MNDatabase& database, int addresses);

    EntryRecord NextAddress();
    EntryRecord NextCall();

private:
    int Below(int limit) { return static_cast<int>(mRandom() % static_cast<unsigned>(limit)); }
    bool OneIn(int cases) { return Below(cases) == 0; }
    QString AnyOf(const QStringList& texts) { return texts[Below(static_cast<int>(texts.size()))]; }

    QString LastName();
    PostalAddress Place();
    PhoneRow Phone();
    QString Notes();
    un_date_time Moment();

    EntryRecord mBlankAddress;
    EntryRecord mBlankCall;
    std::vector<WhoCatId> mCategories;
    int mAddresses;
    int mMade = 0;
    std::mt19937 mRandom; ///< used without distributions, which differ from one library to the next
};

/// Creates the database that `database` is set to, fills it, builds its word index, and leaves it open.
Status WriteSample(MNDatabase& database, int addresses);
