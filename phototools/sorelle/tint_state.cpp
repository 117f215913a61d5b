/*
 * Carries out the tint form's handlers on TintState. Each handler updates the current colour and
 * density, the selected slot or the placement. It then hands out RenderRequests through render(),
 * which consumes the rebuild flag. So only the first render after construction, a drag move or
 * close() rebuilds the lens mask. shown() arms one thumbnail pass, which the next timer tick
 * takes.
 */
#include "phototools/sorelle/tint_state.h"

#include <algorithm>

namespace sorelle {
namespace {

// d stays within GDI's 16-bit coordinates, however far the lenses are
// dragged over any number of drags.
constexpr int kMaxOffset = 32767;

constexpr const char* kThumbnailNames[kPresetCount] = {"Image12", "Image13", "Image14", "Image15", "Image16",
                                                       "Image17", "Image18", "Image19", "Image7",  "Image8"};

}  // namespace

Colour colour_of(const ColourRow& row) {
  // Example: row {7, 139, 0} gives 7 + 256 x 139 = 35591.
  return static_cast<Colour>(row.red) + 256u * static_cast<Colour>(row.green) + 65536u * static_cast<Colour>(row.blue);
}

std::optional<ThumbnailPlace> thumbnail_place(int slot) {
  if (slot < 1 || slot > kPresetCount) return std::nullopt;
  const int column = (slot - 1) % 2;
  const int row = (slot - 1) / 2;
  // Example: slot 4 is column 1, row 1, so its thumbnail lies at 695, 90, 100 x 84.
  return ThumbnailPlace{kThumbnailNames[slot - 1], {column == 0 ? 592 : 695, 90 * row, 100, 84}};
}

TintState::TintState(const Placement& placement) : placement_(placement) {
  // The scratch slot starts as the colour and density of the first render,
  // so the track bar's start position is the selected slot's density and a
  // strip colour picked before any preset shows.
  slots_[kScratchSlot] = {colour_, density_};
  for (int s = 1; s <= kPresetCount; ++s) {
    const ColourRow& row = kDefaultColourTable[static_cast<std::size_t>(s - 1)];
    // Slot s takes table row s - 1, so slot 1 starts black at density 0.
    slots_[static_cast<std::size_t>(s)] = {colour_of(row), row.density};
  }
}

RenderRequest TintState::render(int thumbnail) {
  RenderRequest r{colour_, density_, rebuild_mask_, thumbnail};
  rebuild_mask_ = false;
  return r;
}

void TintState::shown() {
  open_ = true;
  pass_due_ = true;
}

std::vector<RenderRequest> TintState::thumbnail_pass() {
  std::vector<RenderRequest> renders;
  // Clearing pass_due_ makes any later tick return nothing until shown() runs again.
  if (!open_ || !pass_due_) return renders;
  pass_due_ = false;
  for (int s = 1; s <= kPresetCount; ++s) {
    const ColourRow& row = kDefaultColourTable[static_cast<std::size_t>(s - 1)];
    colour_ = colour_of(row);
    density_ = row.density;
    // Only the first of the eleven requests can carry rebuild_mask, because render() clears it.
    renders.push_back(render(s));
  }
  colour_ = selected_slot().colour;
  density_ = selected_slot().density;
  renders.push_back(render(0));
  return renders;
}

std::optional<RenderRequest> TintState::select_slot(int slot) {
  if (slot < 1 || slot > kPresetCount) return std::nullopt;
  selected_ = slot;
  colour_ = selected_slot().colour;
  density_ = selected_slot().density;
  return render(0);
}

RenderRequest TintState::pick_colour(Colour colour) {
  colour_ = colour;
  selected_slot().colour = colour;
  // Unlike choose_colour, this stores the strip colour in the slot, so selecting the slot again
  // keeps it.
  density_ = selected_slot().density;
  return render(selected_thumbnail());
}

RenderRequest TintState::choose_colour(Colour colour) {
  colour_ = colour;
  density_ = selected_slot().density;
  return render(0);
}

RenderRequest TintState::change_density(int position) {
  // Out-of-range positions are clamped; for example, 130 becomes 100.
  const int density = std::clamp(position, kMinDensity, kMaxDensity);
  selected_slot().density = density;
  density_ = density;
  return render(selected_thumbnail());
}

void TintState::press_photo(int x) {
  dragging_ = true;
  press_x_ = x;
  d_at_press_ = placement_.d;
}

std::optional<RenderRequest> TintState::move_photo(int x) {
  if (!dragging_) return std::nullopt;
  // The sum is widened to long long so it cannot overflow before the clamp. Example: with d 40 at
  // a press at x 100 and the pointer now at 130, d becomes 70.
  const long long d = static_cast<long long>(d_at_press_) + x - press_x_;
  const int clamped = static_cast<int>(std::clamp<long long>(d, -kMaxOffset, kMaxOffset));
  // An unchanged d, such as after a purely vertical move or a move past the clamp, produces no
  // render.
  if (clamped == placement_.d) return std::nullopt;
  placement_.d = clamped;
  rebuild_mask_ = true;
  return render(0);
}

int TintState::release_photo() {
  dragging_ = false;
  return selected_thumbnail();
}

void TintState::close() {
  open_ = false;
  pass_due_ = false;
  dragging_ = false;
  rebuild_mask_ = true;
}

}  // namespace sorelle
