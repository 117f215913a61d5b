// The library's slot table of GDI bitmaps, and what every export does first:
// the index check with its message, the slot search, and the guard that
// keeps exceptions and crashes of our own making inside the library.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "bitmapslots/slot_table.h"
#include "common/guard.h"

namespace bimara {

struct GdiSlotPlatform {
  using Bitmap = HBITMAP;
  using Block = HGLOBAL;
  void delete_bitmap(HBITMAP bitmap);
  HGLOBAL allocate_block(void*& address);
  bool free_block(HGLOBAL block);
};

using SlotTable = slots::Table<GdiSlotPlatform>;

SlotTable& slot_table();

// At load: allocates the slots' work blocks and nothing else (no message, no
// GDI call while the loader lock is held). A failure is reported by the
// first export called afterwards.
void set_up_slots();
// At FreeLibrary: deletes the bitmaps left in the slots and frees the
// blocks.
void tear_down_slots();

// Shows the set-up failure once, if there was one.
void report_set_up_failure();

// False, after the message "Handle de Bitmap inexistant", for an index at
// or above limit.
bool accept_index(std::uint16_t index, std::uint16_t limit = slots::kLimitAny);

// The first free slot; when none is, the message "Trop de Handle existant"
// and nullopt.
std::optional<std::uint16_t> take_free_slot();

// The body of every export: runs it after reporting a set-up failure; any
// exception becomes the failure value.
template <class R, class F>
R entry(R failure, F&& body) noexcept {
  return guard::guarded<R>(failure, [&]() -> R {
    report_set_up_failure();
    return body();
  });
}

}  // namespace bimara
