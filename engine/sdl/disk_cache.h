#pragma once
// A folder of files the game can always make again, each named by a hash of everything it was
// made from: a changed input is a new name, never a stale file. Every file carries a hash of
// its contents; one that is cut short or damaged is removed and made again, never used.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

// A 64-bit hash of bytes: names cache files and checks that one is whole. Not a defence
// against anyone who means harm, which a cache of our own pictures does not need.
std::uint64_t contentHash(std::string_view bytes, std::uint64_t seed = 0);

class DiskCache {
 public:
  // Files go in `folder`/`kind`; without a folder the cache keeps nothing.
  DiskCache(const std::optional<std::filesystem::path>& folder, std::string_view kind);

  bool keeps() const { return folder_.has_value(); }
  // What is stored under `key`, when a whole, undamaged file holds it. Any thread.
  std::optional<std::string> read(std::uint64_t key) const;
  // Stores `contents` under `key`. A cache that cannot be written is only slower, so failures
  // are not reported. Any thread.
  void write(std::uint64_t key, std::string_view contents) const;
  std::filesystem::path fileFor(std::uint64_t key) const;

 private:
  std::optional<std::filesystem::path> folder_;
};

}  // namespace engine::sdl
