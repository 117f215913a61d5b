// How the comparison form hands a memorised simulation over: the parameter
// file "rudevi.dat" for the tint program Quelmo or for the host, the texts
// left on the clipboard, the copies of the chosen slot's pictures and the
// programs started. The formatters return the exact bytes; the hand-overs
// run their steps through a small platform interface so that their order
// and their failures can be checked without Windows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "drilledlens/module_state.h"

namespace rudevi {

inline constexpr int kSlotCount = 4;

// The values of one memorised simulation that a hand-over reads; the
// comparison form fills them from the slot records.
struct SlotValues {
  bool present = false;
  int middle = 0;
  int offset = 0;
  int width = 0;
  int height = 0;
  int spacing = 0;
  int originX = 0;
  int originY = 0;
  std::string supplier;     // brand name
  std::string designation;  // lens stem
};

// Slot 1 at index 0.
using SlotValuesTable = std::array<SlotValues, kSlotCount>;

enum class HandoverKind { Technique, Decoration };

inline constexpr char kParameterFile[] = "rudevi.dat";
inline constexpr char kHandoverPhoto[] = "..\\images\\photovt.bmp";
inline constexpr char kHandoverMask[] = "..\\images\\masquete.bmp";

// "..\images\photovt<n>.bmp" and "..\images\masquete<n>.bmp", n = 1 to 4.
std::string slot_photo_path(int slot);
std::string slot_mask_path(int slot);

// The highest-numbered present slot (1 to 4), 0 when none is present. The
// "current" values of the parameter file and of the tint text come from
// it, whichever slot is selected: the tint program and the host read them
// so.
int last_present_slot(const SlotValuesTable& slots);

// One character per slot: "1" present, "0" absent for slots 1 to 3, "2"
// absent for slot 4.
std::string presence_line(const SlotValuesTable& slots);

// rudevi.dat for Quelmo: 36 lines, each ending with CR LF.
std::string tint_parameter_file(const SlotValuesTable& slots);

// rudevi.dat for the host: 37 lines, the first naming the path and the
// selected slot (1 to 4).
std::string technique_parameter_file(const SlotValuesTable& slots, HandoverKind kind, int selectedSlot);

// Quelmo's language letter: 0 and 1 "a", 2 "b", 3 "c", 4 "d", 5 "e", any
// other index "a".
char tint_letter(int languageIndex);

// "<offset>,<middle>,<letter>" of the last present slot.
std::string tint_handover_text(const SlotValuesTable& slots, int languageIndex);

// "technique," then two zero fields per slot, each followed by a comma,
// except the very last comma when slot 4 is absent.
std::string technique_handover_text(const SlotValuesTable& slots);

// A program started by the comparison form: the file run (in the working
// folder, never searched for elsewhere) and the command line it is given.
struct ProgramStart {
  std::string application;
  std::string commandLine;
  bool shown = true;  // false: started hidden
};

// Quelmo: "<folder>\Quelmo.exe" with the command line ".\Quelmo.exe", shown.
ProgramStart quelmo_start(std::string_view workingFolder);
// dovodor: "<folder>\dovodor.exe", its quoted path as the command line, hidden.
ProgramStart dovodor_start(std::string_view workingFolder);

// What a hand-over asks of the platform. Each answer is true on success.
class HandoverPlatform {
 public:
  virtual ~HandoverPlatform() = default;
  // True when no file of that name is left (also when there was none).
  virtual bool remove_file(const std::string& path) = 0;
  virtual bool copy_file(const std::string& from, const std::string& to) = 0;
  // The whole file or nothing, through a temporary file and a rename.
  virtual bool replace_file(const std::string& path, const std::string& bytes) = 0;
  virtual bool put_clipboard(const std::string& text) = 0;
  virtual bool start_program(const ProgramStart& program) = 0;
};

enum class HandoverResult {
  Done,
  NothingSelected,      // no slot 1 to 4 selected: nothing was done
  CopyFailed,           // a picture could not be copied
  ParameterFileFailed,  // rudevi.dat could not be written whole
  ClipboardFailed,
  ProgramFailed,  // everything in place, but the program did not start
};

struct HandoverOutcome {
  HandoverResult result = HandoverResult::Done;
  std::string message;  // to report in a message box; empty for Done and NothingSelected

  bool done() const { return result == HandoverResult::Done; }
};

// The tint path: both targets deleted, then the selected slot's photo and
// mask copied (a failed copy leaves neither target), rudevi.dat written
// whole, then the tint text on the clipboard, then Quelmo started, each step
// only when the ones before succeeded.
HandoverOutcome run_tint_handover(const SlotValuesTable& slots, int selectedSlot, int languageIndex,
                                  std::string_view workingFolder, HandoverPlatform& platform);

// The technique and decoration paths, once the warning has been confirmed:
// the same copies, the host's rudevi.dat, the "technique," text; on success
// leaveToHost is set and the answer counts as left. Nothing of exit changes
// on a failure.
HandoverOutcome run_technique_handover(const SlotValuesTable& slots, int selectedSlot, HandoverKind kind,
                                       HandoverPlatform& platform, ExitState& exit);

// dovodor, started whatever the selection.
HandoverOutcome start_dovodor(std::string_view workingFolder, HandoverPlatform& platform);

// The confirmed quit of the comparison form: "menu" on the clipboard and
// leaveToHost set. The module is left even when the clipboard refuses the
// text; answerLeft then stays false, so the module's own ending answer
// applies.
void leave_to_menu(HandoverPlatform& platform, ExitState& exit);

}  // namespace rudevi
