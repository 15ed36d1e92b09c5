// The connection to one database file: transactions, cached statements, and the edge at which
// SQLite's exceptions become a reported Status. Private to rvdb.
#pragma once

#include "rvos/Status.h"

#include <QByteArray>
#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

/// A prepared statement on loan. It is reset when the loan ends, so that none stays open by mistake.
class SqlQuery
{
public:
    SqlQuery(SQLite::Statement& statement, bool& busy);
    explicit SqlQuery(std::unique_ptr<SQLite::Statement> own);
    SqlQuery(SqlQuery&& other) noexcept;
    ~SqlQuery();

    /// Each call binds the next parameter.
    void Bind(std::nullptr_t);
    void Bind(std::int64_t value);
    void Bind(const QString& text);
    void Bind(const QByteArray& blob); ///< an empty one is an empty blob, not NULL
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void Bind(T value)
    {
        Bind(static_cast<std::int64_t>(value));
    }

    bool Step() { return mStatement->executeStep(); } // true while there is a row
    int Run() { return mStatement->exec(); }          // answers the number of rows changed

    bool IsNull(int column) const { return mStatement->isColumnNull(column); }
    int Int(int column) const { return mStatement->getColumn(column).getInt(); }
    std::int64_t Int64(int column) const { return mStatement->getColumn(column).getInt64(); }
    QString Text(int column) const;
    /// The same text, into one that may keep its buffer: scans read row after row into one record.
    void ReadText(int column, QString& text) const;
    QByteArray Blob(int column) const;

private:
    std::unique_ptr<SQLite::Statement> mOwn;
    SQLite::Statement* mStatement;
    bool* mBusy = nullptr;
    int mBound = 0;
};

class Store
{
public:
    struct Hooks
    {
        std::function<Status(Status)> failed; ///< may tell the user, for no transaction is open
        std::function<void()> rolledBack;     ///< whatever was cached during the write is void
    };

    Store() = default;
    explicit Store(Hooks hooks) : mHooks(std::move(hooks)) {}
    ~Store() { Close(); }
    Q_DISABLE_COPY_MOVE(Store)

    enum class Mode {
        Existing,
        Create,   ///< if it is missing
        Salvage,  ///< to read, as its only user, what there is of a file that may be cut short or damaged
        ReadOnly, ///< to read among other users, writing nothing to the file, not even to roll back a journal
    };
    Status Open(const QString& file, Mode mode = Mode::Existing);
    void Close();
    bool IsOpen() const { return mSql != nullptr; }

    /// Run `work` in a transaction; it returns a Status or nothing. A write is undone unless the
    /// result is Ok. Calls nest, though not a Write in a Read. With no database open the answer is
    /// NoDatabase; an SQLite failure is reported to the user once, by the outermost call.
    /// `work` must not show dialogs or call the listener or a progress callback.
    template <class Work>
    Status Read(Work&& work)
    {
        return Run(Access::Read, Answering(work));
    }
    template <class Work>
    Status Write(Work&& work)
    {
        return Run(Access::Write, Answering(work));
    }

    /// A transaction waits some seconds for those of other users; one begun by `work` answers Locked at once.
    void WithoutWaiting(const std::function<void()>& work);
    /// For a write that touches every index all over, and would otherwise write each page many times.
    void WithLargeCache(const std::function<void()>& work);

    bool IsWriting() const { return mWriteDepth > 0; }
    /// Commits the open write, runs `work` outside any transaction, and resumes. In a nested
    /// call, which cannot commit, `work` runs in the transaction.
    Status Interrupt(const std::function<void()>& work);

    /// Only inside Read or Write, for they throw. Values go in as bound parameters, never in `sql`.
    template <class... Values>
    SqlQuery Query(std::string_view sql, const Values&... values)
    {
        SqlQuery query = Borrow(sql);
        (query.Bind(values), ...);
        return query;
    }
    template <class... Values>
    int Execute(std::string_view sql, const Values&... values)
    {
        return Query(sql, values...).Run();
    }
    /// The first column of the first row; 0 when there is none.
    template <class... Values>
    std::int64_t Scalar(std::string_view sql, const Values&... values)
    {
        SqlQuery query = Query(sql, values...);
        return query.Step() ? query.Int64(0) : 0;
    }
    SQLite::Database& Sql() { return *mSql; }

    /// Runs `work` without a transaction, for what SQLite cannot do in one; failures as for Read.
    Status Guard(const std::function<Status()>& work);

    using SqlFunction = void (*)(sqlite3_context* context, int count, sqlite3_value** values);
    /// Lets queries of this connection call a function of ours; the schema and its triggers may not. Only inside Read
    /// or Write.
    void DefineFunction(const char* name, SqlFunction function);

private:
    enum class Access { Read, Write };
    struct Cached
    {
        std::unique_ptr<SQLite::Statement> statement;
        bool busy = false;
    };
    struct TextHash : std::hash<std::string_view>
    {
        using is_transparent = void;
    };

    template <class Work>
    static std::function<Status()> Answering(Work& work)
    {
        return [&work] {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                return Status::Ok;
            } else {
                return work();
            }
        };
    }

    SqlQuery Borrow(std::string_view sql);
    Status Run(Access access, const std::function<Status()>& work);
    Status RunNested(Access access, const std::function<Status()>& work);
    Status WriteInTurn(const std::function<Status()>& work);
    Status RunOutermost(Access access, const std::function<Status()>& work);
    Status Attempt(const std::function<Status()>& work);
    void Abandon(int changesBefore);
    Status Conclude(Status status);

    Hooks mHooks;
    std::unique_ptr<SQLite::Database> mSql;
    std::unordered_map<std::string, Cached, TextHash, std::equal_to<>> mStatements;
    std::set<std::string, std::less<>> mFunctions;
    bool mIsPatient = true;
    std::chrono::steady_clock::time_point mEndOfOthersTurn;
    int mDepth = 0;
    int mWriteDepth = 0;
    Status mFailure = Status::Ok; ///< met in a nested call, and waiting for the outermost one to report it
};
