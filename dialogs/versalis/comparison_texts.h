// The comparison dialog's texts, as Windows-1252 bytes: the panel's labels
// by language name, the lens sizes in millimetres as the edits show them,
// and the messages.
#pragma once

#include <string>
#include <string_view>

#include "dialogs/versalis/comparison_geometry.h"

namespace versalis {

// The three labels of Panel1.
struct PanelLabels {
  std::string_view width;   // label_Largeur
  std::string_view height;  // Label_Hauteur
  std::string_view bridge;  // Label_EcartNez
};

// The language name is compared exactly, case included; any other name (a
// missing one, "FRANCAIS", "anglais") keeps the French labels. English keeps
// the French bridge label, as the dialog always had it.
PanelLabels panel_labels(std::string_view language_name);

// A width in millimetres rounded for display: to the whole number below
// under a quarter, to the half from a quarter up to three quarters, to the
// whole number above from three quarters.
double eh_round(float v);

// The rounded millimetres of pixels x mm_per_pixel, the product kept as a
// single float before rounding (250 px at 0.2 mm shows 50, 252 px 50.5).
double displayed_mm(std::int64_t pixels, float mm_per_pixel);

// A shown number as text: the shortest general form, with the locale's
// decimal separator (the Windows layer reads it from the user's locale).
std::string number_text(double value, char decimal_separator);

// The texts of the three edits for a frame.
struct EditTexts {
  std::string bridge;  // Edit_EcartNez: a
  std::string width;   // Edit_Largeur: b
  std::string height;  // Edit_Hauteur: c + d
};
EditTexts edit_texts(const FrameGeometry& g, float mm_per_pixel, char decimal_separator);

// Label_NomDuVerre: the variant's label, a space, its name.
std::string variant_caption(std::string_view label, std::string_view name);

inline constexpr char kRepositionMessage[] =
    "Cliquez sur le point de r\xe9"
    "f\xe9"
    "rence OD pour repositionner les verres";  // Label_Message

// Message boxes, all under one caption.
inline constexpr char kMessageCaption[] = "Contavel.dll";
inline constexpr char kNoScratchMemory[] =
    "Echec lors de la tentative de cr\xe9"
    "ation du pointeur";
inline constexpr char kWorkBitmapFailed[] = "Erreur d'initialisation du bitmap GDI";

// A picture of the photo that could not be written (named by its path): the
// dialog goes on, and closes on Ok all the same.
std::string save_failed_text(std::string_view path);

}  // namespace versalis
