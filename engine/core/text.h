#pragma once
// Text from outside (a command line, a file from elsewhere) as the game checks and shows it.
#include <string>
#include <string_view>

namespace engine {

// Strict UTF-8: no stray continuation bytes, overlong forms, surrogates or code points past
// U+10FFFF.
bool isUtf8(std::string_view text);

// `text` on one line, whatever bytes it holds: control bytes, DEL, the bytes of text that is
// not UTF-8 and each character of `alsoEscaped` are written as \xNN.
std::string oneLine(std::string_view text, std::string_view alsoEscaped = {});

}  // namespace engine
