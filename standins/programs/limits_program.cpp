#include "standins/programs/limits_program.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bmp_format.h"
#include "common/file_io.h"
#include "common/packed_dib.h"
#include "common/win/clipboard.h"

namespace standin {
namespace {

// This is the default side and also the scale of the radii in lens_picture, so a 257 side gives a
// disc of radius 100.
constexpr int kPictureSide = 257;

struct Run {
  int picturesSide = 0;  // 0: none
  bool brokenPictures = false;
  std::optional<std::string> answer;  // nullopt: clipboard untouched
};

std::string read_text_file(const std::string& path) {
  const auto bytes = fileio::read_file(path, 1u << 20);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Takes the first line of the scenario off the file.
std::optional<std::string> next_line(const std::string& path) {
  // A missing, unreadable or empty scenario gives nullopt, and the caller then plays a default Run
  // that writes nothing and leaves the clipboard alone.
  const std::string text = read_text_file(path);
  if (text.empty()) return std::nullopt;
  const std::size_t end = text.find('\n');
  std::string line = text.substr(0, end);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The file is rewritten without its first line, so the next run plays the next line; taking the
  // last line leaves an empty file.
  fileio::replace_file(path, end == std::string::npos ? std::string() : text.substr(end + 1));
  return line;
}

// Words before "answer" or "untouched" act as flags: later ones override earlier ones, unknown and
// empty words are skipped, and a line with neither keyword leaves the clipboard untouched. For
// "pictures=300 answer 12 34" the Run has side 300 and answer "12 34"; "answer" at the end of the
// line gives an empty answer.
Run parse(const std::string& line) {
  Run run;
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t space = line.find(' ', pos);
    const std::string word = line.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
    const std::size_t rest = space == std::string::npos ? line.size() : space + 1;
    if (word == "answer") {
      run.answer = line.substr(rest);
      return run;
    }
    if (word == "untouched") return run;
    if (word == "pictures") {
      run.picturesSide = kPictureSide;
    } else if (word.rfind("pictures=", 0) == 0) {
      // atoi yields 0 for text that is not a number, and write_pictures then writes nothing for
      // any side outside 1..4096.
      run.picturesSide = std::atoi(word.c_str() + 9);
    } else if (word == "broken-pictures") {
      run.brokenPictures = true;
    }
    pos = rest;
  }
  return run;
}

// A black disc (or ring) of radius 100/257 of the side, centred, on white.
dib::PackedDib lens_picture(int side, bool ring) {
  auto picture = dib::PackedDib::create(side, side);
  // Pixel centres run from 0 to side-1, so the centre is at (side-1)/2, e.g. 128 for a side of
  // 257.
  const double centre = (side - 1) / 2.0;
  const double outer = side * 100.0 / kPictureSide;
  // The ring is 6/257 of the side thick, and -1 marks a full disc so that the inner test is
  // skipped. For a side of 257 the ring is black where the distance from the centre is from 94 to
  // 100.
  const double inner = ring ? outer - side * 6.0 / kPictureSide : -1.0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double dx = x - centre, dy = y - centre;
      const double d2 = dx * dx + dy * dy;
      const bool black = d2 <= outer * outer && (inner < 0 || d2 >= inner * inner);
      const std::uint8_t v = black ? 0 : 255;
      picture->set(x, y, {v, v, v});
    }
  }
  return std::move(*picture);
}

void write_pictures(const Run& run) {
  const std::string right = "..\\IMAGES\\Verresd.bmp";
  const std::string left = "..\\IMAGES\\Verresg.bmp";
  // Broken pictures win over any side. Verresd gets the disc and Verresg the ring.
  if (run.brokenPictures) {
    fileio::replace_file(right, std::string("not a picture"));
    fileio::replace_file(left, std::string("not a picture"));
  } else if (run.picturesSide > 0 && run.picturesSide <= 4096) {
    fileio::replace_file(right, bmp::write(lens_picture(run.picturesSide, false)));
    fileio::replace_file(left, bmp::write(lens_picture(run.picturesSide, true)));
  }
}

void record(const std::string& path, const std::optional<std::string>& request) {
  char folder[MAX_PATH] = {};
  // If the call fails the buffer stays zero-filled and the log shows an empty folder.
  GetCurrentDirectoryA(MAX_PATH, folder);
  char priority[16];
  // GetPriorityClass returns 0 on failure, which is logged as 00000000; a normal-priority process
  // logs 00000020.
  std::snprintf(priority, sizeof priority, "%08lX", static_cast<unsigned long>(GetPriorityClass(GetCurrentProcess())));
  std::string block = "run\r\n";
  block += std::string("command line: ") + GetCommandLineA() + "\r\n";
  block += std::string("priority: ") + priority + "\r\n";
  block += std::string("folder: ") + folder + "\r\n";
  block += "request: " + request.value_or("(none)") + "\r\n";
  // Append mode makes each run add one block, and a failed open drops the block without a word.
  if (std::FILE* f = std::fopen(path.c_str(), "ab")) {
    std::fwrite(block.data(), 1, block.size(), f);
    std::fclose(f);
  }
}

}  // namespace

int run_limits_program(const char* name) {
  const std::string base = name;
  record(base + ".log", clip::read_text(nullptr));
  const auto line = next_line(base + ".scenario");
  const Run run = line ? parse(*line) : Run{};
  write_pictures(run);
  // Only a failed clipboard write makes the exit code 1; failed log or picture writes are not
  // reported.
  if (run.answer && !clip::write_text(nullptr, *run.answer)) return 1;
  return 0;
}

}  // namespace standin
