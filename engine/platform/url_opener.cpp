#include "engine/platform/url_opener.h"

#include <cctype>

namespace engine {

bool isOpenableUrl(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.substr(0, scheme.size()) != scheme || url.size() == scheme.size()) return false;
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\') {
      return false;
    }
  }
  return true;
}

}  // namespace engine
