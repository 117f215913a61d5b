/*
 * Hands a memorised slot over to the tint program (Quelmo) or to the host's technique step. It
 * builds the parameter files and clipboard texts, and does all file, clipboard and program work
 * through HandoverPlatform. A handover checks the slot, then copies the slot's photo and mask into
 * place. It then replaces the parameter file and puts the clipboard text. Last, it starts Quelmo
 * (tint) or sets the exit flags to leave to the host (technique). Each stage returns at its first
 * failure with a result and a message. Both file formats share the presence line, the two
 * "current" lines and the slot blocks.
 */
#include "drilledlens/handover.h"

#include "common/language.h"
#include "common/number_text.h"
#include "common/text_writer.h"
#include "drilledlens/module_texts.h"

namespace rudevi {
namespace {

// Slots are numbered 1 to kSlotCount.
bool valid_slot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// The slot whose values the "current" lines carry; an empty one when no
// slot is present.
const SlotValues& current_slot(const SlotValuesTable& slots) {
  // The empty default is static, so the returned reference stays valid after the call.
  static const SlotValues kNone;
  const int last = last_present_slot(slots);
  return last ? slots[last - 1] : kNone;
}

// Lines 5 to 8 of the tint file: "milieu1=" to "milieu4=", then the four
// slot blocks.
void write_middles_and_blocks(textfile::Writer& w, const SlotValuesTable& slots) {
  // Every slot gets its lines whether present or not; absent slots write their stored values as
  // they are.
  for (int n = 1; n <= kSlotCount; ++n) {
    w.text("milieu").integer(n).text("=").integer(slots[n - 1].middle).line();
  }
  for (int n = 1; n <= kSlotCount; ++n) {
    const SlotValues& s = slots[n - 1];
    w.text("FOURNISSE").integer(n).text("=").line(s.supplier);
    // DESIGNPER repeats the supplier and adds the designation after a space.
    w.text("DESIGNPER").integer(n).text("=").text(s.supplier).text(" ").line(s.designation);
    w.text("LARGEUR").integer(n).text("=").integer(s.width).line();
    w.text("HAUTEUR").integer(n).text("=").integer(s.height).line();
    w.text("ECART").integer(n).text("=").integer(s.spacing).line();
    w.text("ORGX").integer(n).text("=").integer(s.originX).line();
    w.text("ORGY").integer(n).text("=").integer(s.originY).line();
  }
}

void write_current(textfile::Writer& w, const SlotValuesTable& slots) {
  const SlotValues& current = current_slot(slots);
  w.text("decalageCourant=").integer(current.offset).line();
  w.text("milieuCourant=").integer(current.middle).line();
}

std::string join_path(std::string_view folder, std::string_view file) {
  std::string path(folder);
  // A backslash is added only between a non-empty folder and the file. "C:\\work" with
  // "Quelmo.exe" gives "C:\\work\\Quelmo.exe", and an empty folder gives the bare file name.
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  path += file;
  return path;
}

HandoverOutcome failure(HandoverResult result, std::string message) { return {result, std::move(message)}; }

HandoverOutcome copy_failure(const std::string& from, const std::string& to) {
  return failure(HandoverResult::CopyFailed, "Impossible de copier " + from + " vers " + to);
}

// The chosen slot's photo and mask, copied once both targets are deleted,
// and neither left when either copy fails: an earlier hand-over's picture,
// or a photo without its mask, would be taken for this slot's.
HandoverOutcome copy_slot_pictures(int slot, HandoverPlatform& platform) {
  const std::string photo = slot_photo_path(slot);
  const std::string mask = slot_mask_path(slot);
  if (!platform.remove_file(kHandoverPhoto)) return copy_failure(photo, kHandoverPhoto);
  if (!platform.remove_file(kHandoverMask)) return copy_failure(mask, kHandoverMask);
  if (!platform.copy_file(photo, kHandoverPhoto)) return copy_failure(photo, kHandoverPhoto);
  if (!platform.copy_file(mask, kHandoverMask)) {
    // The photo already copied is removed again, so no photo is left without its mask.
    platform.remove_file(kHandoverPhoto);
    return copy_failure(mask, kHandoverMask);
  }
  return {};
}

HandoverOutcome write_and_announce(const std::string& file, const std::string& text, HandoverPlatform& platform) {
  // The file is written before the clipboard, so a clipboard failure leaves the new parameter file
  // in place.
  if (!platform.replace_file(kParameterFile, file)) {
    return failure(HandoverResult::ParameterFileFailed, std::string("Impossible d'\xe9"
                                                                    "crire ") +
                                                            kParameterFile);
  }
  if (!platform.put_clipboard(text)) {
    return failure(HandoverResult::ClipboardFailed, kClipboardWriteFailed);
  }
  return {};
}

HandoverOutcome start(const ProgramStart& program, std::string_view name, HandoverPlatform& platform) {
  if (!platform.start_program(program)) {
    return failure(HandoverResult::ProgramFailed, "Impossible de lancer " + std::string(name));
  }
  return {};
}

}  // namespace

// Slot 2 gives "..\\images\\photovt2.bmp", and its mask is "..\\images\\masquete2.bmp".
std::string slot_photo_path(int slot) { return "..\\images\\photovt" + numtext::format_int(slot) + ".bmp"; }

std::string slot_mask_path(int slot) { return "..\\images\\masquete" + numtext::format_int(slot) + ".bmp"; }

int last_present_slot(const SlotValuesTable& slots) {
  // Searching from the last slot down gives the highest present slot, and 0 when none is present.
  for (int n = kSlotCount; n >= 1; --n) {
    if (slots[n - 1].present) return n;
  }
  return 0;
}

std::string presence_line(const SlotValuesTable& slots) {
  std::string line;
  // One character per slot: '1' present, '0' absent, but '2' for an absent last slot. With four
  // slots where only 1 and 3 are present, the line is "1012".
  for (int n = 1; n <= kSlotCount; ++n) line += slots[n - 1].present ? '1' : n == kSlotCount ? '2' : '0';
  return line;
}

std::string tint_parameter_file(const SlotValuesTable& slots) {
  textfile::Writer w;
  // Line order: "Quelmo", the presence line, the two current lines, then the middles and blocks.
  w.line("Quelmo").line(presence_line(slots));
  write_current(w, slots);
  write_middles_and_blocks(w, slots);
  return w.str();
}

std::string technique_parameter_file(const SlotValuesTable& slots, HandoverKind kind, int selectedSlot) {
  textfile::Writer w;
  // The header joins the kind's word and the slot number, e.g. "techniqueQuelmo3". The slot number
  // then follows the presence line again on a line of its own.
  w.text(kind == HandoverKind::Technique ? "techniqueQuelmo" : "techniquedeco").integer(selectedSlot).line();
  w.line(presence_line(slots));
  w.integer(selectedSlot).line();
  write_current(w, slots);
  write_middles_and_blocks(w, slots);
  return w.str();
}

char tint_letter(int languageIndex) {
  // Indexes without a known language fall back to 'e' for index 5 and 'a' otherwise.
  if (const auto language = lang::from_module_index(languageIndex)) return lang::tint_letter(*language);
  return languageIndex == 5 ? 'e' : 'a';
}

std::string tint_handover_text(const SlotValuesTable& slots, int languageIndex) {
  const SlotValues& current = current_slot(slots);
  // Offset 12, middle 40 and letter 'a' give "12,40,a".
  return numtext::format_int(current.offset) + "," + numtext::format_int(current.middle) + "," +
         tint_letter(languageIndex);
}

std::string technique_handover_text(const SlotValuesTable& slots) {
  std::string text = "technique,";
  // Each slot adds "0,0,", except an absent last slot, which adds "0,0" with no trailing comma.
  // With four slots and the last one absent, this gives "technique,0,0,0,0,0,0,0,0".
  for (int n = 1; n <= kSlotCount; ++n) text += n < kSlotCount || slots[n - 1].present ? "0,0," : "0,0";
  return text;
}

ProgramStart quelmo_start(std::string_view workingFolder) {
  return {join_path(workingFolder, "Quelmo.exe"), ".\\Quelmo.exe", true};
}

ProgramStart dovodor_start(std::string_view workingFolder) {
  const std::string path = join_path(workingFolder, "dovodor.exe");
  // The command line quotes the full path, so a folder with spaces still starts the right program.
  return {path, "\"" + path + "\"", false};
}

HandoverOutcome run_tint_handover(const SlotValuesTable& slots, int selectedSlot, int languageIndex,
                                  std::string_view workingFolder, HandoverPlatform& platform) {
  // An out-of-range slot stops the handover before any file is touched.
  if (!valid_slot(selectedSlot)) return {HandoverResult::NothingSelected, {}};
  HandoverOutcome step = copy_slot_pictures(selectedSlot, platform);
  if (!step.done()) return step;
  step = write_and_announce(tint_parameter_file(slots), tint_handover_text(slots, languageIndex), platform);
  if (!step.done()) return step;
  // Quelmo is started only once the pictures, file and clipboard are all in place.
  return start(quelmo_start(workingFolder), ".\\Quelmo.exe", platform);
}

HandoverOutcome run_technique_handover(const SlotValuesTable& slots, int selectedSlot, HandoverKind kind,
                                       HandoverPlatform& platform, ExitState& exit) {
  if (!valid_slot(selectedSlot)) return {HandoverResult::NothingSelected, {}};
  HandoverOutcome step = copy_slot_pictures(selectedSlot, platform);
  if (!step.done()) return step;
  step =
      write_and_announce(technique_parameter_file(slots, kind, selectedSlot), technique_handover_text(slots), platform);
  if (!step.done()) return step;
  // The technique handover starts no program: it only sets the exit flags, and only after every
  // earlier stage has succeeded.
  exit.leaveToHost = 1;
  exit.answerLeft = true;
  return step;
}

HandoverOutcome start_dovodor(std::string_view workingFolder, HandoverPlatform& platform) {
  return start(dovodor_start(workingFolder), "dovodor.exe", platform);
}

void leave_to_menu(HandoverPlatform& platform, ExitState& exit) {
  // answerLeft follows the clipboard's success, while leaveToHost is set either way.
  exit.answerLeft = platform.put_clipboard(kExitToMenu);
  exit.leaveToHost = 1;
}

}  // namespace rudevi
