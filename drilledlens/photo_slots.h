// The four memorised simulations: for each, the composite photo, the lens
// mask and a record of the pair's geometry and of the lens's names.
//
// Memorising slot N, as the form runs it (hourglass cursor for the whole
// sequence, restored on every path):
//   1. can_memorise(); when false, show kNothingToMemorise and stop.
//   2. record := make_slot_record(); save the composite (ImagePrincipale) as
//      slot_files(N).photo.
//   3. Look FillPoly2b up; run plan::build_mask; save ImageMasque as
//      slot_files(N).mask. Stop at the first failure.
//   4. outcome := memorise_slot(...) with the failure (or None), then: delete
//      outcome.delete_files, show outcome.report when not empty, set the
//      slot button's glyph (kMemorisedGlyph when outcome.memorised; a
//      missing glyph file leaves the button without glyph), copy the
//      composite into the comparison's image N when memorised, set BVisu's
//      enabled state, hide the buttons of outcome.hide_photo_buttons and
//      click BVisu when outcome.click_visu.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "drilledlens/fitting_state.h"
#include "drilledlens/lens_box.h"

namespace rudevi {

inline constexpr int kPhotoSlotCount = 4;

struct PhotoSlot {
  int present = 0;  // 1: memorised with both files written, offered to the comparison
  int originX = 0;
  int originY = 0;
  int middle = 0;  // the x in the middle of the gap between the boxes
  int offset = 0;  // middle + half the spacing
  int width = 0;
  int height = 0;
  int spacing = 0;
  std::string supplier;     // brand name of the lens
  std::string designation;  // stem of the lens
};

using PhotoSlots = std::array<PhotoSlot, kPhotoSlotCount>;  // slots 1 to 4 at 0 to 3

// "..\images\photovtN.bmp" and "..\IMAGES\masqueteN.bmp" for N = 1 to 4.
struct SlotFiles {
  std::string photo;
  std::string mask;
};
SlotFiles slot_files(int n);

// The glyph of a memorised slot's button.
inline constexpr char kMemorisedGlyph[] = "..\\IMAGES\\compara4.BMP";
inline constexpr char kFillPoly2bMissing[] =
    "FillPoly2b non charg\xE9"
    "e";
inline constexpr char kNothingToMemorise[] = "Aucun verre n'est plac\xE9 sur la photo : rien \xE0 m\xE9moriser.";

// A fitted lens whose two pictures are not empty.
bool can_memorise(const FittingState& fitting);

// The record of the current pair: middle = x + width + trunc(spacing x 0.5),
// offset = middle + trunc(spacing x 0.5) (both truncated toward zero, so a
// negative spacing rounds up), present = 1.
PhotoSlot make_slot_record(const LensBox& box, const FittingState& fitting);

enum class MemoriseFailure {
  None,
  SaveMissing,        // Omnexa's Save is missing (the saving routine has said so)
  PhotoNotWritten,    // the photo file could not be written
  FillPoly2bMissing,  // filter's FillPoly2b is missing
  MaskNotWritten,     // the mask file could not be written
};

struct MemoriseOutcome {
  bool memorised = false;                   // the slot holds both files and is offered
  std::array<std::string, 2> delete_files;  // the slot's files to delete; empty names: none
  std::string report;                       // a message to show; empty when none
  bool visu_enabled = false;                // BVisu: some slot is offered
  std::array<bool, kPhotoSlotCount> hide_photo_buttons{};
  bool click_visu = false;  // chain-shop mode: the comparison opens at once
};

// Stores the record in slot n (1 to 4). A failed memorisation leaves the
// slot not offered (present 0) and its files to delete, so no photo or mask
// of an earlier simulation stays under its name; the failure is reported
// once. In chain-shop mode a memorised slot hides the other three buttons
// and opens the comparison.
MemoriseOutcome memorise_slot(PhotoSlots& slots, int n, const PhotoSlot& record, MemoriseFailure failure,
                              bool chainShopMode);

// The message for a file that could not be written.
std::string save_failed_message(std::string_view path);

// Where BPhoto1 to BPhoto4 (n = 1 to 4) lie: 57 x 57 in two rows of two; in
// chain-shop mode BPhoto1 alone, 121 x 121.
struct ButtonPlace {
  int x, y, width, height;
};
ButtonPlace photo_button_place(int n, bool chainShopMode);

}  // namespace rudevi
