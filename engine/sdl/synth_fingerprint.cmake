# Writes OUT: a header with a fingerprint of the synthesiser's code (FILES, joined with "|"). Cached sounds are
# named by their recipe and this fingerprint, so that a changed synthesiser never plays the
# samples the old one made.
string(REPLACE "|" ";" FILES "${FILES}")
set(all "")
foreach(file IN LISTS FILES)
  file(SHA256 "${file}" digest)
  string(APPEND all "${digest}")
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING "${digest}" 0 16 short)
file(WRITE "${OUT}.new" "#pragma once\n// Made by the build from the synthesiser's code.\n#include <cstdint>\n\nnamespace engine::sdl {\ninline constexpr std::uint64_t kSynthFingerprint = 0x${short}ULL;\n}\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
