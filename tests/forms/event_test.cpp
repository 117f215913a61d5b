// Events shared by several listeners: order, the handled flag, the
// assigned listener beside the added ones, connections that remove their
// listener, and changes made while the event runs.
#include "common/forms/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Probe {
  int value = 0;
  bool handled = false;
};

using ProbeEvent = forms::Event<Probe>;

// Listeners may take no argument, a const Probe or a mutable Probe, and fire passes the same Probe
// to each in turn, so p.value 7 shows up as "b7". No listener handles it here, so fire returns
// false.
TEST(Event, ListenersRunInTheOrderTheyWereAdded) {
  ProbeEvent event;
  std::string order;
  auto a = event.add([&] { order += "a"; });
  auto b = event.add([&](const Probe& p) { order += "b" + std::to_string(p.value); });
  auto c = event.add([&](Probe&) { order += "c"; });
  Probe p{7};
  EXPECT_FALSE(event.fire(p));
  EXPECT_EQ(order, "ab7c");
}

TEST(Event, AListenerThatHandlesTheEventStopsTheOnesAfterIt) {
  struct Row {
    const char* name;
    bool by_flag;  // sets handled, or returns true
  };
  // Each row handles the event a different way. In the "result" row the listener only returns
  // true, yet p.handled is still true after fire, so fire also sets the flag when a listener
  // returns true. In both rows "3" never runs.
  for (const Row r : {Row{"flag", true}, Row{"result", false}}) {
    SCOPED_TRACE(r.name);
    ProbeEvent event;
    std::string order;
    auto first = event.add([&] { order += "1"; });
    // Both branches of the conditional give a connection of the same type, so one variable can
    // hold either.
    auto second = r.by_flag ? event.add([&](Probe& p) {
      order += "2";
      p.handled = true;
    })
                            : event.add([&] {
                                order += "2";
                                return true;
                              });
    auto third = event.add([&] { order += "3"; });
    Probe p;
    EXPECT_TRUE(event.fire(p));
    EXPECT_TRUE(p.handled);
    EXPECT_EQ(order, "12");
  }
}

// Returning false counts as not handled, so b still runs. fire also accepts a temporary Probe{}.
TEST(Event, AListenerReturningFalseLetsTheOthersRun) {
  ProbeEvent event;
  int calls = 0;
  auto a = event.add([&] {
    ++calls;
    return false;
  });
  auto b = event.add([&] { ++calls; });
  EXPECT_FALSE(event.fire(Probe{}));
  EXPECT_EQ(calls, 2);
}

// A second assignment replaces the first assigned listener in its own slot, between b and a. That
// gives "bya" rather than "bay", and size stays 3. Assigning nullptr removes only that slot, so
// the size drops from 3 to 2.
TEST(Event, AssignmentReplacesOnlyTheAssignedListenerAndKeepsItsPlace) {
  ProbeEvent event;
  std::string order;
  auto before = event.add([&] { order += "b"; });
  event = [&] { order += "x"; };
  auto after = event.add([&] { order += "a"; });
  event = [&] { order += "y"; };
  EXPECT_EQ(event.size(), 3u);
  event.fire(Probe{});
  EXPECT_EQ(order, "bya");
  event = nullptr;
  order.clear();
  event.fire(Probe{});
  EXPECT_EQ(order, "ba");
  EXPECT_EQ(event.size(), 2u);
}

TEST(Event, AConnectionRemovesItsListenerWhenItGoes) {
  ProbeEvent event;
  int calls = 0;
  {
    auto listening = event.add([&] { ++calls; });
    event.fire(Probe{});
    EXPECT_TRUE(listening.connected());
  }
  event.fire(Probe{});
  EXPECT_EQ(calls, 1);
  // Once its last listener is gone, the event tests false as a bool.
  EXPECT_FALSE(event);

  auto moved_from = event.add([&] { ++calls; });
  // Moving a connection disconnects the source but leaves the listener registered. It goes only
  // when the connection it moved into disconnects.
  forms::Connection moved = std::move(moved_from);
  EXPECT_FALSE(moved_from.connected());
  event.fire(Probe{});
  EXPECT_EQ(calls, 2);
  moved.disconnect();
  event.fire(Probe{});
  EXPECT_EQ(calls, 2);
}

// Once the event is destroyed, connected() reports false and disconnect() does nothing.
TEST(Event, AConnectionOutlivingItsEventIsHarmless) {
  forms::Connection listening;
  {
    ProbeEvent event;
    listening = event.add([] {});
    EXPECT_TRUE(listening.connected());
  }
  EXPECT_FALSE(listening.connected());
  listening.disconnect();
}

// In the first run, second is removed before its turn and added is registered after first has run,
// so the order is just "1". The connected() check stops the second run from adding another "n".
TEST(Event, ChangesMadeWhileTheEventRunsCountFromTheNextRun) {
  ProbeEvent event;
  std::string order;
  forms::Connection second;
  forms::Connection added;
  auto first = event.add([&] {
    order += "1";
    second.disconnect();  // removed before its turn: it does not run
    if (!added.connected()) added = event.add([&] { order += "n"; });
  });
  second = event.add([&] { order += "2"; });
  event.fire(Probe{});
  EXPECT_EQ(order, "1");
  order.clear();
  event.fire(Probe{});
  EXPECT_EQ(order, "1n");
}

TEST(Event, AnAssignedListenerMayReplaceItselfWhileItRuns) {
  ProbeEvent event;
  auto owned = std::make_shared<int>(0);
  event = [&event, owned] {
    ++*owned;
    event = [] {};  // the running listener and its captures stay alive
    ++*owned;
  };
  event.fire(Probe{});
  EXPECT_EQ(*owned, 2);
  // A use_count of 1 means the replaced lambda and its copy of owned were released after it
  // returned, while both increments still reached the shared int.
  EXPECT_EQ(owned.use_count(), 1);
}

}  // namespace
