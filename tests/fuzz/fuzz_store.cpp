// The preference store, opened from whatever bytes its file holds: it opens (moving the file
// aside only when SQLite cannot read it), gives every key a value, and a value it says it
// saved is there when the file is opened again.
#include <cstdint>
#include <string>

#include "engine/platform/preference_store.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::Scratch scratch;
  scratch.empty();
  const auto file = scratch / "prefs.sqlite";
  fuzz::write(file, fuzz::bytesOf(data, size));

  auto opened = engine::SqlitePreferenceStore::open(file);
  if (!opened.store) fuzz::broken("open gave no store");
  if (opened.problem.find('\n') != std::string::npos) fuzz::broken("a problem of two lines");
  if (opened.leftAlone.find('\n') != std::string::npos) fuzz::broken("a note of two lines");
  for (const char* key : {"1", "2", "gameOpenCounter", "remindRating", "isAppRated"}) {
    (void)opened.store->getInt(key, 0);
  }
  const std::int32_t raised = opened.store->getInt("1", 1) == 16 ? 2 : 16;
  const bool saved = opened.store->setInt("1", raised);
  const bool inFile = dynamic_cast<engine::SqlitePreferenceStore*>(opened.store.get()) != nullptr;
  opened.store.reset();

  if (saved && inFile) {
    auto reopened = engine::SqlitePreferenceStore::open(file);
    if (reopened.keptAside) fuzz::broken("a store the game wrote was moved aside");
    if (reopened.store->getInt("1", -1) != raised) fuzz::broken("a saved value was lost");
  }
  return 0;
}
