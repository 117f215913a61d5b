/* Tracol.dll: lens contours into radii, job and shape files, bitmap copy,
 * crop and BMP loading.
 *
 * Calling convention: cdecl. A function that returns a bitmap returns a new
 * one that the caller deletes with DeleteObject; the bitmap passed in is
 * never changed. Rows that a function takes count from the bottom of the
 * picture (CropBitmap's rectangle counts from the top, as GDI does).
 * A file that cannot be read or written shows "Erreur fichier Orkim" (job,
 * job input and shape files) or "Erreur ouverture fichier" (72-radius
 * files), and the function then returns null or nothing; an existing file
 * is never left half-written. */
#ifndef TRACOL_H
#define TRACOL_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Bitmap utilities */
HBITMAP __cdecl CopyBitmap(HBITMAP bitmap);
HBITMAP __cdecl CropBitmap(HBITMAP bitmap, const RECT* rect);
/* Load(GetFocus(), "formperc.bmp") as a screen-compatible bitmap. */
HBITMAP __cdecl chargeEtTraite(void);
HBITMAP __cdecl PasseHaut(HBITMAP bitmap);
HBITMAP __cdecl Verification(HBITMAP bitmap);
HBITMAP __cdecl Verification2(HDC dc, HBITMAP bitmap);
HBITMAP __cdecl Filtre(HBITMAP bitmap, const int* kernel, int divisor);
HBITMAP __cdecl TraiteVerre(HBITMAP bitmap, int* pairs, int* count);

/* 1024 radii traced from a lens drawn in pure white into the job file
 * (GaucheOrrkim creates it, DroiteOrrkim completes it). */
HBITMAP __cdecl GaucheOrrkim(char* jobPath, int cx, int cy, HBITMAP picture, float mmPerPixel, int xLimit);
HBITMAP __cdecl DroiteOrrkim(char* jobPath, int cx, int cy, HBITMAP picture, float mmPerPixel, int xLimit);
int __cdecl Lissage_Rayon(double* radii);

/* Job file name into a buffer of at least 13 bytes; 0, or non-zero when a
 * number lies outside 0..999. */
int __cdecl FichierOrkim(int numero, int shop, char* name);

/* Shape files <prefix>g.orr and <prefix>d.orr. */
void __cdecl createOrrkim(float scale, int* radii, char* prefix, char* jobPath, float targetX, float targetY);
void __cdecl decodeOrrkim(float scale, double (*points)[2], int* radii, char* path, float* maxX, float* maxY);
void __cdecl rescaleOrrkim(double (*polar)[2], const double (*points)[2], float a, float b, float c, float d);
void __cdecl encodeOrrkim(const double (*polar)[2], char* path);

/* 72 radii at 5-degree steps into a file. */
HBITMAP __cdecl detectionContour(char* path, int cx, int cy, HBITMAP picture);
HBITMAP __cdecl detectionVerreRudeviGauche(char* path, int cx, int cy, HBITMAP picture);
HBITMAP __cdecl detectionVerreRudeviDroite(char* path, int cx, int cy, HBITMAP picture);

#ifdef __cplusplus
}

/* A BMP file (uncompressed 24 bits) as a bitmap compatible with the owner
 * window's device context; null when the file cannot be read. Exported
 * under its C++ name, so it is declared for C++ callers only. */
HBITMAP Load(HWND owner, char* path);
#endif

#endif /* TRACOL_H */
