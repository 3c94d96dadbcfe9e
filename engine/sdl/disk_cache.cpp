/*
 * Keeps byte strings on disk under 64-bit keys and hands them back only after checking them. A
 * write puts a header before the contents in a temporary file and renames that to the key's name;
 * a read checks the header, the length and the hash, and deletes a file that fails, so the caller
 * sees a plain miss. The content hash is seeded with the key, which ties the contents to their
 * name.
 */
#include "engine/sdl/disk_cache.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine::sdl {

namespace {

// A file that starts with other bytes is deleted when read, so changing these retires what was
// stored before.
constexpr char kMagic[8] = {'T', 'S', 'C', 'A', 'C', 'H', 'E', '1'};

// Goes to disk as raw memory: four parts of 8 bytes, 32 in all, in the machine's own byte order. A
// new layout needs a new kMagic.
struct Header {
  char magic[8];
  std::uint64_t key;
  std::uint64_t size;
  std::uint64_t hash;
};

// Copied with memcpy because `at` need not be aligned for a 64-bit read.
std::uint64_t load64(const char* at) {
  std::uint64_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

std::uint64_t mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

}  // namespace

std::uint64_t contentHash(std::string_view bytes, std::uint64_t seed) {
  // Eight bytes at a time, each word multiplied into its own lane of four so that the
  // lanes can run side by side; the lanes and the tail are folded together at the end.
  constexpr std::uint64_t kPrime = 0x9e3779b97f4a7c15ULL;
  std::uint64_t lanes[4] = {seed ^ 0x243f6a8885a308d3ULL, seed ^ 0x13198a2e03707344ULL,
                            seed ^ 0xa4093822299f31d0ULL, seed ^ 0x082efa98ec4e6c89ULL};
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  while (left >= 32) {
    for (auto& lane : lanes) {
      lane = (lane ^ load64(at)) * kPrime;
      lane ^= lane >> 29;
      at += 8;
    }
    left -= 32;
  }
  std::uint64_t h = bytes.size() * kPrime;
  for (auto lane : lanes) h = mix(h ^ lane);
  // With 45 bytes, one round of the lanes takes 32, this loop takes 8, and 5 are left for the
  // tail.
  while (left >= 8) {
    h = mix(h ^ load64(at));
    at += 8;
    left -= 8;
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, at, left);
  // The tail holds at most 7 bytes, so its length goes into the top byte: 5 << 56 for a tail of 5.
  return mix(h ^ tail ^ (left << 56));
}

// If the folder cannot be created, folder_ stays empty and the cache acts as if it had been given
// none.
DiskCache::DiskCache(const std::optional<std::filesystem::path>& folder, std::string_view kind) {
  if (!folder) return;
  std::error_code error;
  std::filesystem::create_directories(*folder / kind, error);
  if (!error) folder_ = *folder / kind;
}

// Needs keeps() to be true, as folder_ is not checked here. Key 0x1f gives "000000000000001f": 16
// digits, and the 17th char ends the string.
std::filesystem::path DiskCache::fileFor(std::uint64_t key) const {
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(key));
  return *folder_ / name;
}

std::optional<std::string> DiskCache::read(std::uint64_t key) const {
  if (!folder_) return std::nullopt;
  const auto file = fileFor(key);
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Header header{};
  std::string contents;
  bool whole = false;
  // The size is checked before the resize, so a damaged header cannot ask for 4 GiB or more.
  if (in.read(reinterpret_cast<char*>(&header), sizeof header) &&
      std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.key == key &&
      header.size < (std::uint64_t{1} << 32)) {
    contents.resize(header.size);
    // The peek rejects a file with bytes left over after the stated size.
    whole = in.read(contents.data(), static_cast<std::streamsize>(contents.size())) &&
            in.peek() == std::char_traits<char>::eof() && contentHash(contents, key) == header.hash;
  }
  if (whole) return contents;
  in.close();
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return std::nullopt;
}

void DiskCache::write(std::uint64_t key, std::string_view contents) const {
  if (!folder_) return;
  static std::atomic<unsigned> written{0};
  const auto file = fileFor(key);
  // Written beside its name and renamed over it, so that a reader finds the old file or the
  // new one, whole, and two writers of one key do not mix their bytes.
  auto temporary = file;
  // The counter separates threads of this process and the pid separates processes that share the
  // folder.
  temporary += ".part" + std::to_string(written++) + "-" + std::to_string(::getpid());
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.key = key;
  header.size = contents.size();
  header.hash = contentHash(contents, key);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) std::filesystem::remove(temporary, error);
}

}  // namespace engine::sdl
