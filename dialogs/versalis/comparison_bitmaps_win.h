// The comparison dialog's working bitmaps besides those its picture
// controls own (the four thumbnails and the photo as shown): the lens
// pictures of the variant shown ("g.bmp" for the right lens, "d.bmp" for
// the left one), the two work bitmaps that keep the photo from under the
// lenses, and the pristine photo the zones are backed up from. Every
// drawing of the lenses on the photo goes through here.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/win/handles.h"
#include "dialogs/versalis/comparison_session.h"

namespace versalis {

class ComparisonBitmaps {
 public:
  // The second load of the photo; null when it cannot be read.
  void load_pristine(const std::string& path);
  // The two work bitmaps, 592 x 496, compatible with the screen. One that
  // cannot be made is reported ("Contavel.dll") and left null: its zone is
  // then neither backed up nor restored.
  void make_work_bitmaps();
  // The variant's two lens pictures in place of the previous pair; a
  // picture that cannot be read is null, its size 0 x 0.
  void load_lenses(std::string_view name);
  PictureSize right_lens_size() const;
  PictureSize left_lens_size() const;

  // RestoreZones: the work bitmaps back onto the photo at the zones they
  // were backed up from, one to one.
  void restore(HBITMAP photo, const LensZones& zones) const;
  // MergeCopy's drawing: the zones backed up from the pristine photo, then
  // each lens picture stretched from its own size into its zone with
  // MERGEPAINT ((NOT picture) OR photo).
  void redraw(HBITMAP photo, const RedrawPlan& plan) const;

  HBITMAP right_work() const { return right_work_.get(); }
  HBITMAP left_work() const { return left_work_.get(); }

 private:
  win::Bitmap right_lens_;  // bitmap 5
  win::Bitmap left_lens_;   // bitmap 6
  win::Bitmap right_work_;  // bitmap 7
  win::Bitmap left_work_;   // bitmap 8
  win::Bitmap pristine_;    // bitmap 9
};

// Writes the picture as a 24-bit BMP file through a temporary file renamed
// over the target; false when it could not (the target is then untouched).
bool save_picture(HBITMAP picture, const std::string& path);

}  // namespace versalis
