/*
 * Checks that `diagnostics_texts` gives four fixed captions and seven values from the catalogue
 * state and lens box, with the float written in full double digits and a decimal comma.
 */
#include "drilledlens/diagnostics.h"

#include <gtest/gtest.h>

namespace {

TEST(Diagnostics, TheSevenValuesAndFourCaptions) {
  rudevi::CatalogueState c;
  c.currentPage = 2;
  c.pageCount = 3;
  c.visibleCount = 4;
  c.currentShape = 5;
  c.lensCounts[5] = 9;
  rudevi::LensBox box;
  box.aspect = 0.7f;
  box.width = 140;
  box.height = 97;
  const auto t = rudevi::diagnostics_texts(c, box);
  EXPECT_EQ(t.captions, (std::array<std::string, 4>{
                            "numero de page = ", "nombre de verres = ", "nombre images visibles", "nombre de pages"}));
  // 0.7f is 0.699999988079071...
  EXPECT_EQ(t.values, (std::array<std::string, 7>{"2", "9", "4", "3", "0,699999988079071", "140", "97"}));
  c.currentShape = 0;
  // The lens count is looked up by `currentShape`, so shape 0, whose count was never set, reads
  // "0".
  EXPECT_EQ(rudevi::diagnostics_texts(c, box).values[1], "0");
}

}  // namespace
