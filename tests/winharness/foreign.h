// Waiting on windows of another thread or process: finding a top-level
// window by its component name, and answering the message boxes a program
// under test shows meanwhile (they would block it otherwise).
#pragma once

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/winharness/message_boxes.h"
#include "tests/winharness/process.h"

namespace harness {

// The first visible top-level window of the process that carries the
// component name; null when there is none.
HWND find_named_window(DWORD process_id, const std::string& name);

// Waits for such a window. Message boxes the process shows meanwhile are
// recorded into `boxes` (when given) and answered with their default
// button. Null on timeout.
HWND wait_for_named_window(DWORD process_id, const std::string& name, std::chrono::milliseconds timeout,
                           std::vector<RecordedBox>* boxes = nullptr);

// Answers every message box of the process until it ends; false when it is
// still running after the timeout.
bool answer_boxes_until_exit(Process& process, std::chrono::milliseconds timeout,
                             std::vector<RecordedBox>* boxes = nullptr);

// Records and answers the boxes of the process that are open now.
void answer_open_boxes(DWORD process_id, std::vector<RecordedBox>* boxes);

}  // namespace harness
