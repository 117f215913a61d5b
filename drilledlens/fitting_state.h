// The lens fitting's flags and drag state, beside the LensBox: what the
// fitting, the adjustment pad, the drag and the memorisation share during
// the module's one call.
#pragma once

#include <cstdint>
#include <string>

#include "drilledlens/photo_geometry.h"

namespace rudevi {

struct FittingState {
  bool firstFitPending = true;  // the next fit sizes the pair from the pupils
  bool lensShown = false;       // a pair has been fitted: it can be dragged, refitted, memorised
  bool dragging = false;
  bool limitsOverlayOn = false;      // the technical limits are drawn over the face
  bool photoButtonsAllowed = false;  // a thumbnail was clicked: the adjustment mode offers the memorisation
  bool adjustMode = false;           // the pad is shown instead of the catalogue
  // Pointer at the last drag event, and the y at which the pair was last
  // drawn: a drag step restores the band of the photo around it.
  std::int16_t lastPointerX = 0;
  std::int16_t lastPointerY = 0;
  std::int16_t lastDrawnY = 0;
  // The lens last fitted: its stem, the brand name read for it, and the
  // sizes of its two pictures ("d" in the left box, "g" in the right one).
  std::string currentStem;
  std::string currentBrandName;
  PictureSize leftPicture;
  PictureSize rightPicture;
};

}  // namespace rudevi
