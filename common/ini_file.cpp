/*
 * Finds a value in profile text by walking its lines once, tracking whether the current line lies
 * inside the first section with the requested name and returning the first matching key there.
 * read_string falls back to the default less its trailing blanks. File::read_string reads the
 * whole file from disk on every call, capped at kMaxFileBytes, then hands the text to the same
 * look-up.
 */
#include "common/ini_file.h"

#include "common/ansi_text.h"
#include "common/file_io.h"
#include "common/text_writer.h"

namespace ini {
namespace {

// Profile files are small; anything far larger is not one.
constexpr std::uint64_t kMaxFileBytes = 16u << 20;

// Only spaces count as trailing blanks here, so a default of "abc  " gives "abc" but a trailing
// tab is kept.
std::string_view trailing_blanks_removed(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}

std::string unquoted(std::string_view value) {
  // One pair is removed only when both ends are the same quote: 'x' gives x, while a value of a
  // single quote character, or with mismatched ends, is returned whole.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

}  // namespace

std::optional<std::string> find_value(std::string_view text, std::string_view section, std::string_view key) {
  section = ansi::trim_blanks(section);
  key = ansi::trim_blanks(key);
  // A name that is blank after trimming can match nothing, so the text is not read at all.
  if (section.empty() || key.empty()) return std::nullopt;
  bool in_section = false;
  for (std::string_view line : textfile::split_lines(text)) {
    line = ansi::trim_blanks(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // The last ']' closes the name, so "[a]b]" names the section "a]b"; a '[' line with no ']'
      // is skipped and does not end the current section.
      const std::size_t close = line.rfind(']');
      if (close == std::string_view::npos) continue;  // not a section header
      // Only the first section of the name is searched.
      if (in_section) return std::nullopt;
      in_section = ansi::equal_ignoring_case(ansi::trim_blanks(line.substr(1, close - 1)), section);
      continue;
    }
    if (!in_section) continue;
    // The key ends at the first '=', so later ones belong to the value: "a=b=c" gives "b=c" for
    // key a.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    if (ansi::equal_ignoring_case(ansi::trim_blanks(line.substr(0, equals)), key)) {
      return unquoted(ansi::trim_blanks(line.substr(equals + 1)));
    }
  }
  return std::nullopt;
}

std::string read_string(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view default_text) {
  if (auto value = find_value(text, section, key)) return *value;
  return std::string(trailing_blanks_removed(default_text));
}

std::string File::read_string(std::string_view section, std::string_view key, std::string_view default_text) const {
  auto bytes = fileio::read_file(path_, kMaxFileBytes);
  // When read_file gives nothing, find_value is never consulted and the trimmed default is
  // returned.
  if (!bytes) return std::string(trailing_blanks_removed(default_text));
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  return ini::read_string(text, section, key, default_text);
}

}  // namespace ini
