// A deliverable loaded from the build's bin folder, its entries found by
// name as a host finds them.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/win/handles.h"
#include "tests/winharness/desktop.h"

namespace harness {

class LibraryUnderTest {
 public:
  explicit LibraryUnderTest(const std::string& file) : lib_(LoadLibraryA((bin_dir() + "\\" + file).c_str())) {}

  bool loaded() const { return static_cast<bool>(lib_); }
  HMODULE get() const { return lib_.get(); }

  // The entry, or null (with a test failure) when the library lacks it.
  template <class Fn>
  Fn entry(const char* name) const {
    FARPROC p = lib_ ? GetProcAddress(lib_.get(), name) : nullptr;
    EXPECT_NE(p, nullptr) << name << " is not exported";
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(p));
  }

  void unload() { lib_.reset(); }

 private:
  win::Library lib_;
};

}  // namespace harness
