// A host program for Rudevi.dll: loads it from its own folder, calls
// VerresRudevi once with a chain-shop flag and a language from its command
// line ("rudevi_host.exe 0 1"), frees it and ends. Exit code 2 when the
// library or its entry is missing.
#include <windows.h>

#include "common/number_text.h"

using VerresRudeviFn = void(__stdcall*)(int, int, int, int, int, int, int, float, int, int, int, int, int, int, int);

int main(int argc, char** argv) {
  const int chain = argc > 1 ? numtext::parse_int(argv[1]) : 0;
  const int language = argc > 2 ? numtext::parse_int(argv[2]) : 0;
  HMODULE rudevi = LoadLibraryA("Rudevi.dll");
  if (!rudevi) return 2;
  auto entry = reinterpret_cast<VerresRudeviFn>(reinterpret_cast<void (*)()>(GetProcAddress(rudevi, "VerresRudevi")));
  if (!entry) return 2;
  entry(0, chain, 200, 240, 390, 240, 30, 0.25f, 0, 28, 0, 18, 70, language, 0);
  FreeLibrary(rudevi);
  return 0;
}
