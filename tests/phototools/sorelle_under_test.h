// Sorelle as the host runs it: stretch.bmp (the zoomed eye), photot.bmp
// (the face), color.bmp and dovodor.bmp in IMAGES, the placement text on
// the clipboard, the build's filter, Tracol and Bimara and the Omnexa
// stand-in beside the program. Helpers reach its two windows by component
// name and read their pixels from the screen.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/phototools/program_under_test.h"

namespace sorelletest {

using namespace std::chrono_literals;

// The zoomed eye: one skin colour, with a row of pure black (row 480 from
// the top) and one of pure white (row 481) that the cleaning replaces.
inline constexpr std::uint32_t kSkin = 0x708090;  // red 0x70, green 0x80, blue 0x90
inline constexpr int kBlackRow = 480;
inline constexpr int kWhiteRow = 481;
// The face photo: one colour, no marker colour.
inline constexpr std::uint32_t kFace = 0x607890;  // red 0x60, green 0x78, blue 0x90

inline constexpr dib::Bgr kPaint{0, 0, 0};
inline constexpr dib::Bgr kSkinBgr{0x90, 0x80, 0x70};
// The inverse of the skin, where the preview disc lies over it.
inline constexpr dib::Bgr kInvertedSkin{0x6F, 0x7F, 0x8F};
inline constexpr dib::Bgr kFaceBgr{0x90, 0x78, 0x60};

// The tint of the filter library on one channel: (t x C + 50 x P) div (t + 50).
int tint_channel(int colour, int photo, int density);
// The face colour tinted with the colour (0xRRGGBB) at the density.
dib::Bgr tinted_face(std::uint32_t rgb, int density);

class SorelleUnderTest {
 public:
  explicit SorelleUnderTest(std::vector<std::string> libraries = phototest::kAllLibraries,
                            phototest::TracolAndBimara source = phototest::TracolAndBimara::Built);

  phototest::ProgramUnderTest& program() { return program_; }
  // The pictures of IMAGES; each can be left out or replaced before start().
  void put_pictures();

  // Puts the text on the clipboard (none when nullopt), starts Sorelle and
  // waits for its main window; null when it did not come.
  HWND start(const std::optional<std::string>& placement_text = std::string("37,162,292,a"));
  // Waits until the start-up has run (the zoom window is there and the
  // painting buttons have their state) and puts the pointer away from the
  // zoom window; false on timeout.
  bool wait_for_startup(std::chrono::milliseconds timeout = 10s);

  HWND form() const { return form_; }
  HWND control(const std::string& name) const;  // under the main window
  HWND zoom() const;                            // Fen1
  HWND zoom_picture() const;                    // Fen1's Image1
  std::string status_text() const;
  std::string size_text() const;  // Edit1
  bool enabled(const std::string& name) const;

  // The zoomed picture as the screen shows it, once `ready` holds.
  std::optional<phototest::Shot> zoom_shot(const std::function<bool(const phototest::Shot&)>& ready,
                                           std::chrono::milliseconds timeout = 3s) const;
  // Paints: press, moves, release on the zoomed picture (positions in its
  // pixels), through the message queue.
  void paint_click(int x, int y) const;
  void paint_drag(POINT from, POINT to, int steps) const;

  // The tint form once it is up (component name Form2); null on timeout.
  HWND wait_for_tint_form(std::chrono::milliseconds timeout = 5s);
  // Its thumbnails drawn (Image12 visible).
  bool wait_for_thumbnails(HWND tint_form, std::chrono::milliseconds timeout = 5s) const;

 private:
  phototest::ProgramUnderTest program_;
  HWND form_ = nullptr;
};

// The count of pixels of that colour in a rectangle of the shot.
int count_of(const phototest::Shot& shot, dib::Bgr colour, RECT area);

}  // namespace sorelletest
