// The texts detour leaves or shows. It shows no texts of its own otherwise.
#pragma once

namespace detour {

inline constexpr char kPhotoPath[] = "..\\IMAGES\\photot.bmp";
inline constexpr char kPointsFile[] = "points.dat";
inline constexpr char kAnswerOk[] = "ok";
inline constexpr char kAnswerCancel[] = "annule";

// The photo cannot be read: nothing can be traced, the program ends
// without an answer.
inline constexpr char kNoPhoto[] = "Impossible de charger la photo...";
// points.dat could not be written: no "ok" is left for it.
inline constexpr char kPointsNotWritten[] =
    "Impossible d'\xe9"
    "crire points.dat";

}  // namespace detour
