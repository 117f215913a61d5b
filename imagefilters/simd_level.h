// Which vector instructions the pixel loops use: SSE2 on every x86
// processor these libraries run on, AVX2 where the processor has it. The
// choice is made once, at run time; the tests lower it to run each path.
#pragma once

namespace filters::simd {

enum class Level { kSse2, kAvx2 };

// The best level this processor runs.
Level best();

// The level the pixel loops use now: best(), or lower while a ScopedLevel
// is alive.
Level active();

// Lowers the level for its lifetime (never raises it above best()). For
// tests: not meant to be used while other threads filter pictures.
class ScopedLevel {
 public:
  explicit ScopedLevel(Level level);
  ~ScopedLevel();
  ScopedLevel(const ScopedLevel&) = delete;
  ScopedLevel& operator=(const ScopedLevel&) = delete;

 private:
  int saved_;
};

}  // namespace filters::simd
