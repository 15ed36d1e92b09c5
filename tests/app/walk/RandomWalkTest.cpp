// A seeded random walk over the whole program, which must neither crash nor hang nor damage a database. Besides the
// user (Walker.h) there are the clock, the telephone system and, on a network, a colleague.
//
//     RVAB_WALK_SEED=7 RVAB_WALK_STEPS=50000 app_tests --gtest_filter='*RandomWalk*/0'
//
// walks further and lists the templates that it never saw. Odd seeds are networked. RVAB_WALK_TRACE prints every step.
#include "AppTest.h"
#include "links/pbx/PhoneServer.h"
#include "rvdb/Entry.h"
#include "rvos/Clock.h"
#include "walk/Texts.h"
#include "walk/Walker.h"

#include <QApplication>
#include <QDirIterator>
#include <QEventLoop>

#include <sqlite3.h>

#include <iostream>

using namespace std::chrono_literals;

namespace {

// Any other number of steps also makes the test list the templates that it never saw.
constexpr int kUsualSteps = 1500;
constexpr int kSampleSize = 40;
// Nine o'clock, given as minutes since midnight: 9 * 60 = 540. The walk starts from this fixed
// moment and not from the real time, so that a seed gives the same dates again.
constexpr un_date_time kFirstMoment{2031, 5, 6, 9 * kMinutesPerHour};

int Setting(const char* variable, int fallback)
{
    // A variable that is set but holds no number counts as 0 and not as the fallback.
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

std::string IntegrityOf(const QString& path)
{
    // SQLite answers with the single row "ok" for a sound file and otherwise with a row for each
    // problem, which are strung together here. A file that cannot be opened or read yields the
    // error text, so it fails the comparison with "ok" as well.
    sqlite3* file = nullptr;
    std::string verdict;
    const auto collect = [](void* text, int /*columns*/, char** values, char** /*names*/) {
        *static_cast<std::string*>(text) += values[0];
        // Anything but 0 would end the query after this row.
        return 0;
    };
    if (sqlite3_open_v2(QFile::encodeName(path), &file, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_exec(file, "PRAGMA integrity_check", collect, &verdict, nullptr) != SQLITE_OK)
        verdict = sqlite3_errmsg(file);
    // Needed after a failed open too, since SQLite usually hands out a connection even then.
    sqlite3_close(file);
    return verdict;
}

class RandomWalk : public AppTest, public testing::WithParamInterface<int>
{
protected:
    /// From the start of the program to its exit.
    void RunProgram()
    {
        // Ann fills three of the six places, so about half of the networked starts are hers.
        const QString user = isNetworked ? dice.AnyOf({"Ann", "Ann", "Ann", "Supervisor", "Bob", "Public"}) : "Public";
        const QString book = isNetworked ? "SHARED" : kBook;
        log.Note("The program starts for " + user);
        // The walk may have deleted or renamed the book in an earlier run of the program.
        if (!QFile::exists(installation.FilesPath() + book + MNDatabase::kDataExtension.toString()))
            CreateDatabase(book, isNetworked ? "Ann" : "Public", isNetworked);
        if (!Failed(Launch({user, Opening(book)}))) {
            QEventLoop loop;
            // Queued, so that the loop ends only after the code that closes the window has
            // returned.
            QObject::connect(&Frame(), &RVFrame::Closed, &loop, &QEventLoop::quit, Qt::QueuedConnection);
            Refill();
            app->ShowStartScreen();
            // From here on the timer ticks only when Happen calls it, which ties it to the steps
            // of the walk and not to real time.
            app->Timer().Stop();
            telephone.emplace();
            loop.exec();
            telephone.reset();
        }
        // The entry was read through the colleague's database, so it has to go first. A launch
        // that failed passes through here as well.
        heldEntry.reset();
        colleague.reset();
        app.reset();
    }

    void Happen()
    {
        // Without a telephone the program is still at its start screen or already on its way out.
        // While a mouse button is down, a gesture of the user is half done and must not be
        // disturbed.
        if (!telephone || QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        // Only changes to the database wait until no dialog or popup is open. Calls and the clock
        // go on underneath, as they would for a real user.
        const bool isAtRest = !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
        if (isAtRest && Database().IsOpen()) {
            Refill();
            if (Database().IsNetworked() && dice.Percent(60))
                LetColleagueWork();
        }
        if (dice.Percent(10))
            ReportCall();

        const std::chrono::milliseconds time = dice.AnyOf<std::chrono::milliseconds>({500ms, 500ms, 3s, 1min, 5h});
        log.Note(QString("%1 ms pass").arg(time.count()));
        // The time moves first, so that the tick sees the new moment, and the calls are taken in
        // before it.
        clock.Advance(time);
        telephone->ProcessCommands();
        app->Timer().Tick();
    }

    void ReportCall()
    {
        const QString event = dice.AnyOf({"CallRinging", "CallConnected", "CallCleared", "CallCleared", "NameReceived",
                                          "AcctCodeReceived", "LogCall"});
        // Drawn without regard to the event, so a call may be cleared that never rang. Two call
        // names are few enough for events to meet on the same call.
        const QStringList arguments{dice.AnyOf({"c1", "c2"}), dice.AnyOf({"2125551234", "911", ""}), AnyText(dice)};
        log.Note("The telephone system sends " + FormatPhoneCommand(event, arguments));
        // The event is written out and parsed again, so that it takes the form in which it would
        // arrive as text.
        telephone->Enqueue(MNPCPhoneCommand::Parse(FormatPhoneCommand(event, arguments)));
    }

    /// What the colleague is refused is of no interest.
    void LetColleagueWork()
    {
        // This ends the previous visit. Until now the colleague kept the last entry, so the user
        // could run into it during the steps between.
        heldEntry.reset();
        colleague.reset();
        if (dice.Percent(40))
            return log.Note("The colleague is away");

        const SuspendedErrors unheard;
        MNSystemUserTable users;
        EXPECT_OK(users.Transfer(installation));
        colleague.emplace(deaf, installation, "Ann", users.Find("Ann").value());
        EXPECT_OK(colleague->Init());
        colleague->SetLocation(Database().Path(), Database().Name());
        if (Failed(colleague->Open(MNDatabase::OpenMode::Quiet)))
            return;

        // The new entry's id keeps the list from being empty, which AnyOf relies on. It may be
        // kNoEntry if the entry could not be written.
        std::vector<EntryId> ids{AddAnyEntry(*colleague)};
        for (const EntryId id : colleague->EntriesOfType(dice.AnyOf({EntryType::Address, EntryType::PhoneCall})))
            ids.push_back(id);
        for (int count = dice.Below(6); count > 0; --count) {
            const EntryId id = dice.AnyOf(ids);
            log.Note(QString("The colleague takes entry %1").arg(id));
            heldEntry.emplace(*colleague);
            // The last entry of a visit, at count 1, is only read with an exclusive lock and stays
            // in heldEntry. With a count of 3, up to two entries are changed or deleted and the
            // third is held. Recurring entries are left as they are.
            if (Failed(heldEntry->Read(id, ReadParts::All, LockMode::Exclusive)) || count == 1 ||
                heldEntry->Record().IsRecurring())
                continue;
            FillAnyhow(heldEntry->Record());
            static_cast<void>(dice.Percent(50) ? heldEntry->Write() : heldEntry->Delete());
        }
    }

    /// The user makes new databases and deletes all there is; empty lists are soon explored.
    void Refill()
    {
        // Three addresses are enough. With fewer, a running program is still left alone in seven
        // of ten cases, so that empty lists are met as well; before the start screen there is no
        // telephone yet, and the entries are added without a roll.
        if (CountOf(EntryType::Address) > 2 || (telephone && dice.Percent(70)))
            return;
        log.Note("Entries are added");
        for (int count = 0; count < kSampleSize; ++count)
            AddAnyEntry(Database());
        Frame().Refresh();
    }

    EntryId AddAnyEntry(MNDatabase& database)
    {
        MNEntry entry(database);
        // Addresses are named twice among three, so they make up two thirds of the 85 percent. The
        // rest is spread over all stored types, numbered from 0.
        entry.InitNew(dice.Percent(85) ? dice.AnyOf({EntryType::Address, EntryType::Address, EntryType::PhoneCall})
                                       : static_cast<EntryType>(dice.Below(kStoredEntryTypes)));
        FillAnyhow(entry.Record());
        return Failed(entry.Write()) ? kNoEntry : entry.Id();
    }

    void FillAnyhow(EntryRecord& record)
    {
        // The texts of addresses and calls are both filled whatever the type of the entry; only
        // the phone number depends on it.
        AddressFields& address = record.address;
        for (QString* text : {&address.last, &address.first, &address.company, &address.work.city, &address.work.zip,
                              &address.home.city, &record.call.party, &record.custom[0], &record.notes.text})
            *text = AnyText(dice).replace(u'\r', u' ');
        RvdbParsePhoneNumber(record.IsAddress() ? address.phones[0] : record.call.phone,
                             QString(dice.AnyOf({"212 555 1234", "555 0100", ""})), u"555");
        if (dice.Percent(10))
            record.attachments.push_back({.fileName = fence.Folder() + "/PEOPLE.TXT"});
        // Four in ten entries get a date here; the others keep what InitNew gave them.
        if (dice.Percent(60))
            return;
        // Below(8) - 2 runs from -2 to 5, so the day lies between two days before and five days
        // after the walk's own clock. The minute runs from 0 to 1439.
        const QDate day = clock.Now().date().addDays(dice.Below(8) - 2);
        record.date = un_date_time(day.year(), day.month(), day.day(), dice.Below(24 * kMinutesPerHour));
        // The alarm falls on the entry's own time, which may already be past.
        if (dice.Percent(15))
            record.alarm = record.date;
        if (dice.Percent(30))
            record.recurrence.pattern = RecurrencePattern::Daily;
    }

    // The members are initialised in this order and need it: the seed feeds the network choice,
    // the log and the dice, and the fence draws from the dice. A seed from the environment
    // replaces the parameter, so all instances would then walk alike.
    const int seed = Setting("RVAB_WALK_SEED", GetParam());
    const int steps = Setting("RVAB_WALK_STEPS", kUsualSteps);
    const bool isNetworked = seed % 2 != 0;

    StepLog log{QString("The last steps of the walk RVAB_WALK_SEED=%1 RVAB_WALK_STEPS=%2").arg(seed).arg(steps)};
    Dice dice{static_cast<unsigned>(seed)};
    Fence fence{dice};
    ManualClock clock{kFirstMoment};
    std::optional<MNPCPhoneDdeServer> telephone; ///< while the program is past its start screen
    // Handed to the colleague's database, so it is declared before it and destroyed after it, just
    // as the held entry goes before the database.
    RVDBListener deaf;
    std::optional<MNDatabase> colleague;
    std::optional<MNEntry> heldEntry;
};

TEST_P(RandomWalk, LeavesEveryDatabaseSound)
{
    if (isNetworked)
        MakeNetworked();

    Walker walker(dice, fence, log, steps, [this] { Happen(); });
    // The user may close the program long before the steps are used up, so it is started again
    // until the walker is tired.
    while (!walker.IsTired())
        RunProgram();

    const QStringList databases{u'*' + MNDatabase::kDataExtension.toString()};
    // Searched in the whole fence and only after the last run has closed its databases, since the
    // walk may have created or renamed some anywhere below.
    for (QDirIterator file(fence.Folder(), databases, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        EXPECT_EQ(IntegrityOf(file.next()), "ok") << qPrintable(file.filePath());
    if (steps != kUsualSteps)
        std::cout << "Never seen: " << qPrintable(walker.UnseenTemplates().join(u' ')) << '\n';
}

// The end is not included: seeds 0 and 2 walk alone, 1 and 3 on a network.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::Range(0, 4));

} // namespace
