/* Galbex.dll: lens thickness and weight calculator.
 *
 * Each function evaluates the thickness models of lens designs read from the
 * coefficient files "<design>.GBV" of the working folder, and leaves its
 * answer, the CalcResultText, on the clipboard as CF_OEMTEXT: numbers with
 * one decimal ("." as the point) joined by ";". When a call has no answer
 * (its last evaluation failed, its lens code or design number is unknown,
 * or its input is missing or too long), it leaves the clipboard empty.
 *
 * CalculEpaiPrecVerre and the two weight functions first read their
 * CalcInputText from the clipboard (CF_OEMTEXT): decimal numbers separated
 * by single commas, at most 899, 931 and 979 characters and 900 fields; of
 * each outline column's `count` values the first count - 1, at most 200, are
 * points. Fields that the text does not have read as 0.
 *
 * Lengths in millimetres unless stated; lens codes are told apart by their
 * first three characters. Failures are shown in message boxes. Every
 * function returns 1. Calling convention: stdcall. Calls are made from one
 * thread at a time. */
#ifndef GALBEX_H
#define GALBEX_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Thickness at one point of each lens, for eight designs and both eyes:
 * 16 thicknesses, eye 1 for designs 1 to 8, then eye 2. lensCode "CCE"
 * uses the concave designs with a blank twice the point's distance, "CVE"
 * the convex designs with the blank diameters given. Radii in tenths of a
 * millimetre, angles in radians, axes in degrees, powers in dioptres. */
int WINAPI CalculVerreCavVex(int unused, const char* lensCode, float referencePower1, float referencePower2,
                             const char* blankDiameter1, const char* blankDiameter2, float radius1, float radius2,
                             float angle1, float angle2, const char* sphere1, const char* cylinder1, const char* axis1,
                             const char* sphere2, const char* cylinder2, const char* axis2, const char* concave1,
                             const char* concave2, const char* concave3, const char* concave4, const char* concave5,
                             const char* concave6, const char* concave7, const char* concave8, const char* convex1,
                             const char* convex2, const char* convex3, const char* convex4, const char* convex5,
                             const char* convex6, const char* convex7, const char* convex8);

/* Thinnest edge point of each lens along the frame outlines, for design
 * number `design` (1 to 16). Input: four columns of `count` values (the
 * first count - 1 are points): eye 1's vertical and horizontal coordinates,
 * then eye 2's, in photo units of `scale` millimetres. Eye 1's centre is at
 * (centreV1, centreH - offset1), eye 2's at (centreV2, centreH + offset2).
 * Answer: "thickness;distance;point" for each eye. */
int WINAPI CalculEpaiPrecVerre(float scale, int count, int design, int centreH, int unused4, int offset1, int offset2,
                               int centreV1, int centreV2, const char* blankDiameter1, const char* blankDiameter2,
                               const char* sphere1, const char* cylinder1, const char* axis1, const char* sphere2,
                               const char* cylinder2, const char* axis2, const char* design1, const char* design2,
                               const char* design3, const char* design4, const char* design5, const char* design6,
                               const char* design7, const char* design8, const char* design9, const char* design10,
                               const char* design11, const char* design12, const char* design13, const char* design14,
                               const char* design15, const char* design16, int unused33, int unused34);

/* Weights in grams of both lenses cut to one outline (0.28 mm per photo
 * unit), for one design: eye 1, eye 2, eye 1 thinned, eye 2 thinned.
 * Input: the outline's vertical, then horizontal column of `count` values,
 * densities 1 to 18 (g/cm3), the design number, the two thinnings (mm).
 * Each eye's centre is at (centreV, centreH - offset). lensCode "CCP" makes
 * a sphere of 0 -0.01 dioptre, any other +0.01. */
int WINAPI CalculPoidsPrecVerreCavVex(
    int count, const char* lensCode, int unused2, int centreH, int unused4, int offset1, int offset2, int centreV1,
    int centreV2, const char* blankDiameter1, const char* blankDiameter2, const char* sphere1, const char* cylinder1,
    const char* axis1, const char* sphere2, const char* cylinder2, const char* axis2, const char* design1,
    const char* design2, const char* design3, const char* design4, const char* design5, const char* design6,
    const char* design7, const char* design8, const char* design9, const char* design10, const char* design11,
    const char* design12, const char* design13, const char* design14, const char* design15, const char* design16);

/* Weights of eight designs for both lenses: "CCP" the concave designs 1 to 8
 * (densities 1 to 8, blank twice the outline's farthest point), "CVP" the
 * convex designs 1 to 8 (densities 9 to 16, the blank diameters given).
 * unit "GRAMME" gives grams, any other text percentages of each eye's
 * heaviest design. Input and centres as for CalculPoidsPrecVerreCavVex,
 * without the last three fields. */
int WINAPI CalculPoidsVerreCavVex(int count, const char* lensCode, const char* unit, int centreH, int unused4,
                                  int offset1, int offset2, int centreV1, int centreV2, const char* blankDiameter1,
                                  const char* blankDiameter2, const char* sphere1, const char* cylinder1,
                                  const char* axis1, const char* sphere2, const char* cylinder2, const char* axis2,
                                  const char* concave1, const char* concave2, const char* concave3,
                                  const char* concave4, const char* concave5, const char* concave6,
                                  const char* concave7, const char* concave8, const char* convex1, const char* convex2,
                                  const char* convex3, const char* convex4, const char* convex5, const char* convex6,
                                  const char* convex7, const char* convex8);

#ifdef __cplusplus
}
#endif

#endif /* GALBEX_H */
