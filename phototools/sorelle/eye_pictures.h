// The three pictures of the zoomed eye: the working picture being painted
// (the one the zoom window shows), the undo picture and the reset picture
// (the cleaned eye as loaded, never painted). Each is owned here, and each
// change replaces a picture by a copy of another, so no picture is shared
// and each is deleted exactly once, by its owner.
//
// Picture is a move-only owner with an explicit bool test (win::Bitmap).
// Copy is a callable taking a const Picture& and returning
// std::optional<Picture>: nullopt when no copy could be made (the copying
// entry is missing and has been reported); then nothing changes. An empty
// picture is never handed to Copy.
#pragma once

#include <optional>
#include <utility>

namespace sorelle {

template <class Picture>
class EyePictures {
 public:
  // The start-up's pictures: the loaded and cleaned eye for the working and
  // the reset picture, the loaded one for the undo picture.
  void set(Picture working, Picture undo, Picture reset) {
    working_ = std::move(working);
    undo_ = std::move(undo);
    reset_ = std::move(reset);
  }

  Picture& working() { return working_; }
  const Picture& working() const { return working_; }
  const Picture& undo_picture() const { return undo_; }
  const Picture& reset_picture() const { return reset_; }

  // A press on the picture, and the opening of the tint preview: the undo
  // picture becomes a copy of the working picture.
  template <class Copy>
  bool keep_for_undo(Copy&& copy) {
    return assign_copy(undo_, working_, copy);
  }

  // BitBtn6Click: the working picture becomes a copy of the undo picture.
  template <class Copy>
  bool undo(Copy&& copy) {
    return assign_copy(working_, undo_, copy);
  }

  // BitBtn7Click: the working picture becomes a copy of the reset picture.
  template <class Copy>
  bool reset(Copy&& copy) {
    return assign_copy(working_, reset_, copy);
  }

  // The tint preview's opening puts the black-and-white mask in place of
  // the working picture; the zoom window must show working() again.
  void replace_working(Picture p) { working_ = std::move(p); }

  // The tint preview closed: the mask goes, the working picture becomes a
  // copy of the undo picture and then of the reset picture, so the eye is
  // unpainted and undo brings the painting back. False when a copy failed.
  template <class Copy>
  bool end_preview(Copy&& copy) {
    const bool undone = undo(copy);
    const bool reset_done = reset(copy);
    return undone && reset_done;
  }

 private:
  template <class Copy>
  static bool assign_copy(Picture& target, const Picture& source, Copy& copy) {
    if (!source) return false;
    std::optional<Picture> made = copy(source);
    if (!made || !*made) return false;
    target = std::move(*made);
    return true;
  }

  Picture working_{};
  Picture undo_{};
  Picture reset_{};
};

}  // namespace sorelle
