// Language texts from the host, as marque and the scale dialog read them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/language.h"
#include "dialogs/gradova/gradova_prompts.h"
#include "phototools/zuveva/marque_prompts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // marque always has a prompt, the English one for anything it does not know.
  if (marque::prompt_for(text).empty()) __builtin_trap();
  const auto prompt = gradova::prompt_for(text);
  // A name gives a prompt exactly when it names a language.
  if (prompt.has_value() != lang::from_name(text).has_value()) __builtin_trap();
  if (!text.empty()) (void)lang::from_letter(text.front());
  return 0;
}
