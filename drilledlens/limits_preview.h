// What the technical limits dialog draws while the pointer moves: the
// preview of the armed placement over the photo, and the stored limits over
// an enabled zone. Most previews are composed afresh on the work copy
// (clean face copied in, elements drawn, work copy shown); the moving lens
// picture is drawn straight onto the photo instead, saving and restoring
// only the square under it.
//
// Pointer positions are photo coordinates (a zone's own coordinates moved by
// the zone's place on the photo).
#pragma once

#include <vector>

#include "drilledlens/limits_drawing.h"
#include "drilledlens/technical_limits.h"

namespace rudevi {

struct PreviewPlan {
  std::vector<DrawOp> ops;
  bool disableZoneDiam = false;
};

// IPMouseMove. May move the saved square's corner (backgroundX, backgroundY).
PreviewPlan plan_photo_move(const TechnicalLimits& limits, LimitsPlacement& placement, Point pointer,
                            const PictureSizes& sizes = {});

// ZoneTempMouseMove, ZoneHauteurMouseMove, ZoneDiamMouseMove.
std::vector<DrawOp> plan_zone_temp_move(const TechnicalLimits& limits, const LimitsPlacement& placement, Point pointer);
std::vector<DrawOp> plan_zone_height_move(const TechnicalLimits& limits, const LimitsPlacement& placement,
                                          Point pointer);
std::vector<DrawOp> plan_zone_diam_move(const TechnicalLimits& limits, const LimitsPlacement& placement);

// The stored lines drawn onto the photo's own picture when the dialog shows:
// height lines, then the temporal right and left and the nasal left and
// right lines. The lens marks are not drawn.
std::vector<DrawOp> plan_stored_lines_on_photo(const TechnicalLimits& limits);

// The moving lens picture starts on the clean face: the work copy gets the
// clean face, the photo shows it, and the photo square of the picture's
// side at the saved corner goes to the background store.
std::vector<DrawOp> plan_picture_drag_start(const TechnicalLimits& limits, const LimitsPlacement& placement,
                                            const PictureSizes& sizes = {});

}  // namespace rudevi
