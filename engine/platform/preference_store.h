#pragma once
// The persistent store of 32-bit integers by string key that the game keeps its progress in.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // The stored value, or `fallback` when the key has never been set.
  virtual std::int32_t getInt(std::string_view key, std::int32_t fallback) = 0;
  // Stores the value durably before returning. Returns false (and reports why on stderr)
  // when the value could not be committed.
  virtual bool setInt(std::string_view key, std::int32_t value) = 0;
};

// A store that lives only as long as the process: for tests and as the fallback when
// no file can be used at all.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  std::int32_t getInt(std::string_view key, std::int32_t fallback) override;
  bool setInt(std::string_view key, std::int32_t value) override;

 private:
  std::map<std::string, std::int32_t, std::less<>> values_;
};

// A SQLite database file with a table prefs(key, value). Every set is its own committed
// transaction with full sync, so a crash or a kill at any moment loses nothing that was set.
//
// A file that SQLite opens and whose integrity check passes is the player's progress, whatever
// else it holds: every row with a text key and a 32-bit integer value is read; any other row
// (a value that is text, real, a blob or wider than 32 bits, a key that is not text) is left in
// the file as it is, never rewritten or deleted, and a get of its key gives the fallback. A set
// of such a key replaces its row: the game is the one writer of its keys. Extra columns and
// other tables are left alone. Only a file that SQLite cannot open, or whose integrity check
// fails, is moved aside. A file that can be read but not written (a read-only file or folder,
// a prefs table whose shape cannot take the game's values) is read, and nothing is written
// to it this time.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  struct OpenResult {
    std::unique_ptr<PreferenceStore> store;  // never null
    // One line for the player when the file could not be used as it was (moved aside, or
    // read but not to be written this time); empty otherwise.
    std::string problem;
    // One line naming the rows that are left alone because they are not the game's kind of
    // value, by key; empty when there are none.
    std::string leftAlone;
    // Where an unreadable file was moved to, when it was.
    std::optional<std::filesystem::path> keptAside;
  };

  // Opens (creating when missing, readable by its owner only) the database at `file`. A file
  // that SQLite cannot open or that fails its integrity check is moved aside, never
  // overwritten, and a fresh store is started in its place. When the file cannot be written,
  // the result holds a memory store with what could be read, and says so in `problem`.
  static OpenResult open(const std::filesystem::path& file);

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  std::int32_t getInt(std::string_view key, std::int32_t fallback) override;
  bool setInt(std::string_view key, std::int32_t value) override;

 private:
  struct Impl;
  explicit SqlitePreferenceStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
