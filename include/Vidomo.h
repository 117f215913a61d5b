/* Vidomo.dll: a live video picture in a child window of the host.
 *
 * Open_Overlay creates a capture window on a capture driver (index 0 to 9)
 * as a visible child of the host's window and turns the live picture on when
 * the driver has an overlay; the host passes that window to every other
 * function and closes it with Close_Overlay. Between the two the picture can
 * be frozen on one frame, saved as a BMP file, made live again, and the
 * driver's format and source dialogs opened.
 *
 * Calling convention: stdcall, plain export names. Results marked boolean
 * are one byte, 1 true and 0 false; the rest of the result register is
 * cleared, so a caller that reads a 32-bit value also sees 0 or 1. A
 * capture handle that is not a window is sent nothing and the function
 * answers false, except Freeze_Overlay, which is always true. Nothing is
 * shown to the user except the driver's own dialogs. Call from the thread
 * that opened the window. */
#ifndef VIDOMO_H
#define VIDOMO_H

#include <windows.h>

/* The library defines this as a 32-bit type when it builds itself, to clear
 * the whole register; callers see the one byte. */
#ifndef VIDOMO_BOOLEAN
#define VIDOMO_BOOLEAN unsigned char
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The capture window, or NULL when it cannot be created or its driver
 * cannot be connected (no window is left behind then). */
HWND __stdcall Open_Overlay(HWND parent, int x, int y, int width, int height, int driverIndex);

/* Live picture off, driver disconnected, window destroyed; true when the
 * driver disconnected. */
VIDOMO_BOOLEAN __stdcall Close_Overlay(HWND capture);

/* Live picture off, the current frame kept on screen; always true. */
VIDOMO_BOOLEAN __stdcall Freeze_Overlay(HWND capture);

/* Live picture on again; true when the driver turned it on. */
VIDOMO_BOOLEAN __stdcall Unfreeze_Overlay(HWND capture);

/* Writes the frame the window holds as a BMP file; true when written. */
VIDOMO_BOOLEAN __stdcall Save_Frame(HWND capture, const char* path);

/* Opens the driver's format (Video_Ajust) or source (Image_Ajust) dialog;
 * true when the window's driver has that dialog, whatever the user chose. */
VIDOMO_BOOLEAN __stdcall Video_Ajust(HWND capture);
VIDOMO_BOOLEAN __stdcall Image_Ajust(HWND capture);

#ifdef __cplusplus
}
#endif

#endif /* VIDOMO_H */
