// Another program holding the clipboard: a thread of its own opens it for a
// window of its own and keeps it open until release(), so that every other
// window's OpenClipboard fails meanwhile, whichever thread asks.
#pragma once

#include <windows.h>

#include <thread>

#include "common/win/handles.h"

namespace harness {

class ClipboardHolder {
 public:
  // Returns once the clipboard is held, or could not be; check held().
  ClipboardHolder();
  ~ClipboardHolder();  // releases it
  ClipboardHolder(const ClipboardHolder&) = delete;
  ClipboardHolder& operator=(const ClipboardHolder&) = delete;

  bool held() const { return held_; }
  // Closes the clipboard; from then on it is free again.
  void release();

 private:
  void hold();

  win::KernelObject opened_;
  win::KernelObject release_;
  bool held_ = false;
  std::thread thread_;
};

}  // namespace harness
