// The table of 60 bitmap slots that the library keeps for its caller, and
// the rules on slot indices. Portable: the bitmap and memory block types and
// how they are released come from a Platform, so the rules are tested
// without Windows.
//
// Platform provides:
//   using Bitmap = ...;   // a handle; Bitmap{} is "none"
//   using Block = ...;    // a memory block; Block{} is "none"
//   void delete_bitmap(Bitmap);
//   Block allocate_block(void*& address);   // locked; Block{} on failure
//   bool free_block(Block);                  // false: it could not be unlocked and stays
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace slots {

inline constexpr std::uint16_t kSlotCount = 60;
// The answer of a load or capture that finds no free slot; every operation
// refuses it as an index.
inline constexpr std::uint16_t kNoFreeSlot = kSlotCount;

// Most operations take any slot; those that write into the slot after the
// one they are given take 0..58.
inline constexpr std::uint16_t kLimitAny = kSlotCount;
inline constexpr std::uint16_t kLimitWithNext = kSlotCount - 1;

constexpr bool index_accepted(std::uint16_t index, std::uint16_t limit) { return index < limit; }

template <class Platform>
class Table {
 public:
  using Bitmap = typename Platform::Bitmap;
  using Block = typename Platform::Block;

  // Gives every slot its work block, in index order. False when a block
  // could not be allocated (that slot goes without one).
  bool set_up() {
    bool complete = true;
    for (Slot& s : slots_) {
      s = Slot{};
      s.block = platform_.allocate_block(s.work);
      if (s.block == Block{}) {
        s.work = nullptr;
        complete = false;
      }
    }
    return complete;
  }

  // Deletes every bitmap and frees every work block that can be freed.
  void tear_down() {
    for (Slot& s : slots_) {
      if (s.bitmap != Bitmap{}) platform_.delete_bitmap(s.bitmap);
      s.bitmap = Bitmap{};
      s.used = 0;
      if (s.block != Block{} && platform_.free_block(s.block)) {
        s.block = Block{};
        s.work = nullptr;
      }
    }
  }

  // The first free slot from index 0 upward.
  std::optional<std::uint16_t> find_free() const {
    for (std::uint16_t i = 0; i < kSlotCount; ++i) {
      if (slots_[i].used == 0) return i;
    }
    return std::nullopt;
  }

  // index must be below kSlotCount in every call below.
  Bitmap bitmap(std::uint16_t index) const { return slots_[index].bitmap; }
  bool used(std::uint16_t index) const { return slots_[index].used != 0; }

  // Fills a slot: the bitmap (possibly none) replaces the one it held,
  // which is deleted unless it is the same bitmap changed in place.
  void store(std::uint16_t index, Bitmap bitmap) {
    Slot& s = slots_[index];
    if (s.bitmap != Bitmap{} && s.bitmap != bitmap) platform_.delete_bitmap(s.bitmap);
    s.bitmap = bitmap;
    s.used = 1;
  }

  // Marks a slot used without changing its bitmap.
  void touch(std::uint16_t index) { slots_[index].used = 1; }

  // Frees a slot. True when it held a bitmap, which is deleted. A slot
  // without one (a failed load, crop or rotation) is freed as well, so the
  // table cannot fill up with slots that nothing could ever free.
  bool release(std::uint16_t index) {
    Slot& s = slots_[index];
    const bool had_bitmap = s.bitmap != Bitmap{};
    if (had_bitmap) platform_.delete_bitmap(s.bitmap);
    s.bitmap = Bitmap{};
    s.used = 0;
    return had_bitmap;
  }

  bool has_work_block(std::uint16_t index) const { return slots_[index].block != Block{}; }
  Platform& platform() { return platform_; }

 private:
  struct Slot {
    Bitmap bitmap{};
    void* work = nullptr;  // the locked work block; nothing reads or writes it
    std::int32_t used = 0;
    Block block{};
  };
  std::array<Slot, kSlotCount> slots_{};
  Platform platform_{};
};

}  // namespace slots
