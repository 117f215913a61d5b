/* filter.dll: image operations on GDI bitmaps.
 *
 * Every function takes the caller's bitmap and, where it returns one, a new
 * bitmap that the caller deletes with DeleteObject; the caller's bitmap is
 * never changed. Rows that a function takes or returns count from the bottom
 * of the picture. Colours are COLORREF values (red in the low byte).
 * Calling convention: cdecl. A null result means the picture could not be
 * read or the arguments were refused. */
#ifndef FILTER_H
#define FILTER_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Point operations and 3x3 filters */
HBITMAP __cdecl CleanImage(HBITMAP bitmap);
HBITMAP __cdecl NegativeImage(HBITMAP bitmap);
HBITMAP __cdecl BlackAndWhite(HBITMAP bitmap, int threshold);
HBITMAP __cdecl NiveauxDeGris(HBITMAP bitmap);
HBITMAP __cdecl TraiteVerre(HBITMAP bitmap, int* pairs, int* count);
void __cdecl HistoGris(HBITMAP bitmap, int* histogram);
void __cdecl HistoColors(HBITMAP bitmap, int* red, int* green, int* blue);
HBITMAP __cdecl prepareMasque(HBITMAP bitmap);
HBITMAP __cdecl chercheLuminance(HBITMAP bitmap, int threshold);
HBITMAP __cdecl composanteRGB(HBITMAP bitmap, int clearRed, int clearGreen, int clearBlue);
HBITMAP __cdecl detp(HBITMAP bitmap, int level);
HBITMAP __cdecl TwoColors(HBITMAP bitmap, int red, int green, int blue);
HBITMAP __cdecl ReplaceColor(HBITMAP bitmap, int red, int green, int blue, int newRed, int newGreen, int newBlue);
HBITMAP __cdecl Masque(HBITMAP first, HBITMAP second);
HBITMAP __cdecl Logarithme(HBITMAP bitmap);
HBITMAP __cdecl Fonction(HBITMAP bitmap);
HBITMAP __cdecl Filtre(HBITMAP bitmap, const int* kernel, int divisor);
HBITMAP __cdecl FiltreEx(HBITMAP bitmap, const int* kernel, int divisor);
HBITMAP __cdecl FiltreCouleur(HBITMAP bitmap, const int* kernel, int divisor);
HBITMAP __cdecl Gradient(HBITMAP bitmap);

#ifdef __cplusplus
}
#endif

#endif /* FILTER_H */
