/*
 * Maps the language letter to the painting windows' three texts (status, brush title, zoom
 * caption). Every text is a string literal, so the returned views stay valid for the whole
 * program.
 */
#include "phototools/sorelle/painting_texts.h"

#include "common/language.h"
#include "phototools/sorelle/sorelle_texts.h"

namespace sorelle {

PaintingTexts painting_texts(char language_letter) {
  const auto language = lang::from_letter(language_letter);
  // A letter that lang::from_letter does not recognise, 0 included, keeps the creation status and
  // leaves both titles empty.
  if (!language) return {kCreationStatus, "", ""};
  switch (*language) {
    case lang::Language::French:
      return {
          " -> Remplissez l'espace d\xe9"
          "fini par la lentille \xe0 l'aide des pinceaux",
          "Epaisseur du pinceau.", "Zoom sur l'oeil droit."};
    case lang::Language::English:
      return {" -> Fill the space inside the frame by painting", "Brush thickness.", "Zoom on the right eye."};
    case lang::Language::German:
      return {" -> Den Raum in der Brille mit den Pniseldicke", "Pinseldicke.", "Zoom auf Auge rechts."};
    case lang::Language::Dutch:
      return {" -> Met penseel de pupil inkleuren", "Penseeldikte.", "Zoom op rechteroog."};
    case lang::Language::Italian:
      return {" -> Riempire lo paziocontenuto dentro la lunetta con l'aiuto dei penneli", "Spessore del pennello.",
              "Zoom su occhio destro."};
  }
  // Reached only when the language has a value that no case lists; it falls back the same way as
  // an unknown letter.
  return {kCreationStatus, "", ""};
}

}  // namespace sorelle
