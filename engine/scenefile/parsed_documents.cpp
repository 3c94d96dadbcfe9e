/*
 * Caches each document's parse under the document's address, failures included. get looks under
 * the lock, parses without it on a miss, then locks again to store the outcome. clear replaces the
 * whole state, mutex included, so no other thread may be using this object meanwhile.
 */
#include "engine/scenefile/parsed_documents.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/scenefile/asset_catalog.h"

namespace engine {

// An entry whose json is null is a remembered failure, and its error is what get throws.
struct ParsedDocuments::State {
  struct Entry {
    std::shared_ptr<const nlohmann::json> json;
    std::string error;
  };
  std::mutex mutex;
  std::map<const AssetDocument*, Entry> entries;
};

ParsedDocuments::ParsedDocuments() : state_(std::make_unique<State>()) {}
ParsedDocuments::~ParsedDocuments() = default;
ParsedDocuments::ParsedDocuments(const ParsedDocuments&) : ParsedDocuments() {}
ParsedDocuments& ParsedDocuments::operator=(const ParsedDocuments& other) {
  if (this != &other) clear();
  return *this;
}
ParsedDocuments::ParsedDocuments(ParsedDocuments&&) noexcept = default;
// A moved-from object has no state left: it needs clear or an assignment before get or forget.
ParsedDocuments& ParsedDocuments::operator=(ParsedDocuments&&) noexcept = default;

void ParsedDocuments::clear() {
  state_ = std::make_unique<State>();
}

void ParsedDocuments::forget(const AssetDocument& document) {
  std::lock_guard lock(state_->mutex);
  state_->entries.erase(&document);
}

std::shared_ptr<const nlohmann::json> ParsedDocuments::get(const AssetDocument& document) const {
  State& state = *state_;
  {
    std::lock_guard lock(state.mutex);
    auto found = state.entries.find(&document);
    if (found != state.entries.end()) {
      if (!found->second.json) throw std::runtime_error(found->second.error);
      return found->second.json;
    }
  }
  // Parsed outside the lock: two threads may both parse a document the first time, and the
  // first to finish is kept.
  State::Entry entry;
  try {
    // The exception thrown by the depth callback ends in the catch below like a syntax error, so a
    // document nested too deep is remembered as a failure too.
    entry.json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        document.read(), [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
          // Everything that reads scene data walks it recursively; a bound keeps that safe.
          if (depth > kDeepestNesting) {
            throw std::runtime_error("nested deeper than " + std::to_string(kDeepestNesting) +
                                     " levels");
          }
          return true;
        }));
  } catch (const std::exception& error) {
    entry.error = error.what();
  }
  std::lock_guard lock(state.mutex);
  // emplace leaves an existing entry alone, so a thread that finishes second returns the first
  // one's JSON and drops its own.
  const State::Entry& kept = state.entries.emplace(&document, std::move(entry)).first->second;
  if (!kept.json) throw std::runtime_error(kept.error);
  return kept.json;
}

}  // namespace engine
