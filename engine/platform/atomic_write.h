#pragma once
// Replacing a small file so that, whatever happens midway, the old contents or the new ones
// are there in full: never a mix, never nothing.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `contents` to a temporary file beside `file`, syncs it, renames it over `file` and
// syncs the folder. Returns false with the reason in `error` (and `file` untouched) when any
// step fails. The new file is readable by its owner only.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string& error);

}  // namespace engine
