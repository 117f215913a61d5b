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

/* White regions: the box of the white pixels in a band of columns, rows
 * from the bottom. The box is (1000, 1000, 0, 0) when there is no white
 * pixel; nothing is stored when the picture cannot be read. */
void __cdecl analyseImage(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax);
void __cdecl analyseImageDroite(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax);
void __cdecl analyseImageDroiteX(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax, int column);
void __cdecl analyseImageGaucheX(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax, int column);
void __cdecl analyseImageGlobal(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax);

/* Lens tint: rows rowBottom + 1 to rowTop blended with the colour at the
 * density (0 to 100); with a row argument 0 the band is taken from the
 * photo's white pixels. The ...2 forms tint only where the mask is white. */
HBITMAP __cdecl teinteVerre(HBITMAP photo, short rowTop, short rowBottom, COLORREF colour, short density);
HBITMAP __cdecl degradeVerre(HBITMAP photo, short rowTop, short rowBottom, COLORREF colour, short density);
HBITMAP __cdecl teinteVerre2(HBITMAP photo, HBITMAP mask, short rowTop, short rowBottom, COLORREF colour,
                             short density);
HBITMAP __cdecl degradeVerre2(HBITMAP photo, HBITMAP mask, short rowTop, short rowBottom, COLORREF colour,
                              short density);

/* Enclosure fills and masks. Boxes are columns x0 to x1 - 1 and rows y0 to
 * y1 - 1 (DetectPoly: x0 to x1 and y0 to y1), clamped to the picture. */
HBITMAP __cdecl FillPoly(HBITMAP bitmap);
HBITMAP __cdecl FillPoly2b(HBITMAP bitmap, int x0, int x1, int y0, int y1);
HBITMAP __cdecl FillPoly2(HBITMAP bitmap, int x0, int x1, int y0, int y1);
HBITMAP __cdecl FillPoly3(HBITMAP bitmap, int x0, int x1, int y0, int y1);
HBITMAP __cdecl chercheMasqueH(HBITMAP bitmap);
HBITMAP __cdecl chercheMasqueH2(HBITMAP bitmap, int split);
HBITMAP __cdecl chercheMasqueV(HBITMAP bitmap);
HBITMAP __cdecl ChercheIdentique(HBITMAP bitmap, int x, int y);
HBITMAP __cdecl DetectPoly(HBITMAP bitmap, int x0, int x1, int y0, int y1);

/* Contours and drawing. suitContour fills path[2000] and returns 1000 (0
 * for a start outside the picture); FreeMan writes the chain of pixels of
 * blue value 128 to file and returns its number of points (0 when the file
 * cannot be written or no such pixel follows the start). */
int __cdecl traceLigne(HDC dc, int x1, int y1, int x2, int y2);
int __cdecl traceCercle(HDC dc, int cx, int cy, int r);
HBITMAP __cdecl Dessine(HDC dc, HBITMAP bitmap, POINT* corners);
HBITMAP __cdecl tracePoints(HBITMAP bitmap, const POINT* points, int count);
int __cdecl Hauteur(HBITMAP bitmap);
int __cdecl Largeur(HBITMAP bitmap);
int __cdecl suitContour(HBITMAP bitmap, int* path, int x, int y);
int __cdecl FreeMan(HBITMAP bitmap, int x, int unused1, int y, int unused2, const char* file);

#ifdef __cplusplus
}
#endif

#endif /* FILTER_H */
