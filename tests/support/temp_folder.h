// A fresh folder made the current one for the life of a test, removed
// afterwards, for code that reads and writes files by relative names
// (native builds).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace testfs {

class TempFolder {
 public:
  // previous_ is taken in the initialiser list, before the directory changes, so the destructor
  // can go back to it.
  TempFolder() : previous_(std::filesystem::current_path()) {
    std::random_device seed;
    // Two random_device draws in the name make it unlikely that runs at the same time share a
    // folder.
    path_ =
        std::filesystem::temp_directory_path() / ("fs-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  // The error_code overloads keep the destructor from throwing. The old directory is restored
  // before the folder is removed, so the process is not left in a deleted directory.
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is deleted so that only one object restores the directory and removes the folder.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// The temporary stream is closed at the end of the statement, so the file is complete when the
// call returns. An open failure is silent.
inline void write(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

inline void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::optional<std::string> read(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  // The result is empty only when the file can't be opened; an empty file gives an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace testfs
