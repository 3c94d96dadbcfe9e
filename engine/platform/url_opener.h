#pragma once
// Opening a web page in the player's browser (a store page, a feedback form).
#include <string_view>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Only https addresses are opened; anything else is refused.
  virtual void open(std::string_view url) = 0;
};

// Whether `url` is an https address with nothing in it that a shell or a file manager could
// take for something else.
bool isOpenableUrl(std::string_view url);

}  // namespace engine
