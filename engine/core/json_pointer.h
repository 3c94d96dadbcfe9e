#pragma once
// Places in JSON data, written as JSON pointers ("/objects/2/fields/sprite") in messages.
#include <string>
#include <string_view>

namespace engine {

// A key as a JSON pointer writes it: "Canvas/Next" is "Canvas~1Next".
inline std::string pointerToken(std::string_view key) {
  std::string token;
  token.reserve(key.size());
  for (char c : key) {
    if (c == '~') {
      token += "~0";
    } else if (c == '/') {
      token += "~1";
    } else {
      token += c;
    }
  }
  return token;
}

}  // namespace engine
