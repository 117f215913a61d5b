// The comparison form's states: which slot is selected and zoomed, which
// hand-over buttons are enabled, and the warning's answer. They are module
// values: the form is made once per loading and keeps them from one showing
// to the next, except what a showing sets again.
#pragma once

#include <array>

namespace rudevi {

// Glyphs of the comparison form's buttons, read when it is made.
inline constexpr char kGlyphBRetour[] = "..\\IMAGES\\PRECEDE5.BMP";
inline constexpr char kGlyphBDovodor[] = "..\\IMAGES\\DOVODOR.BMP";
inline constexpr char kGlyphBTechnique[] = "..\\IMAGES\\ecartodg.bmp";
inline constexpr char kGlyphBTeinte[] = "..\\IMAGES\\teintver2.bmp";
inline constexpr char kGlyphBAnnule[] = "..\\IMAGES\\FIN4.BMP";
inline constexpr char kDecoCaption[] =
    "D\xe9"
    "corations";

// The warning's two lines, in French for every language.
inline constexpr char kWarnLine1[] =
    "Attention ! Vous allez ex\xe9"
    "cuter le module TECHNIQUE.";
inline constexpr char kWarnLine2[] = "Si vous continuez vous ne pourrez plus changer de forme !";

struct CompareButtons {
  bool BDovodor = true;        // always enabled
  bool BTechnique = false;     // enabled by an image click, disabled by a click on the zoom
  bool BDeco = false;          // likewise, but only the images of slots 1 to 3 enable it
  bool BTeinte = false;        // like BTechnique
  bool BTeinteVisible = true;  // hidden in chain-shop mode: no tint path there
};

struct ComparisonState {
  int SelectedSlot = 0;  // 0 none, 1 to 4
  int WarnAnswer = 0;    // the warning's answer: 1 continue, 0 not
  bool zoomVisible = false;
  std::array<bool, 4> imageEnabled{};  // Image1 to Image4: enabled while their slot is present
  CompareButtons buttons;
};

// FormCreate: the three hand-over buttons disabled.
void compare_created(ComparisonState& s);

// FormShow: each image enabled when its slot is present. In chain-shop mode
// slot 1 is zoomed and selected at once, BDovodor, BTeinte and BTechnique
// enabled and BTeinte hidden; BDeco keeps its state.
void compare_shown(ComparisonState& s, const std::array<bool, 4>& present, bool chainShopMode);

// Image1Click to Image4Click: the slot zoomed and selected, the hand-over
// buttons enabled (BDeco not by slot 4). False, nothing changed, for a
// slot outside 1 to 4 or whose image is disabled.
bool image_clicked(ComparisonState& s, int slot);

// ImageZoomClick: the zoom hidden, no selection, the hand-over buttons
// disabled; BDovodor stays enabled.
void zoom_clicked(ComparisonState& s);

// BRetourClick: the zoom hidden; the selection and the buttons stay for the
// next showing.
void back_clicked(ComparisonState& s);

// Before the warning is shown: no earlier answer may be taken for this one,
// so closing it any other way than by its buttons means "do not continue".
void warning_opening(ComparisonState& s);
// BitBtn1Click (0) and BitBtn2Click (1).
void warning_answered(ComparisonState& s, bool proceed);
// Whether the technique or decoration hand-over goes on.
inline bool warning_confirmed(const ComparisonState& s) { return s.WarnAnswer == 1; }

}  // namespace rudevi
