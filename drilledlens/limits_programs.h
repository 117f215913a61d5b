// The two outside programs of the technical limits dialog: BORNADEX, which
// answers with the side of the two lens pictures it leaves in ..\IMAGES,
// and ZEPHALON, which answers with five made-to-measure values. Both are
// started from the working folder, take a request from the clipboard and
// leave their answer there (CF_OEMTEXT) before they end.
//
// Here: what the dialog starts and asks, and how it reads the answers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rudevi {

inline constexpr char kBornadexProgram[] = "BORNADEX.EXE";
inline constexpr char kZephalonProgram[] = "ZEPHALON.EXE";
// HIGH_PRIORITY_CLASS, the programs' creation flag.
inline constexpr std::uint32_t kLimitsProgramPriority = 0x80;
// The answer is read up to this many characters.
inline constexpr std::size_t kLimitsReplyMaxChars = 255;

inline constexpr char kLensPictureRight[] = "..\\IMAGES\\Verresd.bmp";
inline constexpr char kLensPictureLeft[] = "..\\IMAGES\\Verresg.bmp";
// A lens picture that cannot be read: this text and the picture's path
// (empty caption, owner the focused window); the marks are then not
// pictures.
inline constexpr char kUnreadableLensPicture[] = "Image du verre illisible : ";

// Message boxes: no answer at all (empty caption, owner the focused window);
// BORNADEX's empty answer (through the application, with its caption).
inline constexpr char kNoOpticalCentres[] = "Impossible de charger les centres optiques...";
inline constexpr char kSelectProgressiveLens[] = "Vous devez s\xe9lectionner un verre progressif ou multifocal";
inline constexpr char kSelectProgressiveCaption[] = "Orvane Marlotte";

// CreateProcessA's application name and command line (an empty command line
// is passed as an empty text, not as none).
struct ProgramLaunch {
  std::string_view application;
  std::string_view commandLine;
};

// "BORNADEX.EXE VR" in chain-shop mode, otherwise an empty command line.
ProgramLaunch bornadex_launch(bool chainShopMode);
ProgramLaunch zephalon_launch();

// BORNADEX's request: the language name of the index ("FRANCAIS",
// "ANGLAIS", "ALLEMAND", "ITALIEN", "NEERLANDAIS"); French for an index
// outside 0 to 4, as the module's own texts.
std::string_view bornadex_request(int languageIndex);

// ZEPHALON's request: "new" until it has answered once in this loading,
// "old" afterwards.
std::string_view zephalon_request(bool madeToMeasureFirstRun);

// Whether the program left an answer: the clipboard's sequence number,
// taken once the request is on the clipboard and again when the program has
// ended, has changed. A program that ends without touching the clipboard
// leaves the dialog's own request there, which is no answer. Where the
// system gives no sequence numbers (both 0), the text decides alone.
bool program_answered(std::uint32_t sequenceAfterRequest, std::uint32_t sequenceAfterRun);

enum class BornadexAnswer {
  None,     // no text: "Impossible de charger les centres optiques...", the dialog closes
  Empty,    // the lens to select first: the message, then BORNADEX again
  Abandon,  // "a..." (and a side that is negative or not finite): the click ends
  Side,     // sideMm: the lens pictures are read and placed
};

struct BornadexReply {
  BornadexAnswer answer = BornadexAnswer::None;
  double sideMm = 0.0;  // Side only
};

// The answer text (nullopt when there is none: no text on the clipboard, or
// no answer by the rule above). The side is the leading decimal number as
// atof reads it in the C locale ("45,5" is 45, "x" is 0).
BornadexReply read_bornadex_reply(std::optional<std::string_view> text);

// ZEPHALON's five values: value k runs up to the k-th comma, value 5 to the
// end, each read as atof reads it. nullopt (the values are kept) for a text
// of at most one character, with fewer than four commas, or with a field
// longer than 19 characters.
std::optional<std::array<float, 5>> read_made_to_measure_reply(std::string_view text);

}  // namespace rudevi
