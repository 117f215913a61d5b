/* Rudevi.dll: the drilled-lens fitting module.
 *
 * VerresRudevi shows the module's dialog modally on the caller's thread and
 * returns when the optician leaves it. The host loads the library afresh
 * for each call and frees it afterwards. The working folder holds the lens
 * catalogue (verres.ini in chain-shop mode, verresqmx.ini otherwise); the
 * photo is ..\IMAGES\PHOTO.BMP, which the module replaces by its cleaned
 * copy. On return the clipboard (CF_OEMTEXT) holds "annule" when the
 * optician quit, "menu" when the optician quit from the comparison, or a
 * hand-over text beginning "technique,".
 *
 * Arguments: unused; chain-shop flag (low byte, non-zero: chain-shop mode);
 * first pupil x and y, second pupil x and y (y unused), in photo pixels;
 * spacing between the two lens boxes in pixels; scale in millimetres per
 * pixel (a finite number above 0, otherwise the module shows a message and
 * leaves "annule"); five made-to-measure values in whole millimetres;
 * language index (0 French, 1 English, 2 German, 3 Italian, 4 Dutch); fit
 * mode (1: the first fit spans half the pupil distance). Calling
 * convention: stdcall. */
#ifndef RUDEVI_H
#define RUDEVI_H

#ifdef __cplusplus
extern "C" {
#endif

void __stdcall VerresRudevi(int unused1, int chainShopFlag, int pupil1X, int pupil1Y, int pupil2X, int pupil2Y,
                            int spacing, float mmPerPixel, int madeToMeasure1, int madeToMeasure2, int madeToMeasure3,
                            int madeToMeasure4, int madeToMeasure5, int languageIndex, int fitMode);

#ifdef __cplusplus
}
#endif

#endif /* RUDEVI_H */
