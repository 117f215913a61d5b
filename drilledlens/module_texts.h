// The drilled-lens module's own texts, as Windows-1252 bytes, and the
// captions that depend on the call's language index (0 French, 1 English,
// 2 German, 3 Italian, 4 Dutch).
#pragma once

#include <optional>
#include <string_view>

#include "common/texts.h"

namespace rudevi {

// The one-word answers left on the clipboard when the optician leaves.
inline constexpr char kExitCancelled[] = "annule";
inline constexpr char kExitToMenu[] = "menu";

using texts::kClipboardWriteFailed;

// Shown instead of the dialog when the photo's scale cannot be used.
inline constexpr char kUnusableScale[] = "Echelle de la photo incorrecte : le module ne peut pas s'ouvrir.";

// The keypad's answer to a display that is not a number; the display
// follows it, quoted.
inline constexpr char kNotANumberPrefix[] = "Valeur incorrecte : ";

// Captions of the main form as laid out, before the language is applied.
inline constexpr char kSelectCaption[] = "Selection";
inline constexpr char kLimitsCaption[] = "Limites";
inline constexpr char kShowLimitsCaption[] = "Afficher";

// The three captions that the entry sets by language.
struct EntryCaptions {
  std::string_view select;      // BSelect
  std::string_view limits;      // BLimites
  std::string_view showLimits;  // BAfficher
};
// nullopt for an index outside 0 to 4: the captions stay as laid out.
std::optional<EntryCaptions> entry_captions(int languageIndex);

// The quit confirmation's message; English for an index outside 0 to 4.
std::string_view quit_message(int languageIndex);

// Captions of the diagnostics panel.
inline constexpr char kDiagPageCaption[] = "numero de page = ";
inline constexpr char kDiagLensCountCaption[] = "nombre de verres = ";
inline constexpr char kDiagVisibleCaption[] = "nombre images visibles";
inline constexpr char kDiagPageCountCaption[] = "nombre de pages";
inline constexpr char kDiagRatioCaption[] = "rapport";
inline constexpr char kDiagWidthCaption[] = "Largeur";
inline constexpr char kDiagHeightCaption[] = "Hauteur";

}  // namespace rudevi
