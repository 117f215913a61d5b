#include "standins/programs/launch_recorder_win.h"

#include <windows.h>

#include "common/file_io.h"
#include "common/win/clipboard.h"
#include "standins/programs/launch_record.h"

namespace standin {
namespace {

// The path is cut to the length GetModuleFileNameA returned, so a failed call (0) gives an empty
// string; a path with no separator falls back to ".".
std::string program_folder() {
  char path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, n);
  const std::size_t slash = folder.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
}

std::string current_folder() {
  char path[MAX_PATH] = {};
  const DWORD n = GetCurrentDirectoryA(MAX_PATH, path);
  // Empty when the call fails (0) or when the folder needs a bigger buffer, in which case the
  // returned count is at least MAX_PATH.
  return n > 0 && n < MAX_PATH ? std::string(path, n) : std::string();
}

FileSeen look_for(const std::string& path) {
  FileSeen f;
  f.path = path;
  WIN32_FILE_ATTRIBUTE_DATA data;
  // A directory of that name counts as missing. The size joins the high and low 32-bit halves of
  // the attribute data.
  if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
      !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    f.exists = true;
    f.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }
  return f;
}

}  // namespace

int record_launch(const std::string& program, const std::vector<std::string>& files) {
  const std::string folder = program_folder();
  Scenario scenario;
  if (const auto text = fileio::read_file(folder + "\\" + program + ".scenario", 1 << 20)) {
    scenario = parse_scenario(std::string(text->begin(), text->end()));
  }
  LaunchRecord record;
  record.program = program;
  record.commandLine = GetCommandLineA();
  record.workingFolder = current_folder();
  record.clipboard = clip::read_text(nullptr, 1 << 16);
  // Relative paths are looked up from the working folder, not from the program's folder.
  for (const std::string& path : scenario.filesGiven ? scenario.files : files) record.files.push_back(look_for(path));
  const std::string target = scenario.recordPath.empty() ? folder + "\\" + program + ".record" : scenario.recordPath;
  return fileio::replace_file(target, format_record(record)) ? 0 : 1;
}

}  // namespace standin
