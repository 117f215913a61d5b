// What a stand-in for an outside program records of its start, for the
// tests: its command line, its working folder, the clipboard text it found
// and, for each file it was told to look for, whether it was there and its
// size. The record is a text of "key=value" lines ending with CR LF.
//
// A scenario file "<program>.scenario" beside the program may name where
// the record goes ("record=<path>") and the files to look for ("file=<path>",
// relative to the working folder, one line each, replacing the program's
// own list).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct FileSeen {
  std::string path;
  bool exists = false;
  std::uint64_t size = 0;
};

struct LaunchRecord {
  std::string program;
  std::string commandLine;
  std::string workingFolder;
  std::optional<std::string> clipboard;  // none when the clipboard held no text
  std::vector<FileSeen> files;
};

// Values are escaped ("\\", "\r", "\n") so that every text stays on its line.
std::string format_record(const LaunchRecord& record);
// nullopt when a line is not "key=value" or a file line is malformed.
std::optional<LaunchRecord> parse_record(std::string_view text);

struct Scenario {
  std::string recordPath;          // empty: beside the program
  std::vector<std::string> files;  // used when filesGiven
  bool filesGiven = false;
};
Scenario parse_scenario(std::string_view text);

}  // namespace standin
