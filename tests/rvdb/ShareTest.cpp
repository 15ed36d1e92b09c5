#include "res/Strings.h"
#include "res/ids/Common.h"
#include "res/ids/Storage.h"
#include "rvdb/Entry.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QByteArray Fingerprint(const QString& file)
{
    QFile data(file);
    return data.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(data.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// Mounts of an installation that keep their locks apart, as two computers do on a share whose locks stay with each.
class LocklessShare : public testing::Test
{
protected:
    void SetUp() override
    {
        if (geteuid() != 0 || !QFile::exists("/dev/fuse") || QStandardPaths::findExecutable("bindfs").isEmpty())
            GTEST_SKIP() << "mounting with bindfs needs root and FUSE";
    }

    void TearDown() override
    {
        sessions.clear();
        for (const QString& mount : mounts)
            QProcess::execute("umount", {mount});
    }

    /// A mount of the installation without lock forwarding; answers its boot path.
    QString Mount(const TestDatabase& book)
    {
        const QString mount = QDir(mountsFolder.path()).filePath(QString::number(mounts.size()));
        EXPECT_TRUE(QDir().mkpath(mount));
        EXPECT_EQ(QProcess::execute("bindfs", {book.BootPath(), mount}), 0);
        mounts.append(mount);
        return mount + u'/';
    }

    MNDatabase& Session(const QString& bootPath, const QString& user, const QString& name = TestDatabase::kName)
    {
        MNSystem system(bootPath);
        EXPECT_OK(system.Open());
        MNSystemUserTable users;
        EXPECT_OK(users.Transfer(system));
        const int index = users.Find(user).value();
        auto& session = sessions.emplace_back(std::make_unique<MNDatabase>(listener, system, user, index));
        EXPECT_OK(session->Init());
        session->SetLocation(system.FilesPath(), name);
        return *session;
    }

    static Status AddAddress(MNDatabase& database, const QString& last)
    {
        MNEntry entry(database);
        entry.InitNew(EntryType::Address);
        entry.Record().address.last = last;
        return entry.Write();
    }

    QTemporaryDir mountsFolder;
    QStringList mounts;
    RVDBListener listener;
    std::vector<std::unique_ptr<MNDatabase>> sessions;
};

TEST_F(LocklessShare, ASharedInstallationOpensReadOnlyThroughItAndWritesNothing)
{
    TestDatabase book(TestDatabase::Networked);
    const EntryId quill = book.AddAddress("Quill");
    const QString dataFile = MNDatabase::DataFile(book.Folder(), TestDatabase::kName);
    const QByteArray before = Fingerprint(dataFile);
    const QString annsMount = Mount(book);
    const QString bobsMount = Mount(book);

    ModalScript script;
    for (const auto& [bootPath, user] : {std::pair{annsMount, "Ann"}, std::pair{bobsMount, "Bob"}}) {
        SCOPED_TRACE(user);
        MNDatabase& session = Session(bootPath, user);
        script.ExpectMessage(FormatString(Str::OpensReadOnly, TestDatabase::kName) + QStringLiteral("\n\n") +
                             FormatString(Str::LocklessShare, bootPath, QStringLiteral("fuse")));
        ASSERT_OK(session.Open());
        EXPECT_TRUE(session.IsReadOnly());
        EXPECT_FALSE(session.CanAddEntries());
        EXPECT_EQ(session.EntriesOfKind(EntryKind::Any).Count(), 1);

        MNEntry entry(session);
        ASSERT_OK(entry.Read(quill, ReadParts::All, LockMode::Exclusive));
        EXPECT_EQ(entry.Record().address.last, "Quill");
        EXPECT_FALSE(entry.CanModify());
        EXPECT_EQ(entry.Delete(), Status::NoRights);

        script.ExpectMessage(Str::StatusReadOnly);
        EXPECT_EQ(AddAddress(session, "Lost"), Status::Reported);
        EXPECT_TRUE(script.IsDone());
        const std::size_t told = script.Messages().size();
        ASSERT_OK(session.Open());
        EXPECT_EQ(script.Messages().size(), told) << "the reason is given once";
    }

    // Nor is a database made there, which could only be read.
    MNDatabase& ann = Session(annsMount, "Ann", "NEW");
    script.ExpectMessage(Str::LocklessShare);
    EXPECT_EQ(ann.Create("Ann", true), Status::Reported);
    EXPECT_FALSE(MNDatabase::Exists(book.Folder(), "NEW"));

    EXPECT_EQ(Fingerprint(dataFile), before);
    // The same steps in the folder itself store the entry.
    MNDatabase& local = Session(book.BootPath(), "Bob");
    ASSERT_OK(local.Open());
    EXPECT_FALSE(local.IsReadOnly());
    ASSERT_OK(AddAddress(local, "Kept"));
    EXPECT_EQ(book->EntriesOfKind(EntryKind::Any).Count(), 2);
}

TEST_F(LocklessShare, ASingleUserInstallationWorksThroughItAsEver)
{
    const TestDatabase book;
    MNDatabase& session = Session(Mount(book), "Public");
    ASSERT_OK(session.Open());
    EXPECT_FALSE(session.IsReadOnly());
    ASSERT_OK(AddAddress(session, "Quill"));
    EXPECT_EQ(book->EntriesOfKind(EntryKind::Any).Count(), 1);
}

} // namespace
