/*
 * Turns a LaunchRecord into its key=value text and back, and reads a scenario's record path and
 * file list. format_record passes each value through escape so that backslashes, CR and LF cannot
 * break a line, and parse_record undoes this with unescape. A file line carries its path and,
 * after the last bar, either a size or "missing". parse_record rejects the whole text at the first
 * line without '=' or the first malformed file line, while parse_scenario just skips lines without
 * '='; both ignore unknown keys.
 */
#include "standins/programs/launch_record.h"

#include "common/number_text.h"
#include "common/text_writer.h"

namespace standin {
namespace {

// The backslash itself is escaped too, so unescape can tell an escaped CR from a literal backslash
// followed by r. A bar in a path is left as it is.
std::string escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

// Any character after a backslash other than r or n stands for itself, so a doubled backslash
// gives one. A lone backslash at the very end is kept.
std::string unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char n = s[++i];
      out += n == 'r' ? '\r' : n == 'n' ? '\n' : n;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

std::string format_record(const LaunchRecord& r) {
  textfile::Writer w;
  w.text("program=").line(escape(r.program));
  w.text("command_line=").line(escape(r.commandLine));
  w.text("working_folder=").line(escape(r.workingFolder));
  if (r.clipboard) w.text("clipboard=").line(escape(*r.clipboard));
  for (const FileSeen& f : r.files) {
    w.text("file=").text(escape(f.path)).text("|");
    // A present file ends with its size in decimal and a missing one with the word, e.g.
    // "file=a.dat|1234" or "file=b.bmp|missing".
    if (f.exists)
      w.integer(static_cast<long long>(f.size)).line();
    else
      w.line("missing");
  }
  return w.str();
}

std::optional<LaunchRecord> parse_record(std::string_view text) {
  // Absent keys keep their defaults, and a repeated key overwrites the earlier value, except file
  // lines, which accumulate in order.
  LaunchRecord r;
  for (std::string_view line : textfile::split_lines(text)) {
    if (line.empty()) continue;
    // Only the first '=' splits, so a value may itself contain '='.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    if (key == "program")
      r.program = unescape(value);
    else if (key == "command_line")
      r.commandLine = unescape(value);
    else if (key == "working_folder")
      r.workingFolder = unescape(value);
    else if (key == "clipboard")
      r.clipboard = unescape(value);
    else if (key == "file") {
      // rfind rather than find, because the size never holds a bar but a path may, e.g. "a|b|12"
      // gives path "a|b" and size 12.
      const std::size_t bar = value.rfind('|');
      if (bar == std::string_view::npos) return std::nullopt;
      FileSeen f;
      f.path = unescape(value.substr(0, bar));
      const std::string_view size = value.substr(bar + 1);
      if (size != "missing") {
        double v = 0;
        // Any text other than "missing" must parse exactly as a non-negative number; it is read as
        // a double and truncated to the integer size.
        if (!numtext::parse_double_exact(size, v) || v < 0) return std::nullopt;
        f.exists = true;
        f.size = static_cast<std::uint64_t>(v);
      }
      r.files.push_back(std::move(f));
    }
  }
  return r;
}

Scenario parse_scenario(std::string_view text) {
  Scenario s;
  for (std::string_view line : textfile::split_lines(text)) {
    const std::size_t eq = line.find('=');
    // Lines without '=' are ignored here instead of failing the whole text as in parse_record.
    if (eq == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, eq);
    const std::string value(line.substr(eq + 1));
    if (key == "record") {
      s.recordPath = value;
    } else if (key == "file") {
      s.files.push_back(value);
      // Even an empty "file=" line sets filesGiven, so any file line makes the scenario's list
      // replace the program's whole list.
      s.filesGiven = true;
    }
  }
  return s;
}

}  // namespace standin
