// The five languages of the forms, and the ways the host and the programs
// name them: a letter on the clipboard ("a" to "e"), a name in capitals
// ("FRANCAIS"...), or the drilled-lens module's index 0 to 4.
#pragma once

#include <optional>
#include <string_view>

namespace lang {

enum class Language { French, English, German, Dutch, Italian };

inline constexpr Language kAll[] = {Language::French, Language::English, Language::German, Language::Dutch,
                                    Language::Italian};

// 'a' French, 'b' English, 'c' German, 'd' Dutch, 'e' Italian.
char letter(Language l);
std::optional<Language> from_letter(char c);

// "FRANCAIS", "ANGLAIS", "ALLEMAND", "NEERLANDAIS", "ITALIEN".
std::string_view name(Language l);
std::optional<Language> from_name(std::string_view name);

// The drilled-lens module's order: 0 French, 1 English, 2 German, 3 Italian,
// 4 Dutch.
int module_index(Language l);
std::optional<Language> from_module_index(int index);

// The letter the drilled-lens module hands to the tint program: "a" for
// French and English, "b" German, "c" Italian, "d" Dutch.
char tint_letter(Language l);

}  // namespace lang
