// What the stand-ins of BORNADEX and ZEPHALON, the suite's outside limits
// programs, have in common: each run plays the next line of a scenario that
// a test writes into the working folder, answers on the clipboard, may
// leave the two lens pictures in ..\IMAGES, and records how it was started.
//
// <name>.scenario, one line per run, played in order (a run removes its
// line; with no line left a run leaves the clipboard untouched):
//   [pictures | pictures=<n> | broken-pictures] answer <text>
//   [pictures | pictures=<n> | broken-pictures] untouched
// "answer" puts the rest of the line (possibly empty) on the clipboard in
// CF_OEMTEXT; "untouched" leaves the clipboard as it is. "pictures" writes
// ..\IMAGES\Verresd.bmp (a black disc on white) and Verresg.bmp (a black
// ring on white), 257x257 or n x n; "broken-pictures" writes two files that
// are not pictures.
//
// <name>.log gets one block per run:
//   run
//   command line: <the command line as the program received it>
//   priority: <its priority class, 8 hexadecimal digits>
//   folder: <its working folder>
//   request: <the clipboard text found at the start, or (none)>
#pragma once

namespace standin {

int run_limits_program(const char* name);

}  // namespace standin
