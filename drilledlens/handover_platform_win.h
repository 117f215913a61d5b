// The hand-overs' platform on Windows: files of the working folder, the
// clipboard opened for the comparison form, programs started without
// waiting.
#pragma once

#include <windows.h>

#include <string>

#include "drilledlens/handover.h"

namespace rudevi {

class WinHandoverPlatform : public HandoverPlatform {
 public:
  // The clipboard is opened for `owner`.
  explicit WinHandoverPlatform(HWND owner) : owner_(owner) {}

  bool remove_file(const std::string& path) override;
  bool copy_file(const std::string& from, const std::string& to) override;
  bool replace_file(const std::string& path, const std::string& bytes) override;
  bool put_clipboard(const std::string& text) override;
  bool start_program(const ProgramStart& program) override;

 private:
  HWND owner_;
};

// The process's working folder; empty when it cannot be read.
std::string working_folder();

}  // namespace rudevi
