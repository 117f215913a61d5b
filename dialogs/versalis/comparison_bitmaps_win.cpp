/*
 * Holds the comparison dialog's lens, work and pristine bitmaps and does every drawing of lenses
 * on the photo. load_pristine, make_work_bitmaps and load_lenses fill the handles. redraw first
 * copies each backup zone of the pristine photo into its work bitmap at origin 0,0, then merges
 * the lens pictures onto the shown photo. restore later copies the work bitmaps back, so it only
 * undoes a drawing when it is given the zones that the last redraw backed up. save_picture writes
 * a photo out as a BMP file.
 */
#include "dialogs/versalis/comparison_bitmaps_win.h"

#include <memory>
#include <new>

#include "common/bmp_format.h"
#include "common/file_io.h"
#include "common/forms/win/canvas.h"
#include "common/forms/win/picture_file.h"
#include "common/win/bitmap_dib.h"
#include "common/win/message_box.h"
#include "dialogs/versalis/comparison_files.h"
#include "dialogs/versalis/comparison_texts.h"

namespace versalis {
namespace {

// The work bitmaps are as large as the whole photo, so any zone cut to the photo fits in them at
// origin 0,0.
constexpr int kWorkWidth = static_cast<int>(kPhotoWidth);
constexpr int kWorkHeight = static_cast<int>(kPhotoHeight);

PictureSize size_of(HBITMAP bitmap) {
  const forms::Size s = forms::bitmap_size(bitmap);
  return {s.width, s.height};
}

// A 24-bit work bitmap compatible with the screen, its rows set to black
// from a scratch block; null, with the message shown, on failure.
win::Bitmap make_work_bitmap() {
  constexpr std::size_t kStride = dib::row_stride(kWorkWidth);
  // The trailing () zero-fills the block, and zero bytes in a BI_RGB DIB are black. With nothrow,
  // a failed allocation gives null instead of throwing.
  std::unique_ptr<std::uint8_t[]> scratch(new (std::nothrow) std::uint8_t[kStride * kWorkHeight]());
  if (!scratch) {
    win::message_box(kNoScratchMemory, kMessageCaption);
    return win::Bitmap();
  }
  win::ScreenDc screen;
  // The bitmap takes the screen's format, and SetDIBits converts the 24-bit rows into that format.
  win::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), kWorkWidth, kWorkHeight));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = kWorkWidth;
  info.bmiHeader.biHeight = kWorkHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  // The null check short-circuits before SetDIBits. SetDIBits returns the number of scan lines it
  // set, so anything short of the full height counts as a failure.
  if (!bitmap ||
      SetDIBits(screen.get(), bitmap.get(), 0, kWorkHeight, scratch.get(), &info, DIB_RGB_COLORS) != kWorkHeight) {
    win::message_box(kWorkBitmapFailed, kMessageCaption);
    return win::Bitmap();
  }
  return bitmap;
}

// Only the zone's size is used here; the origins on both sides come from the caller.
void copy_zone(HDC to, int to_x, int to_y, HDC from, int from_x, int from_y, const Zone& zone) {
  BitBlt(to, to_x, to_y, zone.width, zone.height, from, from_x, from_y, SRCCOPY);
}

// A lens that failed to load has size 0 x 0 and is skipped here. MERGEPAINT leaves the photo
// unchanged under white lens pixels (NOT white is 0) and turns it white under black lens pixels.
void merge_lens(HDC photo, const Zone& target, HBITMAP lens, PictureSize source) {
  if (!lens || target.empty() || source.width <= 0 || source.height <= 0) return;
  forms::BitmapCanvas picture(lens);
  if (!picture) return;
  StretchBlt(photo, target.x, target.y, target.width, target.height, picture.dc(), 0, 0, source.width, source.height,
             MERGEPAINT);
}

}  // namespace

void ComparisonBitmaps::load_pristine(const std::string& path) { pristine_ = forms::load_bmp_file(path); }

// Each bitmap can fail on its own, so one side may work while the other stays null.
void ComparisonBitmaps::make_work_bitmaps() {
  right_work_ = make_work_bitmap();
  left_work_ = make_work_bitmap();
}

// An empty name gives no path, so that lens becomes null and merge_lens skips it.
void ComparisonBitmaps::load_lenses(std::string_view name) {
  const auto right = right_lens_path(name);
  const auto left = left_lens_path(name);
  right_lens_ = right ? forms::load_bmp_file(*right) : win::Bitmap();
  left_lens_ = left ? forms::load_bmp_file(*left) : win::Bitmap();
}

PictureSize ComparisonBitmaps::right_lens_size() const { return size_of(right_lens_.get()); }
PictureSize ComparisonBitmaps::left_lens_size() const { return size_of(left_lens_.get()); }

// An empty zone or a missing work bitmap leaves that side of the photo as it was last drawn.
void ComparisonBitmaps::restore(HBITMAP photo, const LensZones& zones) const {
  forms::BitmapCanvas target(photo);
  if (!target) return;
  if (!zones.right.empty() && right_work_) {
    forms::BitmapCanvas work(right_work_.get());
    if (work) copy_zone(target.dc(), zones.right.x, zones.right.y, work.dc(), 0, 0, zones.right);
  }
  if (!zones.left.empty() && left_work_) {
    forms::BitmapCanvas work(left_work_.get());
    if (work) copy_zone(target.dc(), zones.left.x, zones.left.y, work.dc(), 0, 0, zones.left);
  }
}

// The backup comes from the pristine copy rather than from the shown photo, so the work bitmaps
// hold lens-free pixels even when lenses are already drawn there. Without a pristine copy nothing
// is backed up, but the lenses are still merged.
void ComparisonBitmaps::redraw(HBITMAP photo, const RedrawPlan& plan) const {
  if (pristine_) {
    forms::BitmapCanvas source(pristine_.get());
    if (source && !plan.backup.right.empty() && right_work_) {
      forms::BitmapCanvas work(right_work_.get());
      if (work) copy_zone(work.dc(), 0, 0, source.dc(), plan.backup.right.x, plan.backup.right.y, plan.backup.right);
    }
    if (source && !plan.backup.left.empty() && left_work_) {
      forms::BitmapCanvas work(left_work_.get());
      if (work) copy_zone(work.dc(), 0, 0, source.dc(), plan.backup.left.x, plan.backup.left.y, plan.backup.left);
    }
  }
  forms::BitmapCanvas target(photo);
  if (!target) return;
  merge_lens(target.dc(), plan.target.right, right_lens_.get(), plan.right_source);
  merge_lens(target.dc(), plan.target.left, left_lens_.get(), plan.left_source);
}

// When the pixels cannot be read, this returns false before the file is touched.
bool save_picture(HBITMAP picture, const std::string& path) {
  const auto pixels = win::read_packed_dib(picture);
  if (!pixels) return false;
  return fileio::replace_file(path, bmp::write(*pixels));
}

}  // namespace versalis
