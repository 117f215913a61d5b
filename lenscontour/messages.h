// The library's message texts (Windows ANSI).
#pragma once

namespace tracol {

// A job, job input or shape file could not be read or written.
inline constexpr const char* kOrkimFileError = "Erreur fichier Orkim";
// A 72-radius file could not be written.
inline constexpr const char* kOpenFileError = "Erreur ouverture fichier";
// Load could not build the bitmap.
inline constexpr const char* kBitmapFailed =
    "La tentative de cr\xe9"
    "ation du bitmap a \xe9"
    "chou\xe9";
inline constexpr const char* kBitmapCaption = "Class Bitmap";

}  // namespace tracol
