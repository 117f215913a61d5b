// The stand-ins of Quelmo and dovodor, started as the comparison form starts
// them: each records its command line, its working folder, the clipboard
// text and the files it looked for, then ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/win/clipboard.h"
#include "common/win/handles.h"
#include "standins/programs/launch_record.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/workspace.h"

namespace {

using namespace std::chrono_literals;
using harness::same_path;

// Starts application with exactly this command line in folder, shown or
// hidden, and waits for it to end; its exit code, or -1.
long run(const std::string& application, const std::string& command_line, const std::string& folder, bool shown) {
  // CreateProcessA takes a writable command-line buffer, so the text is passed as a
  // null-terminated copy and not as command_line.c_str().
  std::vector<char> line(command_line.begin(), command_line.end());
  line.push_back('\0');
  STARTUPINFOA si{};
  si.cb = sizeof si;
  // Without STARTF_USESHOWWINDOW the process would ignore wShowWindow and could not be started
  // hidden.
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = shown ? SW_SHOW : SW_HIDE;
  PROCESS_INFORMATION pi{};
  // The program and the command line are given separately, so the started program sees exactly
  // command_line, for example a relative ".\\Quelmo.exe", whatever the executable's real path.
  if (!CreateProcessA(application.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si,
                      &pi)) {
    return -1;
  }
  // Both handles are wrapped from here on; the thread handle is not used otherwise.
  win::KernelObject process(pi.hProcess), thread(pi.hThread);
  // Polls the process with a zero wait inside pump_until for up to 20 s; a program still running
  // then is terminated and reported as -1, the same as a failed start.
  if (!harness::pump_until([&] { return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0; }, 20s)) {
    TerminateProcess(process.get(), 1);
    return -1;
  }
  DWORD code = 0;
  GetExitCodeProcess(process.get(), &code);
  return static_cast<long>(code);
}

// Copies the built program from bin_dir into folder, overwriting any copy already there, and
// reports whether the copy succeeded.
bool install(const std::string& program, const std::string& folder) {
  return CopyFileA((harness::bin_dir() + "\\" + program).c_str(), (folder + "\\" + program).c_str(), FALSE) != 0;
}

// Gives nullopt when the record file cannot be read, and whatever parse_record gives otherwise.
std::optional<standin::LaunchRecord> record_at(const harness::Workspace& ws, const std::string& relative) {
  const auto text = ws.read_text(relative);
  if (!text) return std::nullopt;
  return standin::parse_record(*text);
}

TEST(StandinPrograms, QuelmoRecordsItsStartAndWhatWasInPlace) {
  harness::Workspace ws;
  ASSERT_TRUE(install("Quelmo.exe", ws.work()));
  // 14 bytes, "Quelmo\r\n" (8) and "1112\r\n" (6): the size the record must report for this file.
  ASSERT_TRUE(ws.write("work\\rudevi.dat", std::string("Quelmo\r\n1112\r\n")));
  ASSERT_TRUE(ws.write("IMAGES\\photovt.bmp", std::vector<std::uint8_t>(1234, 7)));
  ASSERT_TRUE(clip::write_text(nullptr, "371,296,b"));

  // Started shown, by a relative command line, in the work folder it was installed in.
  EXPECT_EQ(run(ws.work() + "\\Quelmo.exe", ".\\Quelmo.exe", ws.work(), true), 0);
  const auto r = record_at(ws, "work\\Quelmo.record");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->program, "Quelmo");
  EXPECT_EQ(r->commandLine, ".\\Quelmo.exe");
  EXPECT_TRUE(same_path(r->workingFolder, ws.work())) << r->workingFolder;
  EXPECT_EQ(r->clipboard, "371,296,b");
  // The files looked for, in order: rudevi.dat in the working folder, then two images one folder
  // up. Each keeps the program's own spelling, "images", although the folder was made as IMAGES.
  ASSERT_EQ(r->files.size(), 3u);
  EXPECT_EQ(r->files[0].path, "rudevi.dat");
  EXPECT_TRUE(r->files[0].exists);
  EXPECT_EQ(r->files[0].size, 14u);
  EXPECT_EQ(r->files[1].path, "..\\images\\photovt.bmp");
  EXPECT_TRUE(r->files[1].exists);
  EXPECT_EQ(r->files[1].size, 1234u);
  EXPECT_EQ(r->files[2].path, "..\\images\\masquete.bmp");
  EXPECT_FALSE(r->files[2].exists);
  EXPECT_EQ(clip::read_text(nullptr), "371,296,b");  // read, not taken
}

TEST(StandinPrograms, DovodorStartedHiddenByItsPathRecordsWhereTheScenarioSays) {
  harness::Workspace ws;
  const std::string app = ws.path("app");
  ASSERT_TRUE(CreateDirectoryA(app.c_str(), nullptr));
  ASSERT_TRUE(install("dovodor.exe", app));
  // The scenario file beside the program names where the record goes and which file to look for.
  ASSERT_TRUE(ws.write("app\\dovodor.scenario",
                       "record=" + ws.path("fichier\\dovodor.txt") + "\r\nfile=..\\fichier\\select.dbf\r\n"));
  ASSERT_TRUE(ws.write("fichier\\select.dbf", std::string(5, 'x')));
  // An empty clipboard must show in the record as no clipboard at all, not as an empty text.
  ASSERT_TRUE(clip::clear(nullptr));

  const std::string command = "\"" + app + "\\dovodor.exe\"";
  // The working folder is the work folder, not the program's folder, so the relative file path
  // resolves from there to the 5-byte select.dbf.
  EXPECT_EQ(run(app + "\\dovodor.exe", command, ws.work(), false), 0);
  // The record is written only where the scenario says, not beside the program.
  EXPECT_FALSE(ws.exists("app\\dovodor.record"));
  const auto r = record_at(ws, "fichier\\dovodor.txt");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->program, "dovodor");
  EXPECT_EQ(r->commandLine, command);
  EXPECT_TRUE(same_path(r->workingFolder, ws.work())) << r->workingFolder;
  EXPECT_EQ(r->clipboard, std::nullopt);
  ASSERT_EQ(r->files.size(), 1u);
  EXPECT_EQ(r->files[0].path, "..\\fichier\\select.dbf");
  EXPECT_EQ(r->files[0].size, 5u);
}

TEST(StandinPrograms, RecordsKeepTextsWithLineBreaksOnTheirLine) {
  standin::LaunchRecord r;
  r.program = "Quelmo";
  r.commandLine = "a\\b \"c\"";
  r.workingFolder = "C:\\w";
  r.clipboard = "one\r\ntwo";
  r.files = {{"x|y.bmp", true, 10}, {"z", false, 0}};
  // Each key=value line ends in CRLF. Backslashes are doubled and CR and LF are written as \r and
  // \n, so a multi-line clipboard stays on one line. A file line is path|size or path|missing, and
  // a '|' inside the path survives the round trip.
  const std::string text = standin::format_record(r);
  EXPECT_EQ(text,
            "program=Quelmo\r\ncommand_line=a\\\\b \"c\"\r\nworking_folder=C:\\\\w\r\nclipboard=one\\r\\ntwo\r\n"
            "file=x|y.bmp|10\r\nfile=z|missing\r\n");
  const auto back = standin::parse_record(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->commandLine, r.commandLine);
  EXPECT_EQ(back->workingFolder, r.workingFolder);
  EXPECT_EQ(back->clipboard, r.clipboard);
  ASSERT_EQ(back->files.size(), 2u);
  EXPECT_EQ(back->files[0].path, "x|y.bmp");
  EXPECT_EQ(back->files[0].size, 10u);
  EXPECT_FALSE(back->files[1].exists);
  // A single line without '=' makes the whole parse fail.
  EXPECT_FALSE(standin::parse_record("no equals sign\r\n"));
}

}  // namespace
