// The fixed texts of Sorelle: files it reads, captions and messages, as
// single-byte Windows-1252 bytes.
#pragma once

namespace sorelle {

inline constexpr char kZoomedEyePath[] = "..\\IMAGES\\stretch.bmp";
inline constexpr char kPhotoPath[] = "..\\IMAGES\\photot.bmp";
inline constexpr char kColourButtonPicture[] = "..\\IMAGES\\color.bmp";
inline constexpr char kHiddenButtonPicture[] = "..\\IMAGES\\dovodor.bmp";

// Loaded in this order at start-up; Bimara is loaded and never called.
inline constexpr const char* kLibraries[] = {"Tracol.dll", "Omnexa.dll", "filter.dll", "Bimara.dll"};

// The status text the main window is created with; the start-up replaces
// it with the text of the language.
inline constexpr char kCreationStatus[] = " -> Remplissez la pupille \xe0 l'aide du pinceau";

// The tint form's caption.
inline constexpr char kTintCaption[] = "Visualisation";
// A picture that Omnexa's Load did not return at start-up: the box names
// the file after this, and what needs the picture stays disabled.
inline constexpr char kCannotLoad[] = "Impossible de charger ";

// A picture that the tint form reads itself cannot be read: the error box
// names the file after this.
inline constexpr char kCannotOpenFile[] = "Impossible d'ouvrir le fichier ";

// No placement text on the clipboard at start, or one that cannot be read.
inline constexpr char kNoPlacement[] = "Impossible de charger les centres optiques...";

}  // namespace sorelle
