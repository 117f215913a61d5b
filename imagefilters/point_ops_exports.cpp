// Exports of the per-pixel operations and 3x3 filters.
#include <windows.h>

#include <string>

#include "common/number_text.h"
#include "common/win/message_box.h"
#include "imagefilters/image_export_win.h"
#include "imagefilters/point_ops.h"
#include "include/filter.h"

using dib::PackedDib;
using filters::measure;
using filters::transform;

extern "C" {

HBITMAP __cdecl CleanImage(HBITMAP bitmap) {
  return transform(bitmap, [](PackedDib& img) { filters::clean_image(img); });
}

HBITMAP __cdecl NegativeImage(HBITMAP bitmap) {
  return transform(bitmap, [](PackedDib& img) { filters::negative_image(img); });
}

// The threshold is clamped to -1..255: -1 gives limit -1, turning every pixel white; 255 gives
// limit 767, above the largest sum 765, turning every pixel black.
HBITMAP __cdecl BlackAndWhite(HBITMAP bitmap, int threshold) {
  return transform(bitmap, [=](PackedDib& img) { filters::black_and_white(img, threshold); });
}

HBITMAP __cdecl NiveauxDeGris(HBITMAP bitmap) {
  // The conversion runs between the height box and the pixel-count box.
  return transform(bitmap, [](PackedDib& img) {
    // The width, the height and the pixel count, each in a box of its own.
    win::message_box(numtext::format_int(img.width()));
    win::message_box(numtext::format_int(img.height()));
    filters::niveaux_de_gris(img);
    win::message_box(numtext::format_int(static_cast<long long>(img.pixel_count())));
  });
}

HBITMAP __cdecl TraiteVerre(HBITMAP bitmap, int* pairs, int* count) {
  // Both pointers are checked before the bitmap is touched; pairs receives a column and a row per
  // black pixel, so it needs two ints for each.
  if (!pairs || !count) return nullptr;
  int found = 0;
  HBITMAP result = transform(bitmap, [&](PackedDib& img) { found = filters::traite_verre(img, pairs); });
  // count is written only when a bitmap comes back.
  if (result) *count = found;
  return result;
}

void __cdecl HistoGris(HBITMAP bitmap, int* histogram) {
  if (!histogram) return;
  measure(bitmap, [=](const PackedDib& img) { filters::histo_gris(img, histogram); });
}

// Each array takes 256 counts; blue, green and red get channels 0, 1 and 2.
void __cdecl HistoColors(HBITMAP bitmap, int* red, int* green, int* blue) {
  if (!red || !green || !blue) return;
  measure(bitmap, [=](const PackedDib& img) { filters::histo_colors(img, red, green, blue); });
}

HBITMAP __cdecl prepareMasque(HBITMAP bitmap) {
  return transform(bitmap, [](PackedDib& img) { filters::prepare_masque(img); });
}

HBITMAP __cdecl chercheLuminance(HBITMAP bitmap, int threshold) {
  return transform(bitmap, [=](PackedDib& img) { filters::cherche_luminance(img, threshold); });
}

// Only a flag's low 16 bits count, so 0x10000 keeps its channel; with all three flags 0 the image
// is left as it is.
HBITMAP __cdecl composanteRGB(HBITMAP bitmap, int clear_red, int clear_green, int clear_blue) {
  return transform(bitmap, [=](PackedDib& img) { filters::composante_rgb(img, clear_red, clear_green, clear_blue); });
}

// A level outside 0..255 matches no pixel, so the whole image turns black.
HBITMAP __cdecl detp(HBITMAP bitmap, int level) {
  return transform(bitmap, [=](PackedDib& img) { filters::detp(img, level); });
}

HBITMAP __cdecl TwoColors(HBITMAP bitmap, int red, int green, int blue) {
  return transform(bitmap, [=](PackedDib& img) { filters::two_colors(img, red, green, blue); });
}

// An old colour outside 0..255 leaves the image unchanged; new values keep their low byte, so 300
// becomes 44.
HBITMAP __cdecl ReplaceColor(HBITMAP bitmap, int red, int green, int blue, int new_red, int new_green, int new_blue) {
  return transform(
      bitmap, [=](PackedDib& img) { filters::replace_color(img, red, green, blue, new_red, new_green, new_blue); });
}

HBITMAP __cdecl Masque(HBITMAP first, HBITMAP second) {
  return transform(first, [=](PackedDib& img) {
    auto other = win::read_packed_dib(second);
    // False when the second bitmap cannot be read or has fewer pixels; masque then changes
    // nothing.
    return other && filters::masque(img, *other);
  });
}

// Byte 255 gives ln 256, about 5.55, floored to 5, so 500, whose low byte is 244.
HBITMAP __cdecl Logarithme(HBITMAP bitmap) {
  return transform(bitmap, [](PackedDib& img) { filters::logarithme(img); });
}

HBITMAP __cdecl Fonction(HBITMAP bitmap) {
  return transform(bitmap, [](PackedDib& img) { filters::fonction(img); });
}

HBITMAP __cdecl Filtre(HBITMAP bitmap, const int* kernel, int divisor) {
  // A null kernel or zero divisor returns nullptr before any conversion, so no division by zero is
  // attempted.
  if (!kernel || divisor == 0) return nullptr;
  return transform(bitmap, [=](PackedDib& img) { return filters::filtre(img, kernel, divisor); });
}

HBITMAP __cdecl FiltreEx(HBITMAP bitmap, const int* kernel, int divisor) {
  if (!kernel || divisor == 0) return nullptr;
  return transform(bitmap, [=](PackedDib& img) { return filters::filtre_ex(img, kernel, divisor); });
}

HBITMAP __cdecl FiltreCouleur(HBITMAP bitmap, const int* kernel, int divisor) {
  if (!kernel || divisor == 0) return nullptr;
  return transform(bitmap, [=](PackedDib& img) { return filters::filtre_couleur(img, kernel, divisor); });
}

// Images under four pixels stay as they are, and the last three pixels keep their colours.
HBITMAP __cdecl Gradient(HBITMAP bitmap) {
  return transform(bitmap, [](PackedDib& img) { filters::gradient(img); });
}

}  // extern "C"
