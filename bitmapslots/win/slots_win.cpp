/*
 * Keeps the library's single slot table in a file-level object and gives the exports their checks.
 * Index refusal and the slot search each show their message before answering. A set-up failure
 * recorded at load is shown once, by the first export through report_set_up_failure.
 */
#include "bitmapslots/win/slots_win.h"

#include "bitmapslots/texts.h"
#include "common/win/message_box.h"

namespace bimara {
namespace {

SlotTable g_table;
bool g_set_up_failed = false;

}  // namespace

void GdiSlotPlatform::delete_bitmap(HBITMAP bitmap) { DeleteObject(bitmap); }

HGLOBAL GdiSlotPlatform::allocate_block(void*& address) {
  // Each work block is a 4-byte, moveable, zero-initialised block (GHND), kept locked while its
  // slot holds it.
  HGLOBAL block = GlobalAlloc(GHND, 4);
  address = block ? GlobalLock(block) : nullptr;
  // A block that cannot be locked is freed at once, so the slot ends with neither a block nor an
  // address.
  if (block && !address) {
    GlobalFree(block);
    return nullptr;
  }
  return block;
}

bool GdiSlotPlatform::free_block(HGLOBAL block) {
  // GlobalUnlock answers 0 both when the block is now unlocked and when it
  // failed; only the error code tells them apart.
  SetLastError(NO_ERROR);
  if (!GlobalUnlock(block) && GetLastError() != NO_ERROR) return false;
  GlobalFree(block);
  return true;
}

SlotTable& slot_table() { return g_table; }

void set_up_slots() { g_set_up_failed = !g_table.set_up(); }

void tear_down_slots() { g_table.tear_down(); }

void report_set_up_failure() {
  if (!g_set_up_failed) return;
  // Cleared before the message box is shown, so the failure is reported once.
  g_set_up_failed = false;
  win::message_box(texts::kSetUpFailed, texts::kCaptionError, MB_OK | MB_ICONERROR);
}

bool accept_index(std::uint16_t index, std::uint16_t limit) {
  if (slots::index_accepted(index, limit)) return true;
  win::message_box(texts::kNoSuchSlot, texts::kCaptionError, MB_OK | MB_ICONERROR);
  return false;
}

std::optional<std::uint16_t> take_free_slot() {
  const auto index = g_table.find_free();
  if (!index) win::message_box(texts::kNoFreeSlot, texts::kCaptionError, MB_OK | MB_ICONERROR);
  return index;
}

}  // namespace bimara
