// A working folder laid out as on the fitting station: "work" (the current
// folder of the code under test) with its siblings IMAGES, Monture and
// fichier. Made fresh for each test and removed afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace harness {

class Workspace {
 public:
  // Makes the folders; with enter, also makes "work" the current folder
  // until the workspace is gone.
  explicit Workspace(bool enter = true);
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  const std::string& root() const { return root_; }
  std::string work() const { return root_ + "\\work"; }
  std::string images() const { return root_ + "\\IMAGES"; }
  std::string monture() const { return root_ + "\\Monture"; }
  std::string fichier() const { return root_ + "\\fichier"; }

  // Paths relative to the root ("work\\points.dat", "IMAGES\\photo.bmp").
  std::string path(const std::string& relative) const { return root_ + "\\" + relative; }
  bool write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
  bool write(const std::string& relative, const std::string& text) const;
  std::optional<std::vector<std::uint8_t>> read(const std::string& relative) const;
  std::optional<std::string> read_text(const std::string& relative) const;
  bool exists(const std::string& relative) const;

 private:
  std::string root_;
  std::string previous_dir_;
};

// The full form of a path (the path itself when the system cannot give
// one), and whether two paths name the same file, case aside.
std::string full_path(const std::string& path);
bool same_path(const std::string& a, const std::string& b);

}  // namespace harness
