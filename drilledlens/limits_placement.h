// The placement state machine of the technical limits dialog: the keypad
// buttons, releases on the photo, presses on the three zones, the two
// outside programs' answers, and the dialog's creation, showing and exit.
// Each step changes the module's record and placement state and returns
// what the dialog must then do: draw (in order), enable or disable zones,
// move the pointer.
//
// The machine holds references to the module's state; the dialog makes one
// for each event.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "drilledlens/call_state.h"
#include "drilledlens/limits_drawing.h"
#include "drilledlens/technical_limits.h"

namespace rudevi {

// New enabled states of ZoneTemp, ZoneHauteur and ZoneDiam; nullopt leaves
// a zone as it is.
struct ZoneChanges {
  std::optional<bool> temp;
  std::optional<bool> height;
  std::optional<bool> diam;
};

struct LimitsEffects {
  std::vector<DrawOp> drawing;  // first, in order
  ZoneChanges zones;
  // Where the pointer goes, photo coordinates (the dialog maps them to the
  // screen).
  std::optional<Point> pointer;
};

// The dialog's state right after creation.
struct LimitsCreation {
  bool zephalonVisible = false;  // Btn_Zephalon, chain-shop mode only
  bool zoneTempEnabled = true;
  bool zoneHeightEnabled = true;
  bool zoneDiamEnabled = false;
};

// What showing the dialog does.
struct LimitsShow {
  std::vector<DrawOp> drawing;     // the stored lines onto the photo
  bool hideKeypadButtons = false;  // TempNasal, BHauteur and Panel1
  bool runMadeToMeasure = false;   // click Btn_Zephalon now
};

class LimitsMachine {
 public:
  // `call` is written only by a made-to-measure answer, which replaces its
  // madeToMeasureValues. `sizes` bounds the raster copies planned here.
  LimitsMachine(TechnicalLimits& limits, LimitsPlacement& placement, CallState& call, PictureSizes sizes = {});

  // --- The dialog's life.
  // Creation loads the lens pictures when the marks are pictures; when they
  // cannot be read, the dialog reports it and calls lens_pictures_unreadable
  // before created().
  bool needs_lens_pictures() const { return limits_.picture_marks(); }
  void lens_pictures_unreadable() { limits_.markRadius = kNoLensMarks; }
  LimitsCreation created() const;
  LimitsShow shown();
  // BExitLimitesClick, before the dialog closes: each pair ordered.
  void leave();

  // --- Keypad buttons, with the values typed (presets and titles:
  // limits_keypad.h).
  // TempNasalClick: temporal then nasal width.
  LimitsEffects temporal_nasal_entered(float temporalMm, float nasalMm);
  // BHauteurClick.
  LimitsEffects height_entered(float heightMm);
  // TechniqueClick: the zones are disabled and the circles' diameter typed.
  LimitsEffects diameter_entered(float diameterMm);

  // --- The pointer.
  // IPMouseUp, any button.
  LimitsEffects released(Point p);
  // ZoneTempMouseDown, ZoneHauteurMouseDown, ZoneDiamMouseDown.
  LimitsEffects zone_temp_pressed();
  LimitsEffects zone_height_pressed();
  LimitsEffects zone_diam_pressed();

  // --- Outside programs.
  // DiamTechClick, before BORNADEX is started: the earlier marks go,
  // whatever the outcome.
  void lens_pictures_requested();
  // BORNADEX answered with a side (finite, not negative) and both lens
  // pictures were read: the pictures are placed next.
  LimitsEffects lens_pictures_received(double sideMm);
  // ZEPHALON answered (any text, read as the made-to-measure reply).
  LimitsEffects made_to_measure_answered(std::string_view reply);

 private:
  void place_temporal_nasal(int x);
  void place_height(int y);
  void enable_after_lines(LimitsEffects& fx) const;
  LimitsEffects place_lens_mark(Point p);
  Point between_pupils(int y) const;

  TechnicalLimits& limits_;
  LimitsPlacement& placement_;
  CallState& call_;
  PictureSizes sizes_;
};

}  // namespace rudevi
