#include "engine/platform/preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <iostream>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/text.h"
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

// The rows this store reads: a text key with a 32-bit integer value. Every other row is left
// alone.
#define TIGHTSPOT_READABLE_ROW                              \
  "typeof(key) = 'text' AND typeof(value) = 'integer' AND " \
  "value BETWEEN -2147483648 AND 2147483647"

// How many of the rows left alone the note names, and how much of each key it shows.
constexpr int kKeysNamed = 8;
constexpr int kKeyCharactersShown = 40;

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Unreadable: SQLite cannot open the file, or its integrity check fails; it is kept aside and
// replaced. Unusable: the file may be fine but cannot be written now (read-only, locked, a
// prefs table of a shape the game cannot write...); it is left exactly where it is.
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
      return {Verdict::Unusable, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
  }
}

Statement prepare(sqlite3* db, const char* sql, int& code, unsigned flags = 0) {
  sqlite3_stmt* raw = nullptr;
  code = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
  return Statement(raw);
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// Runs `sql` and hands back the first column of its first row as text ("" when no row).
std::optional<Failure> firstText(sqlite3* db, const char* sql, std::string& text) {
  int code = SQLITE_OK;
  const Statement statement = prepare(db, sql, code);
  if (code != SQLITE_OK) return failureFrom(db, code);
  code = sqlite3_step(statement.get());
  text.clear();
  if (code == SQLITE_ROW) {
    text = columnText(statement.get(), 0);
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

// "file:" URIs take the path with '%', '?' and '#' escaped.
std::string fileUri(const fs::path& file, std::string_view query) {
  std::string uri = "file:";
  for (const char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?" + std::string(query);
}

// A file from elsewhere runs none of its own code in here: no triggers fire on our writes,
// no view is read (a view can be made to run for ever), and nothing in its schema may write
// to the file behind our back.
Database openDatabase(const std::string& name, int flags, int& code) {
  sqlite3* raw = nullptr;
  code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Database db(raw);
  if (code != SQLITE_OK || !db) return db;
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // Until the file has proved to be ours, closing it must not fold anything into it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  return db;
}

std::optional<Failure> checkIntegrity(sqlite3* db) {
  std::string verdict;
  if (auto failure = firstText(db, "PRAGMA integrity_check", verdict)) return failure;
  if (verdict != "ok") return Failure{Verdict::Unreadable, "damaged"};
  return std::nullopt;
}

// A column's affinity, by SQLite's rules for its declared type.
enum class Affinity { Integer, Text, Blob, Real, Numeric };

Affinity affinityOf(const std::string& declaredType) {
  const std::string type = lowercase(declaredType);
  auto has = [&](std::string_view part) { return type.find(part) != std::string::npos; };
  if (has("int")) return Affinity::Integer;
  if (has("char") || has("clob") || has("text")) return Affinity::Text;
  if (has("blob") || type.empty()) return Affinity::Blob;
  if (has("real") || has("floa") || has("doub")) return Affinity::Real;
  return Affinity::Numeric;
}

// What the file's prefs table is to this store.
struct Shape {
  bool exists = false;    // something named prefs
  bool readable = false;  // a table with a key and a value column
  bool writable = false;  // ... that keeps a text key text and an integer value an integer,
                          // and whose other columns need no value of ours
  std::string why;        // why it exists but cannot be written
};

std::optional<Failure> examine(sqlite3* db, Shape& shape) {
  std::string type;
  if (auto failure = firstText(db,
                               "SELECT type FROM sqlite_schema WHERE lower(name) = 'prefs' "
                               "ORDER BY type = 'table' DESC",
                               type)) {
    return failure;
  }
  shape = {};
  shape.exists = !type.empty();
  if (!shape.exists) return std::nullopt;
  if (type != "table") {
    shape.why = "its prefs is a " + type + ", not a table";
    return std::nullopt;
  }

  int code = SQLITE_OK;
  const Statement columns = prepare(db, "PRAGMA table_xinfo(prefs)", code);
  if (code != SQLITE_OK) return failureFrom(db, code);
  bool key = false, value = false, keyWritable = false, valueWritable = false;
  std::string needsValue;
  // table_xinfo: cid, name, type, notnull, dflt_value, pk, hidden.
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    const std::string name = lowercase(columnText(columns.get(), 1));
    const std::string declared = columnText(columns.get(), 2);
    const bool notNull = sqlite3_column_int(columns.get(), 3) != 0;
    const bool hasDefault = sqlite3_column_type(columns.get(), 4) != SQLITE_NULL;
    const int primaryKey = sqlite3_column_int(columns.get(), 5);
    const bool generated = sqlite3_column_int(columns.get(), 6) != 0;
    const Affinity affinity = affinityOf(declared);
    if (name == "key") {
      key = true;
      keyWritable = !generated && (affinity == Affinity::Text || affinity == Affinity::Blob);
    } else if (name == "value") {
      value = true;
      valueWritable = !generated && (affinity == Affinity::Integer ||
                                     affinity == Affinity::Numeric || affinity == Affinity::Blob);
    } else if (notNull && !hasDefault && !generated &&
               !(primaryKey == 1 && lowercase(declared) == "integer")) {
      needsValue = name;
    }
  }
  if (code != SQLITE_DONE) return failureFrom(db, code);
  shape.readable = key && value;
  if (!shape.readable) {
    shape.why = "its prefs table has no key and value columns";
  } else if (!keyWritable || !valueWritable) {
    shape.why = "its prefs table would not keep the game's keys as text and values as integers";
  } else if (!needsValue.empty()) {
    shape.why = "its prefs table needs a value for its column " + needsValue;
  } else {
    shape.writable = true;
  }
  return std::nullopt;
}

// What could be read from a prefs table: its readable rows, and a note naming the others.
struct Contents {
  Values values;
  std::string leftAlone;
};

std::optional<Failure> readContents(sqlite3* db, const fs::path& file, Contents& contents) {
  int code = SQLITE_OK;
  const Statement rows = prepare(
      db, "SELECT key, max(value) FROM prefs WHERE " TIGHTSPOT_READABLE_ROW " GROUP BY key", code);
  if (code != SQLITE_OK) return failureFrom(db, code);
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    contents.values.emplace_back(columnText(rows.get(), 0), sqlite3_column_int(rows.get(), 1));
  }
  if (code != SQLITE_DONE) return failureFrom(db, code);

  const Statement others =
      prepare(db,
              "SELECT substr(quote(key), 1, ?1), typeof(value), count(*) OVER () FROM prefs "
              "WHERE NOT (" TIGHTSPOT_READABLE_ROW ") LIMIT ?2",
              code);
  if (code != SQLITE_OK) return failureFrom(db, code);
  sqlite3_bind_int(others.get(), 1, kKeyCharactersShown);
  sqlite3_bind_int(others.get(), 2, kKeysNamed);
  std::string named;
  std::int64_t count = 0;
  int shown = 0;
  while ((code = sqlite3_step(others.get())) == SQLITE_ROW) {
    if (shown++ > 0) named += ", ";
    named +=
        engine::oneLine(columnText(others.get(), 0)) + " (" + columnText(others.get(), 1) + ")";
    count = sqlite3_column_int64(others.get(), 2);
  }
  if (code != SQLITE_DONE) return failureFrom(db, code);
  if (count > 0) {
    if (count > shown) named += " and " + std::to_string(count - shown) + " more";
    contents.leftAlone = "preferences file " + file.string() + " holds " + std::to_string(count) +
                         (count == 1 ? " row" : " rows") +
                         " that this game does not read, left as they are: " + named;
  }
  return std::nullopt;
}

// WAL with synchronous=FULL syncs the log on every commit, so each set is durable the moment
// it returns, and a reader in another process never blocks it. Where the filesystem cannot
// share the log's index, the rollback journal with EXTRA (which also syncs the folder when
// the journal goes) is just as durable, only slower.
std::optional<Failure> prepareForWrites(sqlite3* db, const Shape& shape) {
  if (!shape.exists) {
    if (auto failure = execute(db,
                               "CREATE TABLE prefs("
                               "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)")) {
      return failure;
    }
  }
  std::string mode;
  if (auto failure = firstText(db, "PRAGMA journal_mode=WAL", mode)) return failure;
  return execute(db, lowercase(mode) == "wal" ? "PRAGMA synchronous=FULL"
                                              : "PRAGMA journal_mode=DELETE; "
                                                "PRAGMA synchronous=EXTRA");
}

// The statements of a store in use. A set is an update of the key's rows, or an insert when
// it has none, in one transaction: that replaces a row the game cannot read and needs no
// unique key on a table from elsewhere.
struct Connection {
  fs::path file;
  Database db;  // declared before the statements, so it is closed after they are finalized
  Statement select, begin, update, insert, commit, rollback;
};

// What came of trying the file at a path.
struct Attempt {
  Verdict verdict = Verdict::Unusable;
  std::string reason;
  std::optional<Connection> connection;  // when Ready
  std::string leftAlone;                 // when Ready
};

bool writable(const fs::path& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

Attempt attempt(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!writable(file)) return {Verdict::Unusable, "it is read-only", {}, {}};
  if (!writable(folder)) return {Verdict::Unusable, "its folder cannot be written", {}, {}};

  int code = SQLITE_OK;
  Database db = openDatabase(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, code);
  if (code != SQLITE_OK) {
    Failure failure = failureFrom(db.get(), code);
    return {failure.verdict, std::move(failure.reason), {}, {}};
  }

  Shape shape;
  std::optional<Failure> failure = checkIntegrity(db.get());
  if (!failure) failure = examine(db.get(), shape);
  if (failure) return {failure->verdict, failure->reason, {}, {}};
  if (sqlite3_db_readonly(db.get(), "main") == 1)
    return {Verdict::Unusable, "it is read-only", {}, {}};
  if (shape.exists && !shape.writable) return {Verdict::Unusable, shape.why, {}, {}};

  Contents contents;
  if (shape.exists) {
    if (auto readFailure = readContents(db.get(), file, contents)) {
      return {readFailure->verdict, readFailure->reason, {}, {}};
    }
  }
  if (auto writeFailure = prepareForWrites(db.get(), shape)) {
    return {writeFailure->verdict, writeFailure->reason, {}, {}};
  }

  Connection c{file, std::move(db), {}, {}, {}, {}, {}, {}};
  auto statement = [&](const char* sql) {
    return prepare(c.db.get(), sql, code, SQLITE_PREPARE_PERSISTENT);
  };
  const std::pair<Statement*, const char*> statements[] = {
      {&c.select, "SELECT max(value) FROM prefs WHERE key = ?1 AND " TIGHTSPOT_READABLE_ROW},
      {&c.begin, "BEGIN IMMEDIATE"},
      {&c.update, "UPDATE prefs SET value = ?2 WHERE key = ?1"},
      {&c.insert, "INSERT INTO prefs(key, value) VALUES(?1, ?2)"},
      {&c.commit, "COMMIT"},
      {&c.rollback, "ROLLBACK"},
  };
  for (const auto& [into, sql] : statements) {
    *into = statement(sql);
    if (code != SQLITE_OK) return {Verdict::Unusable, sqlite3_errmsg(c.db.get()), {}, {}};
  }

  sqlite3_db_config(c.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  Attempt ready{Verdict::Ready, {}, {}, std::move(contents.leftAlone)};
  ready.connection = std::move(c);
  return ready;
}

// What a file that cannot be written holds, read without writing a byte.
struct ReadOnly {
  std::optional<Failure> failure;
  Contents contents;
};

ReadOnly readWithoutWriting(const fs::path& file) {
  ReadOnly result;
  // Without a log beside it the file holds everything committed, and reading it as one that
  // nothing changes leaves no shared-memory file behind; with one, SQLite must read the log.
  std::error_code ignored;
  const bool log = fs::exists(fs::path(file) += "-wal", ignored);
  const std::vector<std::string_view> queries =
      log ? std::vector<std::string_view>{"mode=ro", "immutable=1"}
          : std::vector<std::string_view>{"immutable=1"};
  for (const std::string_view query : queries) {
    int code = SQLITE_OK;
    Database db = openDatabase(fileUri(file, query), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, code);
    Shape shape;
    std::optional<Failure> failure;
    if (code != SQLITE_OK) failure = failureFrom(db.get(), code);
    if (!failure) failure = checkIntegrity(db.get());
    if (!failure) failure = examine(db.get(), shape);
    if (!failure && shape.readable) failure = readContents(db.get(), file, result.contents);
    result.failure = failure;
    if (!failure || failure->verdict == Verdict::Unreadable) return result;
    result.contents = {};
  }
  return result;
}

bool bindKey(sqlite3_stmt* statement, std::string_view key) {
  if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
  return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                           SQLITE_TRANSIENT) == SQLITE_OK;
}

// Runs a statement that returns no rows, leaving it ready for the next time.
bool run(sqlite3_stmt* statement) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  return done;
}

constexpr std::string_view kNotSaved = "progress will not be saved this time";

// The file cannot be written: this session keeps what could be read from it in memory.
SqlitePreferenceStore::OpenResult notWritable(const fs::path& file, const std::string& why) {
  const ReadOnly read = readWithoutWriting(file);
  auto store = std::make_unique<MemoryPreferenceStore>();
  for (const auto& [key, value] : read.contents.values) store->setInt(key, value);
  std::string problem = "preferences file " + file.string() + " cannot be written (" + why;
  if (read.failure && read.failure->verdict == Verdict::Unreadable) {
    problem += ", and it is " + read.failure->reason + ")";
  } else if (read.failure) {
    problem += ", and it cannot be read: " + read.failure->reason + ")";
  } else {
    const std::size_t count = read.contents.values.size();
    problem += "); " + std::to_string(count) + (count == 1 ? " value was" : " values were") +
               " read from it";
  }
  return {std::move(store), problem + "; " + std::string(kNotSaved), read.contents.leftAlone,
          std::nullopt};
}

// A new store's file is readable by its owner only; SQLite gives its journals the same mode.
void createForOwnerOnly(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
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
    return {std::make_unique<MemoryPreferenceStore>(),
            "preferences file " + file.string() +
                " cannot be used (its folder could not be made: " + folderError.message() + "); " +
                std::string(kNotSaved),
            {},
            std::nullopt};
  }
  createForOwnerOnly(file);

  auto toStore = [](Attempt& ready) {
    auto impl = std::make_unique<Impl>(Impl{std::move(*ready.connection)});
    return std::unique_ptr<PreferenceStore>(new SqlitePreferenceStore(std::move(impl)));
  };

  Attempt first = attempt(file);
  if (first.verdict == Verdict::Ready) {
    return {toStore(first), {}, std::move(first.leftAlone), std::nullopt};
  }
  if (first.verdict == Verdict::Unusable) return notWritable(file, first.reason);

  const KeptAside kept = keepAside(file, kCompanions);
  if (!kept.error.empty()) {
    return {std::make_unique<MemoryPreferenceStore>(),
            "preferences file " + file.string() + " could not be read (" + first.reason +
                "), and it could not be set aside: " + kept.error + "; " + std::string(kNotSaved),
            {},
            kept.path};
  }
  const std::string unreadable = "preferences file " + file.string() + " could not be read (" +
                                 first.reason + "); it was kept as " + kept.path->string();
  createForOwnerOnly(file);
  Attempt fresh = attempt(file);
  if (fresh.verdict != Verdict::Ready) {
    return {std::make_unique<MemoryPreferenceStore>(),
            unreadable + ", but a fresh one could not be started (" + fresh.reason + "); " +
                std::string(kNotSaved),
            {},
            kept.path};
  }
  return {toStore(fresh), unreadable + " and a fresh one was started", {}, kept.path};
}

std::int32_t SqlitePreferenceStore::getInt(std::string_view key, std::int32_t fallback) {
  Connection& c = impl_->connection;
  sqlite3_stmt* select = c.select.get();
  sqlite3_reset(select);
  if (!bindKey(select, key)) return fallback;
  const int code = sqlite3_step(select);
  std::int32_t value = fallback;
  if (code == SQLITE_ROW) {
    if (sqlite3_column_type(select, 0) != SQLITE_NULL) value = sqlite3_column_int(select, 0);
  } else {
    std::cerr << "could not read preference \"" << key << "\" from " << c.file.string() << ": "
              << sqlite3_errmsg(c.db.get()) << '\n';
  }
  sqlite3_reset(select);
  return value;
}

bool SqlitePreferenceStore::setInt(std::string_view key, std::int32_t value) {
  Connection& c = impl_->connection;
  auto bind = [&](sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    return bindKey(statement, key) && sqlite3_bind_int(statement, 2, value) == SQLITE_OK;
  };
  // The commit syncs before it returns, so the value is on disk when set returns true.
  bool done = run(c.begin.get());
  if (done) {
    done = bind(c.update.get()) && run(c.update.get());
    if (done && sqlite3_changes(c.db.get()) == 0) {
      done = bind(c.insert.get()) && run(c.insert.get());
    }
    if (done) done = run(c.commit.get());
  }
  if (!done) {
    std::cerr << "could not save preference \"" << key << "\" to " << c.file.string() << ": "
              << sqlite3_errmsg(c.db.get()) << '\n';
    if (!sqlite3_get_autocommit(c.db.get())) run(c.rollback.get());
  }
  return done;
}

}  // namespace engine
