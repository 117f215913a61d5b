// Rudevi.dll's one entry. The module does no work when it is loaded: each
// call makes what it needs and releases it before returning.
#include <windows.h>

#include "common/guard.h"
#include "drilledlens/verres_rudevi_win.h"
#include "include/Rudevi.h"

extern "C" void __stdcall VerresRudevi(int unused1, int chainShopFlag, int pupil1X, int pupil1Y, int pupil2X,
                                       int pupil2Y, int spacing, float mmPerPixel, int madeToMeasure1,
                                       int madeToMeasure2, int madeToMeasure3, int madeToMeasure4, int madeToMeasure5,
                                       int languageIndex, int fitMode) {
  guard::guarded_void([&] {
    rudevi::CallArguments args;
    args.unused1 = unused1;
    args.chainShopFlag = chainShopFlag;
    args.pupil1X = pupil1X;
    args.pupil1Y = pupil1Y;
    args.pupil2X = pupil2X;
    args.pupil2YUnused = pupil2Y;
    args.spacing = spacing;
    args.mmPerPixel = mmPerPixel;
    args.madeToMeasureMm = {madeToMeasure1, madeToMeasure2, madeToMeasure3, madeToMeasure4, madeToMeasure5};
    args.languageIndex = languageIndex;
    args.fitMode = fitMode;
    rudevi::verres_rudevi(args);
  });
}
