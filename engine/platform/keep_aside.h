#pragma once
// Moving a file that cannot be read out of the way, so a fresh one can take its place while
// the old one stays exactly as it was, for the player or for us to look into later.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct KeptAside {
  // Where the file now is, once it has been moved.
  std::optional<std::filesystem::path> path;
  // Why the file, or one of its companions, could not be moved; empty when all went well.
  std::string error;
};

// Renames `file` to "<file>.unreadable-YYYYMMDD-HHMMSS" (local time), with "-2", "-3", ...
// added when that name is taken, and never replaces an existing file. Each companion that
// exists (the file's name plus one of `companionSuffixes`, such as a database's journal)
// moves along under the new name, so the pair stays together.
KeptAside keepAside(const std::filesystem::path& file,
                    std::span<const std::string_view> companionSuffixes = {});

}  // namespace engine
