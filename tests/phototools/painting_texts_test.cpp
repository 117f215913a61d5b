/*
 * Checks sorelle::painting_texts, which gives the status, brush title and zoom caption for a
 * language letter. Each of a to e has its own three texts, and any other letter gets
 * kCreationStatus with an empty title and caption.
 */
#include "phototools/sorelle/painting_texts.h"

#include <gtest/gtest.h>

#include "phototools/sorelle/sorelle_texts.h"

namespace {

TEST(PaintingTexts, EachLanguageLetterHasItsThreeTexts) {
  struct Row {
    char letter;
    const char* status;
    const char* brush_title;
    const char* zoom_caption;
  };
  const Row rows[] = {
      {'a',
       " -> Remplissez l'espace d\xe9"
       "fini par la lentille \xe0 l'aide des pinceaux",
       "Epaisseur du pinceau.", "Zoom sur l'oeil droit."},
      {'b', " -> Fill the space inside the frame by painting", "Brush thickness.", "Zoom on the right eye."},
      {'c', " -> Den Raum in der Brille mit den Pniseldicke", "Pinseldicke.", "Zoom auf Auge rechts."},
      {'d', " -> Met penseel de pupil inkleuren", "Penseeldikte.", "Zoom op rechteroog."},
      {'e', " -> Riempire lo paziocontenuto dentro la lunetta con l'aiuto dei penneli", "Spessore del pennello.",
       "Zoom su occhio destro."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.letter);
    const auto t = sorelle::painting_texts(r.letter);
    EXPECT_EQ(t.status, r.status);
    EXPECT_EQ(t.brush_title, r.brush_title);
    EXPECT_EQ(t.zoom_caption, r.zoom_caption);
  }
}

TEST(PaintingTexts, AnyOtherLetterKeepsTheFrenchTextOfTheCreation) {
  const char creation[] = " -> Remplissez la pupille \xe0 l'aide du pinceau";
  EXPECT_STREQ(sorelle::kCreationStatus, creation);
  // Uppercase letters, a blank, punctuation, the zero character and a byte above 127 all fall
  // back.
  for (char letter : {'\0', 'f', 'A', 'E', ' ', ',', '\xe9'}) {
    SCOPED_TRACE(static_cast<int>(letter));
    const auto t = sorelle::painting_texts(letter);
    EXPECT_EQ(t.status, creation);
    EXPECT_EQ(t.brush_title, "");
    EXPECT_EQ(t.zoom_caption, "");
  }
}

TEST(PaintingTexts, TheAccentedLettersAreSingleWindows1252Bytes) {
  const auto t = sorelle::painting_texts('a');
  // Each accented letter is one byte, so the status is 68 bytes long and its first accented word
  // starts at byte 24.
  EXPECT_EQ(t.status.size(), 68u);
  EXPECT_EQ(t.status.find("d\xe9"
                          "fini"),
            24u);
}

}  // namespace
