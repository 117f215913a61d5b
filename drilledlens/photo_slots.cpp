/*
 * Computes the pure steps of a memorisation: the slot's file names, whether a pair can be
 * memorised, the geometry record, the outcome the form then carries out, and the slot buttons'
 * places. memorise_slot stores the record before it looks at the failure. It then sets present and
 * decides which files to delete and what to report.
 */
#include "drilledlens/photo_slots.h"

#include <cmath>

#include "common/number_text.h"
#include "drilledlens/photo_geometry.h"

namespace rudevi {
namespace {

// trunc(spacing x 0.5), toward zero.
long long half_spacing(int spacing) { return static_cast<long long>(std::trunc(spacing * 0.5)); }

// Converts through double so that a long long beyond the int range saturates instead of wrapping.
int narrowed(long long v) { return saturating_trunc(static_cast<double>(v)); }

}  // namespace

SlotFiles slot_files(int n) {
  // The slot number is formatted as text, so n = 3 gives photovt3.bmp and masquete3.bmp.
  const std::string digit = numtext::format_int(n);
  return {"..\\images\\photovt" + digit + ".bmp", "..\\IMAGES\\masquete" + digit + ".bmp"};
}

bool can_memorise(const FittingState& fitting) {
  return fitting.lensShown && !fitting.leftPicture.empty() && !fitting.rightPicture.empty();
}

PhotoSlot make_slot_record(const LensBox& box, const FittingState& fitting) {
  PhotoSlot s;
  s.present = 1;
  s.originX = box.x;
  s.originY = box.y;
  // For example, x = 100, width = 150 and spacing = 41 give a half spacing of 20, a middle of 270
  // and an offset of 290. A spacing of -5 gives a half spacing of -2.
  const long long middle = static_cast<long long>(box.x) + box.width + half_spacing(box.spacing);
  s.middle = narrowed(middle);
  s.offset = narrowed(middle + half_spacing(box.spacing));
  s.width = box.width;
  s.height = box.height;
  s.spacing = box.spacing;
  s.supplier = fitting.currentBrandName;
  s.designation = fitting.currentStem;
  return s;
}

std::string save_failed_message(std::string_view path) { return "Impossible d'enregistrer " + std::string(path) + "."; }

MemoriseOutcome memorise_slot(PhotoSlots& slots, int n, const PhotoSlot& record, MemoriseFailure failure,
                              bool chainShopMode) {
  MemoriseOutcome out;
  // An n outside 1 to 4 returns the default outcome: nothing is stored, deleted or reported.
  if (n < 1 || n > kPhotoSlotCount) return out;
  PhotoSlot& slot = slots[static_cast<std::size_t>(n - 1)];
  // The whole record is written even on failure; only present is corrected below.
  slot = record;
  const SlotFiles files = slot_files(n);
  out.memorised = failure == MemoriseFailure::None;
  slot.present = out.memorised ? 1 : 0;
  if (!out.memorised) out.delete_files = {files.photo, files.mask};
  switch (failure) {
    case MemoriseFailure::None:
    case MemoriseFailure::SaveMissing:  // already reported by the saving routine
      break;
    case MemoriseFailure::PhotoNotWritten:
      out.report = save_failed_message(files.photo);
      break;
    case MemoriseFailure::FillPoly2bMissing:
      out.report = kFillPoly2bMissing;
      break;
    case MemoriseFailure::MaskNotWritten:
      out.report = save_failed_message(files.mask);
      break;
  }
  // BVisu is enabled when any of the four slots is offered, not only the one just written.
  for (const PhotoSlot& s : slots) out.visu_enabled = out.visu_enabled || s.present == 1;
  if (chainShopMode && out.memorised) {
    // Only slot n's button stays visible.
    for (int i = 0; i < kPhotoSlotCount; ++i) out.hide_photo_buttons[static_cast<std::size_t>(i)] = i != n - 1;
    out.click_visu = true;
  }
  return out;
}

ButtonPlace photo_button_place(int n, bool chainShopMode) {
  // In chain-shop mode slot 1's button covers the whole area of the two-by-two grid.
  if (chainShopMode && n == 1) return {640, 264, 121, 121};
  const int i = n - 1;
  // n = 3 gives i = 2, which is column 0 and row 1, so the button is at (640, 328). n = 4 gives
  // (704, 328).
  return {640 + 64 * (i % 2), 264 + 64 * (i / 2), 57, 57};
}

}  // namespace rudevi
