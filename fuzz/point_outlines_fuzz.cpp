// The coordinate readers of `tellix efa` (name,x,y CSV, tpsDig, ImageJ XY)
// and the road each outline read takes: the polygon check, then the
// analysis and normalisation. The first byte picks the file's kind, the
// normalisation and the harmonics. A polygon the check takes has no two
// segments that meet but neighbours at their corner, as every pair of
// segments tried tells; a polygon converted has finite coefficients.
#include <cmath>
#include <fstream>

#include "converter/object_normalization.h"
#include "formats/files/private_folder.h"
#include "formats/point_outline_files.h"
#include "formats/polygon_check.h"
#include "fuzz/fuzz_input.h"

namespace {

using namespace tellix;

constexpr const char* kExtensions[] = {".csv", ".tps", ".txt"};
// Every pair of segments is tried only on polygons this small.
constexpr std::size_t kMaxPairedPoints = 256;
constexpr int kMaxHarmonics = 20;

double Side(const PolygonPoint& a, const PolygonPoint& b, const PolygonPoint& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool OnSegment(const PolygonPoint& a, const PolygonPoint& b, const PolygonPoint& c) {
  return Side(a, b, c) == 0 && std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= c.y && c.y <= std::max(a.y, b.y);
}

int Sign(double value) {
  return (value > 0) - (value < 0);
}

bool Cross(const PolygonPoint& a, const PolygonPoint& b, const PolygonPoint& c,
           const PolygonPoint& d) {
  return Sign(Side(c, d, a)) * Sign(Side(c, d, b)) < 0 &&
         Sign(Side(a, b, c)) * Sign(Side(a, b, d)) < 0;
}

bool Simple(const std::vector<PolygonPoint>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;
      const PolygonPoint &a = p[i], &b = p[(i + 1) % n], &c = p[j], &d = p[(j + 1) % n];
      if (Cross(a, b, c, d) || OnSegment(c, d, a) || OnSegment(c, d, b) || OnSegment(a, b, c) ||
          OnSegment(a, b, d))
        return false;
    }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int choice = data[0];
  static PrivateFolder folder("tellix_fuzz_");
  const auto path = folder.path() / (std::string("outlines") + kExtensions[choice % 3]);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::Text(data + 1, size - 1);
  auto outlines = ReadOutlineFile(path);
  if (!outlines) {
    fuzz::Check(!outlines.status().message().empty(), "a file refused is refused with why");
    return 0;
  }
  const NormMethod method = choice / 3 % 2 ? NormMethod::LongestRadius : NormMethod::FirstHarmonic;
  const bool halfTurn = choice / 6 % 2;
  HarmonicTable table(1 + choice / 12 % kMaxHarmonics);
  for (PolygonOutline& outline : *outlines) {
    fuzz::Check(!outline.place.empty(), "an outline knows where it was read");
    for (const PolygonPoint& point : outline.points)
      fuzz::Check(std::isfinite(point.x) && std::isfinite(point.y), "coordinates are finite");
    if (!CheckPolygon(outline).ok()) continue;
    if (outline.points.size() <= kMaxPairedPoints)
      fuzz::Check(Simple(outline.points), "a polygon taken is simple");
    if (ConvertOutline(outline.points, method, halfTurn, table) != NormalizeStatus::Done) continue;
    for (int n = 1; n <= table.harmonics(); ++n)
      for (const double value : {table[n].a, table[n].b, table[n].c, table[n].d})
        fuzz::Check(std::isfinite(value), "a converted outline's coefficients are finite");
  }
  return 0;
}
