// An installation in a temporary folder, with an empty database open in it.
//
//     TestDatabase book;                               // single-user, logged in as Public
//     const EntryId ada = book.AddAddress("Quill", "Ada");
//     MNEntry entry(book.Database());
//
//     TestDatabase shared(TestDatabase::Networked);    // logged in as Ann, the database's manager
//     const auto bob = shared.Login("Bob");            // a member; "Cleo" is a user and no member
#pragma once

#include "rvdb/Database.h"
#include "rvdb/EntryRecord.h"
#include "rvdb/Listener.h"
#include "rvdb/system/System.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class TestDatabase
{
public:
    enum Kind { SingleUser, Networked };
    static constexpr auto kName = "BOOK";

    /// The listener, if one is given, must outlive this object.
    explicit TestDatabase(Kind kind = SingleUser, RVDBListener* listener = nullptr);
    ~TestDatabase();

    MNDatabase& Database() const { return *mDatabase; }
    MNDatabase* operator->() const { return mDatabase.get(); }
    MNSystem& System() { return mSystem; }
    QString BootPath() const { return mSystem.BootPath(); }
    QString Folder() const { return mSystem.FilesPath(); } ///< where the database is

    /// A further session on the same database, as another process would have it.
    std::unique_ptr<MNDatabase> Login(const QString& user, RVDBListener* listener = nullptr);
    /// The same through another path to the installation, such as a mount of its folder.
    std::unique_ptr<MNDatabase> LoginThrough(const QString& bootPath, const QString& user);

    /// Each writes a new entry with the defaults, after `fill` has had its say.
    using Fill = std::function<void(EntryRecord&)>;
    EntryId Add(EntryType type, const Fill& fill);
    EntryId AddAddress(const QString& last, const QString& first = {}, const Fill& fill = {});
    EntryId AddCall(const QString& party, const Fill& fill = {});
    WhoCatId AddItem(WhoCatKind kind, const QString& name);

    EntryRecord Read(EntryId id);
    void Modify(EntryId id, const Fill& change);

private:
    std::unique_ptr<MNDatabase> NewSession(const MNSystem& system, const QString& user, RVDBListener* listener);

    QTemporaryDir mFolder;
    MNSystem mSystem;
    RVDBListener mDeafListener;
    std::unique_ptr<MNDatabase> mDatabase;
};
