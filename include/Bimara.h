/* Bimara.dll: a table of 60 bitmap slots, BMP files, display, stretch and
 * screen capture, crop, zoom, levelling and photo adjustment.
 *
 * Slot indices are unsigned 16-bit values (0 to 59); only the low 16 bits
 * of an index argument count. Functions that answer a slot index or a
 * picture size return that 16-bit value zero-extended to 32 bits. A load or
 * capture that finds no free slot answers 60, which every function refuses.
 * An index refused shows "Handle de Bitmap inexistant" and gives 0, which is
 * also slot 0.
 *
 * Bitmaps returned belong to the caller (DeleteObject); bitmaps passed stay
 * the caller's, except the one given to AjustBitmp, which it deletes.
 * Device contexts: the functions marked "releases" take a context obtained
 * with GetDC for the window passed, and release it when they return 1 (for
 * the zoom, pupil and adjustment functions, when their last stretch draws).
 *
 * Calling convention: stdcall (WINAPI). All names are plain except
 * MultifoStretchXYBmp, exported under its C++ name: C callers find it with
 * GetProcAddress as "_Z19MultifoStretchXYBmpP6HWND__P5HDC__tjjjj@28". */
#ifndef BIMARA_H
#define BIMARA_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Slot table and BMP files */
unsigned int WINAPI LoadBmp(unsigned int unused, const char* path);
HBITMAP WINAPI LoadBitmp(unsigned int unused, const char* path);
int WINAPI SaveBmp(const char* path, unsigned short index); /* 1 when written */
int WINAPI SaveBitmp(HBITMAP bitmap, const char* path);     /* 1 when written */
unsigned int WINAPI HauteurBmp(const char* path);           /* 0 on failure */
unsigned int WINAPI LargeurBmp(const char* path);           /* 0 on failure */
int WINAPI DeletehBmp(unsigned short index);                /* 1 when a bitmap was deleted */

/* Display, stretch and capture */
int WINAPI AfficheBmp(HWND unused, HDC dc, unsigned short index);
int WINAPI AfficheBitmp(HWND unused, HDC dc, HBITMAP bitmap);
int WINAPI AfficheXYBmp(HWND window, HDC dc, unsigned short index, int x, int y);                   /* releases */
int WINAPI DisplayXY(HBITMAP bitmap, unsigned short x, unsigned short y);                           /* on the screen */
int WINAPI StretchXYBmp(HWND window, HDC dc, unsigned short index, int x1, int y1, int x2, int y2); /* releases */
int WINAPI StretchRectBmp(HWND window, HDC dc, unsigned short index, RECT rect);                    /* releases */
int WINAPI StretchBmp(HWND window, HDC dc, unsigned short index);                                   /* releases */
int WINAPI PlaceVerreMultifocaux(HWND unused, HDC destination, HDC source, int x, int y, int width, int height);
int WINAPI EcranBleu(void);
unsigned int WINAPI CaptureBmp(HWND window);
HBITMAP WINAPI CaptureBitmap(unsigned short left, unsigned short top, unsigned short right, unsigned short bottom);
int WINAPI SaveEcranBmp(const char* path);

/* Crop, zoom, levelling and photo adjustment. The pointed-to coordinates
 * are read, never written; only their low 16 bits count. */
unsigned int WINAPI CropBmp(unsigned short index, const unsigned short* left, const unsigned short* top,
                            const unsigned short* right, const unsigned short* bottom);
unsigned int WINAPI NiveauGris(unsigned short index);
unsigned int WINAPI RotationBmp(HWND window, HDC dc, unsigned short index, int x1, int y1, int x2, int y2);
HBITMAP WINAPI RotationBitmp(HWND window, HDC dc, HBITMAP bitmap, int x1, int y1, int x2, int y2);
unsigned int WINAPI ZoomBmp(HWND window, HDC dc, unsigned short index, const unsigned short* left,
                            const unsigned short* top, const unsigned short* right, const unsigned short* bottom);
HBITMAP WINAPI ZoomBitmp(HWND window, HDC dc, HBITMAP bitmap, const unsigned short* left, const unsigned short* top,
                         const unsigned short* right, const unsigned short* bottom);
unsigned int WINAPI EcartPupilleBmp(HWND window, HDC dc, unsigned short index, unsigned short x1, unsigned short y1,
                                    unsigned short x2, unsigned short y2, int shift);
unsigned int WINAPI AjustBmp(HWND window, HDC dc, unsigned short index, unsigned short X0, unsigned short Y0,
                             unsigned short a, unsigned short b, unsigned short x1, unsigned short y1,
                             unsigned short x2, unsigned short y2, int pd, int unused, int mode, float k);
HBITMAP WINAPI AjustBitmp(HWND window, HDC dc, HBITMAP bitmap, int X0, int Y0, int a, int b, int x1, int y1, int x2,
                          int y2, int pd, int unused, int mode, float k);

#ifdef __cplusplus
}

/* The multifocal overlay: the slot's picture stretched one row below
 * (x1, y1)-(x2, y2) with MERGEPAINT. Releases the context on 1. */
int __stdcall MultifoStretchXYBmp(HWND window, HDC dc, unsigned short index, unsigned int x1, unsigned int y1,
                                  unsigned int x2, unsigned int y2);
#endif

#endif /* BIMARA_H */
