/*
 * Builds the launch and request texts for BORNADEX and ZEPHALON and reads their clipboard answers;
 * every function works only on the values passed in.
 */
#include "drilledlens/limits_programs.h"

#include <cmath>

#include "common/language.h"
#include "common/number_text.h"
#include "drilledlens/limits_pixels.h"

namespace rudevi {
namespace {

// The longest accepted made-to-measure field and the number of fields read.
constexpr std::size_t kFieldMaxChars = 19;
constexpr std::size_t kFieldCount = 5;

}  // namespace

ProgramLaunch bornadex_launch(bool chainShopMode) {
  // Outside chain-shop mode the command line is an empty view.
  return {kBornadexProgram, chainShopMode ? std::string_view("BORNADEX.EXE VR") : std::string_view()};
}

ProgramLaunch zephalon_launch() { return {kZephalonProgram, {}}; }

std::string_view bornadex_request(int languageIndex) {
  // An index the language module does not map falls back to French.
  return lang::name(lang::from_module_index(languageIndex).value_or(lang::Language::French));
}

std::string_view zephalon_request(bool madeToMeasureFirstRun) { return madeToMeasureFirstRun ? "new" : "old"; }

bool program_answered(std::uint32_t sequenceAfterRequest, std::uint32_t sequenceAfterRun) {
  // Both zero means no sequence numbers; otherwise only a change counts, so an equal non-zero pair
  // is no answer.
  if (sequenceAfterRequest == 0 && sequenceAfterRun == 0) return true;
  return sequenceAfterRequest != sequenceAfterRun;
}

BornadexReply read_bornadex_reply(std::optional<std::string_view> text) {
  if (!text) return {BornadexAnswer::None, 0.0};
  const std::string_view reply = text->substr(0, kLimitsReplyMaxChars);
  if (reply.empty()) return {BornadexAnswer::Empty, 0.0};
  // Only a lower-case 'a' as the first character abandons; any other text goes to the number
  // reader.
  if (reply.front() == 'a') return {BornadexAnswer::Abandon, 0.0};
  const double side = numtext::parse_double(reply);
  // A side that cannot size a picture is refused like an abandon.
  if (!std::isfinite(side) || side < 0.0) return {BornadexAnswer::Abandon, 0.0};
  return {BornadexAnswer::Side, side};
}

std::optional<std::array<float, 5>> read_made_to_measure_reply(std::string_view text) {
  text = text.substr(0, kLimitsReplyMaxChars);
  // Empty and one-character texts are refused before any field is split.
  if (text.size() <= 1) return std::nullopt;
  std::array<float, kFieldCount> values{};
  for (std::size_t k = 0; k < kFieldCount; ++k) {
    const bool last = k + 1 == kFieldCount;
    // The fifth field takes the rest of the text, commas included: "1,2,3,4,5,6" leaves "5,6" as
    // its field, which the number reader takes as it stands.
    const std::size_t comma = last ? text.size() : text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view field = text.substr(0, comma);
    if (field.size() > kFieldMaxChars) return std::nullopt;
    values[k] = to_single(numtext::parse_double(field));
    // Skips the comma so the next field starts after it.
    if (!last) text.remove_prefix(comma + 1);
  }
  return values;
}

}  // namespace rudevi
