// The scales found in the images of one run. An image without a scale
// object takes the area per pixel of the others (their median), and a run
// whose scales disagree says so, naming the images that stray.
#pragma once

#include <string>
#include <vector>

namespace tellix {

// Scales within this share of the median agree.
inline constexpr double kScaleAgreement = 0.03;

class SampleScale {
 public:
  void Add(const std::string& image, double areaPerPixel) { scales_.push_back({image, areaPerPixel}); }

  bool empty() const { return scales_.empty(); }
  // The median of the scales' areas per pixel; 0 without any.
  double Median() const;

  // The images whose area per pixel differs from the median by more than
  // kScaleAgreement, with their areas per pixel.
  struct Scale {
    std::string image;
    double areaPerPixel;
  };
  std::vector<Scale> Strays() const;

 private:
  std::vector<Scale> scales_;
};

}  // namespace tellix
