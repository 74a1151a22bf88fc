// The elliptic Fourier coefficients of one outline: row 0 holds the centre
// terms (A0, 0, C0, 0), rows 1 ... N the harmonics a_n, b_n, c_n, d_n.
#pragma once

#include <vector>

namespace tellix {

struct HarmonicRow {
  double a = 0;
  double b = 0;
  double c = 0;
  double d = 0;

  friend bool operator==(const HarmonicRow&, const HarmonicRow&) = default;
};

class HarmonicTable {
 public:
  // N + 1 rows of zeros. N below 1 is raised to 1: no outline is described
  // by fewer than one harmonic. Throws std::bad_alloc when memory runs out.
  explicit HarmonicTable(int harmonics);

  int harmonics() const { return static_cast<int>(rows_.size()) - 1; }
  HarmonicRow& operator[](int n) { return rows_[static_cast<std::size_t>(n)]; }
  const HarmonicRow& operator[](int n) const { return rows_[static_cast<std::size_t>(n)]; }

  // The centre terms A0 and C0.
  double A0() const { return rows_[0].a; }
  double C0() const { return rows_[0].c; }

  friend bool operator==(const HarmonicTable&, const HarmonicTable&) = default;

 private:
  std::vector<HarmonicRow> rows_;
};

}  // namespace tellix
