/* Gradova.dll: the scale-point picker dialog.
 *
 * Zuveva shows, modally on the caller's thread, the face photo
 * ..\IMAGES\photo.bmp (relative to the working folder) and lets the
 * optician click the two ends of the frame of the glasses. The two points go on
 * the clipboard (CF_OEMTEXT) as "x1,y1,x2,y2", in photo pixels and click
 * order. Escape (or any other way out before the second click), a photo
 * that cannot be read, or an answer that cannot be put on the clipboard,
 * leaves the clipboard emptied. languageName: "FRANCAIS", "ANGLAIS", "ALLEMAND",
 * "NEERLANDAIS" or "ITALIEN". Returns 1. Calling convention: stdcall. */
#ifndef GRADOVA_H
#define GRADOVA_H

#ifdef __cplusplus
extern "C" {
#endif

int __stdcall Zuveva(const char* languageName);

#ifdef __cplusplus
}
#endif

#endif /* GRADOVA_H */
