/*
 * Checks the slot table over a fake platform whose bitmaps and blocks are plain integers, and
 * which records every bitmap deleted and block freed. The table has 60 slots, and set_up gives
 * each one a work block in index order. find_free returns the lowest slot not in use, and store,
 * touch and release mark slots used or free, deleting any bitmap being replaced. A slot stays used
 * even when its bitmap is 0. tear_down deletes the remaining bitmaps and frees every block that
 * unlocks, leaving the stuck ones on their slot.
 */
#include "bitmapslots/slot_table.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Bitmaps and blocks are plain numbers; the platform records what it is
// asked to release.
struct FakePlatform {
  using Bitmap = int;
  using Block = int;
  // Bitmaps handed to delete_bitmap, in call order.
  std::vector<int> deleted;
  // Blocks are numbered from 100, so when set_up allocates in index order, slot i gets block 100 +
  // i.
  int next_block = 100;
  int fail_allocation_at = -1;  // the allocation number that fails
  int allocations = 0;
  std::set<int> stuck_blocks;  // blocks that cannot be unlocked
  std::vector<int> freed;
  char memory[4] = {};

  void delete_bitmap(int bitmap) { deleted.push_back(bitmap); }
  int allocate_block(void*& address) {
    // Every call is counted, failed or not, so fail_allocation_at = 5 fails the allocation for
    // slot 5. A return of 0 means no block.
    if (allocations++ == fail_allocation_at) return 0;
    address = memory;
    return next_block++;
  }
  bool free_block(int block) {
    // A stuck block is neither recorded as freed nor released, and the call reports failure.
    if (stuck_blocks.count(block)) return false;
    freed.push_back(block);
    return true;
  }
};

using Table = slots::Table<FakePlatform>;

class SlotTable : public ::testing::Test {
 protected:
  Table t;
  // Every fixture test starts from a table whose 60 blocks were all allocated.
  void SetUp() override { ASSERT_TRUE(t.set_up()); }
};

TEST(SlotIndex, LimitsOfTheTwoKindsOfOperation) {
  struct Row {
    std::uint16_t index, limit;
    bool accepted;
  };
  // kLimitAny accepts 0 to 59, and kLimitWithNext stops one lower, at 58. Nothing past the table
  // passes, including 0xFFFF.
  for (const Row& r : {Row{0, slots::kLimitAny, true}, Row{59, slots::kLimitAny, true},
                       Row{60, slots::kLimitAny, false}, Row{0xFFFF, slots::kLimitAny, false},
                       Row{58, slots::kLimitWithNext, true}, Row{59, slots::kLimitWithNext, false}}) {
    SCOPED_TRACE(testing::Message() << "index " << r.index << " limit " << r.limit);
    EXPECT_EQ(slots::index_accepted(r.index, r.limit), r.accepted);
  }
  // The no-free-slot marker equals the slot count, so any check against kLimitAny rejects it.
  EXPECT_EQ(slots::kNoFreeSlot, 60);
  EXPECT_FALSE(slots::index_accepted(slots::kNoFreeSlot, slots::kLimitAny));
}

TEST_F(SlotTable, FillsInIndexOrderUntilFull) {
  for (int i = 0; i < 60; ++i) {
    const auto free = t.find_free();
    ASSERT_TRUE(free);
    ASSERT_EQ(*free, i);
    // Bitmaps 1000 + i are nonzero, and storing into an empty slot deletes nothing.
    t.store(*free, 1000 + i);
  }
  EXPECT_FALSE(t.find_free());
  EXPECT_TRUE(t.platform().deleted.empty());
}

TEST_F(SlotTable, ReleasedSlotIsTheNextOneFound) {
  for (std::uint16_t i = 0; i < 60; ++i) t.store(i, 1000 + i);
  // release reports true because a bitmap was deleted, and it leaves 0 in the slot.
  EXPECT_TRUE(t.release(7));
  EXPECT_EQ(t.platform().deleted, std::vector<int>{1007});
  EXPECT_EQ(t.bitmap(7), 0);
  EXPECT_EQ(t.find_free(), std::optional<std::uint16_t>(7));
}

TEST_F(SlotTable, StoringReplacesAndDeletesThePreviousBitmap) {
  t.store(3, 10);
  t.store(3, 11);
  EXPECT_EQ(t.platform().deleted, std::vector<int>{10});
  t.store(3, 11);  // the same bitmap changed in place stays
  EXPECT_EQ(t.platform().deleted, std::vector<int>{10});
  t.store(3, 0);  // a failed operation leaves the slot used without a bitmap
  EXPECT_EQ(t.platform().deleted, (std::vector<int>{10, 11}));
  EXPECT_TRUE(t.used(3));
  EXPECT_EQ(t.bitmap(3), 0);
}

TEST_F(SlotTable, SlotWithoutBitmapIsFreedButReportsNothingDeleted) {
  // Slot 5 holds bitmap 0 but is still used, so the table counts as full.
  for (std::uint16_t i = 0; i < 60; ++i) t.store(i, i == 5 ? 0 : 1000 + i);
  ASSERT_FALSE(t.find_free());
  // With no bitmap to delete, release reports false, yet it still frees the slot.
  EXPECT_FALSE(t.release(5));
  EXPECT_TRUE(t.platform().deleted.empty());
  EXPECT_FALSE(t.used(5));
  EXPECT_EQ(t.find_free(), std::optional<std::uint16_t>(5));
}

TEST_F(SlotTable, TouchMarksUsedAndKeepsTheBitmap) {
  t.store(0, 42);
  // touch marks a slot used without storing anything. Slot 1 never had a bitmap, and find_free
  // skips both touched slots.
  t.touch(0);
  t.touch(1);
  EXPECT_EQ(t.bitmap(0), 42);
  EXPECT_TRUE(t.used(1));
  EXPECT_EQ(t.find_free(), std::optional<std::uint16_t>(2));
}

TEST(SlotTableSetUp, FailedAllocationLeavesThatSlotWithoutBlock) {
  Table t;
  t.platform().fail_allocation_at = 5;
  // The failed allocation does not stop the other 59 slots from getting blocks, and it marks no
  // slot used.
  EXPECT_FALSE(t.set_up());
  for (std::uint16_t i = 0; i < 60; ++i) EXPECT_EQ(t.has_work_block(i), i != 5) << i;
  EXPECT_EQ(t.find_free(), std::optional<std::uint16_t>(0));
}

TEST_F(SlotTable, TearDownDeletesBitmapsAndFreesBlocksThatUnlock) {
  t.store(0, 7);
  t.store(9, 8);
  t.store(10, 0);
  t.platform().stuck_blocks = {102};  // slot 2's block
  t.tear_down();
  // Bitmaps are deleted in slot order, and slot 10's bitmap 0 is skipped.
  EXPECT_EQ(t.platform().deleted, (std::vector<int>{7, 8}));
  // 60 blocks minus the stuck one give 59 frees. The stuck block stays recorded on slot 2, while
  // slot 0 loses its block, its used mark and its bitmap.
  EXPECT_EQ(t.platform().freed.size(), 59u);
  EXPECT_TRUE(t.has_work_block(2));
  EXPECT_FALSE(t.has_work_block(0));
  EXPECT_FALSE(t.used(0));
  EXPECT_EQ(t.bitmap(9), 0);
}

}  // namespace
