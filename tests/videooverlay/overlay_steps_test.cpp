// The messages each overlay export sends and what it answers, against a
// capture window that records its calls and answers from a table.
#include "videooverlay/overlay_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Each flag is the answer RecordingWindow gives for the matching call, so a test flips only the
// one it needs. Both format_dialog and source_dialog answer from the single dialog flag.
struct Answers {
  bool connect = true;
  bool disconnect = true;
  overlay::DriverCaps caps;
  bool set_overlay = true;
  bool grab = true;
  bool save = true;
  bool dialog = true;
  bool opened_by_library = true;
};

// Keeps every call made to it as a string in calls, in call order, so a test can compare the whole
// sequence of steps with one EXPECT_EQ.
class RecordingWindow : public overlay::CaptureWindow {
 public:
  explicit RecordingWindow(Answers answers) : answers_(answers) {}

  // The driver index goes into the recorded text, so "connect 3" shows which index start passed
  // on.
  bool connect(int driver_index) override { return note("connect " + std::to_string(driver_index), answers_.connect); }
  bool disconnect() override { return note("disconnect", answers_.disconnect); }
  // Records "caps" and then hands back the configured capabilities unchanged.
  overlay::DriverCaps capabilities() override {
    calls.push_back("caps");
    return answers_.caps;
  }
  bool set_overlay(bool live) override { return note(live ? "overlay on" : "overlay off", answers_.set_overlay); }
  bool grab_frame() override { return note("grab", answers_.grab); }
  bool save_frame(const char* path) override { return note(std::string("save ") + path, answers_.save); }
  bool format_dialog() override { return note("format dialog", answers_.dialog); }
  bool source_dialog() override { return note("source dialog", answers_.dialog); }
  // Asking is not a message to the window: not recorded.
  bool opened_by_library() override { return answers_.opened_by_library; }
  void destroy() override { calls.push_back("destroy"); }

  Calls calls;

 private:
  // Appends the call's text first and then returns the configured answer, so refused calls are
  // recorded too.
  bool note(std::string call, bool answer) {
    calls.push_back(std::move(call));
    return answer;
  }
  Answers answers_;
};

// The arguments run overlay, source, format. For example, caps(true, false, true) means an overlay
// and a format dialog but no source dialog.
overlay::DriverCaps caps(bool overlay, bool source, bool format) {
  overlay::DriverCaps c;
  c.overlay = overlay;
  c.source_dialog = source;
  c.format_dialog = format;
  return c;
}

TEST(OverlayStart, ConnectsReadsTheCapabilitiesAndGoesLive) {
  Answers a;
  a.caps = caps(true, false, false);
  RecordingWindow w(a);
  // The capabilities report an overlay, so start goes on to turn it on after connecting.
  EXPECT_TRUE(overlay::start(w, 3));
  EXPECT_EQ(w.calls, (Calls{"connect 3", "caps", "overlay on"}));
}

TEST(OverlayStart, WithoutAnOverlayOpensWithoutLivePicture) {
  Answers a;
  a.caps = caps(false, true, true);
  RecordingWindow w(a);
  EXPECT_TRUE(overlay::start(w, 0));
  // Without an overlay in the capabilities no "overlay on" is sent, yet start still reports
  // success.
  EXPECT_EQ(w.calls, (Calls{"connect 0", "caps"}));
}

TEST(OverlayStart, EvenWhenTheOverlayRefusesTheWindowIsOpen) {
  Answers a;
  a.caps = caps(true, false, false);
  a.set_overlay = false;
  RecordingWindow w(a);
  EXPECT_TRUE(overlay::start(w, 1));
  // The refused overlay is still asked for, but start's result follows the connection alone.
  EXPECT_EQ(w.calls, (Calls{"connect 1", "caps", "overlay on"}));
}

TEST(OverlayStart, ADriverThatCannotBeConnectedLeavesNoWindow) {
  Answers a;
  a.connect = false;
  a.caps = caps(true, true, true);
  RecordingWindow w(a);
  EXPECT_FALSE(overlay::start(w, 7));
  // A failed connection stops start before the capabilities are read, and the window is destroyed.
  EXPECT_EQ(w.calls, (Calls{"connect 7", "destroy"}));
}

TEST(OverlayClose, OverlayOffThenDisconnectThenDestroy) {
  struct Row {
    const char* name;
    bool disconnect;
    bool opened_by_library;
    bool expected;
    Calls calls;
  };
  // The result always equals the disconnect answer. Destroy follows disconnect unless the driver
  // holds on and the library did not open the window.
  const Row rows[] = {
      {"own window, driver lets go", true, true, true, {"overlay off", "disconnect", "destroy"}},
      {"own window, driver holds on", false, true, false, {"overlay off", "disconnect", "destroy"}},
      {"other window, driver lets go", true, false, true, {"overlay off", "disconnect", "destroy"}},
      {"other window, driver holds on", false, false, false, {"overlay off", "disconnect"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Answers a;
    a.disconnect = row.disconnect;
    a.opened_by_library = row.opened_by_library;
    a.set_overlay = false;  // an overlay refusal must not matter
    RecordingWindow w(a);
    EXPECT_EQ(overlay::close(w), row.expected);
    EXPECT_EQ(w.calls, row.calls);
  }
}

TEST(OverlayFreeze, OverlayOffThenGrabAndAlwaysTrue) {
  // The same two calls and a true result come whether the window agrees or refuses.
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer ? "window agrees" : "window refuses");
    Answers a;
    a.set_overlay = answer;
    a.grab = answer;
    RecordingWindow w(a);
    EXPECT_TRUE(overlay::freeze(w));
    EXPECT_EQ(w.calls, (Calls{"overlay off", "grab"}));
  }
}

TEST(OverlayUnfreeze, TrueOnlyWhenTheOverlayTurnsOn) {
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer ? "window agrees" : "window refuses");
    Answers a;
    a.set_overlay = answer;
    RecordingWindow w(a);
    // Unfreeze passes on exactly the window's answer to turning the overlay on.
    EXPECT_EQ(overlay::unfreeze(w), answer);
    EXPECT_EQ(w.calls, (Calls{"overlay on"}));
  }
}

TEST(OverlaySave, PassesThePathAndTheWindowsAnswer) {
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer ? "window saves" : "window refuses");
    Answers a;
    a.save = answer;
    RecordingWindow w(a);
    // The path reaches the window verbatim, and the result is the window's answer.
    EXPECT_EQ(overlay::save(w, "C:\\frames\\photo.bmp"), answer);
    EXPECT_EQ(w.calls, (Calls{"save C:\\frames\\photo.bmp"}));
  }
}

TEST(OverlaySave, AMissingPathIsRefusedWithoutAskingTheWindow) {
  RecordingWindow w(Answers{});
  // A null path is turned down before any call, so the log stays empty.
  EXPECT_FALSE(overlay::save(w, nullptr));
  EXPECT_TRUE(w.calls.empty());
}

TEST(OverlayDialogs, OfferedOnlyWhenThisWindowsDriverHasThem) {
  struct Row {
    const char* name;
    overlay::DriverCaps caps;
    bool dialog_answer;
    bool format_expected;
    Calls format_calls;
    bool source_expected;
    Calls source_calls;
  };
  // A dialog is offered only when its own flag is set, and the capabilities are read first on
  // every call. The overlay flag plays no part: "both dialogs" has none.
  const Row rows[] = {
      {"both dialogs", caps(false, true, true), true, true, {"caps", "format dialog"}, true, {"caps", "source dialog"}},
      {"format only", caps(true, false, true), true, true, {"caps", "format dialog"}, false, {"caps"}},
      {"source only", caps(true, true, false), true, false, {"caps"}, true, {"caps", "source dialog"}},
      {"none", caps(true, false, false), true, false, {"caps"}, false, {"caps"}},
      // The user's choice in the dialog does not change the answer.
      {"both, dialogs cancelled",
       caps(false, true, true),
       false,
       true,
       {"caps", "format dialog"},
       true,
       {"caps", "source dialog"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Answers a;
    a.caps = row.caps;
    a.dialog = row.dialog_answer;
    // Separate windows for the format and the source checks keep each calls log limited to one
    // export.
    RecordingWindow format(a);
    EXPECT_EQ(overlay::video_format(format), row.format_expected);
    EXPECT_EQ(format.calls, row.format_calls);
    RecordingWindow source(a);
    EXPECT_EQ(overlay::video_source(source), row.source_expected);
    EXPECT_EQ(source.calls, row.source_calls);
  }
}

}  // namespace
