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

// A SQLite database file. Every set is its own committed transaction with full sync, so a
// crash or a kill at any moment loses nothing that was already set.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  struct OpenResult {
    std::unique_ptr<PreferenceStore> store;  // never null
    // One line for the player when the file could not be used as it was; empty otherwise.
    std::string problem;
    // Where an unreadable file was moved to, when it was.
    std::optional<std::filesystem::path> keptAside;
  };

  // Opens (creating when missing) the database at `file`. A file that is not a valid store
  // is moved aside, never overwritten, and a fresh store is started in its place; when no
  // file can be used at all, the result holds a memory store and says so in `problem`.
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
