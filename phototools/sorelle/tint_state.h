// The state of the tint form and what its handlers do to it: the eleven
// tint slots (0 a scratch slot, black at density 25 to begin with, 1 to 10
// the presets with thumbnails), the
// selected slot, the colour and density of the next render, the flag that
// makes the next render build the lens mask again, the placement of the
// lens squares and the drag that moves the left-eye square.
//
// Each handler returns the renders to run, in order; after a render whose
// thumbnail is 1 to 10, that slot's thumbnail takes a copy of the view.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/forms/geometry.h"
#include "phototools/sorelle/lens_placement.h"

namespace sorelle {

using Colour = std::uint32_t;  // a COLORREF: red in the low byte, blue in bits 16-23

struct ColourRow {
  int red = 0;
  int green = 0;
  int blue = 0;
  int density = 0;
};

// The presets: slot s (1 to 10) starts from row s - 1; rows 10 and 11 are
// not used. Row 0, black at density 0, leaves the photo as it is.
inline constexpr std::array<ColourRow, 12> kDefaultColourTable{{
    {0, 0, 0, 0},
    {7, 139, 0, 7},
    {162, 57, 214, 7},
    {255, 107, 0, 7},
    {94, 72, 100, 7},
    {60, 133, 253, 7},
    {132, 186, 102, 7},
    {22, 16, 2, 7},
    {255, 137, 54, 7},
    {0, 78, 139, 7},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
}};

// red + 256 x green + 65536 x blue.
Colour colour_of(const ColourRow& row);

struct TintSlot {
  Colour colour = 0;
  int density = 0;
  friend bool operator==(const TintSlot& a, const TintSlot& b) {
    return a.colour == b.colour && a.density == b.density;
  }
};

inline constexpr int kScratchSlot = 0;
inline constexpr int kPresetCount = 10;
inline constexpr int kMinDensity = 0;  // the track bar's range
inline constexpr int kMaxDensity = 100;
inline constexpr int kStartDensity = 25;
// The 500 ms one-shot timer that renders the thumbnails after a showing.
inline constexpr unsigned kThumbnailDelayMs = 500;

// The thumbnail of a preset slot: its component name and place on the form.
// Two columns at left 592 and 695, rows at top 0, 90, 180, 270 and 360,
// each 100 x 84; slot 1 top left, slot 2 top right.
struct ThumbnailPlace {
  const char* name;
  forms::Rect bounds;
};
// Slot 1 to 10; nullopt for any other.
std::optional<ThumbnailPlace> thumbnail_place(int slot);

struct RenderRequest {
  Colour colour = 0;
  int density = 0;            // Edit1's text and the track bar's position
  bool rebuild_mask = false;  // build the lens mask again and measure it
  int thumbnail = 0;          // the slot whose thumbnail takes the view after it; 0 none
  friend bool operator==(const RenderRequest& a, const RenderRequest& b) {
    return a.colour == b.colour && a.density == b.density && a.rebuild_mask == b.rebuild_mask &&
           a.thumbnail == b.thumbnail;
  }
};

class TintState {
 public:
  explicit TintState(const Placement& placement = {});

  const Placement& placement() const { return placement_; }
  // Slots 0 to 10.
  const TintSlot& slot(int s) const { return slots_[static_cast<std::size_t>(s)]; }
  int selected() const { return selected_; }
  Colour colour() const { return colour_; }
  int density() const { return density_; }
  bool rebuild_mask() const { return rebuild_mask_; }
  bool open() const { return open_; }
  bool dragging() const { return dragging_; }

  // FormShow: the form is open and its thumbnails are due at the next tick
  // of its timer.
  void shown();
  // The thumbnail timer's tick (the timer switches itself off): a render of
  // each of rows 0 to 9 of the table for the thumbnails of slots 1 to 10,
  // then one with the selected slot's colour and density, which are current
  // again. Empty when the form is closed or the pass has run.
  std::vector<RenderRequest> thumbnail_pass();

  // Image12Click ... Image8Click: select slot 1 to 10 and render with its
  // colour and density. nullopt for any other slot.
  std::optional<RenderRequest> select_slot(int slot);
  // Image3MouseDown: the strip's colour becomes current and the selected
  // slot's colour; render with the slot's density and refresh its thumbnail.
  RenderRequest pick_colour(Colour colour);
  // BitBtn16Click, on OK: the dialog's colour becomes current (the slot
  // keeps its own); render with the slot's density.
  RenderRequest choose_colour(Colour colour);
  // TrackBar1Change: the position (0 to 100) becomes the selected slot's
  // density and the current one; render and refresh the slot's thumbnail.
  RenderRequest change_density(int position);

  // Image1MouseDown: a drag of the lenses starts here.
  void press_photo(int x);
  // Image1MouseMove: while dragging, d is its value at the press plus the
  // pointer's horizontal move since the press, and the render builds the
  // mask again at the new place. nullopt when not dragging or d is as it was.
  std::optional<RenderRequest> move_photo(int x);
  // Image1MouseUp: the drag ends; the selected slot's thumbnail (1 to 10)
  // takes the view, 0 when slot 0 is selected.
  int release_photo();

  // BitBtn1Click and every other way of closing: the next opening builds
  // the mask from the painting of that moment; a pending thumbnail pass and
  // a drag are dropped.
  void close();

 private:
  RenderRequest render(int thumbnail);
  int selected_thumbnail() const { return selected_ == kScratchSlot ? 0 : selected_; }
  TintSlot& selected_slot() { return slots_[static_cast<std::size_t>(selected_)]; }

  Placement placement_;
  std::array<TintSlot, kPresetCount + 1> slots_{};
  int selected_ = kScratchSlot;
  Colour colour_ = 0;
  int density_ = kStartDensity;
  bool rebuild_mask_ = true;
  bool open_ = false;
  bool pass_due_ = false;
  bool dragging_ = false;
  int press_x_ = 0;
  int d_at_press_ = 0;
};

}  // namespace sorelle
