// Texts shared by several deliverables, as single-byte Windows-1252 bytes.
// Accented letters are written as hex escapes, and a literal is split after
// one so that the next letter is not read as part of the escape.
#pragma once

namespace texts {

// "<file> manquante": a library that could not be loaded.
inline constexpr char kMissingLibrarySuffix[] = " manquante";
// "<entry> non chargée": an entry that the library does not export.
inline constexpr char kEntryNotLoadedSuffix[] =
    " non charg\xe9"
    "e";
// A text the clipboard refused (another program holding it): nothing that
// depends on it goes on.
inline constexpr char kClipboardWriteFailed[] =
    "Impossible d'\xe9"
    "crire dans le presse-papiers";

}  // namespace texts
