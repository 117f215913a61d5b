// The module's variables: what the forms of the drilled-lens module share
// during the one VerresRudevi call that a loading serves. A fresh state is
// made at the start of each call, so a second call in one loading behaves
// like the first.
//
// Each group belongs to the forms that write it; the records of the photo
// slots, the search and the technical limits join here as groups of their
// own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "drilledlens/call_state.h"
#include "drilledlens/compare_state.h"
#include "drilledlens/eyebrow_placement.h"
#include "drilledlens/fitting_state.h"
#include "drilledlens/lens_box.h"
#include "drilledlens/lens_search.h"
#include "drilledlens/photo_slots.h"
#include "drilledlens/technical_limits.h"

namespace rudevi {

inline constexpr int kBrandNameCount = 26;  // indexed by brand number; 0 unused

// Brand numbers at or above brandLimit are refused; lastBrand is the highest
// that shows a caption. Both are lowered by one outside chain-shop mode.
struct BrandLimits {
  int brandLimit = 18;
  int lastBrand = 17;
};

// The lens catalogue browser.
struct CatalogueState {
  std::array<std::string, kBrandNameCount> brandNames;
  std::uint16_t browseState = 0;              // 0: brands on the buttons, 1: shapes
  int brandOffset = 0;                        // 8 x (brand page - 1)
  std::array<std::uint16_t, 9> lensCounts{};  // entries 1 to 8, by shape
  std::uint16_t currentShape = 0;
  std::uint16_t currentPage = 0;
  std::uint16_t pageCount = 0;
  std::uint16_t visibleCount = 0;
  std::uint16_t currentBrand = 0;         // brand of the last accepted brand click
  std::string currentSection;             // "ZUVEVA " + currentBrand
  std::int16_t shapeCount = 0;            // "nombre de formes " of currentSection
  std::array<std::string, 5> thumbStems;  // entries 1 to 4: the stems of Image1 to Image4
  std::string firstThumbStem;             // the stem of Image1 after the last page display
  // Whether BDecalDroite and BDecalGauche were enabled at the last brand click.
  bool savedDecalDroiteEnabled = false;
  bool savedDecalGaucheEnabled = false;

  // The lens count of currentShape; 0 for a shape outside 1 to 8.
  int current_lens_count() const { return currentShape >= 1 && currentShape <= 8 ? lensCounts[currentShape] : 0; }
};

// The keypad's values, shared with the form that opens it.
struct KeypadValues {
  std::string title;
  float value = 0.0f;  // millimetres; kept between uses
};

// How the optician leaves the module.
struct ExitState {
  int quitConfirmed = 0;  // the quit confirmation's last answer: 1 leave, 0 stay
  int leaveToHost = 0;    // set by the comparison form when the module is to be left from there
  // A text that ends the module ("annule", "menu", a hand-over) is on the
  // clipboard; otherwise leaving puts "annule" there.
  bool answerLeft = false;
};

struct ModuleState {
  CallState call;
  BrandLimits brands;
  CatalogueState catalogue;
  LensBox lensBox;
  KeypadValues keypad;
  ExitState exit;
  SearchState search;          // the criteria, the HitList and highlightHits
  PlacementState placement;    // the eyebrow placement of the selection form
  ComparisonState comparison;  // the comparison form's selection, buttons and warning
  // The technical limits and their placement, kept from one opening of the
  // limits dialog to the next.
  TechnicalLimits technicalLimits;
  LimitsPlacement limitsPlacement;
  FittingState fitting;
  PhotoSlots slots;
};

// The first steps of the entry: the chain-shop flag, and the brand limits
// lowered outside chain-shop mode.
ModuleState begin_call(std::int32_t chainShopFlag);

// The other arguments, once the main form exists: the call's values and the
// lens pair's starting place.
void store_arguments(ModuleState& state, const CallArguments& args);

}  // namespace rudevi
