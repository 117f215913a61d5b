// filter.dll's exports timed as a host calls them, on the pictures of the
// cores' benchmark (filter_pictures.h): each export from the DLL beside
// this program, found by name. An image export's time is the reading of the
// caller's bitmap (GetDIBits), the allocation of its work block and the
// first touch of its pages, the core, and the new bitmap (CreateDIBitmap);
// those parts, apart from the core, are timed on the photo in the same
// rounds (export_overhead_win.h). Rounds run them all in a new order each
// time; the median per call of each is printed as "<name>,<microseconds>"
// lines, which bench_filter's summary takes with --exports=FILE (see
// scripts/bench-filter.sh). NiveauxDeGris waits on three message boxes and
// is left out.
//
//   bench_filter_exports [rounds] > exports.csv
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "benchmarks/export_overhead_win.h"
#include "benchmarks/filter_pictures.h"
#include "common/win/handles.h"

namespace {

using filterbench::kColour;
using filterbench::kH;
using filterbench::kW;

// Turns a packed picture into a device-dependent bitmap through the screen's device context, which
// is the kind of bitmap a host hands to the exports. CBM_INIT makes CreateDIBitmap fill the bitmap
// from the picture's pixels, using the picture's own header as their format.
win::Bitmap make_bitmap(const dib::PackedDib& img) {
  win::ScreenDc screen;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(img.header());
  return win::Bitmap(CreateDIBitmap(screen.get(), &info->bmiHeader, CBM_INIT, img.pixels(), info, DIB_RGB_COLORS));
}

// Returns microseconds from the performance counter. The ticks per microsecond are read only once,
// on the first call. With a 10 MHz counter, for example, that is 10 ticks, so a reading of
// 25,000,000 ticks gives 2,500,000 microseconds.
double now_us() {
  static const double ticks_per_us = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart) / 1e6;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / ticks_per_us;
}

using Export = filterbench::TimedCall;

// Finds an export by name and casts it to the requested function pointer type. A missing export
// ends the program with code 2 before any timing, so a partial table is never printed.
template <class Fn>
Fn entry(HMODULE dll, const char* name) {
  FARPROC p = GetProcAddress(dll, name);
  if (!p) {
    std::fprintf(stderr, "filter.dll lacks %s\n", name);
    std::exit(2);
  }
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(p));
}

}  // namespace

int main(int argc, char** argv) {
  // Rounds default to 7. Text that is not a number, or a value below 1, gives 1 round, because
  // atoi returns 0 for non-numbers and max raises it.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  // Keeps the folder with its trailing backslash, so filter.dll is loaded from beside the
  // executable. If the path has no backslash, npos + 1 wraps to 0 and the bare name is loaded with
  // no folder.
  folder.erase(folder.find_last_of('\\') + 1);
  const win::Library dll(LoadLibraryA((folder + "filter.dll").c_str()));
  if (!dll) {
    std::fprintf(stderr, "cannot load filter.dll beside this program\n");
    return 2;
  }
  const HMODULE h = dll.get();

  // Each picture becomes a bitmap once, outside the timing, and every call below reuses these same
  // handles as its input.
  const win::Bitmap photo = make_bitmap(filterbench::photo()), second = make_bitmap(filterbench::second_photo()),
                    plain = make_bitmap(filterbench::plain_photo()), black = make_bitmap(filterbench::black_lenses()),
                    white = make_bitmap(filterbench::white_lenses()), mask = make_bitmap(filterbench::lens_mask()),
                    chain = make_bitmap(filterbench::chain_photo());
  // The outline points converted to Windows POINTs, which tracePoints receives as a pointer and a
  // count.
  std::vector<POINT> points;
  for (const auto& p : filterbench::outline_points()) points.push_back({p.x, p.y});
  // Static, so these buffers stay off the stack; the pairs buffer alone holds 2 * kW * kH ints.
  // Being static, they are used by the lambdas without being captured. Row 0 of hist takes
  // HistoGris's grey table, and rows 1 to 3 take HistoColors's three tables.
  static std::vector<int> pairs(2 * kW * kH);
  static int hist[4][256], path_points[2000];
  // FreeMan's output file in the temporary folder; it is deleted after the rounds.
  char chain_file[MAX_PATH];
  GetTempPathA(MAX_PATH, chain_file);
  std::strcat(chain_file, "bench_freeman.txt");

  using One = HBITMAP(__cdecl*)(HBITMAP);
  using Int = HBITMAP(__cdecl*)(HBITMAP, int);
  using Three = HBITMAP(__cdecl*)(HBITMAP, int, int, int);
  using Box = HBITMAP(__cdecl*)(HBITMAP, int, int, int, int);
  using Kernel = HBITMAP(__cdecl*)(HBITMAP, const int*, int);
  using Tint = HBITMAP(__cdecl*)(HBITMAP, short, short, COLORREF, short);
  using Tint2 = HBITMAP(__cdecl*)(HBITMAP, HBITMAP, short, short, COLORREF, short);
  using Measure = void(__cdecl*)(HBITMAP, int*, int*, int*, int*);
  // The result is the caller's: deleted at once, as a host would.
  const auto keep = [](HBITMAP b) { DeleteObject(b); };
  // Builds the entry for an export that takes one bitmap. The function is looked up once, when the
  // entry is built, and each call passes b and deletes the result. The empty braces start the
  // entry's list of per-round times.
  const auto one = [&](const char* n, HBITMAP b) { return Export{n, [=, f = entry<One>(h, n)] { keep(f(b)); }, {}}; };

  std::vector<Export> exports = {
      one("CleanImage", photo.get()),
      one("NegativeImage", photo.get()),
      {"BlackAndWhite", [f = entry<Int>(h, "BlackAndWhite"), b = photo.get(), keep] { keep(f(b, 100)); }, {}},
      {"TraiteVerre",
       [f = entry<HBITMAP(__cdecl*)(HBITMAP, int*, int*)>(h, "TraiteVerre"), b = photo.get(), keep] {
         // count is a new local on every call and is passed for the export to fill. pairs is the
         // shared static buffer the export writes into.
         int count = 0;
         keep(f(b, pairs.data(), &count));
       },
       {}},
      {"HistoGris", [f = entry<void(__cdecl*)(HBITMAP, int*)>(h, "HistoGris"), b = photo.get()] { f(b, hist[0]); }, {}},
      {"HistoColors",
       [f = entry<void(__cdecl*)(HBITMAP, int*, int*, int*)>(h, "HistoColors"), b = photo.get()] {
         f(b, hist[1], hist[2], hist[3]);
       },
       {}},
      one("prepareMasque", photo.get()),
      {"chercheLuminance", [f = entry<Int>(h, "chercheLuminance"), b = photo.get(), keep] { keep(f(b, 40)); }, {}},
      {"composanteRGB", [f = entry<Three>(h, "composanteRGB"), b = photo.get(), keep] { keep(f(b, 1, 0, 1)); }, {}},
      {"detp", [f = entry<Int>(h, "detp"), b = photo.get(), keep] { keep(f(b, 5)); }, {}},
      {"TwoColors", [f = entry<Three>(h, "TwoColors"), b = photo.get(), keep] { keep(f(b, 1, 2, 3)); }, {}},
      {"ReplaceColor",
       [f = entry<HBITMAP(__cdecl*)(HBITMAP, int, int, int, int, int, int)>(h, "ReplaceColor"), b = photo.get(), keep] {
         keep(f(b, 1, 2, 3, 5, 5, 5));
       },
       {}},
      {"Masque",
       [f = entry<HBITMAP(__cdecl*)(HBITMAP, HBITMAP)>(h, "Masque"), b = photo.get(), s = second.get(), keep] {
         keep(f(b, s));
       },
       {}},
      one("Logarithme", photo.get()),
      one("Fonction", photo.get()),
      {"Filtre", [f = entry<Kernel>(h, "Filtre"), b = photo.get(), keep] { keep(f(b, filterbench::kSmooth, 16)); }, {}},
      {"FiltreEx",
       [f = entry<Kernel>(h, "FiltreEx"), b = photo.get(), keep] { keep(f(b, filterbench::kSmooth, 16)); },
       {}},
      {"FiltreCouleur",
       [f = entry<Kernel>(h, "FiltreCouleur"), b = photo.get(), keep] { keep(f(b, filterbench::kSmooth, 16)); },
       {}},
      one("Gradient", photo.get()),
      {"analyseImage",
       [f = entry<Measure>(h, "analyseImage"), b = white.get()] {
         // The four measured values go into a local array and are dropped, since only the call's
         // time is recorded.
         int box[4];
         f(b, &box[0], &box[1], &box[2], &box[3]);
       },
       {}},
      {"analyseImageGlobal",
       [f = entry<Measure>(h, "analyseImageGlobal"), b = white.get()] {
         int box[4];
         f(b, &box[0], &box[1], &box[2], &box[3]);
       },
       {}},
      {"teinteVerre",
       [f = entry<Tint>(h, "teinteVerre"), b = plain.get(), keep] { keep(f(b, 339, 180, kColour, 40)); },
       {}},
      {"degradeVerre",
       [f = entry<Tint>(h, "degradeVerre"), b = plain.get(), keep] { keep(f(b, 339, 180, kColour, 40)); },
       {}},
      {"teinteVerre2",
       [f = entry<Tint2>(h, "teinteVerre2"), b = plain.get(), m = mask.get(), keep] {
         keep(f(b, m, 339, 180, kColour, 40));
       },
       {}},
      {"degradeVerre2",
       [f = entry<Tint2>(h, "degradeVerre2"), b = plain.get(), m = mask.get(), keep] {
         keep(f(b, m, 339, 180, kColour, 40));
       },
       {}},
      {"FillPoly2b", [f = entry<Box>(h, "FillPoly2b"), b = black.get(), keep] { keep(f(b, 0, kW, 0, kH - 1)); }, {}},
      {"FillPoly2", [f = entry<Box>(h, "FillPoly2"), b = black.get(), keep] { keep(f(b, 0, kW, 5, kH - 6)); }, {}},
      {"FillPoly3", [f = entry<Box>(h, "FillPoly3"), b = white.get(), keep] { keep(f(b, 0, kW, 5, kH - 6)); }, {}},
      one("FillPoly", black.get()),
      one("chercheMasqueH", white.get()),
      {"chercheMasqueH2", [f = entry<Int>(h, "chercheMasqueH2"), b = white.get(), keep] { keep(f(b, 296)); }, {}},
      one("chercheMasqueV", white.get()),
      {"ChercheIdentique",
       [f = entry<HBITMAP(__cdecl*)(HBITMAP, int, int)>(h, "ChercheIdentique"), b = plain.get(), keep] {
         keep(f(b, 300, 250));
       },
       {}},
      {"DetectPoly",
       [f = entry<Box>(h, "DetectPoly"), b = white.get(), keep] { keep(f(b, 1, kW - 2, 1, kH - 2)); },
       {}},
      {"suitContour",
       [f = entry<int(__cdecl*)(HBITMAP, int*, int, int)>(h, "suitContour"),
        b = chain.get()] { f(b, path_points, 260, kH - 260); },
       {}},
      {"FreeMan",
       [f = entry<int(__cdecl*)(HBITMAP, int, int, int, int, const char*)>(h, "FreeMan"), b = chain.get(),
        file = std::string(chain_file)] { f(b, 0, 0, 0, 0, file.c_str()); },
       {}},
      {"tracePoints",
       [f = entry<HBITMAP(__cdecl*)(HBITMAP, const POINT*, int)>(h, "tracePoints"), b = plain.get(), &points, keep] {
         keep(f(b, points.data(), static_cast<int>(points.size())));
       },
       {}},
  };
  // Adds the host-side parts as entries of their own, so they are timed in the same shuffled
  // rounds as the exports.
  for (auto& part : filterbench::export_overhead(photo.get())) exports.push_back(std::move(part));

  // Calls per round: enough for about 20 ms of each export.
  std::vector<int> calls;
  // One untimed call warms caches and pages, then one timed call sets the count. The single time
  // is held to at least 1 microsecond so the division is finite, and the count is held to at least
  // 3. For example, a 250 microsecond call gets 80 calls per round, while a 10 ms call gets 2,
  // raised to 3.
  for (auto& e : exports) {
    e.call();
    const double t0 = now_us();
    e.call();
    const double one_call = std::max(1.0, now_us() - t0);
    calls.push_back(std::max(3, static_cast<int>(20000 / one_call)));
  }
  // The export indices are reshuffled at the start of each round, so the running order changes
  // from round to round. The fixed seed 21 gives the same sequence of orders on every run.
  std::vector<std::size_t> order(exports.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::mt19937 rng(21);
  for (int r = 0; r < rounds; ++r) {
    std::shuffle(order.begin(), order.end(), rng);
    for (std::size_t k : order) {
      const double t0 = now_us();
      for (int c = 0; c < calls[k]; ++c) exports[k].call();
      // Each round adds one time per call to the export's list: the loop's total divided by its
      // number of calls.
      exports[k].rounds.push_back((now_us() - t0) / calls[k]);
    }
  }
  // chain_file is deleted only once, after all rounds have finished.
  DeleteFileA(chain_file);
  DeleteFileA("aaaa.aaa");
  for (auto& e : exports) {
    // Takes the median of the rounds. Sorting and reading index size / 2 gives the middle of 7
    // rounds (index 3), or the upper middle for an even count. There is always at least one round,
    // so the list is never empty.
    std::sort(e.rounds.begin(), e.rounds.end());
    std::printf("%s,%.1f\n", e.name.c_str(), e.rounds[e.rounds.size() / 2]);
  }
  return 0;
}
