/*
 * Gives each Workspace a new folder tree under wine-work, beside the bin folder, and can make its
 * work folder the current one. The destructor restores the previous current folder and removes the
 * whole tree. The file helpers resolve each relative path against the root.
 */
#include "tests/winharness/workspace.h"

#include <windows.h>

#include "common/file_io.h"
#include "tests/winharness/desktop.h"

namespace harness {
namespace {

// Deletes depth first. Each file's attributes are reset so that read-only files can be deleted,
// each subfolder is emptied by recursion, and then the folder itself is removed. Every failure is
// ignored.
void remove_tree(const std::string& dir) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = data.cFileName;
      if (name == "." || name == "..") continue;
      const std::string path = dir + "\\" + name;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        remove_tree(path);
      } else {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  RemoveDirectoryA(dir.c_str());
}

}  // namespace

Workspace::Workspace(bool enter) {
  static LONG counter = 0;
  const std::string base = bin_dir() + "\\..\\wine-work";
  CreateDirectoryA(base.c_str(), nullptr);
  // For example, the third workspace of process 4120 is named ws-4120-3. The interlocked counter
  // keeps the names distinct when workspaces are made on several threads, and remove_tree clears
  // anything left under the same name.
  root_ = base + "\\ws-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(InterlockedIncrement(&counter));
  remove_tree(root_);
  CreateDirectoryA(root_.c_str(), nullptr);
  for (const char* sub : {"work", "IMAGES", "Monture", "fichier"}) {
    CreateDirectoryA((root_ + "\\" + sub).c_str(), nullptr);
  }
  if (enter) {
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    previous_dir_ = current;
    SetCurrentDirectoryA(work().c_str());
  }
}

Workspace::~Workspace() {
  // The previous folder is restored first, because Windows does not remove a folder that a process
  // has as its current folder.
  if (!previous_dir_.empty()) SetCurrentDirectoryA(previous_dir_.c_str());
  remove_tree(root_);
}

bool Workspace::write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
  return fileio::replace_file(path(relative), bytes);
}

bool Workspace::write(const std::string& relative, const std::string& text) const {
  return fileio::replace_file(path(relative), text);
}

std::optional<std::vector<std::uint8_t>> Workspace::read(const std::string& relative) const {
  return fileio::read_file(path(relative));
}

std::optional<std::string> Workspace::read_text(const std::string& relative) const {
  auto bytes = read(relative);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool Workspace::exists(const std::string& relative) const {
  return GetFileAttributesA(path(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string full_path(const std::string& path) {
  char full[MAX_PATH] = {};
  const DWORD n = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  // A return of MAX_PATH or more is the buffer size that would be needed, not a path, so the input
  // is returned unchanged.
  return n > 0 && n < MAX_PATH ? std::string(full, n) : path;
}

bool same_path(const std::string& a, const std::string& b) {
  return lstrcmpiA(full_path(a).c_str(), full_path(b).c_str()) == 0;
}

}  // namespace harness
