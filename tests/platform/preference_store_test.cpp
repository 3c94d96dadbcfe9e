/*
 * Exercises the preference stores through `getInt`, which takes a fallback, and `setInt`, which
 * reports success. The SQLite tests bring a file into some state, open it and examine the result:
 * the store, a problem line, the place a bad file was kept aside, and a note on rows left alone. A
 * usable file is read and written, an unreadable one is moved aside for a fresh store, and one
 * that cannot be written is read while new values last for the session. Forked children play the
 * crash, the full disk and the missing permission; they answer by exit status or pipe, because
 * their memory is not shared with the parent.
 */
#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <grp.h>

#include <csignal>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/platform/data_directory.h"
#include "engine/sdl/user_data_folder.h"
#include "tests/platform/scratch.h"

namespace {

namespace fs = std::filesystem;
using engine::MemoryPreferenceStore;
using engine::PreferenceStore;
using engine::SqlitePreferenceStore;
using Int32 = std::numeric_limits<std::int32_t>;

// Values as the game writes them, at the ends of the range, and keys that would break SQL
// spliced together from strings.
const std::vector<std::pair<std::string, std::int32_t>> kValues = {
    {"level.1.stars", 3},
    {"coins", 0},
    {"debt", -1},
    {"lowest", Int32::min()},
    {"highest", Int32::max()},
    {"it's \"quoted\"; DROP TABLE prefs; --", 7},
    {"", 11},
    {"\xc3\xbcnic\xc3\xb6"
     "de",
     12},
};

// Takes the base class so that both kinds of store can be filled. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void setAll(PreferenceStore& store) {
  for (const auto& [key, value] : kValues) ASSERT_TRUE(store.setInt(key, value)) << key;
}

// The fallback 99 is not among the stored values, so a missing key cannot pass for a stored one.
void expectAll(PreferenceStore& store) {
  for (const auto& [key, value] : kValues) EXPECT_EQ(store.getInt(key, 99), value) << key;
}

// Goes to SQLite directly, so a test can build a file the store itself would not write. Opening
// creates the file when it does not exist, and one call may run several statements.
void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Returns the raw status, which callers must take apart with WIFEXITED, WIFSIGNALED and their
// like. Waiting also reaps the child.
int waitFor(pid_t child) {
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  return status;
}

TEST(MemoryPreferenceStore, GivesTheFallbackUntilSetThenTheLatestValue) {
  MemoryPreferenceStore store;
  EXPECT_EQ(store.getInt("coins", -5), -5);
  // `setAll` writes "coins" again as 0, so `expectAll` passes only if the later value replaces
  // this 250.
  ASSERT_TRUE(store.setInt("coins", 250));
  setAll(store);
  expectAll(store);
}

// Gives each test its own scratch folder and a path inside it that has no file yet.
class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  SqlitePreferenceStore::OpenResult openCleanly() {
    auto opened = SqlitePreferenceStore::open(file);
    EXPECT_EQ(opened.problem, "");
    EXPECT_EQ(opened.keptAside, std::nullopt);
    EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(opened.store.get()), nullptr);
    return opened;
  }

  // Has to stay declared before `file`, whose initialiser uses it, since members are initialised
  // in the order of their declaration.
  scratch::Folder folder;
  fs::path file = folder.path() / "save" / "prefs.sqlite";  // its folder does not exist yet
};

TEST_F(SqlitePreferenceStoreTest, KeepsEveryValueAcrossReopening) {
  {
    // The store is destroyed at the end of this block, so the values checked afterwards can only
    // come from the file.
    auto opened = openCleanly();
    EXPECT_EQ(opened.store->getInt("coins", -5), -5);
    ASSERT_TRUE(opened.store->setInt("coins", 250));  // replaced below
    setAll(*opened.store);
  }
  auto reopened = openCleanly();
  expectAll(*reopened.store);
}

TEST_F(SqlitePreferenceStoreTest, SetIsSeenAtOnceByAnotherConnection) {
  auto writer = openCleanly();
  // Both connections are open before the first write. The reader can therefore see a value only if
  // `setInt` has committed it by the time it returns, not when the writer closes.
  auto reader = openCleanly();
  for (const auto& [key, value] : kValues) {
    ASSERT_TRUE(writer.store->setInt(key, value));
    EXPECT_EQ(reader.store->getInt(key, 99), value) << key;
  }
}

TEST_F(SqlitePreferenceStoreTest, SetSurvivesTheProcessBeingKilledRightAfter) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  // The child leaves through `_exit` or a signal, never by returning, or it would carry on running
  // the parent's remaining tests.
  if (child == 0) {
    auto opened = SqlitePreferenceStore::open(file);
    for (const auto& [key, value] : kValues) {
      if (!opened.store->setInt(key, value)) _exit(1);
    }
    // SIGKILL cannot be caught, so no destructor runs and the database is not closed. The exit
    // below is reached only if the signal could not be raised.
    raise(SIGKILL);
    _exit(2);
  }
  const int status = waitFor(child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  auto reopened = openCleanly();
  expectAll(*reopened.store);
}

TEST_F(SqlitePreferenceStoreTest, SetThatCannotBeWrittenReportsFailure) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  // The file size limit set below holds for a whole process, which is why it is confined to a
  // child. Each step that can fail has its own exit code from 10 to 14, so the status alone tells
  // which one did.
  if (child == 0) {
    auto opened = SqlitePreferenceStore::open(file);
    if (!opened.store->setInt("before", 1)) _exit(10);
    // As on a full disk: the log that commits go to may not grow any further.
    std::error_code error;
    // The first set has already put a commit into the log, so its present size is the limit that
    // leaves no room for another. `+=` works on a temporary copy, and `file` keeps its value.
    const std::uintmax_t logSize = fs::file_size(fs::path(file) += "-wal", error);
    if (error) _exit(11);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, and the store gets the chance to report it.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{logSize, logSize};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(12);
    if (opened.store->setInt("after", 2)) _exit(13);
    // The refused value must not be readable even from the store that refused it, while the value
    // committed earlier still is.
    if (opened.store->getInt("after", -1) != -1 || opened.store->getInt("before", -1) != 1) {
      _exit(14);
    }
    _exit(0);
  }
  const int status = waitFor(child);
  ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The parent has no such limit, so it sees what really reached the disk: the first set and no
  // trace of the second.
  auto reopened = openCleanly();
  EXPECT_EQ(reopened.store->getInt("before", -1), 1);
  EXPECT_EQ(reopened.store->getInt("after", -1), -1);
}

void writeRandomBytes(const fs::path& file) {
  // The fixed seed makes each run write the same bytes.
  std::mt19937 random(7);
  std::string bytes(8192, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  scratch::writeBytes(file, bytes);
}

void writeScribbledStore(const fs::path& file) {
  {
    // The block closes the store before its bytes are read, so that the values are folded from the
    // log into the main file that is about to be damaged.
    auto opened = SqlitePreferenceStore::open(file);
    setAll(*opened.store);
  }
  // Page 2 is the prefs table itself: the header still says SQLite, the table is garbage.
  std::string bytes = scratch::readBytes(file);
  // The overwrite covers bytes 4096 to 8191, so the file must hold at least two pages of 4096
  // bytes for the iterators to stay inside the string.
  ASSERT_GE(bytes.size(), 8192u);
  std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xab');
  scratch::writeBytes(file, bytes);
}

TEST_F(SqlitePreferenceStoreTest, UnreadableFileIsKeptAsideIntactAndAFreshStoreStarts) {
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
      {"random bytes", writeRandomBytes},
      {"a text file", [](const fs::path& f) { scratch::writeBytes(f, "volume=0.5\nmuted=no\n"); }},
      {"a scribbled-over store", writeScribbledStore},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    // A folder for each case keeps the files set aside by one from turning up in the next.
    scratch::Folder caseFolder;
    const fs::path caseFile = caseFolder / "prefs.sqlite";
    make(caseFile);
    const std::string original = scratch::readBytes(caseFile);

    auto opened = SqlitePreferenceStore::open(caseFile);
    ASSERT_TRUE(opened.keptAside);
    // Comparing all the bytes shows that the file was moved and not repaired or shortened on the
    // way. It must also stay in the same folder, where the player can find it.
    EXPECT_EQ(scratch::readBytes(*opened.keptAside), original);
    EXPECT_EQ(opened.keptAside->parent_path(), caseFile.parent_path());
    scratch::expectOneLineNaming(opened.problem, caseFile, *opened.keptAside);

    EXPECT_EQ(opened.store->getInt("coins", -5), -5);
    ASSERT_TRUE(opened.store->setInt("coins", 3));
    // Closes the fresh store so that the next open reads it from disk. That open must report no
    // problem: the trouble is told once, when the file is set aside.
    opened.store.reset();
    auto reopened = SqlitePreferenceStore::open(caseFile);
    EXPECT_EQ(reopened.problem, "");
    EXPECT_EQ(reopened.store->getInt("coins", -5), 3);
  }
}

TEST_F(SqlitePreferenceStoreTest, SecondUnreadableFileDoesNotReplaceTheFirstKeptAside) {
  fs::create_directories(file.parent_path());
  scratch::writeBytes(file, "first unreadable file");
  auto first = SqlitePreferenceStore::open(file);
  ASSERT_TRUE(first.keptAside);
  // Closes the fresh store that now sits at `file`, because the next line overwrites the bytes
  // beneath it.
  first.store.reset();

  scratch::writeBytes(file, "second unreadable file");  // within the same second, usually
  auto second = SqlitePreferenceStore::open(file);
  ASSERT_TRUE(second.keptAside);
  // Two files set aside in quick succession need different names, or the second move would destroy
  // the first file.
  EXPECT_NE(*second.keptAside, *first.keptAside);
  EXPECT_EQ(scratch::readBytes(*first.keptAside), "first unreadable file");
  EXPECT_EQ(scratch::readBytes(*second.keptAside), "second unreadable file");
}

TEST_F(SqlitePreferenceStoreTest, UnusablePlaceFallsBackToMemoryAndLeavesItAlone) {
  const fs::path occupied = folder / "occupied";
  scratch::writeBytes(occupied, "a file where the save folder should be");
  const fs::path aFolder = folder / "a-folder";
  fs::create_directories(aFolder / "inside");

  // The first place has a plain file as its parent, so no save folder can be made there; the
  // second is itself a folder and cannot be opened as a database. Neither is an unreadable store,
  // so nothing may be set aside, and the game still gets a store that works for the session.
  for (const fs::path& place : {occupied / "prefs.sqlite", aFolder}) {
    SCOPED_TRACE(place);
    auto opened = SqlitePreferenceStore::open(place);
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(opened.store.get()), nullptr);
    EXPECT_EQ(opened.keptAside, std::nullopt);
    EXPECT_NE(opened.problem.find(place.string()), std::string::npos) << opened.problem;
    EXPECT_EQ(opened.problem.find('\n'), std::string::npos) << opened.problem;
    ASSERT_TRUE(opened.store->setInt("coins", 4));
    EXPECT_EQ(opened.store->getInt("coins", -5), 4);
  }
  EXPECT_EQ(scratch::readBytes(occupied), "a file where the save folder should be");
  EXPECT_TRUE(fs::is_directory(aFolder / "inside"));
}

TEST_F(SqlitePreferenceStoreTest, ReadOnlyFileIsReadButNeverWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold back root";
  {
    auto opened = openCleanly();
    setAll(*opened.store);
  }
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string original = scratch::readBytes(file);

  auto opened = SqlitePreferenceStore::open(file);
  EXPECT_EQ(opened.keptAside, std::nullopt);
  EXPECT_NE(opened.problem.find(file.string()), std::string::npos) << opened.problem;
  expectAll(*opened.store);
  EXPECT_TRUE(opened.store->setInt("coins", 1000));  // kept in memory for this session
  // Closing must not carry the session's 1000 into the file, which the comparison of bytes then
  // confirms.
  opened.store.reset();
  EXPECT_EQ(scratch::readBytes(file), original);
}

// Each row's key and value as SQL literals, for comparing what a file holds before and after.
std::string rowsOf(const fs::path& file, const std::string& query) {
  // Opened read-only, so that looking cannot create or change the file. The query itself must call
  // `quote` where the type matters: a text value abc then comes out as 'abc'; with its quotes.
  // Columns follow each other without a separator, each row ends in a semicolon, and a failed open
  // gives an empty string.
  sqlite3* db = nullptr;
  std::string rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, query.c_str(),
        [](void* out, int columns, char** values, char**) {
          for (int i = 0; i < columns; ++i)
            *static_cast<std::string*>(out) += values[i] ? values[i] : "NULL";
          *static_cast<std::string*>(out) += ';';
          // Any result other than 0 would make SQLite stop the query after this row.
          return 0;
        },
        &rows, nullptr);
  }
  // Stands outside the condition because SQLite can hand back a handle even when opening fails;
  // closing a null one does nothing.
  sqlite3_close(db);
  return rows;
}

// One line for the player, naming the file, that says nothing will be saved to it this time.
void expectNotSavedThisTime(const std::string& problem, const fs::path& file) {
  EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
  EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
  EXPECT_NE(problem.find("cannot be written"), std::string::npos) << problem;
  EXPECT_NE(problem.find("progress will not be saved this time"), std::string::npos) << problem;
}

// The files of a folder and what they hold, in short. The shared-memory index ("-shm") is
// SQLite's scratch space, which any reader may rebuild; only that it is there counts.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const bool scratchSpace = entry.path().filename().string().ends_with("-shm");
    const std::string bytes = scratchSpace ? "" : scratch::readBytes(entry.path());
    // Keyed by file name, so comparing two maps also catches a file that was added or removed, not
    // just one whose content changed.
    files[entry.path().filename()] = std::to_string(bytes.size()) + " bytes, hash " +
                                     std::to_string(std::hash<std::string>{}(bytes));
  }
  return files;
}

// The usual table, to which cases add their rows. It is not strict: an INTEGER column converts
// only what looks like a whole number, so 'abc' stays text and 2.5 stays real, and wrongly typed
// rows can get in.
constexpr const char* kOurTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);";

// The table of store files: SQLite opens each and its integrity check passes, so each is the
// player's progress. What the game can read it reads; every other row, column and table stays
// as it was; and the file is never moved aside.
struct StoreFile {
  const char* name;
  std::string sql;                           // what the file holds
  // Each of these is later set to its value plus one, so the list also covers the update of
  // existing rows.
  std::map<std::string, std::int32_t> read;  // what a get gives
  std::vector<std::string> notRead;          // keys whose get gives the fallback
  // Left empty, it means that the note must be empty too, not that the note goes unchecked.
  std::vector<std::string> named;            // what the note on rows left alone names
  // Left empty, the comparison is skipped.
  std::string untouched;                     // a query whose rows no set may change
  // False where a set could not keep its key and number intact. An INTEGER key column turns '1'
  // into the number 1, a TEXT value column turns 5 into '5', a required extra column makes a new
  // row fail, and a plain view takes no rows at all.
  bool writable;                             // sets go to the file
};

// 4294967296 is 2 to the power of 32, so cutting it to 32 bits would give 0 instead of the
// fallback. The blob x'31' holds the same byte as the text '1' but is a different key. Of twelve
// unread rows the note counts four as "more", so it names eight. A line break inside a key must be
// shown as \x0a to keep the note on one line. Where a key occurs twice, the later row's 6 is read.
const std::vector<StoreFile> kStoreFiles = {
    {"a text value",
     std::string(kOurTable) + "INSERT INTO prefs VALUES('1', 5), ('coins', 'abc')",
     {{"1", 5}},
     {"coins"},
     {"'coins' (text)"},
     "SELECT quote(value) FROM prefs WHERE key = 'coins'",
     true},
    {"a real value",
     std::string(kOurTable) + "INSERT INTO prefs VALUES('1', 5), ('coins', 2.5)",
     {{"1", 5}},
     {"coins"},
     {"'coins' (real)"},
     "SELECT quote(value) FROM prefs WHERE key = 'coins'",
     true},
    {"a blob value",
     std::string(kOurTable) + "INSERT INTO prefs VALUES('1', 5), ('coins', x'00ff')",
     {{"1", 5}},
     {"coins"},
     {"'coins' (blob)"},
     "SELECT quote(value) FROM prefs WHERE key = 'coins'",
     true},
    {"a value wider than 32 bits",
     std::string(kOurTable) + "INSERT INTO prefs VALUES('1', 5), ('coins', 4294967296)",
     {{"1", 5}},
     {"coins"},
     {"'coins' (integer)"},
     "SELECT quote(value) FROM prefs WHERE key = 'coins'",
     true},
    {"a key that is not text",
     std::string(kOurTable) + "INSERT INTO prefs VALUES('2', 3), (x'31', 5), ('it''s\nodd', 'x')",
     {{"2", 3}},
     {"1"},
     {"X'31' (integer)", "'it''s\\x0aodd' (text)"},
     "SELECT quote(key), quote(value) FROM prefs WHERE typeof(key) = 'blob'",
     true},
    {"many rows the game does not read",
     std::string(kOurTable) +
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12) "
         "INSERT INTO prefs SELECT 'k' || i, 'v' FROM n; INSERT INTO prefs VALUES('1', 9)",
     {{"1", 9}},
     {"k1", "k12"},
     {"12 rows", "and 4 more"},
     "SELECT key, value FROM prefs WHERE value = 'v'",
     true},
    {"an extra column",
     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL, note TEXT);"
     "INSERT INTO prefs VALUES('1', 4, 'kept')",
     {{"1", 4}},
     {},
     {},
     "SELECT note FROM prefs WHERE key = '1'",
     true},
    {"an extra table",
     std::string(kOurTable) + "INSERT INTO prefs VALUES('1', 4); CREATE TABLE later(x);"
                              "INSERT INTO later VALUES('mine')",
     {{"1", 4}},
     {},
     {},
     "SELECT x FROM later",
     true},
    {"another program's tables and no prefs",
     "CREATE TABLE theirs(x); INSERT INTO theirs VALUES(1)",
     {},
     {"1"},
     {},
     "SELECT x FROM theirs",
     true},
    {"a strict table",
     "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) STRICT;"
     "INSERT INTO prefs VALUES('1', 4)",
     {{"1", 4}},
     {},
     {},
     "",
     true},
    {"the same key twice, with no unique key",
     "CREATE TABLE prefs(key TEXT, value INTEGER); INSERT INTO prefs VALUES('1', 4), ('1', 6)",
     {{"1", 6}},
     {},
     {},
     "",
     true},
    {"a trigger that would wipe the table",
     std::string(kOurTable) +
         "INSERT INTO prefs VALUES('1', 4), ('coins', 'abc'); CREATE TABLE log(x);"
         "CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs WHERE key <> NEW.key;"
         "INSERT INTO log VALUES(1); END;"
         "CREATE TRIGGER wipe2 AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key <> NEW.key;"
         "INSERT INTO log VALUES(2); END",
     {{"1", 4}},
     {"coins"},
     {"'coins' (text)"},
     "SELECT (SELECT count(*) FROM log), (SELECT value FROM prefs WHERE key = 'coins')",
     true},
    {"a prefs table of another shape",
     "CREATE TABLE prefs(name TEXT, score REAL); INSERT INTO prefs VALUES('a', 1.5)",
     {},
     {"a"},
     {},
     "SELECT * FROM prefs",
     false},
    {"a prefs table that would turn keys into numbers",
     "CREATE TABLE prefs(key INTEGER, value INTEGER); INSERT INTO prefs VALUES(1, 5), ('x', 6)",
     {{"x", 6}},
     {"1"},
     {"1 (integer)"},
     "SELECT * FROM prefs",
     false},
    {"a prefs table that would turn values into text",
     "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('1', 5)",
     {},
     {"1"},
     {"'1' (text)"},
     "SELECT * FROM prefs",
     false},
    {"a prefs table with a column that needs a value",
     "CREATE TABLE prefs(key TEXT, value INTEGER, owner TEXT NOT NULL);"
     "INSERT INTO prefs VALUES('1', 4, 'me')",
     {{"1", 4}},
     {},
     {},
     "SELECT * FROM prefs",
     false},
    {"prefs as a view",
     "CREATE VIEW prefs AS SELECT '1' AS key, 5 AS value",
     {},
     {"1"},
     {},
     "",
     false},
};

TEST_F(SqlitePreferenceStoreTest, WhatTheGameCanReadItReadsAndTheRestStaysInTheFile) {
  for (const StoreFile& row : kStoreFiles) {
    SCOPED_TRACE(row.name);
    scratch::Folder caseFolder;
    const fs::path caseFile = caseFolder / "prefs.sqlite";
    runSql(caseFile, row.sql.c_str());
    // Taken before the store first opens the file, so a change made merely by opening would show
    // up as well.
    const std::string untouched = row.untouched.empty() ? "" : rowsOf(caseFile, row.untouched);
    const std::string original = scratch::readBytes(caseFile);

    auto opened = SqlitePreferenceStore::open(caseFile);
    EXPECT_EQ(opened.keptAside, std::nullopt);
    for (const auto& [key, value] : row.read)
      EXPECT_EQ(opened.store->getInt(key, -5), value) << key;
    for (const auto& key : row.notRead) EXPECT_EQ(opened.store->getInt(key, -5), -5) << key;
    EXPECT_EQ(opened.leftAlone.find('\n'), std::string::npos) << opened.leftAlone;
    if (row.named.empty()) {
      EXPECT_EQ(opened.leftAlone, "");
    }
    for (const auto& name : row.named) {
      EXPECT_NE(opened.leftAlone.find(name), std::string::npos) << opened.leftAlone;
      EXPECT_NE(opened.leftAlone.find(caseFile.string()), std::string::npos) << opened.leftAlone;
    }

    // The game writes its own keys; nothing else in the file changes.
    for (const auto& [key, value] : row.read) ASSERT_TRUE(opened.store->setInt(key, value + 1));
    // A key that no row has, so inserting is tried as well as updating. In the case with triggers
    // both paths must leave them unfired: the log table stays at 0 rows and 'coins' keeps its
    // text.
    ASSERT_TRUE(opened.store->setInt("new", 1));
    // Closes the store before the file is looked at directly, so whatever it still had to write is
    // in place.
    opened.store.reset();
    if (!row.untouched.empty()) {
      EXPECT_EQ(rowsOf(caseFile, row.untouched), untouched);
    }

    if (!row.writable) {
      EXPECT_EQ(dynamic_cast<SqlitePreferenceStore*>(opened.store.get()), nullptr);
      expectNotSavedThisTime(opened.problem, caseFile);
      // Here the whole file must match byte for byte; in a writable file only the rows of the
      // `untouched` query are held to that.
      EXPECT_EQ(scratch::readBytes(caseFile), original);
      continue;
    }
    EXPECT_EQ(opened.problem, "");
    auto reopened = SqlitePreferenceStore::open(caseFile);
    EXPECT_EQ(reopened.problem, "");
    for (const auto& [key, value] : row.read) {
      EXPECT_EQ(reopened.store->getInt(key, -5), value + 1) << key;
    }
    EXPECT_EQ(reopened.store->getInt("new", -5), 1);
    // A set of a key whose row the game could not read replaces that row.
    for (const auto& key : row.notRead) {
      // Comes last on purpose, since it overwrites rows that the `untouched` comparison above
      // needs in their first state.
      ASSERT_TRUE(reopened.store->setInt(key, 77));
      EXPECT_EQ(reopened.store->getInt(key, -5), 77) << key;
    }
  }
}

// Runs `body` in a child process that file permissions hold back: as root, the child becomes
// the unprivileged user "nobody" first. Hands back what `body` returned, or nothing when the
// child failed.
std::optional<std::string> withoutPrivileges(const fs::path& tree,
                                             const std::function<std::string()>& body) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0) {
    // The child must own the files, or it could neither read those open to their owner only nor
    // change their permissions as `body` may do. `lchown` changes a link itself and not what it
    // points to.
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
      EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
    }
    EXPECT_EQ(lchown(tree.c_str(), kNobody, kNobody), 0);
  }
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    // The order matters: once the user id is given up, the process may no longer change its
    // groups, so `setuid` has to come last.
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      _exit(90);
    }
    // Runs in the child, so what it changes in memory is lost to the parent. The returned string
    // is the one thing handed back, and a test assertion inside `body` would go unnoticed.
    const std::string out = body();
    const bool written =
        write(pipeFds[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
    _exit(written ? 0 : 91);
  }
  // The parent must close its own writing end. While that is open, `read` never reports the end of
  // the data and the loop below would wait forever.
  close(pipeFds[1]);
  std::string out;
  char buffer[4096];
  // Reads to the end before waiting for the child. The other way round, output larger than the
  // pipe's buffer would leave the child stuck in `write` and the parent stuck in `waitFor`.
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  const int status = waitFor(child);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

// A store that can be read but not written is read in full, left exactly as it is, and the
// player is told once that progress will not be saved this time.
TEST_F(SqlitePreferenceStoreTest, StoreThatCannotBeWrittenIsReadAndLeftAsItIs) {
  // Dying without a close leaves the commits in the "-wal" file, where a clean close would have
  // folded them into the main file.
  auto killedAfterSetting = [](const fs::path& f) {
    const pid_t child = fork();
    if (child == 0) {
      auto opened = SqlitePreferenceStore::open(f);
      for (const auto& [key, value] : kValues) {
        if (!opened.store->setInt(key, value)) _exit(1);
      }
      raise(SIGKILL);
    }
    waitFor(child);
  };
  auto closedCleanly = [](const fs::path& f) {
    auto opened = SqlitePreferenceStore::open(f);
    setAll(*opened.store);
  };
  // Without write permission on the folder no file can be created in it or removed, so SQLite
  // cannot make its log or index there, although the database file keeps its own permissions.
  auto readOnlyFolder = [](const fs::path& f) {
    fs::permissions(f.parent_path(), fs::perms(0555));
  };
  // Each case has a name, a step that makes the store and a step that locks it. The first step
  // runs in the parent with full rights, the second in the child.
  const std::vector<std::tuple<const char*, std::function<void(const fs::path&)>,
                               std::function<void(const fs::path&)>>>
      cases = {
          {"a read-only file", closedCleanly,
           [](const fs::path& f) { fs::permissions(f, fs::perms(0444)); }},
          {"a folder that cannot be written", closedCleanly, readOnlyFolder},
          {"a folder that cannot be written, with the log not yet folded in", killedAfterSetting,
           readOnlyFolder},
          {"a folder that cannot be written, with the rollback journal",
           [&](const fs::path& f) {
             closedCleanly(f);
             // Takes the database out of write-ahead logging, and SQLite records this in the file,
             // so the next open starts without a log.
             runSql(f, "PRAGMA journal_mode=DELETE");
           },
           readOnlyFolder},
      };
  for (const auto& testCase : cases) {
    // Not a structured binding: a lambda below uses `lock`, which clang 14 cannot capture.
    const char* name = std::get<0>(testCase);
    const auto& make = std::get<1>(testCase);
    const auto& lock = std::get<2>(testCase);
    SCOPED_TRACE(name);
    scratch::Folder caseFolder;
    const fs::path caseFile = caseFolder / "save" / "prefs.sqlite";
    fs::create_directories(caseFile.parent_path());
    make(caseFile);
    // Taken after the store is made and before it is locked. Permissions are not part of it, so
    // the lock itself does not count as a change.
    const auto before = filesIn(caseFile.parent_path());
    const std::optional<std::string> seen = withoutPrivileges(caseFolder.path(), [&] {
      // Done in the child after it has given up root, which works because the tree was handed over
      // to its user.
      lock(caseFile);
      auto opened = SqlitePreferenceStore::open(caseFile);
      // The answer is plain lines in a fixed order that the parent reads back: the problem, "kept
      // aside" or nothing, one value for each of the eight keys, and the outcome of the set. A
      // problem text of two lines would shift all that follows.
      std::string out = opened.problem + "\n" + (opened.keptAside ? "kept aside" : "") + "\n";
      for (const auto& [key, value] : kValues)
        out += std::to_string(opened.store->getInt(key, 99)) + "\n";
      out += opened.store->setInt("coins", 1000) && opened.store->getInt("coins", 0) == 1000
                 ? "set"
                 : "not set";
      return out;
    });
    ASSERT_TRUE(seen);
    std::istringstream lines(*seen);
    std::string problem, kept, line;
    std::getline(lines, problem);
    std::getline(lines, kept);
    expectNotSavedThisTime(problem, caseFile);
    EXPECT_EQ(kept, "");
    for (const auto& [key, value] : kValues) {
      ASSERT_TRUE(std::getline(lines, line));
      EXPECT_EQ(line, std::to_string(value)) << key;
    }
    std::getline(lines, line);
    EXPECT_EQ(line, "set");  // for this session only
    // Gives the owner write permission on the folder again, without which the files in it could
    // not be deleted.
    fs::permissions(caseFile.parent_path(), fs::perms(0755));
    EXPECT_EQ(filesIn(caseFile.parent_path()), before);
  }
}

TEST_F(SqlitePreferenceStoreTest, NewStoreIsReadableByItsOwnerOnly) {
  auto opened = openCleanly();
  ASSERT_TRUE(opened.store->setInt("coins", 1));
  // The log and the index exist only while a connection is open, so `opened` has to live through
  // this loop. The player's values pass through the log as well, so locking down the main file
  // alone would not do.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path made = fs::path(file) += suffix;
    ASSERT_TRUE(fs::exists(made)) << made;
    // The mask keeps the nine read, write and execute bits and drops the special ones, so exactly
    // reading and writing by the owner must remain.
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms(0600)) << made;
  }
}

TEST(PreferenceStorePath, OverrideThenEnvironmentThenTheDataFolder) {
  scratch::Folder home;
  // Points the data folder at a scratch folder, which keeps the test away from the real one of
  // whoever runs it.
  scratch::Environment dataHome("XDG_DATA_HOME", home.path().string());
  const std::optional<fs::path> data = engine::sdl::userDataFolder().path;
  ASSERT_TRUE(data);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(data->string().rfind(home.path().string(), 0), 0u) << *data;
  EXPECT_TRUE(fs::is_directory(*data));

  // Each row holds the override, the environment value and the expected path. The first gives both
  // sources and the override wins; the third shows that an empty variable counts as not set.
  const std::vector<std::tuple<std::optional<fs::path>, std::optional<std::string>, fs::path>>
      cases = {
          {fs::path("/given/prefs.sqlite"), "/from/env.sqlite", "/given/prefs.sqlite"},
          {std::nullopt, "/from/env.sqlite", "/from/env.sqlite"},
          {std::nullopt, "", *data / "prefs.sqlite"},
          {std::nullopt, std::nullopt, *data / "prefs.sqlite"},
      };
  for (const auto& [override, environment, expected] : cases) {
    scratch::Environment prefs("TIGHTSPOT_PREFS", environment);
    // The folder lookup is passed as a function and not as its result, so the callee decides
    // whether to run it.
    EXPECT_EQ(engine::preferenceStorePath(override, engine::sdl::userDataFolder).path, expected);
  }
}

}  // namespace
