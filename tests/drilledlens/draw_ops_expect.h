// Compares planned drawing operations, showing both lists in words when
// they differ.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drilledlens/limits_drawing.h"

namespace testdraw {

// Turns each `DrawOp` into text with `describe`, so a failing comparison prints readable lists.
inline std::vector<std::string> described(const std::vector<rudevi::DrawOp>& ops) {
  std::vector<std::string> out;
  for (const auto& op : ops) out.push_back(rudevi::draw::describe(op));
  return out;
}

// Copies each argument once. The described lists are compared first for a readable failure, and
// `operator==` is checked too, since distinct ops might describe alike. `do`/`while(0)` makes the
// macro a single statement.
#define EXPECT_OPS(actual, expected)                                                 \
  do {                                                                               \
    const std::vector<rudevi::DrawOp> ops_actual_ = (actual);                        \
    const std::vector<rudevi::DrawOp> ops_expected_ = (expected);                    \
    EXPECT_EQ(testdraw::described(ops_actual_), testdraw::described(ops_expected_)); \
    EXPECT_TRUE(ops_actual_ == ops_expected_);                                       \
  } while (0)

}  // namespace testdraw
