#pragma once
// Throwaway folders, files and environment variables for the platform tests.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace scratch {

// A fresh, uniquely named folder under the system's temporary folder, removed afterwards.
class Folder {
 public:
  Folder() {
    std::random_device seed;
    do {
      path_ = std::filesystem::temp_directory_path() /
              ("tightspot-test-" + std::to_string(seed()) + std::to_string(seed()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Sets (or with no value, removes) an environment variable and puts it back afterwards.
class Environment {
 public:
  Environment(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    set(value);
  }
  ~Environment() { set(old_); }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  void set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  std::string name_;
  std::optional<std::string> old_;
};

inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A message for the player about `file` kept as `aside`: one line that names both.
inline void expectOneLineNaming(const std::string& message, const std::filesystem::path& file,
                                const std::filesystem::path& aside) {
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  std::string rest = message;
  const std::size_t asideAt = rest.find(aside.string());
  ASSERT_NE(asideAt, std::string::npos) << message;
  rest.erase(asideAt, aside.string().size());  // the kept name starts with the file's own
  EXPECT_NE(rest.find(file.string()), std::string::npos) << message;
}

}  // namespace scratch
