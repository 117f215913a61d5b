// The start-up of the painting program, run from the main window's one-shot
// 500 ms timer (Timer1): create the zoom window, load the four libraries,
// load the zoomed eye three times and the photo, clean the working and the
// reset eye, set the texts of the language, make the undo and working
// copies, and put the pointer in the middle of the zoom window.
//
// The timer is switched off before anything else, so a tick that is
// already queued, or one that a message box's own loop lets through, never
// runs the start-up a second time. What the start-up could not load
// decides what the optician may do afterwards: nothing reaches a library
// entry with a picture that is not there.
#pragma once

#include "common/forms/geometry.h"

namespace sorelle {

// What the start-up achieved, step by step.
struct StartupReport {
  bool tracol = false;  // the libraries that loaded
  bool omnexa = false;
  bool filter = false;
  bool bimara = false;
  bool working = false;  // the zoomed eye loaded as the working picture
  bool undo = false;     // ... as the undo picture
  bool reset = false;    // ... as the reset picture
  bool photo = false;    // the face photo loaded
  bool cleaned = false;  // CleanImage found and both cleaned copies made
  bool copied = false;   // CopyBitmap found and the undo and working copies made
};

struct Abilities {
  // Painting, undo, reset: the three eye pictures, cleaned, and the copies.
  bool painting = false;
  // The tint preview: painting and the face photo.
  bool preview = false;
};

Abilities abilities(const StartupReport& report);

class Startup {
 public:
  // Timer1's tick. True exactly once: the caller switches Timer1 off and
  // then runs the start-up. False for every later tick.
  bool begin();
  // The start-up has run.
  void finish(const StartupReport& report);

  bool begun() const { return begun_; }
  bool finished() const { return finished_; }
  // Nothing is possible before the start-up has finished.
  Abilities abilities() const { return abilities_; }

 private:
  bool begun_ = false;
  bool finished_ = false;
  Abilities abilities_;
};

// Where the pointer goes at the end of the start-up, in the main window's
// client coordinates: the zoom window's left edge plus half its width and
// its top edge plus half its height (integer halves). The caller converts
// it to screen coordinates.
forms::Point zoom_centre(const forms::Rect& zoom_window);

}  // namespace sorelle
