// The slot library's message texts and captions, as single-byte
// Windows-1252 bytes.
#pragma once

namespace bimara::texts {

// Captions every message shown with an error icon: a refused index, no free slot, the set-up
// failure and a picture that cannot be displayed.
inline constexpr char kCaptionError[] = "Error";
// Captions only the LoadImage failure shown by the file exports.
inline constexpr char kCaptionClassBitmap[] = "Class Bitmap";
inline constexpr char kCaptionSaving[] = "Erreur sauvegarde";
inline constexpr char kCaptionSaveDib[] = "SaveDIB error";
inline constexpr char kCaptionDisplay[] = "Erreur DLL Pelorin";

// Shown by accept_index for any index at or above its limit.
inline constexpr char kNoSuchSlot[] = "Handle de Bitmap inexistant";
inline constexpr char kNoFreeSlot[] = "Trop de Handle existant ! Impossible de charger le bitmap";
inline constexpr char kLoadFailed[] = "Echec LoadImage";
inline constexpr char kSetUpFailed[] = "Erreur d'initialisation de la dll Bimara.DLL";
// The literal is split after the hex escape because the following c is itself a hex digit and
// would otherwise join the escape.
inline constexpr char kNoMemoryToSave[] =
    "Impossible d'allouer l'espace n\xe9"
    "cessaire pour la sauvegarde";
inline constexpr char kBadFormat[] = "Mauvais format de bitmap";
inline constexpr char kCouldNotSave[] = "Could not save bitmap";
inline constexpr char kNoMemoryToDisplay[] =
    "Impossible d'allouer l'espace n\xe9"
    "cessaire pour l'affichage";
inline constexpr char kCannotDisplay[] = "Impossible d'afficher le Bitmap";

}  // namespace bimara::texts
