// The comparison dialog's state for one call of Versalis: the four
// variants, which one is current, where its lenses are drawn and which
// photo zones are backed up. The form asks it what to do and does the
// drawing (bitmaps 4 to 9: the photo shown, the right and left lens
// pictures, the right and left work bitmaps, the pristine photo).
//
// Each photo zone is restored at the place it was backed up from, once;
// no step works unless the current variant's lenses are on the photo, so a
// backed-up zone is never pasted anywhere else.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/versalis/comparison_call.h"
#include "dialogs/versalis/comparison_files.h"
#include "dialogs/versalis/comparison_geometry.h"
#include "dialogs/versalis/comparison_texts.h"

namespace versalis {

struct PictureSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PictureSize& l, const PictureSize& r) {
    return l.width == r.width && l.height == r.height;
  }
};

struct ComparisonVariant {
  std::string name;  // empty: the variant does not exist
  std::string label;
  FrameGeometry geometry;
  double r = 0.0;             // c / b when last shown
  PictureSize right_picture;  // name + "g.bmp" as last loaded, 0 x 0 when missing
  PictureSize left_picture;   // name + "d.bmp"
  bool exists() const { return !name.empty(); }
};

// A thumbnail click, done by the form in this order.
struct SelectionPlan {
  // 1. Save the photo as shown (bitmap 4) to this file.
  std::optional<std::string> save_photo_to;
  // 2. Put the backed-up zones back: right work bitmap (7) at `right`, left
  //    one (8) at `left`, each from 0,0, SRCCOPY.
  std::optional<LensZones> restore;
  // 3. Show the new current variant: load its two lens pictures (releasing
  //    the previous pair), call show_current() with their sizes and draw
  //    its plan, then show caption() and edit_texts(). When false the photo
  //    shows no lenses and the texts stay as they are.
  bool show = false;
};

// A redraw of the current variant, done by the form in this order.
struct RedrawPlan {
  // 1. Back up from the pristine photo (bitmap 9): `right` into the right
  //    work bitmap at 0,0, `left` into the left one, one to one.
  LensZones backup;
  // 2. Stretch each lens picture into its zone of the photo with MERGEPAINT
  //    (right: "g.bmp", left: "d.bmp"), from 0,0 with its own size; a
  //    missing picture draws nothing. 3. Refresh the photo.
  LensZones target;
  PictureSize right_source;
  PictureSize left_source;
};

// A performed step: put the zones back, change nothing else, redraw, then
// update the edits named.
struct StepPlan {
  LensZones restore;
  RedrawPlan redraw;
  EditsToUpdate edits;
};

// Btn_Ok: save the photo as shown to `save_photo_to` when there is one, then
// to `confirmed_photo`, then close.
struct ConfirmPlan {
  std::optional<std::string> save_photo_to;
  std::string confirmed_photo;
};

class ComparisonSession {
 public:
  explicit ComparisonSession(const CallArguments& args);

  // Panel1's labels for the call's language (read once, at construction).
  const PanelLabels& labels() const { return labels_; }

  // The variant number the set-up selects as its thumbnail would be
  // clicked, or nothing when the initial argument is not 1 to 4.
  std::optional<int> initial_selection() const;

  // Image1Click to Image4Click (variant_number 1 to 4; another number does
  // nothing).
  SelectionPlan select(int variant_number);

  // After a selection that asked to show: the sizes of the two lens pictures
  // just loaded. Sets the ratio c / b and places the frame (pulled inside
  // the photo). Nothing when no existing variant is current.
  std::optional<RedrawPlan> show_current(PictureSize right_picture, PictureSize left_picture);

  // One step of an adjustment button by its Tag (a click, or a tick of the
  // repeat timer while it is held). Nothing when refused, when the code is
  // not 1 to 10 or when the current variant's lenses are not on the photo;
  // the photo is then left as it is (the timer's redraw after a refused
  // step would draw the same again, so it can be left out).
  std::optional<StepPlan> step(int code);

  ConfirmPlan confirm() const;

  // ReplaceClick: turns the repositioning mode over and returns it (on:
  // hide Panel1, show Label_Message, screen cursor 20; off: the reverse,
  // the cursor left as it is).
  bool toggle_repositioning();
  bool repositioning() const { return repositioning_; }

  // The shown variant's texts; nothing when no variant's lenses are shown.
  std::optional<EditTexts> edit_texts(char decimal_separator) const;
  std::optional<std::string> caption() const;  // Label_NomDuVerre

  // Index 0 to 3, or nothing when the current index is outside them.
  std::optional<int> current_index() const;
  const ComparisonVariant& variant(int index) const { return variants_.at(static_cast<std::size_t>(index)); }
  const FrameBox& frame_box() const { return box_; }
  float mm_per_pixel() const { return mm_per_pixel_; }

  // After the dialog closes: every variant's values for the host, and the
  // entry's result (the current variant's number; the initial argument
  // unchanged when none was ever selected).
  std::array<WrittenBack, kVariantCount> written_back() const;
  std::int32_t result() const;

 private:
  ComparisonVariant* shown_variant();
  const ComparisonVariant* shown_variant() const;
  RedrawPlan redraw(ComparisonVariant& v);

  std::array<ComparisonVariant, kVariantCount> variants_;
  PanelLabels labels_;
  float mm_per_pixel_ = 0.0f;
  std::int64_t current_ = -1;  // initial argument - 1, may lie outside 0..3
  bool shown_ = false;         // the current variant's lenses are on the photo
  std::optional<LensZones> saved_zones_;
  FrameBox box_;
  bool repositioning_ = false;
};

}  // namespace versalis
