#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/platform/data_directory.h"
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

void setAll(PreferenceStore& store) {
  for (const auto& [key, value] : kValues) ASSERT_TRUE(store.setInt(key, value)) << key;
}

void expectAll(PreferenceStore& store) {
  for (const auto& [key, value] : kValues) EXPECT_EQ(store.getInt(key, 99), value) << key;
}

void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

int waitFor(pid_t child) {
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  return status;
}

TEST(MemoryPreferenceStore, GivesTheFallbackUntilSetThenTheLatestValue) {
  MemoryPreferenceStore store;
  EXPECT_EQ(store.getInt("coins", -5), -5);
  ASSERT_TRUE(store.setInt("coins", 250));
  setAll(store);
  expectAll(store);
}

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  SqlitePreferenceStore::OpenResult openCleanly() {
    auto opened = SqlitePreferenceStore::open(file);
    EXPECT_EQ(opened.problem, "");
    EXPECT_EQ(opened.keptAside, std::nullopt);
    EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(opened.store.get()), nullptr);
    return opened;
  }

  scratch::Folder folder;
  fs::path file = folder.path() / "save" / "prefs.sqlite";  // its folder does not exist yet
};

TEST_F(SqlitePreferenceStoreTest, KeepsEveryValueAcrossReopening) {
  {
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
  auto reader = openCleanly();
  for (const auto& [key, value] : kValues) {
    ASSERT_TRUE(writer.store->setInt(key, value));
    EXPECT_EQ(reader.store->getInt(key, 99), value) << key;
  }
}

TEST_F(SqlitePreferenceStoreTest, SetSurvivesTheProcessBeingKilledRightAfter) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto opened = SqlitePreferenceStore::open(file);
    for (const auto& [key, value] : kValues) {
      if (!opened.store->setInt(key, value)) _exit(1);
    }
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
  if (child == 0) {
    auto opened = SqlitePreferenceStore::open(file);
    if (!opened.store->setInt("before", 1)) _exit(10);
    // As on a full disk: the log that commits go to may not grow any further.
    std::error_code error;
    const std::uintmax_t logSize = fs::file_size(fs::path(file) += "-wal", error);
    if (error) _exit(11);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{logSize, logSize};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(12);
    if (opened.store->setInt("after", 2)) _exit(13);
    if (opened.store->getInt("after", -1) != -1 || opened.store->getInt("before", -1) != 1) {
      _exit(14);
    }
    _exit(0);
  }
  const int status = waitFor(child);
  ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  auto reopened = openCleanly();
  EXPECT_EQ(reopened.store->getInt("before", -1), 1);
  EXPECT_EQ(reopened.store->getInt("after", -1), -1);
}

void writeRandomBytes(const fs::path& file) {
  std::mt19937 random(7);
  std::string bytes(8192, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  scratch::writeBytes(file, bytes);
}

void writeScribbledStore(const fs::path& file) {
  {
    auto opened = SqlitePreferenceStore::open(file);
    setAll(*opened.store);
  }
  // Page 2 is the prefs table itself: the header still says SQLite, the table is garbage.
  std::string bytes = scratch::readBytes(file);
  ASSERT_GE(bytes.size(), 8192u);
  std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xab');
  scratch::writeBytes(file, bytes);
}

TEST_F(SqlitePreferenceStoreTest, UnreadableFileIsKeptAsideIntactAndAFreshStoreStarts) {
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
      {"random bytes", writeRandomBytes},
      {"a text file", [](const fs::path& f) { scratch::writeBytes(f, "volume=0.5\nmuted=no\n"); }},
      {"a scribbled-over store", writeScribbledStore},
      {"a prefs table of another shape",
       [](const fs::path& f) {
         runSql(f, "CREATE TABLE prefs(name TEXT, score REAL); INSERT INTO prefs VALUES('a', 1.5)");
       }},
      {"a value that is not a 32-bit int",
       [](const fs::path& f) {
         runSql(f,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                "INSERT INTO prefs VALUES('coins', 4294967296)");
       }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    scratch::Folder caseFolder;
    const fs::path caseFile = caseFolder / "prefs.sqlite";
    make(caseFile);
    const std::string original = scratch::readBytes(caseFile);

    auto opened = SqlitePreferenceStore::open(caseFile);
    ASSERT_TRUE(opened.keptAside);
    EXPECT_EQ(scratch::readBytes(*opened.keptAside), original);
    EXPECT_EQ(opened.keptAside->parent_path(), caseFile.parent_path());
    scratch::expectOneLineNaming(opened.problem, caseFile, *opened.keptAside);

    EXPECT_EQ(opened.store->getInt("coins", -5), -5);
    ASSERT_TRUE(opened.store->setInt("coins", 3));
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
  first.store.reset();

  scratch::writeBytes(file, "second unreadable file");  // within the same second, usually
  auto second = SqlitePreferenceStore::open(file);
  ASSERT_TRUE(second.keptAside);
  EXPECT_NE(*second.keptAside, *first.keptAside);
  EXPECT_EQ(scratch::readBytes(*first.keptAside), "first unreadable file");
  EXPECT_EQ(scratch::readBytes(*second.keptAside), "second unreadable file");
}

TEST_F(SqlitePreferenceStoreTest, UnusablePlaceFallsBackToMemoryAndLeavesItAlone) {
  const fs::path occupied = folder / "occupied";
  scratch::writeBytes(occupied, "a file where the save folder should be");
  const fs::path aFolder = folder / "a-folder";
  fs::create_directories(aFolder / "inside");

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
  opened.store.reset();
  EXPECT_EQ(scratch::readBytes(file), original);
}

TEST(PreferenceStorePath, OverrideThenEnvironmentThenTheDataFolder) {
  scratch::Folder home;
  scratch::Environment dataHome("XDG_DATA_HOME", home.path().string());
  const std::optional<fs::path> data = engine::userDataDirectory();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->string().rfind(home.path().string(), 0), 0u) << *data;
  EXPECT_TRUE(fs::is_directory(*data));

  const std::vector<std::tuple<std::optional<fs::path>, std::optional<std::string>, fs::path>>
      cases = {
          {fs::path("/given/prefs.sqlite"), "/from/env.sqlite", "/given/prefs.sqlite"},
          {std::nullopt, "/from/env.sqlite", "/from/env.sqlite"},
          {std::nullopt, "", *data / "prefs.sqlite"},
          {std::nullopt, std::nullopt, *data / "prefs.sqlite"},
      };
  for (const auto& [override, environment, expected] : cases) {
    scratch::Environment prefs("TIGHTSPOT_PREFS", environment);
    EXPECT_EQ(engine::preferenceStorePath(override), expected);
  }
}

}  // namespace
