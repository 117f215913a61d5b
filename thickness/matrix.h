// The engine's only linear algebra: coefficient vectors kept as columns,
// basis rows as one-row matrices, and the row-by-column product.
#pragma once

#include <array>

namespace galbex {

// Doubles stored column after column, element (i, j) addressed from 1. The
// engine's shapes are n x 1, 1 x n and 1 x 1 with n at most 7 (the negative
// model), so the elements live inline; asking for more is a failure to
// obtain memory (std::bad_alloc).
class Matrix {
 public:
  static constexpr int kCapacity = 7;

  Matrix() = default;  // 0 x 0
  // All elements 0.
  Matrix(int rows, int cols);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  double& at(int i, int j) { return elements_[index(i, j)]; }
  double at(int i, int j) const { return elements_[index(i, j)]; }

 private:
  int index(int i, int j) const;

  int rows_ = 0;
  int cols_ = 0;
  std::array<double, kCapacity> elements_{};
};

// row (1 x n) times column (n x 1): the 1 x 1 product, the n terms summed in
// order in double precision.
Matrix operator*(const Matrix& row, const Matrix& column);

}  // namespace galbex
