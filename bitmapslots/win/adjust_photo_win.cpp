/*
 * Runs the adjustment plan through the window itself: each stage is drawn on the target context
 * and read back from the screen, so every intermediate bitmap is a screen capture. The photo is
 * optionally re-centred, stretched to the window, then levelled by rotation or redrawn unrotated.
 * The plan's source rectangle is then cut out and stretched into its destination inside the photo
 * area, which is captured last. Only that final stretch releases the context.
 */
#include "bitmapslots/win/adjust_photo_win.h"

#include "bitmapslots/rotation.h"
#include "bitmapslots/win/bitmap_ops_win.h"
#include "bitmapslots/win/capture_win.h"
#include "bitmapslots/win/drawing_win.h"
#include "common/win/handles.h"

namespace bimara {
namespace {

RECT to_rect(const adjust::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

std::optional<win::Bitmap> adjust_photo(HWND window, HDC target, HBITMAP photo, const adjust::Input& values) {
  const auto plan = adjust::plan(values);
  if (!plan) return std::nullopt;
  const RECT area = to_rect(plan->area);

  // The picture to scale: the photo itself, or the window once the photo
  // has been drawn re-centred on the first pupil.
  HBITMAP working = photo;
  // recentred owns the capture, so working, a plain handle into it, stays valid until the stretch
  // below.
  win::Bitmap recentred;
  if (plan->recentre) {
    fill_background(target, area);
    win::Bitmap part = copy_bitmap_rect(photo, plan->cut_x, plan->cut_y, values.a, values.b);
    blit_bitmap_at(window, target, part.get(), plan->place_x, plan->place_y, Release::keep);
    recentred = capture_client_area(window);
    working = recentred.get();
  }

  stretch_to_window(window, target, working, Release::keep);
  win::Bitmap scaled = capture_client_area(window);

  win::Bitmap levelled;
  if (const int angle = rotation::level_angle(values.x1, values.y1, values.x2, values.y2); angle != 0) {
    levelled = rotate_bitmap(scaled.get(), angle);
  } else {
    stretch_to_window(window, target, scaled.get(), Release::keep);
    levelled = capture_client_area(window);
  }

  const adjust::Rect& keep = plan->source;
  win::Bitmap crop = copy_bitmap_rect(levelled.get(), keep.left, keep.top, keep.right, keep.bottom);
  fill_background(target, area);
  const adjust::Rect& to = plan->destination;
  stretch_to(window, target, crop.get(), stretch::destination(to.left, to.top, to.right, to.bottom), SRCCOPY,
             Release::release);
  return capture_screen_rect(area);
}

}  // namespace bimara
