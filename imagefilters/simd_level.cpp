/*
 * Detects the processor's best vector level once and keeps the level in use in one shared atomic,
 * which ScopedLevel lowers and then restores.
 */
#include "imagefilters/simd_level.h"

#include <algorithm>
#include <atomic>

namespace filters::simd {
namespace {

Level detect() {
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
  __builtin_cpu_init();
  // The check covers the operating system's support for the wide registers.
  if (__builtin_cpu_supports("avx2")) return Level::kAvx2;
#endif
  return Level::kSse2;
}

std::atomic<int>& lowered() {
  // Starts at best(), so active() returns best() until a ScopedLevel lowers it.
  static std::atomic<int> level{static_cast<int>(best())};
  return level;
}

}  // namespace

Level best() {
  static const Level level = detect();
  return level;
}

Level active() { return static_cast<Level>(lowered().load(std::memory_order_relaxed)); }

ScopedLevel::ScopedLevel(Level level) : saved_(lowered().load()) {
  // The min keeps the level at or below best(): asking for kAvx2 on a processor without AVX2
  // leaves kSse2.
  lowered().store(std::min(static_cast<int>(level), static_cast<int>(best())));
}

ScopedLevel::~ScopedLevel() { lowered().store(saved_); }

}  // namespace filters::simd
