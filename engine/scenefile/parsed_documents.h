#pragma once
// The catalogue's data files as parsed JSON, each read and parsed once however many scenes use
// it: a level's prefabs and animation libraries are built again on every load, on the loader
// thread, while the main thread builds too.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct AssetDocument;

// How deep a document's arrays and objects may nest.
constexpr int kDeepestNesting = 256;

class ParsedDocuments {
 public:
  ParsedDocuments();
  ~ParsedDocuments();
  // Documents are known by their address in the catalogue that holds them, so a copy of a
  // catalogue starts with nothing parsed; a move keeps what was (the documents stay put).
  ParsedDocuments(const ParsedDocuments&);
  ParsedDocuments& operator=(const ParsedDocuments&);
  ParsedDocuments(ParsedDocuments&&) noexcept;
  ParsedDocuments& operator=(ParsedDocuments&&) noexcept;

  // The document's JSON, shared and never changed. Throws std::runtime_error saying why when
  // it cannot be read or parsed (and again on every later call). Safe from any thread.
  std::shared_ptr<const nlohmann::json> get(const AssetDocument& document) const;
  // Forgets everything parsed: the catalogue's documents have changed.
  void clear();
  // Forgets one document's parse: its text has changed.
  void forget(const AssetDocument& document);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
