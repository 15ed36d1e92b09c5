/*
 * Fills a new database with made-up addresses and phone calls that come out the same on each run.
 * WriteSample creates and opens the database, adds the categories, has AddMany pull records in
 * batches from one SampleEntries object, and builds the text index last. That object's random
 * generator and its count of addresses made carry over from record to record, so adding, dropping
 * or moving a single draw changes the records that follow. The word lists and the town table are
 * what the draws pick from.
 */
#include "SampleData.h"

#include "rvdb/TextIndexer.h"

#include <algorithm>

namespace {

constexpr int kEntriesPerTransaction = 50'000;
constexpr int kAddressesPerCall = 20;
constexpr int kRareWordHits = 10;
constexpr int kCommonWordEvery = 1000;
constexpr un_date_time kFirstDay{2021, 1, 1};
constexpr int kDaysCovered = 4 * 365;

QStringList Split(const char* list)
{
    // Empty parts are kept, which kNameMiddles relies on.
    return QString::fromUtf8(list).split(u',');
}

const QStringList kFirstNames =
    Split("Ada,Alan,Amélie,Anil,Beatrice,Boris,Carmen,Chloé,Dmitri,Dora,Edgar,Elena,Farid,Fiona,Gail,Gustav,Hana,Hugo,"
          "Ingrid,Ivan,Jane,José,Kenji,Kirsten,Leila,Lionel,Marco,Mei,Nadia,Niels,Olga,Omar,Paula,Pierre,Quentin,Rosa,"
          "Rupert,Sam,Sofia,Tariq,Tess,Ursula,Victor,Wanda,Xavier,Yuki,Zoë");
const QStringList kNameStarts = Split(
    "Ab,Ash,Bar,Black,Brad,Cald,Carr,Craw,Dal,Dun,East,El,Fair,Fen,Gold,Green,Hal,Hart,Ing,Jar,Ken,Kirk,Lang,Lock,"
    "Mar,Mid,New,Nor,Oak,Öst,Pem,Pen,Quin,Rad,Red,Stan,Stock,Thorn,Up,Van,Wake,Whit,Xan,Yar,Zim");
// The four leading commas give four empty texts among eleven, so about a third of the names have
// no middle: "Ash" and "ford" make "Ashford".
const QStringList kNameMiddles = Split(",,,,a,en,er,i,ing,ler,o");
const QStringList kNameEnds = Split("berg,bridge,brook,by,combe,dale,field,ford,gate,ham,hurst,ley,man,more,ridge,shaw,"
                                    "son,stead,ton,well,wick,wood,worth");
const QStringList kTrades =
    Split("Bakery,Books,Consulting,Dental,Engineering,Foods,Freight,Insurance,Instruments,Optics,"
          "Partners,Press,Realty,Textiles,Travel,& Sons");
const QStringList kTitles =
    Split("Accountant,Buyer,Designer,Director,Editor,Engineer,Office Manager,Owner,Sales Manager");
const QStringList kSalutations = Split("Mr.,Ms.,Mrs.,Dr.");
const QStringList kStreetKinds = Split("Street,Avenue,Road,Lane,Boulevard");
const QStringList kRemarks =
    Split("Met at the spring trade fair.,Prefers to be called before noon.,Asked for the new price list.,"
          "Send a card in December.,Interested in a yearly contract.,Invoice goes to the head office.,"
          "Plays tennis on Saturdays.,Wants samples by the end of the month.,Moved offices last year.");

struct Town
{
    const char* city;
    const char* state;
    // The first three digits; Place() draws the other two.
    const char* zipStart;
    const char* areaCode;
};

constexpr std::array<Town, 10> kTowns{{{"New York", "NY", "100", "212"},
                                       {"Boston", "MA", "021", "617"},
                                       {"Chicago", "IL", "606", "312"},
                                       {"Denver", "CO", "802", "303"},
                                       {"Austin", "TX", "787", "512"},
                                       {"Portland", "OR", "972", "503"},
                                       {"San Diego", "CA", "921", "619"},
                                       {"Atlanta", "GA", "303", "404"},
                                       {"Madison", "WI", "537", "608"},
                                       {"Seattle", "WA", "981", "206"}}};

QString Digits(int number, int width)
{
    // Digits(7, 4) gives "0007". A number longer than the width is not cut.
    return QString::number(number).rightJustified(width, u'0');
}

Status AddMany(MNDatabase& database, int count, const std::function<EntryRecord()>& next)
{
    std::vector<EntryRecord> batch;
    // For a count of 120,000 the batches hold 50,000, 50,000 and 20,000 entries. A count of zero
    // adds nothing and succeeds.
    for (int left = count; left > 0; left -= kEntriesPerTransaction) {
        batch.resize(std::min(left, kEntriesPerTransaction));
        // The algorithm takes its own copy of `next` for each batch. The callers' lambdas refer to
        // one shared sample, so its state still runs on from batch to batch.
        std::ranges::generate(batch, next);
        if (const Status status = database.AddEntries(batch); Failed(status))
            return status;
    }
    return Status::Ok;
}

} // namespace

// The categories are read once, here, so they must be in the database before this object is made.
// With four of them NextAddress counts in rounds of nine: the first four addresses get one
// category each and the next five none. The generator is left at its default seed, which makes the
// sample repeatable.
SampleEntries::SampleEntries(MNDatabase& database, int addresses)
    : mBlankAddress(database.NewRecord(EntryType::Address)),
      mBlankCall(database.NewRecord(EntryType::PhoneCall)),
      mCategories(database.WhoCat().InUse(WhoCatSort::Category).Items()),
      mAddresses(addresses)
{
}

// Each statement draws at most once, since compilers differ in the order in which they evaluate operands.
EntryRecord SampleEntries::NextAddress()
{
    EntryRecord record = mBlankAddress;
    AddressFields& address = record.address;
    const bool isPerson = !OneIn(20);
    if (isPerson) {
        address.last = LastName();
        address.first = AnyOf(kFirstNames);
        // A conditional draws in a fixed order, its condition first, so it may hold two draws. The
        // same goes for || and &&.
        address.salutation = OneIn(3) ? AnyOf(kSalutations) : QString();
        address.emails[0].address = QString(address.first + u'.' + address.last + "@example.com").toLower();
    }
    // One address in twenty is a firm without a person. Of the persons, three in four have a
    // company too.
    if (!isPerson || !OneIn(4)) {
        address.company = LastName();
        address.company += u' ' + AnyOf(kTrades);
        address.title = isPerson ? AnyOf(kTitles) : QString();
        address.work = Place();
        address.phones[0] = Phone();
        address.phones[1] = OneIn(3) ? Phone() : PhoneRow();
    }
    // Whoever has no company gets a home, so no address is left without a place and a phone. Of
    // 20,000 addresses, about 4,750 are persons with only a home and 2,850 persons with both.
    if (address.company.isEmpty() || (isPerson && OneIn(5))) {
        address.home = Place();
        address.phones[2] = Phone();
    }
    record.created = record.modified = Moment();
    record.date = OneIn(10) ? Moment().WithoutTime() : un_date_time();
    record.notes.text = Notes();
    // Each category in turn, and then as many addresses without one.
    if (const std::size_t turn = mMade % (2 * mCategories.size() + 1); turn < mCategories.size())
        record.categories.Set(mCategories[turn]);

    // Spreads the rare word evenly. For 25 addresses the step is 2, so numbers 0, 2 and so on to
    // 18 get it, and the second condition stops it at 20. With fewer than ten addresses the step
    // is 1 and each one gets it.
    const int rareWordEvery = std::max(1, mAddresses / kRareWordHits);
    if (mMade % rareWordEvery == 0 && mMade / rareWordEvery < kRareWordHits) {
        record.notes.text += QStringLiteral("Once flew in a %1.\n").arg(kSampleRareWord);
        // This number starts with 907, an area code that no town in kTowns has, so Phone() cannot
        // draw it by chance.
        address.phones.back().number = kSampleRareNumber;
    }
    // The count goes up only here, after the uses above that need it to start at 0. The word thus
    // falls on the 1000th address, the 2000th and so on, and a smaller sample has none.
    if (++mMade % kCommonWordEvery == 0)
        record.notes.text += QStringLiteral("Makes excellent %1.\n").arg(kSampleCommonWord);
    return record;
}

EntryRecord SampleEntries::NextCall()
{
    EntryRecord record = mBlankCall;
    // One draw serves all three, so a call is dated at the moment it was entered.
    record.created = record.modified = record.date = Moment();
    record.call.party = AnyOf(kFirstNames);
    record.call.party += u' ' + LastName();
    record.call.phone = Phone();
    record.call.minutes = Below(45);
    record.call.status = Below(CallFields::kStatuses);
    record.call.incoming = OneIn(2);
    record.notes.text = Notes();
    return record;
}

QString SampleEntries::LastName()
{
    QString name = AnyOf(kNameStarts);
    name += AnyOf(kNameMiddles);
    return name + AnyOf(kNameEnds);
}

PostalAddress SampleEntries::Place()
{
    // City, state and zip code come from the same town, so they agree.
    const Town& town = kTowns[Below(kTowns.size())];
    PostalAddress place;
    place.lines[0] = QString::number(1 + Below(999));
    place.lines[0] += u' ' + LastName();
    place.lines[0] += u' ' + AnyOf(kStreetKinds);
    place.lines[1] = OneIn(6) ? "Suite " + QString::number(100 + Below(400)) : QString();
    place.city = town.city;
    place.state = town.state;
    place.zip = town.zipStart + Digits(Below(100), 2);
    return place;
}

PhoneRow SampleEntries::Phone()
{
    PhoneRow phone;
    // The town is drawn apart from the one in Place(), so the area code need not match the
    // address. Three digits, "555" and four more make ten.
    phone.number = kTowns[Below(kTowns.size())].areaCode;
    phone.number += "555" + Digits(Below(10'000), 4);
    phone.extension = OneIn(8) ? QString::number(10 + Below(290)) : QString();
    return phone;
}

QString SampleEntries::Notes()
{
    QString notes;
    // Zero to three remarks, possibly the same one twice. Each ends its line, so a sentence added
    // later starts on a new one.
    for (int lines = Below(4); lines > 0; --lines)
        notes += AnyOf(kRemarks) + u'\n';
    return notes;
}

un_date_time SampleEntries::Moment()
{
    constexpr int kOfficeOpens = 8 * kMinutesPerHour;
    constexpr int kOfficeMinutes = 10 * kMinutesPerHour;
    // The offset runs from 0 to 1459, which covers January 1, 2021 to December 30, 2024, weekends
    // included.
    const QDate day = kFirstDay.ToQDate().addDays(Below(kDaysCovered));
    // Minutes 480 to 1079, that is 8:00 am to 5:59 pm.
    return un_date_time(day, kOfficeOpens + Below(kOfficeMinutes));
}

Status WriteSample(MNDatabase& database, int addresses)
{
    // From here on a step runs only if those before it succeeded, and the first failure is what
    // the caller gets.
    Status status = database.Create(database.User().Name(), false);
    if (!Failed(status))
        status = database.Open();
    for (const char* name : {"Clients", "Family", "Friends", "Suppliers"}) {
        if (!Failed(status))
            status = database.WhoCat().AddItem(WhoCatKind::PersonalCatName, {name, {}}).status;
    }
    if (Failed(status))
        return status;

    SampleEntries sample(database, addresses);
    // Rounds up: 20 addresses bring one call, 21 bring two, and none bring none.
    const int calls = (addresses + kAddressesPerCall - 1) / kAddressesPerCall;
    // Addresses and calls draw from the same generator, so swapping these two steps would change
    // both.
    status = AddMany(database, addresses, [&] { return sample.NextAddress(); });
    if (!Failed(status))
        status = AddMany(database, calls, [&] { return sample.NextCall(); });
    RVTextIndexerFunctor unattended;
    // The index is built once, after the last entry is in.
    return Failed(status) ? status : database.BuildTextIndex(unattended);
}
