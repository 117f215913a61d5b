#include "drilledlens/auto_repeat.h"

#include <gtest/gtest.h>

#include <vector>

#include "drilledlens/lens_fitting.h"

namespace {

class FakeClock : public rudevi::RepeatClock {
 public:
  std::uint64_t now_ms() const override { return now; }
  std::uint64_t now = 5000;
};

// Timer messages every `poll` ms from the clock's time until `until`: the
// times at which a step came.
std::vector<std::uint64_t> poll_until(FakeClock& clock, rudevi::AutoRepeat& repeat, std::uint64_t until,
                                      std::uint64_t poll) {
  std::vector<std::uint64_t> steps;
  while (clock.now + poll <= until) {
    clock.now += poll;
    if (repeat.tick()) steps.push_back(clock.now);
  }
  return steps;
}

TEST(AutoRepeat, StepsFallOnThe100MsMarksWhileHeld) {
  struct Row {
    std::uint64_t held, poll;
    std::vector<std::uint64_t> steps;  // after the press at 5000
  };
  const Row rows[] = {
      {350, 10, {5100, 5200, 5300}}, {350, 100, {5100, 5200, 5300}}, {99, 1, {}}, {100, 1, {5100}},
      {399, 7, {5105, 5203, 5301}},  // the first message at or after each mark
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.held) + " ms, poll " + std::to_string(r.poll));
    FakeClock clock;
    rudevi::AutoRepeat repeat(clock);
    repeat.press(10);
    EXPECT_TRUE(repeat.running());
    EXPECT_EQ(repeat.repeat_tag(), 10);
    EXPECT_EQ(poll_until(clock, repeat, 5000 + r.held, r.poll), r.steps);
  }
}

TEST(AutoRepeat, NeverRunsOnAfterAStop) {
  // Release, loss of capture and cancel mode all stop the repeat.
  FakeClock clock;
  rudevi::AutoRepeat repeat(clock);
  EXPECT_FALSE(repeat.tick());  // before any press
  repeat.press(1);
  clock.now += 150;
  EXPECT_TRUE(repeat.tick());
  repeat.stop();
  EXPECT_FALSE(repeat.running());
  EXPECT_EQ(poll_until(clock, repeat, clock.now + 1000, 10), (std::vector<std::uint64_t>{}));
  // A new press starts its own marks.
  repeat.press(2);
  EXPECT_EQ(poll_until(clock, repeat, clock.now + 250, 50), (std::vector<std::uint64_t>{6250, 6350}));
}

TEST(AutoRepeat, ALateMessageAppliesOneStepAndDropsTheMissedMarks) {
  FakeClock clock;
  rudevi::AutoRepeat repeat(clock);
  repeat.press(3);
  clock.now = 5050;
  EXPECT_FALSE(repeat.tick());
  clock.now = 5350;  // marks 5100, 5200 and 5300 passed
  EXPECT_TRUE(repeat.tick());
  EXPECT_FALSE(repeat.tick());
  clock.now = 5399;
  EXPECT_FALSE(repeat.tick());
  clock.now = 5400;
  EXPECT_TRUE(repeat.tick());
}

TEST(AutoRepeat, TheTagKeepsItsLow16Bits) {
  FakeClock clock;
  rudevi::AutoRepeat repeat(clock);
  repeat.press(0x10009);
  EXPECT_EQ(repeat.repeat_tag(), 9);
}

TEST(AutoRepeat, ALeftPressHeld350MsOnBZoomPlusGivesFourSteps) {
  FakeClock clock;
  rudevi::AutoRepeat repeat(clock);
  rudevi::LensBox box;
  box.x = 30;
  box.y = 194;
  box.width = 140;
  box.height = 140;
  box.spacing = 20;
  box.aspect = 1.0f;
  repeat.press(rudevi::kZoomIn);
  for (std::uint64_t t : poll_until(clock, repeat, clock.now + 350, 10)) {
    (void)t;
    rudevi::apply_step(box, repeat.repeat_tag());
  }
  repeat.stop();                             // the release
  rudevi::apply_step(box, rudevi::kZoomIn);  // the click that follows a left release over the button
  EXPECT_EQ(box.width, 144);
  EXPECT_EQ(box.x, 26);
  EXPECT_EQ(box.height, 144);
}

}  // namespace
