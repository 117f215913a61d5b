/*
 * Tests sorelle::EyePictures<Pic>, which holds a working, an undo and a reset picture, and whose
 * operations each take a copy function as an argument. Pic is a move-only picture. Its id shows
 * whether it holds anything, and the fixture's map counts its deletions per id. The fixture's
 * make, copy and copier build pictures with fresh ids. Most tests run the start-up sequence and
 * then check picture contents after presses, paints, undos, resets and the tint preview. Others
 * check that a failing copy or an empty picture changes nothing and calls no copy.
 */
#include "phototools/sorelle/eye_pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

// A move-only picture that records its deletion, so a test can tell that
// every picture made went exactly once.
class Pic {
 public:
  Pic() = default;
  Pic(std::map<int, int>* deletions, int id, std::string content)
      : deletions_(deletions), id_(id), content_(std::move(content)) {}
  Pic(const Pic&) = delete;
  Pic& operator=(const Pic&) = delete;
  // Moving sets the source's id to 0, so only the destination records the deletion when both are
  // destroyed.
  Pic(Pic&& o) noexcept { take(o); }
  Pic& operator=(Pic&& o) noexcept {
    // Without this check a self-move would drop the picture and then take back an id of 0, losing
    // it.
    if (this != &o) {
      drop();
      take(o);
    }
    return *this;
  }
  ~Pic() { drop(); }

  // A default-built or moved-from Pic has id 0 and tests false; the missing-picture test relies on
  // this.
  explicit operator bool() const { return id_ != 0; }
  const std::string& content() const { return content_; }
  // Each stroke appends "+" and its name, so "eye" painted with "first" reads "eye+first".
  void paint(const std::string& stroke) { content_ += "+" + stroke; }

 private:
  void take(Pic& o) {
    deletions_ = o.deletions_;
    id_ = std::exchange(o.id_, 0);
    content_ = std::move(o.content_);
  }
  void drop() {
    // The map entry starts at 0 on first use, so a count of 2 would show a double deletion.
    if (id_ != 0) ++(*deletions_)[id_];
    id_ = 0;
  }

  std::map<int, int>* deletions_ = nullptr;
  int id_ = 0;
  std::string content_;
};

class EyePicturesTest : public testing::Test {
 protected:
  // Ids run 1, 2, 3 and so on, never 0, so made_ ends equal to the number of pictures made.
  Pic make(const std::string& content) { return Pic(&deletions_, ++made_, content); }
  // CopyBitmap: a new picture with the same content.
  std::optional<Pic> copy(const Pic& p) {
    // Counted so a test can check that the copy was never called.
    ++copies_;
    return make(p.content());
  }
  std::function<std::optional<Pic>(const Pic&)> copier() {
    return [this](const Pic& p) { return copy(p); };
  }
  // The start-up: three loads of the eye, the working and reset ones
  // cleaned, then the undo copy and a working copy of it.
  void start(sorelle::EyePictures<Pic>& eye) {
    eye.set(make("eye"), make("eye"), make("eye"));
    ASSERT_TRUE(eye.keep_for_undo(copier()));
    ASSERT_TRUE(eye.undo(copier()));
  }
  // A copy function that always fails, for the paths where copying is impossible.
  static std::optional<Pic> missing(const Pic&) { return std::nullopt; }

  std::map<int, int> deletions_;
  int made_ = 0;
  int copies_ = 0;
};

// The second press kept "eye+first", and undoing again returns that same picture rather than an
// older one.
TEST_F(EyePicturesTest, UndoRightAfterADragRestoresThePictureOfItsPress) {
  sorelle::EyePictures<Pic> eye;
  start(eye);
  eye.keep_for_undo(copier());  // first press
  eye.working().paint("first");
  eye.keep_for_undo(copier());  // second press
  eye.working().paint("second");
  EXPECT_TRUE(eye.undo(copier()));
  EXPECT_EQ(eye.working().content(), "eye+first");
  EXPECT_TRUE(eye.undo(copier()));  // a second undo changes nothing more
  EXPECT_EQ(eye.working().content(), "eye+first");
}

TEST_F(EyePicturesTest, ResetBringsBackTheUnpaintedEye) {
  sorelle::EyePictures<Pic> eye;
  start(eye);
  eye.keep_for_undo(copier());
  eye.working().paint("stroke");
  EXPECT_TRUE(eye.reset(copier()));
  EXPECT_EQ(eye.working().content(), "eye");
  EXPECT_EQ(eye.reset_picture().content(), "eye");
  EXPECT_TRUE(eye.undo(copier()));
  EXPECT_EQ(eye.working().content(), "eye");  // the press kept the unpainted eye
}

TEST_F(EyePicturesTest, AfterTheTintPreviewTheEyeIsUnpaintedAndUndoBringsThePaintingBack) {
  sorelle::EyePictures<Pic> eye;
  start(eye);
  eye.keep_for_undo(copier());
  eye.working().paint("lens");
  eye.keep_for_undo(copier());  // the preview opens
  // The mask replaces the working picture while the painting waits in the undo picture; ending the
  // preview brings back the reset picture, "eye", and leaves the undo one untouched.
  eye.replace_working(make("mask"));
  EXPECT_EQ(eye.working().content(), "mask");
  EXPECT_TRUE(eye.end_preview(copier()));
  EXPECT_EQ(eye.working().content(), "eye");
  EXPECT_EQ(eye.undo_picture().content(), "eye+lens");
  eye.undo(copier());
  EXPECT_EQ(eye.working().content(), "eye+lens");
}

// Each call with a failing copy returns false and keeps both the painted working picture and the
// undo picture.
TEST_F(EyePicturesTest, WithoutTheCopyingEntryNothingChanges) {
  sorelle::EyePictures<Pic> eye;
  start(eye);
  eye.working().paint("stroke");
  EXPECT_FALSE(eye.undo(missing));
  EXPECT_FALSE(eye.reset(missing));
  EXPECT_FALSE(eye.keep_for_undo(missing));
  EXPECT_EQ(eye.working().content(), "eye+stroke");
  EXPECT_EQ(eye.undo_picture().content(), "eye");
}

TEST_F(EyePicturesTest, AMissingPictureIsNeverHandedToTheCopy) {
  sorelle::EyePictures<Pic> eye;
  // All three pictures are empty, so each operation must fail before calling the copy, which
  // leaves copies_ at 0.
  eye.set(Pic(), Pic(), Pic());
  EXPECT_FALSE(eye.keep_for_undo(copier()));
  EXPECT_FALSE(eye.undo(copier()));
  EXPECT_FALSE(eye.reset(copier()));
  EXPECT_FALSE(eye.end_preview(copier()));
  EXPECT_EQ(copies_, 0);
  EXPECT_FALSE(static_cast<bool>(eye.working()));
}

TEST_F(EyePicturesTest, EveryPictureMadeIsDeletedExactlyOnce) {
  {
    sorelle::EyePictures<Pic> eye;
    start(eye);
    for (int i = 0; i < 3; ++i) {
      eye.keep_for_undo(copier());
      eye.working().paint("s");
      eye.undo(copier());
      eye.reset(copier());
    }
    eye.keep_for_undo(copier());
    eye.replace_working(make("mask"));
    eye.end_preview(copier());
  }
  // The block's end destroyed eye. Equal sizes mean every id was deleted, and each count of 1
  // means none was deleted twice.
  ASSERT_EQ(static_cast<int>(deletions_.size()), made_);
  for (const auto& [id, count] : deletions_) {
    SCOPED_TRACE(id);
    EXPECT_EQ(count, 1);
  }
}

}  // namespace
