/*
 * Unit tests of sorelle::Startup and the free functions abilities and zoom_centre. begin answers
 * true only on its first call, finish hands over a StartupReport, and abilities turns the report's
 * flags into whether painting and preview are possible. zoom_centre gives the middle point of a
 * window rectangle.
 */
#include <gtest/gtest.h>

#include "phototools/sorelle/startup.h"

namespace {

using sorelle::StartupReport;

StartupReport everything() {
  StartupReport r;
  // Every flag starts true, so each row that clears one flag sees that flag's effect alone.
  r.tracol = r.omnexa = r.filter = r.bimara = true;
  r.working = r.undo = r.reset = r.photo = true;
  r.cleaned = r.copied = true;
  return r;
}

TEST(SorelleStartup, RunsOnTheFirstTickOnly) {
  sorelle::Startup s;
  EXPECT_TRUE(s.begin());
  // A tick already queued, or one let through by a message box's loop
  // during the start-up, finds it begun.
  EXPECT_FALSE(s.begin());
  // Finishing does not reopen the start-up; begin stays false afterwards.
  s.finish(everything());
  EXPECT_FALSE(s.begin());
}

TEST(SorelleStartup, NothingIsPossibleBeforeItFinishes) {
  sorelle::Startup s;
  s.begin();
  EXPECT_FALSE(s.finished());
  EXPECT_FALSE(s.abilities().painting);
  EXPECT_FALSE(s.abilities().preview);
  s.finish(everything());
  EXPECT_TRUE(s.finished());
  EXPECT_TRUE(s.abilities().painting);
  EXPECT_TRUE(s.abilities().preview);
}

TEST(SorelleStartup, WhatCouldNotBeLoadedDisablesWhatNeedsIt) {
  struct Row {
    const char* name;
    // A pointer to member, so each row names the flag cleared through report.*r.missing.
    bool StartupReport::*missing;
    bool painting;
    bool preview;
  };
  // Only a missing Bimara leaves both abilities on; a missing face photo keeps painting but not
  // preview.
  const Row rows[] = {
      {"Tracol.dll", &StartupReport::tracol, false, false},
      {"Omnexa.dll", &StartupReport::omnexa, false, false},
      {"filter.dll", &StartupReport::filter, false, false},
      {"Bimara.dll, never called", &StartupReport::bimara, true, true},
      {"working eye", &StartupReport::working, false, false},
      {"undo eye", &StartupReport::undo, false, false},
      {"reset eye", &StartupReport::reset, false, false},
      {"face photo", &StartupReport::photo, true, false},
      {"CleanImage", &StartupReport::cleaned, false, false},
      {"CopyBitmap", &StartupReport::copied, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    StartupReport report = everything();
    report.*r.missing = false;
    const auto a = sorelle::abilities(report);
    EXPECT_EQ(a.painting, r.painting);
    EXPECT_EQ(a.preview, r.preview);
  }
}

TEST(SorelleStartup, ThePointerGoesToTheMiddleOfTheZoomWindow) {
  struct Row {
    forms::Rect window;
    forms::Point centre;
  };
  // The last two values act as width and height: 507 / 2 = 253 added to 10 gives 263. In the third
  // row, a size of 1 halves to 0, so the centre stays on the corner.
  const Row rows[] = {
      {{0, 0, 500, 500}, {250, 250}},
      {{10, 20, 507, 523}, {263, 281}},  // integer halves: 253 and 261
      {{-4, 3, 1, 1}, {-4, 3}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.window.left << "," << r.window.top);
    EXPECT_EQ(sorelle::zoom_centre(r.window), r.centre);
  }
}

}  // namespace
