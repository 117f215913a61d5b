// Galbex.dll as a host uses it: entries found by name, coefficient files in
// the working folder, the CalcInputText put on the clipboard before a call
// and the CalcResultText read from it after, message boxes recorded.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/win/clipboard.h"
#include "include/Galbex.h"
#include "tests/thickness/gbv_fixture.h"
#include "tests/winharness/box_details.h"
#include "tests/winharness/library_under_test.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/workspace.h"

namespace {

using harness::RecordedBox;

constexpr char kStale[] = "earlier answer";

const char* const kNames[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8",
                              "V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8"};

// The answer left on the clipboard; nullopt when it is empty.
std::optional<std::string> answer() { return clip::read_text(nullptr, 4096); }

class GalbexDll : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dll.loaded());
    ASSERT_TRUE(clip::write_text(nullptr, kStale));
  }
  void write_design(const std::string& name, const gbvtest::Design& d) {
    ASSERT_TRUE(ws.write("work\\" + name + ".GBV", gbvtest::gbv_bytes(d)));
  }
  // Constant thicknesses 15, 25, ... 85 for designs 1 to 8 of each kind.
  void constant_designs() {
    for (int i = 0; i < 16; ++i) write_design(kNames[i], gbvtest::constant_design(15 + 10 * (i % 8)));
  }
  void input(const std::string& text) { ASSERT_TRUE(clip::write_text(nullptr, text)); }
  std::vector<RecordedBox> shown() const { return boxes.boxes(); }

  harness::Workspace ws;
  harness::LibraryUnderTest dll{"Galbex.dll"};
  harness::MessageBoxRecorder boxes;
};

TEST_F(GalbexDll, ExportsTheFourCalculations) {
  for (const char* name :
       {"CalculVerreCavVex", "CalculEpaiPrecVerre", "CalculPoidsPrecVerreCavVex", "CalculPoidsVerreCavVex"}) {
    EXPECT_NE(GetProcAddress(dll.get(), name), nullptr) << name;
  }
}

// --- CalculVerreCavVex -----------------------------------------------------

class PointThickness : public GalbexDll {
 protected:
  int call(const char* code, const char* sphere2 = "-3", float radius2 = 64, const char* design8 = "C8") {
    auto f = dll.entry<decltype(&CalculVerreCavVex)>("CalculVerreCavVex");
    return f(0, code, 0, 0, "51.2", "51.2", 64, radius2, 0, 0, "-3", "0", "0", sphere2, "0", "0", "C1", "C2", "C3",
             "C4", "C5", "C6", "C7", design8, "V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8");
  }
};

TEST_F(PointThickness, SixteenThicknessesOnTheClipboard) {
  constant_designs();
  write_design("C2", gbvtest::hand_design());
  // Concave design 2 is the hand design: eye 1 at P = -3 gives 42.265625;
  // eye 2 at P = +3 with the blank 2 x 64 gives the positive model at the
  // reference half-diameter, 56.
  EXPECT_EQ(call("CCE", "3"), 1);
  EXPECT_EQ(answer(), "1.5;4.2;3.5;4.5;5.5;6.5;7.5;8.5;1.5;5.6;3.5;4.5;5.5;6.5;7.5;8.5");
  EXPECT_EQ(call("CVE"), 1);
  EXPECT_EQ(answer(), "1.5;2.5;3.5;4.5;5.5;6.5;7.5;8.5;1.5;2.5;3.5;4.5;5.5;6.5;7.5;8.5");
  EXPECT_TRUE(shown().empty()) << harness::describe(boxes.boxes());
}

TEST_F(PointThickness, FirstFailureShownAndNoAnswerWhenTheLastFails) {
  constant_designs();
  // Only eye 2 of design 8 fails (missing file): one box, and the
  // clipboard emptied although 15 slots were computed.
  EXPECT_EQ(call("CCE", "-3", 64, "NONE"), 1);
  EXPECT_EQ(shown(), (std::vector<RecordedBox>{{"Epaisseur:Fichier inexistant", "Info"}}));
  EXPECT_EQ(answer(), std::nullopt);
  // Eye 2's point at 20 tenths: a concave blank of 40 fails every eye 2
  // evaluation, shown once.
  boxes.clear();
  EXPECT_EQ(call("CCE", "-3", 20), 1);
  EXPECT_EQ(shown(), (std::vector<RecordedBox>{{"Epaisseur:Parametres hors normes", "Info"}}));
  EXPECT_EQ(answer(), std::nullopt);
}

TEST_F(PointThickness, UnknownLensCodeLeavesNoAnswer) {
  constant_designs();
  EXPECT_EQ(call("XYZ"), 1);
  EXPECT_EQ(answer(), std::nullopt);
  EXPECT_EQ(call(nullptr), 1);
  EXPECT_EQ(answer(), std::nullopt);
  EXPECT_TRUE(shown().empty()) << harness::describe(boxes.boxes());
}

// --- CalculEpaiPrecVerre ---------------------------------------------------

class ThinnestEdge : public GalbexDll {
 protected:
  void SetUp() override {
    GalbexDll::SetUp();
    // Middle model 40 - r/32 at P = 1, fitted for the 60 mm blank.
    gbvtest::Design edge = gbvtest::constant_design(40);
    edge.reference_diameter = 600;
    edge.middle = {40, 0, -1.0 / 32, 0};
    write_design("EDGE", edge);
  }
  int call(int count, int design = 3) {
    auto f = dll.entry<decltype(&CalculEpaiPrecVerre)>("CalculEpaiPrecVerre");
    return f(0.5f, count, design, 300, 0, 50, 60, 100, 120, "60", "60", "1", "0", "0", "1", "0", "0", "D1", "D2",
             "EDGE", "D4", "D5", "D6", "D7", "D8", "D9", "D10", "D11", "D12", "D13", "D14", "D15", "D16", 0, 0);
  }
  // Eye 1 around (100, 250): 10, 20, 15 and 20 mm away; eye 2 around
  // (120, 360): 30 mm up, then 10 mm away three times.
  static constexpr char kOutlines[] =
      "100,60,100,140,0,270,250,220,250,0,"
      "60,120,100,120,0,360,380,360,340,0";
};

TEST_F(ThinnestEdge, ThinnestPointOfEachEye) {
  input(kOutlines);
  EXPECT_EQ(call(5), 1);
  // 40 - 200/32 = 33.75 at points 2 and 4 (the later one); 40 - 300/32.
  EXPECT_EQ(answer(), "3.4;20.0;4;3.1;30.0;1");
  EXPECT_TRUE(shown().empty()) << harness::describe(boxes.boxes());
}

// A host block holding the text without a terminating zero.
bool put_unterminated(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size());
  if (!block) return false;
  void* p = GlobalLock(block);
  if (!p) {
    GlobalFree(block);
    return false;
  }
  std::memcpy(p, text.data(), text.size());
  GlobalUnlock(block);
  HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  const bool put = OpenClipboard(owner) && EmptyClipboard() && SetClipboardData(CF_OEMTEXT, block);
  CloseClipboard();
  DestroyWindow(owner);
  if (!put) GlobalFree(block);
  return put;
}

TEST_F(ThinnestEdge, TextIsReadToTheEndOfItsBlock) {
  ASSERT_TRUE(put_unterminated(kOutlines));
  EXPECT_EQ(call(5), 1);
  EXPECT_EQ(answer(), "3.4;20.0;4;3.1;30.0;1");
}

TEST_F(ThinnestEdge, NoAnswerWithoutInputDesignOrPoints) {
  struct Row {
    const char* what;
    std::optional<std::string> text;
    int count, design;
  };
  const Row rows[] = {
      {"design 0", kOutlines, 5, 0},
      {"design 17", kOutlines, 5, 17},
      {"no point", kOutlines, 1, 3},
      {"201 points", kOutlines, 202, 3},
      {"clipboard empty", std::nullopt, 5, 3},
      {"text of 900 characters", std::string(kOutlines) + "," + std::string(899 - sizeof kOutlines, ' ') + "0", 5, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (row.text) {
      input(*row.text);
    } else {
      ASSERT_TRUE(clip::clear(nullptr));
    }
    EXPECT_EQ(call(row.count, row.design), 1);
    EXPECT_EQ(answer(), std::nullopt);
  }
  // One character less fits.
  input(std::string(kOutlines) + "," + std::string(898 - sizeof kOutlines, ' ') + "0");
  EXPECT_EQ(call(5), 1);
  EXPECT_EQ(answer(), "3.4;20.0;4;3.1;30.0;1");
  EXPECT_TRUE(shown().empty()) << harness::describe(boxes.boxes());
}

// --- Weights ---------------------------------------------------------------

// A diamond of 100 photo units (28 mm) around (250, 300) in columns of five
// values: each constant tenth of a millimetre of thickness weighs
// 0.15610311 g at a density of 1 (560 x 560 x 112 / 225000 mm3).
std::string diamond_text(const std::string& densities, const std::string& rest = "") {
  return "150,250,350,250,0,300,400,300,200,0," + densities + rest;
}
// Densities 1 to 8 at 1, 9 to 18 at 2.
const std::string kDensities = "1,1,1,1,1,1,1,1,2,2,2,2,2,2,2,2,2,2";

class DesignWeights : public GalbexDll {
 protected:
  int call(int count = 5) {
    auto f = dll.entry<decltype(&CalculPoidsPrecVerreCavVex)>("CalculPoidsPrecVerreCavVex");
    return f(count, "CCP", 0, 400, 0, 100, 100, 250, 250, "60", "60", "-2", "0.5", "30", "-2", "0.5", "30", "C1", "C2",
             "C3", "C4", "C5", "C6", "C7", "C8", "V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8");
  }
};

TEST_F(DesignWeights, BothEyesWithoutAndWithThinning) {
  constant_designs();
  // Design 9 ("9.7"), 15 thick, density 2; thinned by 0.5 and 1 mm.
  input(diamond_text(kDensities, ",9.7,0.5,1"));
  EXPECT_EQ(call(), 1);
  EXPECT_EQ(answer(), "4.7;4.7;3.1;1.6");
  EXPECT_TRUE(shown().empty()) << harness::describe(boxes.boxes());
}

TEST_F(DesignWeights, EveryFailureShownUnderTheLibrarysName) {
  constant_designs();
  // One point only: all four volumes fail.
  input(diamond_text(kDensities, ",1,0,0"));
  EXPECT_EQ(call(3), 1);
  EXPECT_EQ(shown(), std::vector<RecordedBox>(4, {"Poids:Mauvais tracage du contour", "Galbex.DLL"}));
  EXPECT_EQ(answer(), std::nullopt);
  // Thinnings of 25 mm: the last two fail.
  boxes.clear();
  input(diamond_text(kDensities, ",1,25,25"));
  EXPECT_EQ(call(), 1);
  EXPECT_EQ(shown(), std::vector<RecordedBox>(2, {"Poids:Parametres hors normes", "Galbex.DLL"}));
  EXPECT_EQ(answer(), std::nullopt);
}

TEST_F(DesignWeights, TextLimitAndDesignNumber) {
  constant_designs();
  // 931 characters fit the buffer, 932 do not.
  const std::string text = diamond_text(kDensities, ",1,0,");
  input(text + std::string(930 - text.size(), ' ') + "0");
  EXPECT_EQ(call(), 1);
  EXPECT_EQ(answer(), "2.3;2.3;2.3;2.3");
  input(text + std::string(931 - text.size(), ' ') + "0");
  EXPECT_EQ(call(), 1);
  EXPECT_EQ(answer(), std::nullopt);
  // Design 0 and 17 evaluate nothing.
  for (const char* design : {",0,0,0", ",17,0,0"}) {
    input(diamond_text(kDensities, design));
    EXPECT_EQ(call(), 1);
    EXPECT_EQ(answer(), std::nullopt) << design;
  }
  EXPECT_TRUE(shown().empty()) << harness::describe(boxes.boxes());
}

class CompareWeights : public GalbexDll {
 protected:
  int call(const char* code, const char* unit) {
    auto f = dll.entry<decltype(&CalculPoidsVerreCavVex)>("CalculPoidsVerreCavVex");
    return f(5, code, unit, 400, 0, 100, 100, 250, 250, "60", "60", "-2", "0.5", "30", "-2", "0.5", "30", "C1", "C2",
             "C3", "C4", "C5", "C6", "C7", "C8", "V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8");
  }
  // Thicknesses 40, 20, 10, 30, 40, 5, 35, 25 for designs 1 to 8 of each
  // kind.
  void weighted_designs() {
    const double t[] = {40, 20, 10, 30, 40, 5, 35, 25};
    for (int i = 0; i < 16; ++i) write_design(kNames[i], gbvtest::constant_design(t[i % 8]));
  }
};

TEST_F(CompareWeights, GramsAndPercentages) {
  weighted_designs();
  input(diamond_text(kDensities));
  EXPECT_EQ(call("CCP", "GRAMME"), 1);
  EXPECT_EQ(answer(), "6.2;3.1;1.6;4.7;6.2;0.8;5.5;3.9;6.2;3.1;1.6;4.7;6.2;0.8;5.5;3.9");
  input(diamond_text(kDensities));
  EXPECT_EQ(call("CVP", "GRAMME"), 1);
  EXPECT_EQ(answer(), "12.5;6.2;3.1;9.4;12.5;1.6;10.9;7.8;12.5;6.2;3.1;9.4;12.5;1.6;10.9;7.8");
  input(diamond_text(kDensities));
  EXPECT_EQ(call("CVP", "gramme"), 1);
  EXPECT_EQ(answer(), "100.0;50.0;25.0;75.0;100.0;12.5;87.5;62.5;100.0;50.0;25.0;75.0;100.0;12.5;87.5;62.5");
  EXPECT_TRUE(shown().empty()) << harness::describe(boxes.boxes());
}

TEST_F(CompareWeights, FirstFailureShownUnderInfo) {
  weighted_designs();
  write_design("V2", gbvtest::constant_design(400));  // thicker than 300 is not checked for volumes
  ASSERT_TRUE(DeleteFileA((ws.work() + "\\V3.GBV").c_str()));
  input(diamond_text(kDensities));
  EXPECT_EQ(call("CVP", "GRAMME"), 1);
  EXPECT_EQ(shown(), (std::vector<RecordedBox>{{"Poids:Fichier inexistant", "Info"}}));
  EXPECT_EQ(answer(), "12.5;124.9;;9.4;12.5;1.6;10.9;7.8;12.5;124.9;;9.4;12.5;1.6;10.9;7.8");
}

TEST_F(CompareWeights, NothingCarriedOverFromAnEarlierCall) {
  weighted_designs();
  input(diamond_text(kDensities));
  EXPECT_EQ(call("CVP", "GRAMME"), 1);
  ASSERT_TRUE(answer());
  // The same outline without densities: they read as 0, not as the
  // earlier call's.
  input("150,250,350,250,0,300,400,300,200,0");
  EXPECT_EQ(call("CVP", "GRAMME"), 1);
  EXPECT_EQ(answer(), "0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0");
  // In percentages the heaviest of nothing is 0: every slot 0.0.
  input("150,250,350,250,0,300,400,300,200,0");
  EXPECT_EQ(call("CVP", "%"), 1);
  EXPECT_EQ(answer(), "0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0");
}

TEST_F(CompareWeights, NoAnswerForAnUnknownCodeOrWithoutInput) {
  weighted_designs();
  input(diamond_text(kDensities));
  EXPECT_EQ(call("XYZ", "GRAMME"), 1);
  EXPECT_EQ(answer(), std::nullopt);
  ASSERT_TRUE(clip::clear(nullptr));
  EXPECT_EQ(call("CVP", "GRAMME"), 1);
  EXPECT_EQ(answer(), std::nullopt);
  EXPECT_TRUE(shown().empty()) << harness::describe(boxes.boxes());
}

// --- Owner windows ---------------------------------------------------------

// The buttons of the boxes, which neither recorder keeps. Hooks the test
// thread beside them; they still record and answer the boxes.
struct BoxButtons {
  bool ok, cancel;
};
std::vector<BoxButtons>* g_buttons = nullptr;

LRESULT CALLBACK buttons_hook(int code, WPARAM wparam, LPARAM lparam) {
  const auto box = reinterpret_cast<HWND>(wparam);
  char cls[16] = {};
  if (g_buttons && code == HCBT_ACTIVATE && GetClassNameA(box, cls, sizeof cls) && std::strcmp(cls, "#32770") == 0) {
    g_buttons->push_back({GetDlgItem(box, IDOK) != nullptr, GetDlgItem(box, IDCANCEL) != nullptr});
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

class OwnerWindows : public CompareWeights {
 protected:
  void SetUp() override {
    CompareWeights::SetUp();
    focused = CreateWindowExA(0, "STATIC", "host", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(focused, nullptr);
    SetForegroundWindow(focused);
    SetFocus(focused);
    ASSERT_EQ(GetFocus(), focused);
    g_buttons = &buttons;
    hook = SetWindowsHookExA(WH_CBT, buttons_hook, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
  }
  void TearDown() override {
    if (hook) UnhookWindowsHookEx(hook);
    g_buttons = nullptr;
    if (focused) DestroyWindow(focused);
  }
  HWND focused = nullptr;
  HHOOK hook = nullptr;
  std::vector<BoxButtons> buttons;
  harness::BoxDetailsRecorder details;
};

TEST_F(OwnerWindows, BoxesAndTheAnswerBelongToTheFocusedWindow) {
  weighted_designs();
  ASSERT_TRUE(DeleteFileA((ws.work() + "\\V3.GBV").c_str()));
  input(diamond_text(kDensities));
  EXPECT_EQ(call("CVP", "GRAMME"), 1);
  // One plain box with an OK button only, owned by the focused window.
  const std::vector<harness::BoxDetails> seen = details.take();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].owner, focused);
  EXPECT_EQ(seen[0].icon, harness::BoxIcon::none);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_TRUE(buttons[0].ok);
  EXPECT_FALSE(buttons[0].cancel);
  // The clipboard was opened for the focused window when it was emptied.
  ASSERT_TRUE(answer());
  EXPECT_EQ(GetClipboardOwner(), focused);
}

}  // namespace
