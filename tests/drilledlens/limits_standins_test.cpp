// The stand-ins of BORNADEX and ZEPHALON started as the technical limits
// dialog starts them: request on the clipboard, owned by a window of this
// thread; the program's own name and command line, high priority, the
// working folder; a wait that lets through the messages the program's
// clipboard calls send to the owner. Each scenario line is one run.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "common/bmp_format.h"
#include "common/file_io.h"
#include "common/win/clipboard.h"
#include "common/win/handles.h"
#include "drilledlens/limits_programs.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/workspace.h"

namespace {

using rudevi::BornadexAnswer;
using namespace std::chrono_literals;

// started is false when CreateProcessA failed, and ended is false when the wait ran out. answered
// needs both a changed sequence number and readable text.
struct Outcome {
  bool started = false;
  bool ended = false;
  bool answered = false;
  std::optional<std::string> text;
};

// Puts the request on the clipboard for a window of this thread, starts the
// program and waits for it to end, then reads the answer.
class DialogSide {
 public:
  // A hidden popup window of this thread owns the clipboard, so the program's clipboard calls have
  // a window to send messages to.
  DialogSide()
      : owner_(CreateWindowExA(0, "STATIC", "limits dialog", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr)) {}

  Outcome run(const rudevi::ProgramLaunch& launch, std::string_view request) {
    Outcome out;
    EXPECT_TRUE(clip::write_text(owner_.get(), request));
    // The sequence number is read after the request is written, so the dialog's own write is never
    // taken for an answer.
    const DWORD before = GetClipboardSequenceNumber();
    std::string application(launch.application);
    std::string command_line(launch.commandLine);  // CreateProcessA may write into it
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // With null environment and directory the program runs in this process's current folder, which
    // the tests compare with current_folder(). The priority class goes in as the creation flags.
    if (!CreateProcessA(application.c_str(), command_line.data(), nullptr, nullptr, TRUE,
                        rudevi::kLimitsProgramPriority, nullptr, nullptr, &startup, &info)) {
      return out;
    }
    out.started = true;
    win::KernelObject process(info.hProcess);
    win::KernelObject thread(info.hThread);
    // A plain blocking wait would leave messages the program sends to the owner window unhandled,
    // holding the program inside its clipboard call.
    out.ended = wait_handling_sent_messages(process.get(), 20s);
    // A program still running after 20 s is ended with exit code 1; the clipboard is read all the
    // same.
    if (!out.ended) TerminateProcess(process.get(), 1);
    const DWORD after = GetClipboardSequenceNumber();
    out.text = clip::read_text(owner_.get());
    out.answered = rudevi::program_answered(before, after) && out.text.has_value();
    return out;
  }

 private:
  // The remaining time is recomputed on each pass, so handling many sent messages never stretches
  // the deadline.
  static bool wait_handling_sent_messages(HANDLE process, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      // WAIT_OBJECT_0 means the process ended, and WAIT_OBJECT_0 + 1 means a sent message is
      // waiting. Any other result, such as a timeout or failure, ends the wait as not ended.
      const DWORD r = MsgWaitForMultipleObjects(1, &process, FALSE, static_cast<DWORD>(left.count()), QS_SENDMESSAGE);
      if (r == WAIT_OBJECT_0) return true;
      if (r != WAIT_OBJECT_0 + 1) return false;
      MSG msg;
      // Peeking with PM_QS_SENDMESSAGE handles the pending sent messages, and PM_NOREMOVE leaves
      // posted ones queued.
      PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
  }

  win::Window owner_;
};

// One run as recorded in a program's log, one field per "key: value" line.
struct Record {
  std::string command_line;
  std::string priority;
  std::string folder;
  std::string request;
};

// A missing log gives an empty list.
std::vector<Record> records(const harness::Workspace& ws, const std::string& log) {
  std::vector<Record> out;
  const std::string text = ws.read_text("work\\" + log).value_or("");
  std::size_t pos = 0;
  // rfind with position 0 is a starts-with test; a repeated key overwrites the earlier value.
  auto field = [](const std::string& line, const char* key, std::string& into) {
    const std::string prefix = std::string(key) + ": ";
    if (line.rfind(prefix, 0) == 0) into = line.substr(prefix.size());
  };
  // Lines end at CRLF, and pos skips both characters. Lines before the first "run" line are
  // ignored, and each "run" opens a new record.
  while (pos < text.size()) {
    std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 2;
    if (line == "run") {
      out.emplace_back();
    } else if (!out.empty()) {
      field(line, "command line", out.back().command_line);
      field(line, "priority", out.back().priority);
      field(line, "folder", out.back().folder);
      field(line, "request", out.back().request);
    }
  }
  return out;
}

// The priority class a program started in the high class reports. Wine
// ignores the priority flags of CreateProcess and runs every program in the
// normal class.
std::string high_priority_as_seen() {
  // The priority is compared as eight hex digits of the priority class: 20 for normal, 80 for
  // high.
  const bool wine = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
  return wine ? "00000020" : "00000080";
}

std::string current_folder() {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  return folder;
}

// The program is copied from the build folder into the workspace's work folder, replacing any
// earlier copy.
void install(const harness::Workspace& ws, const char* program) {
  ASSERT_TRUE(CopyFileA((harness::bin_dir() + "\\" + program).c_str(), (ws.work() + "\\" + program).c_str(), FALSE))
      << program;
}

bool is_black(const dib::PackedDib& p, int x, int y) {
  const auto c = p.get(x, y);
  return c.r == 0 && c.g == 0 && c.b == 0;
}
bool is_white(const dib::PackedDib& p, int x, int y) {
  const auto c = p.get(x, y);
  return c.r == 255 && c.g == 255 && c.b == 255;
}

// The result is empty when the file is missing or when bmp::read cannot read it, as the
// broken-pictures run expects.
std::optional<dib::PackedDib> picture(const harness::Workspace& ws, const char* name) {
  const auto bytes = ws.read(std::string("IMAGES\\") + name);
  if (!bytes) return std::nullopt;
  return bmp::read(*bytes);
}

// Each scenario line drives one run. The first two lines answer an empty text; the third also
// writes the lens pictures and answers "40". The picture check inside the loop shows that only the
// last run writes them.
TEST(LimitsStandins, BornadexPlaysOneAnswerPerRunAndLeavesThePicturesWhenAsked) {
  harness::Workspace ws;
  install(ws, "BORNADEX.EXE");
  ASSERT_TRUE(ws.write("work\\bornadex.scenario", std::string("answer \r\nanswer\r\npictures answer 40\r\n")));
  DialogSide dialog;
  const char* expected[] = {"", "", "40"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(ws.exists("IMAGES\\Verresd.bmp"));
    const auto out = dialog.run(rudevi::bornadex_launch(true), rudevi::bornadex_request(4));
    ASSERT_TRUE(out.started);
    ASSERT_TRUE(out.ended);
    EXPECT_TRUE(out.answered);
    EXPECT_EQ(out.text, expected[i]);
  }
  const auto right = picture(ws, "Verresd.bmp");
  const auto left = picture(ws, "Verresg.bmp");
  ASSERT_TRUE(right && left);
  EXPECT_EQ(right->width(), 257);
  EXPECT_EQ(right->height(), 257);
  // The right picture is a black disc, and the left one a ring whose black band passes 97 pixels
  // from the centre.
  EXPECT_TRUE(is_black(*right, 128, 128));  // a disc
  EXPECT_TRUE(is_white(*right, 2, 2));
  EXPECT_TRUE(is_white(*left, 128, 128));  // a ring
  EXPECT_TRUE(is_black(*left, 128 + 97, 128));
  EXPECT_TRUE(is_white(*left, 2, 2));

  const auto runs = records(ws, "bornadex.log");
  ASSERT_EQ(runs.size(), 3u);
  for (const Record& r : runs) {
    EXPECT_EQ(r.command_line, "BORNADEX.EXE VR");
    EXPECT_EQ(r.priority, high_priority_as_seen());
    EXPECT_EQ(r.folder, current_folder());
    EXPECT_EQ(r.request, "NEERLANDAIS");
  }
}

// The scenario abandons with "annule", then writes unreadable pictures and answers 45.5, then
// writes 100-pixel pictures and leaves the clipboard as it is.
TEST(LimitsStandins, BornadexCanAbandonLeaveBrokenPicturesOrNotAnswerAtAll) {
  harness::Workspace ws;
  install(ws, "BORNADEX.EXE");
  ASSERT_TRUE(ws.write("work\\bornadex.scenario",
                       std::string("answer annule\r\nbroken-pictures answer 45.5\r\npictures=100 untouched\r\n")));
  DialogSide dialog;

  const auto abandon = dialog.run(rudevi::bornadex_launch(false), rudevi::bornadex_request(3));
  ASSERT_TRUE(abandon.ended);
  EXPECT_TRUE(abandon.answered);
  EXPECT_EQ(rudevi::read_bornadex_reply(abandon.text).answer, BornadexAnswer::Abandon);

  const auto broken = dialog.run(rudevi::bornadex_launch(false), rudevi::bornadex_request(3));
  ASSERT_TRUE(broken.ended);
  const auto reply = rudevi::read_bornadex_reply(broken.text);
  EXPECT_EQ(reply.answer, BornadexAnswer::Side);
  EXPECT_EQ(reply.sideMm, 45.5);
  EXPECT_TRUE(ws.exists("IMAGES\\Verresd.bmp"));
  EXPECT_FALSE(picture(ws, "Verresd.bmp").has_value());
  EXPECT_FALSE(picture(ws, "Verresg.bmp").has_value());

  // No answer: the clipboard still holds the request, which is not taken
  // for one.
  const auto silent = dialog.run(rudevi::bornadex_launch(false), rudevi::bornadex_request(3));
  ASSERT_TRUE(silent.ended);
  EXPECT_FALSE(silent.answered);
  EXPECT_EQ(silent.text, "ITALIEN");
  const auto small = picture(ws, "Verresd.bmp");
  ASSERT_TRUE(small.has_value());
  EXPECT_EQ(small->width(), 100);

  const auto runs = records(ws, "bornadex.log");
  ASSERT_EQ(runs.size(), 3u);
  for (const Record& r : runs) {
    // The empty command line: Wine passes the program's quoted name instead.
    EXPECT_TRUE(r.command_line.empty() || r.command_line == "\"BORNADEX.EXE\"") << r.command_line;
    EXPECT_EQ(r.priority, high_priority_as_seen());
    EXPECT_EQ(r.request, "ITALIEN");
  }
}

// The second line leaves the clipboard untouched, and the third run finds no scenario line left.
TEST(LimitsStandins, ZephalonAnswersTheFirstRunAndThenStaysSilent) {
  harness::Workspace ws;
  install(ws, "ZEPHALON.EXE");
  ASSERT_TRUE(ws.write("work\\zephalon.scenario", std::string("answer 62,28,0,18,70\r\nuntouched\r\n")));
  DialogSide dialog;

  const auto first = dialog.run(rudevi::zephalon_launch(), rudevi::zephalon_request(true));
  ASSERT_TRUE(first.ended);
  EXPECT_TRUE(first.answered);
  ASSERT_TRUE(first.text.has_value());
  EXPECT_EQ(rudevi::read_made_to_measure_reply(*first.text), (std::array<float, 5>{62, 28, 0, 18, 70}));

  const auto second = dialog.run(rudevi::zephalon_launch(), rudevi::zephalon_request(false));
  ASSERT_TRUE(second.ended);
  EXPECT_FALSE(second.answered);
  EXPECT_EQ(second.text, "old");

  // With the scenario played out, a run leaves the clipboard as it is.
  const auto third = dialog.run(rudevi::zephalon_launch(), "old");
  ASSERT_TRUE(third.ended);
  EXPECT_FALSE(third.answered);

  const auto runs = records(ws, "zephalon.log");
  ASSERT_EQ(runs.size(), 3u);
  const char* requests[] = {"new", "old", "old"};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(runs[i].command_line.empty() || runs[i].command_line == "\"ZEPHALON.EXE\"") << runs[i].command_line;
    EXPECT_EQ(runs[i].priority, high_priority_as_seen());
    EXPECT_EQ(runs[i].folder, current_folder());
    EXPECT_EQ(runs[i].request, requests[i]);
  }
  EXPECT_FALSE(ws.exists("IMAGES\\Verresd.bmp"));
}

// Without install the executable is absent, CreateProcessA fails and run returns at once with
// started false.
TEST(LimitsStandins, AProgramThatIsNotThereDoesNotStart) {
  harness::Workspace ws;
  DialogSide dialog;
  EXPECT_FALSE(dialog.run(rudevi::zephalon_launch(), "new").started);
}

}  // namespace
