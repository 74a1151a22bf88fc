// For tests: grouped samples drawn from normal populations, the groups
// named "g<h>" by the default rule (objects "g<h>_<i>").
#pragma once

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <random>
#include <string>
#include <vector>

#include "analysis/object_groups.h"

namespace tellix::testing {

inline ObjectGroups Groups(const std::vector<std::string>& names,
                           const GroupPattern& pattern = {}) {
  auto groups = AssignGroups(names, pattern);
  EXPECT_TRUE(groups) << groups.status().message();
  return groups ? *groups : ObjectGroups{};
}

struct Sample {
  Eigen::MatrixXd data;  // one object per row
  ObjectGroups groups;
};

// `perGroup` objects in each of `offsets.size()` groups: standard normal in
// `variables` dimensions, group h moved by offsets[h] along the first
// variable.
inline Sample NormalSample(const std::vector<double>& offsets, int perGroup, int variables,
                           unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> normal;
  Sample sample;
  const int g = static_cast<int>(offsets.size());
  sample.data.resize(g * perGroup, variables);
  std::vector<std::string> names;
  for (int h = 0; h < g; ++h)
    for (int i = 0; i < perGroup; ++i) {
      const int row = h * perGroup + i;
      for (int k = 0; k < variables; ++k) sample.data(row, k) = normal(random);
      sample.data(row, 0) += offsets[h];
      names.push_back("g" + std::to_string(h) + "_" + std::to_string(i));
    }
  sample.groups = Groups(names);
  return sample;
}

}  // namespace tellix::testing
