/*
 * Builds the fixed-capacity column-major matrix, checks each 1-based index before access, and
 * multiplies a row by a column into a 1 x 1 matrix.
 */
#include "thickness/matrix.h"

#include <new>
#include <stdexcept>

namespace galbex {

Matrix::Matrix(int rows, int cols) : rows_(rows), cols_(cols) {
  // Integer division keeps rows x cols within capacity without overflow: 2 x 4 fails, since 4 > 7
  // / 2 = 3.
  if (rows < 1 || cols < 1 || rows > kCapacity || cols > kCapacity / rows) throw std::bad_alloc();
}

int Matrix::index(int i, int j) const {
  if (i < 1 || i > rows_ || j < 1 || j > cols_) throw std::out_of_range("Matrix element");
  return (j - 1) * rows_ + (i - 1);
}

Matrix operator*(const Matrix& row, const Matrix& column) {
  if (row.rows() != 1 || column.cols() != 1 || row.cols() != column.rows()) {
    throw std::invalid_argument("Matrix product of a row and a column");
  }
  double sum = 0.0;
  for (int k = 1; k <= row.cols(); ++k) sum += row.at(1, k) * column.at(k, 1);
  Matrix result(1, 1);
  result.at(1, 1) = sum;
  return result;
}

}  // namespace galbex
