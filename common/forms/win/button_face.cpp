/*
 * Paints a push button: fills the face, draws a raised or flat edge that sinks while down, and
 * lays out glyph and caption with layout_glyph. The face is then offset to the area's corner. A
 * disabled glyph is embossed from a monochrome mask, and a disabled caption is etched.
 */
#include "common/forms/win/button_face.h"

#include "common/forms/glyph_layout.h"
#include "common/forms/win/canvas.h"
#include "common/win/handles.h"

namespace forms {
namespace {

// The bottom-left pixel's colour is taken as the glyph's transparent colour.
COLORREF transparent_colour(HDC glyph_dc, Size size) { return GetPixel(glyph_dc, 0, size.height - 1); }

// The glyph's shape as a monochrome bitmap: black where it is drawn, white
// where its transparent colour is.
win::Bitmap glyph_shape(HDC glyph_dc, Size size) {
  win::Bitmap shape(CreateBitmap(size.width, size.height, 1, 1, nullptr));
  BitmapCanvas canvas(shape.get());
  // An empty bitmap tells draw_glyph to draw nothing.
  if (!canvas) return win::Bitmap();
  // When a colour bitmap is copied to a monochrome one, pixels of the source DC's background
  // colour become white and all others black. Setting the background to the transparent colour
  // therefore gives the shape mask.
  SetBkColor(glyph_dc, transparent_colour(glyph_dc, size));
  BitBlt(canvas.dc(), 0, 0, size.width, size.height, glyph_dc, 0, 0, SRCCOPY);
  return shape;
}

void draw_glyph(HDC dc, const Rect& at, HBITMAP glyph, Size size, bool enabled) {
  BitmapCanvas source(glyph);
  if (!source) return;
  if (enabled) {
    TransparentBlt(dc, at.left, at.top, size.width, size.height, source.dc(), 0, 0, size.width, size.height,
                   transparent_colour(source.dc(), size));
    return;
  }
  // Unavailable: the shape embossed in grey, as the system shows it.
  win::Bitmap shape = glyph_shape(source.dc(), size);
  if (!shape) return;
  // DSS_DISABLED draws the monochrome bitmap embossed, so only the black (drawn) pixels of the
  // mask show.
  DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(shape.get()), 0, at.left, at.top, size.width, size.height,
             DST_BITMAP | DSS_DISABLED);
}

}  // namespace

void paint_button_face(HDC dc, const RECT& area, FaceStyle style, const FaceState& state, HBITMAP glyph, HFONT font,
                       const std::string& caption) {
  RECT face = area;
  FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  if (style == FaceStyle::Raised) {
    // Raised buttons get the two-pixel edge; flat ones get only a one-pixel border.
    DrawEdge(dc, &face, state.down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  } else {
    DrawEdge(dc, &face, state.down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  }

  win::SelectGuard select_font(dc, font);
  SIZE text{0, 0};
  if (!caption.empty()) GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  const Size glyph_size = bitmap_size(glyph);
  const GlyphLayout layout =
      layout_glyph({area.right - area.left, area.bottom - area.top}, glyph_size, {text.cx, text.cy}, state.down);
  if (glyph) draw_glyph(dc, layout.glyph.offset(area.left, area.top), glyph, glyph_size, state.enabled);
  if (!caption.empty()) {
    SetBkMode(dc, TRANSPARENT);
    const Rect c = layout.caption.offset(area.left, area.top);
    // The etched look: a highlight copy one pixel down-right, then the grey text over it.
    if (!state.enabled) {
      SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
      TextOutA(dc, c.left + 1, c.top + 1, caption.c_str(), static_cast<int>(caption.size()));
    }
    SetTextColor(dc, GetSysColor(state.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    TextOutA(dc, c.left, c.top, caption.c_str(), static_cast<int>(caption.size()));
  }
  if (state.focused) {
    RECT focus = area;
    // The focus rectangle lies 4 pixels inside the area, clear of the edge.
    InflateRect(&focus, -4, -4);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace forms
