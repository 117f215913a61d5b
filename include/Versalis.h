/* Versalis.dll: the comparison dialog.
 *
 * Versalis shows, modally on the caller's thread, the face photo
 * ..\Images\PHOTOT.BMP (relative to the working folder) with one of up to
 * four frame and lens variants drawn on it, and lets the optician pick one,
 * move it and change its bridge, height and size before confirming. The
 * variants' pictures are in ..\Monture: name + ".bmp" (thumbnail),
 * name + "g.bmp" (right lens) and name + "d.bmp" (left lens); an empty or
 * null name means the variant does not exist.
 *
 * Geometry is in whole photo pixels (the photo is 592 x 496, origin at its
 * top-left corner): for each variant the bridge gap A, the frame's left
 * edge X and top edge Y, the width B and height C of one lens zone. Each
 * value is read through its pointer, truncated toward zero and kept within
 * the photo (NaN and negative values read as 0). When the dialog closes,
 * every non-null pointer is written for all four variants, shown or not:
 * A, X, Y and B as they stand and C plus the height adjustment made in the
 * dialog in place of C. A null pointer is neither read (the value is 0)
 * nor written.
 *
 * Also leaves the confirmed picture as ..\Images\Photoct.Bmp and each
 * variant's last drawn state as ..\Images\Photovt1.Bmp to Photovt4.Bmp.
 *
 * mmPerPixel: the photo's scale, for the sizes shown in millimetres.
 * languageName: "FRANCAIS", "ANGLAIS", "ALLEMAND", "NEERLANDAIS" or
 * "ITALIEN" (any other name, or null, gives French). initialVariant: the
 * variant shown first, 1 to 4. Returns the number of the variant that is
 * current when the optician confirms (initialVariant unchanged when it was
 * not 1 to 4 and no variant was picked). Calling convention: stdcall, 35
 * four-byte arguments. */
#ifndef VERSALIS_H
#define VERSALIS_H

#ifdef __cplusplus
extern "C" {
#endif

int __stdcall Versalis(int unused1, int unused2, int unused3, int unused4, float mmPerPixel, const char* languageName,
                       int initialVariant, float* a1, float* a2, float* a3, float* a4, float* x1, float* x2, float* x3,
                       float* x4, float* y1, float* y2, float* y3, float* y4, float* b1, float* b2, float* b3,
                       float* b4, float* c1, float* c2, float* c3, float* c4, const char* name1, const char* name2,
                       const char* name3, const char* name4, const char* label1, const char* label2, const char* label3,
                       const char* label4);

#ifdef __cplusplus
}
#endif

#endif /* VERSALIS_H */
