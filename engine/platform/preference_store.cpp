#include "engine/platform/preference_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/keep_aside.h"

namespace engine {

std::int32_t MemoryPreferenceStore::getInt(std::string_view key, std::int32_t fallback) {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

bool MemoryPreferenceStore::setInt(std::string_view key, std::int32_t value) {
  values_.insert_or_assign(std::string(key), value);
  return true;
}

namespace {

namespace fs = std::filesystem;

// Long enough to outlast another process's commit on a slow card, short enough that a stuck
// one does not freeze the game for good.
constexpr int kBusyTimeoutMs = 5000;

// The files SQLite keeps beside a database belong to it: they move aside with it, or a stale
// journal would be played into the fresh store that takes its place.
constexpr std::array<std::string_view, 3> kCompanions{"-wal", "-shm", "-journal"};

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Unreadable: the file is not a store we can trust; it is kept aside and replaced.
// Unusable: the file may be fine but cannot be used now (locked, read-only, no space...);
// it is left exactly where it is.
enum class Verdict { Ready, Unreadable, Unusable };

struct Failure {
  Verdict verdict;
  std::string reason;
};

using Values = std::vector<std::pair<std::string, std::int32_t>>;

Failure failureFrom(sqlite3* db, int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
      return {Verdict::Unreadable, "not a database"};
    case SQLITE_CORRUPT:
      return {Verdict::Unreadable, "damaged"};
    default:
      return {Verdict::Unusable, sqlite3_errmsg(db)};
  }
}

Statement prepare(sqlite3* db, const char* sql, int& code, unsigned flags = 0) {
  sqlite3_stmt* raw = nullptr;
  code = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
  return Statement(raw);
}

// Runs `sql` and hands back the first column of its first row as text ("" when no row).
std::optional<Failure> firstText(sqlite3* db, const char* sql, std::string& text) {
  int code = SQLITE_OK;
  const Statement statement = prepare(db, sql, code);
  if (code != SQLITE_OK) return failureFrom(db, code);
  code = sqlite3_step(statement.get());
  text.clear();
  if (code == SQLITE_ROW) {
    if (const unsigned char* column = sqlite3_column_text(statement.get(), 0)) {
      text = reinterpret_cast<const char*>(column);
    }
  } else if (code != SQLITE_DONE) {
    return failureFrom(db, code);
  }
  return std::nullopt;
}

std::optional<Failure> execute(sqlite3* db, const char* sql) {
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return failureFrom(db, code);
  return std::nullopt;
}

std::string lowercase(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::optional<Failure> checkIntegrity(sqlite3* db) {
  std::string verdict;
  if (auto failure = firstText(db, "PRAGMA integrity_check", verdict)) return failure;
  if (verdict != "ok") return Failure{Verdict::Unreadable, "damaged"};
  return std::nullopt;
}

// The prefs table must be just what this store creates and hold only what it writes; any
// other shape came from elsewhere and is not ours to change. Other tables are left alone, so
// that a later version of the game may add its own.
std::optional<Failure> checkShape(sqlite3* db, bool& tableExists) {
  const Failure wrongShape{Verdict::Unreadable, "its prefs table is not one this game wrote"};
  std::string type;
  if (auto failure =
          firstText(db, "SELECT type FROM sqlite_master WHERE lower(name) = 'prefs'", type)) {
    return failure;
  }
  tableExists = !type.empty();
  if (!tableExists) return std::nullopt;
  if (type != "table") return wrongShape;

  int code = SQLITE_OK;
  const Statement columns = prepare(db, "PRAGMA table_info(prefs)", code);
  if (code != SQLITE_OK) return failureFrom(db, code);
  struct Column {
    std::string name, type;
    int primaryKey;
    bool operator==(const Column&) const = default;
  };
  std::vector<Column> found;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    auto text = [&](int index) {
      const unsigned char* column = sqlite3_column_text(columns.get(), index);
      return lowercase(column ? reinterpret_cast<const char*>(column) : "");
    };
    found.push_back({text(1), text(2), sqlite3_column_int(columns.get(), 5)});
  }
  if (code != SQLITE_DONE) return failureFrom(db, code);
  if (found != std::vector<Column>{{"key", "text", 1}, {"value", "integer", 0}}) return wrongShape;

  std::string strayRows;
  if (auto failure = firstText(db,
                               "SELECT count(*) FROM prefs WHERE typeof(key) <> 'text' "
                               "OR typeof(value) <> 'integer' "
                               "OR value NOT BETWEEN -2147483648 AND 2147483647",
                               strayRows)) {
    return failure;
  }
  if (strayRows != "0") {
    return Failure{Verdict::Unreadable, "it holds values this game never wrote"};
  }
  return std::nullopt;
}

Values readAll(sqlite3* db) {
  Values values;
  int code = SQLITE_OK;
  const Statement rows = prepare(db, "SELECT key, value FROM prefs", code);
  if (code != SQLITE_OK) return values;
  while (sqlite3_step(rows.get()) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
    values.emplace_back(key ? key : "", sqlite3_column_int(rows.get(), 1));
  }
  return values;
}

// WAL with synchronous=FULL syncs the log on every commit, so each set is durable the moment
// it returns, and a reader in another process never blocks it. Where the filesystem cannot
// share the log's index, the rollback journal with EXTRA (which also syncs the folder when
// the journal goes) is just as durable, only slower.
std::optional<Failure> prepareForWrites(sqlite3* db) {
  if (auto failure = execute(db,
                             "CREATE TABLE IF NOT EXISTS prefs("
                             "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)")) {
    return failure;
  }
  std::string mode;
  if (auto failure = firstText(db, "PRAGMA journal_mode=WAL", mode)) return failure;
  return execute(db, lowercase(mode) == "wal" ? "PRAGMA synchronous=FULL"
                                              : "PRAGMA journal_mode=DELETE; "
                                                "PRAGMA synchronous=EXTRA");
}

struct Connection {
  fs::path file;
  Database db;  // declared before the statements, so it is closed after they are finalized
  Statement select;
  Statement upsert;
};

// What came of trying the file at a path.
struct Attempt {
  Verdict verdict = Verdict::Unusable;
  std::string reason;
  std::optional<Connection> connection;  // when Ready
  Values readable;                       // what could still be read, when Unusable
};

Attempt attempt(const fs::path& file) {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  if (opened != SQLITE_OK) {
    return {Verdict::Unusable, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(opened), {}, {}};
  }
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // Until the file has proved to be ours, closing it must not fold anything into it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  bool tableExists = false;
  std::optional<Failure> failure = checkIntegrity(db.get());
  if (!failure) failure = checkShape(db.get(), tableExists);
  if (failure) return {failure->verdict, failure->reason, {}, {}};

  auto unusable = [&](std::string reason) {
    return Attempt{
        Verdict::Unusable, std::move(reason), {}, tableExists ? readAll(db.get()) : Values{}};
  };
  if (sqlite3_db_readonly(db.get(), "main") == 1) return unusable("it is read-only");
  if (auto writeFailure = prepareForWrites(db.get())) {
    if (writeFailure->verdict == Verdict::Unreadable) {
      return {writeFailure->verdict, writeFailure->reason, {}, {}};
    }
    return unusable(writeFailure->reason);
  }

  int code = SQLITE_OK;
  Statement select =
      prepare(db.get(), "SELECT value FROM prefs WHERE key = ?1", code, SQLITE_PREPARE_PERSISTENT);
  if (code != SQLITE_OK) return unusable(sqlite3_errmsg(db.get()));
  Statement upsert = prepare(db.get(),
                             "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                             code, SQLITE_PREPARE_PERSISTENT);
  if (code != SQLITE_OK) return unusable(sqlite3_errmsg(db.get()));

  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  Attempt ready{Verdict::Ready, {}, {}, {}};
  ready.connection = Connection{file, std::move(db), std::move(select), std::move(upsert)};
  return ready;
}

bool bindKey(sqlite3_stmt* statement, std::string_view key) {
  if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
  return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                           SQLITE_TRANSIENT) == SQLITE_OK;
}

SqlitePreferenceStore::OpenResult inMemory(const fs::path& file, const Values& readable,
                                           const std::string& why) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  for (const auto& [key, value] : readable) store->setInt(key, value);
  return {std::move(store),
          "preferences file " + file.string() + " cannot be used (" + why +
              "); progress is kept only until the game closes",
          std::nullopt};
}

}  // namespace

struct SqlitePreferenceStore::Impl {
  Connection connection;
};

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::open(const fs::path& file) {
  std::error_code folderError;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);
  if (folderError) {
    return inMemory(file, {}, "its folder could not be made: " + folderError.message());
  }

  auto toStore = [](Attempt& ready) {
    auto impl = std::make_unique<Impl>(Impl{std::move(*ready.connection)});
    return std::unique_ptr<PreferenceStore>(new SqlitePreferenceStore(std::move(impl)));
  };

  Attempt first = attempt(file);
  if (first.verdict == Verdict::Ready) return {toStore(first), {}, std::nullopt};
  if (first.verdict == Verdict::Unusable) return inMemory(file, first.readable, first.reason);

  const KeptAside kept = keepAside(file, kCompanions);
  if (!kept.error.empty()) {
    OpenResult result =
        inMemory(file, {}, first.reason + ", and it could not be set aside: " + kept.error);
    result.keptAside = kept.path;
    return result;
  }
  const std::string unreadable = "preferences file " + file.string() + " could not be read (" +
                                 first.reason + "); it was kept as " + kept.path->string();
  Attempt fresh = attempt(file);
  if (fresh.verdict != Verdict::Ready) {
    return {std::make_unique<MemoryPreferenceStore>(),
            unreadable + ", but a fresh one could not be started (" + fresh.reason +
                "); progress is kept only until the game closes",
            kept.path};
  }
  return {toStore(fresh), unreadable + " and a fresh one was started", kept.path};
}

std::int32_t SqlitePreferenceStore::getInt(std::string_view key, std::int32_t fallback) {
  Connection& c = impl_->connection;
  sqlite3_stmt* select = c.select.get();
  sqlite3_reset(select);
  if (!bindKey(select, key)) return fallback;
  const int code = sqlite3_step(select);
  std::int32_t value = fallback;
  if (code == SQLITE_ROW) {
    value = sqlite3_column_int(select, 0);
  } else if (code != SQLITE_DONE) {
    std::cerr << "could not read preference \"" << key << "\" from " << c.file.string() << ": "
              << sqlite3_errmsg(c.db.get()) << '\n';
  }
  sqlite3_reset(select);
  return value;
}

bool SqlitePreferenceStore::setInt(std::string_view key, std::int32_t value) {
  Connection& c = impl_->connection;
  sqlite3_stmt* upsert = c.upsert.get();
  sqlite3_reset(upsert);
  // Outside any open transaction, so the statement commits (and syncs) before step returns.
  const bool done = bindKey(upsert, key) && sqlite3_bind_int(upsert, 2, value) == SQLITE_OK &&
                    sqlite3_step(upsert) == SQLITE_DONE;
  if (!done) {
    std::cerr << "could not save preference \"" << key << "\" to " << c.file.string() << ": "
              << sqlite3_errmsg(c.db.get()) << '\n';
  }
  sqlite3_reset(upsert);
  return done;
}

}  // namespace engine
