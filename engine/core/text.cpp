/*
 * Validates UTF-8 by decoding each code point, and uses that verdict to decide which bytes can be
 * shown as they are.
 */
#include "engine/core/text.h"

#include <cstdint>

namespace engine {

bool isUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Zero marks a byte that cannot start a sequence: a continuation byte, 0xc0, 0xc1 or anything
    // above 0xf4.
    std::size_t length = byte < 0x80                    ? 1
                         : byte >= 0xc2 && byte <= 0xdf ? 2
                         : byte >= 0xe0 && byte <= 0xef ? 3
                         : byte >= 0xf0 && byte <= 0xf4 ? 4
                                                        : 0;
    if (length == 0 || i + length > text.size()) return false;
    // Keeps the lead byte's payload bits. For C3 A9 the mask is 0x1f, giving 3, and the loop makes
    // (3 << 6) | 0x29 = 0xe9.
    std::uint32_t point = length == 1 ? byte : byte & (0x3fu >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      point = (point << 6) | (next & 0x3fu);
    }
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 80 decodes to 0, below the 0x800 that three bytes need, so it is rejected as overlong.
    if (point < kSmallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
      return false;
    }
    i += length;
  }
  return true;
}

std::string oneLine(std::string_view text, std::string_view alsoEscaped) {
  const bool utf8 = isUtf8(text);
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || (byte > 0x7f && !utf8) ||
        alsoEscaped.find(c) != std::string_view::npos) {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace engine
