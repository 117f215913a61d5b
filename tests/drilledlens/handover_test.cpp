/*
 * Tests for the step that hands the chosen lens slot to another program: the presence line, the
 * parameter files written as rudevi.dat, the clipboard texts, and the run functions. The run
 * functions are checked through FakePlatform, which records every file, clipboard and program step
 * in order. Each test can then compare the exact step sequence and what the image targets hold
 * afterwards. The run functions take slot numbers 1 to 4, while SlotValuesTable is indexed 0 to 3.
 */
#include "drilledlens/handover.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using rudevi::HandoverKind;
using rudevi::HandoverResult;
using rudevi::SlotValues;
using rudevi::SlotValuesTable;

// Slot 1 and slot 3 memorised, slots 2 and 4 never.
SlotValuesTable two_slots() {
  SlotValuesTable t;
  // Fields, by the lines they feed: present, milieu, the value that becomes decalageCourant when
  // this is the last present slot, LARGEUR, HAUTEUR, ECART, ORGX, ORGY, FOURNISSE, and the second
  // word of DESIGNPER.
  t[0] = {true, 180, 190, 140, 60, 20, 30, 200, "Lunor", "AR01"};
  t[2] = {true, 296, 371, 150, 70, -12, 71, 180, "Silhouette", "TMA \xc9TOILE"};
  return t;
}

// Everything from the "current" lines on, for two_slots(), by hand.
const std::string kTwoSlotsTail =
    "decalageCourant=371\r\n"
    "milieuCourant=296\r\n"
    "milieu1=180\r\n"
    "milieu2=0\r\n"
    "milieu3=296\r\n"
    "milieu4=0\r\n"
    "FOURNISSE1=Lunor\r\n"
    "DESIGNPER1=Lunor AR01\r\n"
    "LARGEUR1=140\r\n"
    "HAUTEUR1=60\r\n"
    "ECART1=20\r\n"
    "ORGX1=30\r\n"
    "ORGY1=200\r\n"
    "FOURNISSE2=\r\n"
    "DESIGNPER2= \r\n"
    "LARGEUR2=0\r\n"
    "HAUTEUR2=0\r\n"
    "ECART2=0\r\n"
    "ORGX2=0\r\n"
    "ORGY2=0\r\n"
    "FOURNISSE3=Silhouette\r\n"
    "DESIGNPER3=Silhouette TMA \xc9TOILE\r\n"
    "LARGEUR3=150\r\n"
    "HAUTEUR3=70\r\n"
    "ECART3=-12\r\n"
    "ORGX3=71\r\n"
    "ORGY3=180\r\n"
    "FOURNISSE4=\r\n"
    "DESIGNPER4= \r\n"
    "LARGEUR4=0\r\n"
    "HAUTEUR4=0\r\n"
    "ECART4=0\r\n"
    "ORGX4=0\r\n"
    "ORGY4=0\r\n";

// Counts CR LF pairs. This equals the line count because every line, the last included, ends with
// one.
int line_count(const std::string& text) {
  int n = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) n += text[i] == '\r' && text[i + 1] == '\n';
  return n;
}

// From the rows: slots 1 to 3 each give '1' or '0', while slot 4 gives '1' or, when absent, '2'.
TEST(Handover, ThePresenceLineHasOneCharacterPerSlot) {
  struct Row {
    std::array<bool, 4> present;
    const char* expected;
  };
  const Row rows[] = {
      {{true, true, true, true}, "1111"},    {{true, true, true, false}, "1112"},
      {{true, true, false, false}, "1102"},  {{false, false, false, false}, "0002"},
      {{false, false, false, true}, "0001"}, {{true, false, true, false}, "1012"},
  };
  for (const Row& r : rows) {
    SlotValuesTable t;
    for (int i = 0; i < 4; ++i) t[i].present = r.present[i];
    EXPECT_EQ(rudevi::presence_line(t), r.expected) << r.expected;
  }
}

// 36 = the first line + the presence line + 34 tail lines (2 current, 4 milieu, 7 per slot × 4).
// In the tail, absent slots read zeros, an empty FOURNISSE, and a DESIGNPER of one space: supplier
// and design joined by a space with both empty.
TEST(Handover, TheTintFileHas36LinesWithTheLastPresentSlotAsCurrent) {
  const std::string file = rudevi::tint_parameter_file(two_slots());
  EXPECT_EQ(file, "Quelmo\r\n1012\r\n" + kTwoSlotsTail);
  EXPECT_EQ(line_count(file), 36);
}

// The technique files add the slot number as a third line, giving 37 lines. Their first line is
// techniqueQuelmo or techniquedeco followed by the slot.
TEST(Handover, TheTechniqueFilesHave37LinesNamingThePathAndTheSlot) {
  const SlotValuesTable slots = two_slots();
  const std::string technique = rudevi::technique_parameter_file(slots, HandoverKind::Technique, 1);
  EXPECT_EQ(technique, "techniqueQuelmo1\r\n1012\r\n1\r\n" + kTwoSlotsTail);
  EXPECT_EQ(line_count(technique), 37);
  EXPECT_EQ(rudevi::technique_parameter_file(slots, HandoverKind::Decoration, 3),
            "techniquedeco3\r\n1012\r\n3\r\n" + kTwoSlotsTail);
}

// Slot 2 is the last present one, so it fills the current lines although slot 1 was selected.
// last_present_slot counts from 1 and gives 0 for an empty table, whose tint text then reads 0,0.
TEST(Handover, TheCurrentLinesFollowTheLastPresentSlotNotTheSelection) {
  SlotValuesTable t;
  t[0] = {true, 100, 110, 0, 0, 0, 0, 0, "A", "a"};
  t[1] = {true, 200, 210, 0, 0, 0, 0, 0, "B", "b"};
  const std::string file = rudevi::technique_parameter_file(t, HandoverKind::Technique, 1);
  EXPECT_NE(file.find("\r\ndecalageCourant=210\r\nmilieuCourant=200\r\n"), std::string::npos);
  EXPECT_EQ(rudevi::last_present_slot(t), 2);
  EXPECT_EQ(rudevi::tint_handover_text(t, 0), "210,200,a");
  EXPECT_EQ(rudevi::last_present_slot(SlotValuesTable{}), 0);
  EXPECT_EQ(rudevi::tint_handover_text(SlotValuesTable{}, 2), "0,0,b");
}

// Language index to letter: 0 and 1 give a, 2 to 5 give b to e, and anything else, such as 6 or
// -1, falls back to a. Negative values keep their sign, and slot 4 takes over as soon as it is
// present.
TEST(Handover, TheTintTextEndsWithQuelmosLanguageLetter) {
  SlotValuesTable t;
  t[2] = {true, 296, 371, 0, 0, 0, 0, 0, "", ""};
  const std::pair<int, const char*> rows[] = {{0, "371,296,a"}, {1, "371,296,a"}, {2, "371,296,b"}, {3, "371,296,c"},
                                              {4, "371,296,d"}, {5, "371,296,e"}, {6, "371,296,a"}, {-1, "371,296,a"}};
  for (const auto& [index, expected] : rows) EXPECT_EQ(rudevi::tint_handover_text(t, index), expected) << index;
  t[3] = {true, -40, -5, 0, 0, 0, 0, 0, "", ""};
  EXPECT_EQ(rudevi::tint_handover_text(t, 4), "-5,-40,d");
}

// Eight zeros follow "technique"; the final comma appears only when slot 4 is present.
TEST(Handover, TheTechniqueTextDropsItsLastCommaWithoutSlot4) {
  SlotValuesTable t;
  t[0].present = true;
  EXPECT_EQ(rudevi::technique_handover_text(t), "technique,0,0,0,0,0,0,0,0");
  t[3].present = true;
  EXPECT_EQ(rudevi::technique_handover_text(t), "technique,0,0,0,0,0,0,0,0,");
}

TEST(Handover, SlotFilesAndProgramsHaveFixedNames) {
  EXPECT_EQ(rudevi::slot_photo_path(2), "..\\images\\photovt2.bmp");
  EXPECT_EQ(rudevi::slot_mask_path(4), "..\\images\\masquete4.bmp");
  const auto quelmo = rudevi::quelmo_start("C:\\station\\work");
  EXPECT_EQ(quelmo.application, "C:\\station\\work\\Quelmo.exe");
  EXPECT_EQ(quelmo.commandLine, ".\\Quelmo.exe");
  EXPECT_TRUE(quelmo.shown);
  // A trailing backslash on the folder is not doubled. This command line is the quoted full path,
  // whereas the other start uses a relative name.
  const auto dovodor = rudevi::dovodor_start("C:\\station\\work\\");
  EXPECT_EQ(dovodor.application, "C:\\station\\work\\dovodor.exe");
  EXPECT_EQ(dovodor.commandLine, "\"C:\\station\\work\\dovodor.exe\"");
  EXPECT_FALSE(dovodor.shown);
}

// A platform over a few files in memory that logs every step and can be
// told to fail one kind of step.
class FakePlatform : public rudevi::HandoverPlatform {
 public:
  std::map<std::string, std::string> files;
  std::vector<std::string> log;
  // No handover writes this value, so a test can tell that a failed run left the clipboard alone.
  std::string clipboard = "earlier";
  std::vector<rudevi::ProgramStart> started;
  // Each step is logged before its flag is checked, so a failing step still appears as the last
  // log entry. copy_file has no flag and fails only when the source is absent.
  bool fail_remove = false, fail_replace = false, fail_clipboard = false, fail_start = false;

  bool remove_file(const std::string& path) override {
    log.push_back("remove " + path);
    if (fail_remove) return false;
    // Removing a path that is not there still succeeds.
    files.erase(path);
    return true;
  }
  bool copy_file(const std::string& from, const std::string& to) override {
    log.push_back("copy " + from + " " + to);
    const auto it = files.find(from);
    if (it == files.end()) return false;
    files[to] = it->second;
    return true;
  }
  bool replace_file(const std::string& path, const std::string& bytes) override {
    log.push_back("write " + path);
    if (fail_replace) return false;
    files[path] = bytes;
    return true;
  }
  bool put_clipboard(const std::string& text) override {
    log.push_back("clipboard " + text);
    if (fail_clipboard) return false;
    clipboard = text;
    return true;
  }
  bool start_program(const rudevi::ProgramStart& program) override {
    log.push_back("start " + program.commandLine);
    if (fail_start) return false;
    started.push_back(program);
    return true;
  }
};

// The stale targets let a test see whether a run replaced, removed or kept them.
FakePlatform station_with_slot(int slot) {
  FakePlatform p;
  p.files[rudevi::slot_photo_path(slot)] = "photo";
  p.files[rudevi::slot_mask_path(slot)] = "mask";
  p.files["..\\images\\photovt.bmp"] = "stale photo";
  p.files["..\\images\\masquete.bmp"] = "stale mask";
  return p;
}

// Both targets go before either copy is made.
const std::vector<std::string> kCopySteps = {"remove ..\\images\\photovt.bmp", "remove ..\\images\\masquete.bmp",
                                             "copy ..\\images\\photovt3.bmp ..\\images\\photovt.bmp",
                                             "copy ..\\images\\masquete3.bmp ..\\images\\masquete.bmp"};

std::vector<std::string> steps(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(Handover, TheTintPathCopiesWritesAnnouncesThenStartsQuelmo) {
  FakePlatform p = station_with_slot(3);
  // Slot 3 with language 2: the clipboard gets slot 3's 371 and 296, then b.
  const auto outcome = rudevi::run_tint_handover(two_slots(), 3, 2, "C:\\w", p);
  EXPECT_TRUE(outcome.done());
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(p.log, steps(kCopySteps, {"write rudevi.dat", "clipboard 371,296,b", "start .\\Quelmo.exe"}));
  EXPECT_EQ(p.files["..\\images\\photovt.bmp"], "photo");
  EXPECT_EQ(p.files["..\\images\\masquete.bmp"], "mask");
  EXPECT_EQ(p.files["rudevi.dat"], "Quelmo\r\n1012\r\n" + kTwoSlotsTail);
  ASSERT_EQ(p.started.size(), 1u);
  EXPECT_EQ(p.started[0].application, "C:\\w\\Quelmo.exe");
}

TEST(Handover, AFailedStepHandsNothingOver) {
  struct Row {
    const char* name;
    void (*setup)(FakePlatform&);
    HandoverResult result;
    const char* message;
    std::vector<std::string> log;
    // What the targets hold afterwards; null: the file is gone.
    const char* photo;
    const char* mask;
  };
  // Beyond the row notes: a failing mask copy also removes the photo just copied, so the log ends
  // with that remove. A failed write or clipboard step leaves the new pair in place. The copy
  // message names the photo pair even when the first remove is what failed.
  const Row rows[] = {
      // Neither copy is left: no earlier mask beside no photo, no photo
      // beside no mask.
      {"missing slot photo",
       [](FakePlatform& p) { p.files.erase("..\\images\\photovt3.bmp"); },
       HandoverResult::CopyFailed,
       "Impossible de copier ..\\images\\photovt3.bmp vers ..\\images\\photovt.bmp",
       {kCopySteps[0], kCopySteps[1], kCopySteps[2]},
       nullptr,
       nullptr},
      {"missing slot mask", [](FakePlatform& p) { p.files.erase("..\\images\\masquete3.bmp"); },
       HandoverResult::CopyFailed, "Impossible de copier ..\\images\\masquete3.bmp vers ..\\images\\masquete.bmp",
       steps(kCopySteps, {"remove ..\\images\\photovt.bmp"}), nullptr, nullptr},
      // The earlier pair stays whole.
      {"target that cannot be removed",
       [](FakePlatform& p) { p.fail_remove = true; },
       HandoverResult::CopyFailed,
       "Impossible de copier ..\\images\\photovt3.bmp vers ..\\images\\photovt.bmp",
       {kCopySteps[0]},
       "stale photo",
       "stale mask"},
      {"parameter file not written", [](FakePlatform& p) { p.fail_replace = true; },
       HandoverResult::ParameterFileFailed,
       "Impossible d'\xe9"
       "crire rudevi.dat",
       steps(kCopySteps, {"write rudevi.dat"}), "photo", "mask"},
      {"clipboard refused", [](FakePlatform& p) { p.fail_clipboard = true; }, HandoverResult::ClipboardFailed,
       "Impossible d'\xe9"
       "crire dans le presse-papiers",
       steps(kCopySteps, {"write rudevi.dat", "clipboard 371,296,b"}), "photo", "mask"},
  };
  // Gives nullptr for a missing file, which EXPECT_STREQ treats as equal to the row's nullptr.
  const auto held = [](const FakePlatform& p, const char* path) -> const char* {
    const auto it = p.files.find(path);
    return it == p.files.end() ? nullptr : it->second.c_str();
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Both paths share the copy and write steps, so each row runs through run_tint_handover and
    // run_technique_handover.
    for (bool tint : {true, false}) {
      SCOPED_TRACE(tint ? "tint" : "technique");
      FakePlatform p = station_with_slot(3);
      r.setup(p);
      rudevi::ExitState exit;
      const auto outcome = tint ? rudevi::run_tint_handover(two_slots(), 3, 2, "C:\\w", p)
                                : rudevi::run_technique_handover(two_slots(), 3, HandoverKind::Decoration, p, exit);
      EXPECT_EQ(outcome.result, r.result);
      EXPECT_EQ(outcome.message, r.message);
      std::vector<std::string> log = r.log;
      // Only the clipboard text differs between the paths, so that expected log entry is swapped
      // for the technique text.
      if (!tint && r.result == HandoverResult::ClipboardFailed) log.back() = "clipboard technique,0,0,0,0,0,0,0,0";
      EXPECT_EQ(p.log, log);
      EXPECT_STREQ(held(p, "..\\images\\photovt.bmp"), r.photo);
      EXPECT_STREQ(held(p, "..\\images\\masquete.bmp"), r.mask);
      EXPECT_TRUE(p.started.empty());
      EXPECT_EQ(p.clipboard, "earlier");
      // A failed technique run leaves the exit state as it was.
      EXPECT_EQ(exit.leaveToHost, 0);
      EXPECT_FALSE(exit.answerLeft);
    }
  }
}

TEST(Handover, AQuelmoThatCannotStartIsReported) {
  FakePlatform p = station_with_slot(3);
  p.fail_start = true;
  // The message names the command line, and the clipboard already holds the text for language 0.
  const auto outcome = rudevi::run_tint_handover(two_slots(), 3, 0, "C:\\w", p);
  EXPECT_EQ(outcome.result, HandoverResult::ProgramFailed);
  EXPECT_EQ(outcome.message, "Impossible de lancer .\\Quelmo.exe");
  EXPECT_EQ(p.clipboard, "371,296,a");  // everything was in place for it
}

TEST(Handover, TheTechniquePathLeavesTheModuleWithoutStartingAnything) {
  FakePlatform p = station_with_slot(3);
  rudevi::ExitState exit;
  // On success this path sets the exit state instead of starting a program.
  const auto outcome = rudevi::run_technique_handover(two_slots(), 3, HandoverKind::Technique, p, exit);
  EXPECT_TRUE(outcome.done());
  EXPECT_EQ(p.log, steps(kCopySteps, {"write rudevi.dat", "clipboard technique,0,0,0,0,0,0,0,0"}));
  EXPECT_EQ(p.files["rudevi.dat"], "techniqueQuelmo3\r\n1012\r\n3\r\n" + kTwoSlotsTail);
  EXPECT_TRUE(p.started.empty());
  EXPECT_EQ(exit.leaveToHost, 1);
  EXPECT_TRUE(exit.answerLeft);
}

TEST(Handover, WithoutASelectedSlotNothingIsDone) {
  // 0, 5 and -1 are outside 1 to 4. The empty log shows no platform step is tried, not even a
  // remove.
  for (int slot : {0, 5, -1}) {
    SCOPED_TRACE(slot);
    FakePlatform p = station_with_slot(1);
    rudevi::ExitState exit;
    EXPECT_EQ(rudevi::run_tint_handover(two_slots(), slot, 0, "C:\\w", p).result, HandoverResult::NothingSelected);
    EXPECT_EQ(rudevi::run_technique_handover(two_slots(), slot, HandoverKind::Technique, p, exit).result,
              HandoverResult::NothingSelected);
    EXPECT_TRUE(p.log.empty());
    EXPECT_EQ(exit.leaveToHost, 0);
  }
}

TEST(Handover, DovodorStartsHiddenFromTheWorkingFolder) {
  FakePlatform p;
  // The folder gets a backslash added. The failure message names only the program file, not the
  // command line as the tint path's message does.
  EXPECT_TRUE(rudevi::start_dovodor("C:\\w", p).done());
  ASSERT_EQ(p.started.size(), 1u);
  EXPECT_EQ(p.started[0].commandLine, "\"C:\\w\\dovodor.exe\"");
  EXPECT_FALSE(p.started[0].shown);
  p.fail_start = true;
  const auto failed = rudevi::start_dovodor("C:\\w", p);
  EXPECT_EQ(failed.result, HandoverResult::ProgramFailed);
  EXPECT_EQ(failed.message, "Impossible de lancer dovodor.exe");
}

TEST(Handover, QuittingToTheMenuLeavesMenu) {
  FakePlatform p;
  rudevi::ExitState exit;
  rudevi::leave_to_menu(p, exit);
  EXPECT_EQ(p.clipboard, "menu");
  EXPECT_EQ(exit.leaveToHost, 1);
  EXPECT_TRUE(exit.answerLeft);

  // leaveToHost becomes 1 even when the clipboard refuses "menu"; answerLeft follows the
  // clipboard's success.
  FakePlatform refusing;
  refusing.fail_clipboard = true;
  rudevi::ExitState refused;
  rudevi::leave_to_menu(refusing, refused);
  EXPECT_EQ(refused.leaveToHost, 1);
  EXPECT_FALSE(refused.answerLeft);
}

}  // namespace
