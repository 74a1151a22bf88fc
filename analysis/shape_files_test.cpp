// Group means and the analysed coefficients' deviations, read from NEF and
// result files written by the suite's own writers and PCA library.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/group_means.h"
#include "analysis/nef_objects.h"
#include "analysis/outline_points.h"
#include "analysis/result_source.h"
#include "analysis/standardised_axes.h"
#include "test_support/result_fixtures.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using test_results::Object;

// Writes NEF files whose objects carry their group in their name, for the tests of group means as
// well as those of deviations.
class ShapeFiles : public test_results::ResultFiles {
 protected:
  // Objects named "<group>_<i>", group h of `sizes[h]` objects, its third
  // harmonic's a (when there is one) moved by h / 10.
  fs::path GroupedNef(const std::vector<int>& sizes, int harmonics) {
    std::vector<Object> objects;
    std::vector<std::string> names;
    unsigned seed = 3;
    for (std::size_t h = 0; h < sizes.size(); ++h)
      for (const Object& o : test_results::RandomObjects(sizes[h], harmonics, seed++)) {
        objects.push_back(o);
        // With four coefficients to a harmonic, a3 is at index 8, so the shift applies from three
        // harmonics on. Group 0 stays as drawn.
        if (objects.back().size() > 8) objects.back()[8] += 0.1 * h;  // N = 2 has no a3
        // The number is the count of names so far and does not restart with a group: sizes {2, 2}
        // give p_0, p_1, q_2, q_3.
        names.push_back(std::string(1, char('p' + h)) + "_" + std::to_string(names.size()));
      }
    const fs::path path = WriteNef("grouped.nef", harmonics, objects);
    // The fixture names the objects obj_1 ...; give them their group names.
    std::string text = ReadWholeFile(path);
    // The line end is part of the searched text, so that obj_1 does not match the start of obj_12.
    for (std::size_t i = names.size(); i-- > 0;)
      text =
          test_results::Replaced(text, "obj_" + std::to_string(i + 1) + "\r\n", names[i] + "\r\n");
    return WriteFile("grouped.nef", text);
  }
};

// An outline is linear in its coefficients, so the mean of the outlines and the outline of the
// mean coefficients may differ by rounding only. The test computes both from the objects read back
// from the file and compares them with ReadGroupMeans.
TEST_F(ShapeFiles, AGroupsMeanOutlineIsTheOutlineOfItsMeanCoefficients) {
  const fs::path nef = GroupedNef({3, 5, 4}, 6);
  const auto means = ReadGroupMeans(nef, GroupSource(GroupPattern()));
  ASSERT_TRUE(means) << means.status().message();
  EXPECT_EQ(means->harmonics, 6);
  EXPECT_EQ(means->sample.groups.labels, (std::vector<std::string>{"p", "q", "r"}));
  EXPECT_EQ(means->sample.groups.sizes, (std::vector<int>{3, 5, 4}));

  const std::vector<Object> objects = test_results::NefObjects(nef);
  // Index of the group's first object. The file holds the groups one after another, so it goes 0,
  // 3, 8 for the sizes 3, 5, 4.
  std::size_t first = 0;
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE(g);
    const int size = means->sample.groups.sizes[g];
    // The mean of the members' outlines, point by point.
    std::vector<OutlinePoint> average(kOutlinePoints, {0, 0});
    // Six harmonics of four coefficients each.
    Object coefficients(24, 0.0);
    for (int i = 0; i < size; ++i) {
      const auto outline = ReconstructOutline(objects[first + i]);
      for (int p = 0; p < kOutlinePoints; ++p) {
        average[p].x += outline[p].x / size;
        average[p].y += outline[p].y / size;
      }
      for (int c = 0; c < 24; ++c) coefficients[c] += objects[first + i][c] / size;
    }
    first += size;
    for (int c = 0; c < 24; ++c) EXPECT_NEAR(means->means[g][c], coefficients[c], 1e-15);
    const auto outline = ReconstructOutline(means->means[g]);
    // The bound is wider than for the coefficients, as each point sums many rounded terms.
    for (int p = 0; p < kOutlinePoints; ++p) {
      EXPECT_NEAR(outline[p].x, average[p].x, 1e-13);
      EXPECT_NEAR(outline[p].y, average[p].y, 1e-13);
    }
  }
  // The group's known difference shows in its mean: a3 moved by 0.1 per group.
  EXPECT_NEAR(means->means[2][8] - means->means[0][8], 0.2, 0.5);
}

// The pattern matches the second group only, so the first object of the file, p_0, is the one the
// message names.
TEST_F(ShapeFiles, ANameWithoutGroupIsRefused) {
  const fs::path nef = GroupedNef({2, 2}, 2);
  const auto pattern = GroupPattern::FromExpression("^q_");
  const auto means = ReadGroupMeans(nef, GroupSource(*pattern));
  EXPECT_EQ(means.status().code(), StatusCode::Refused);
  EXPECT_EQ(
      means.status().message(),
      nef.string() + ": the object \"p_0\" belongs to no group: the pattern finds nothing in it");
}

// Analyses one NEF file twice. The covariance result holds the variances on its matrix diagonal,
// which gives an independent value for the deviations computed for the correlation result.
TEST_F(ShapeFiles, DeviationsAreThoseOfTheCovarianceAnalysis) {
  const fs::path nef = GroupedNef({6, 7}, 3);
  const fs::path covariance = Path("cov.pcr"), correlation = Path("cor.pcr");
  ASSERT_EQ(Analyse(nef, covariance, 3, FirstHarmonicFlags(3)), 0);
  // The last argument asks for the correlation method, which the information lines must then show.
  ASSERT_EQ(Analyse(nef, correlation, 3, FirstHarmonicFlags(3), true), 0);
  const auto information = ReadResultSource(correlation);
  ASSERT_TRUE(information) << information.status().message();
  EXPECT_FALSE(information->covariance);
  // The 6 and 7 objects of the two groups.
  EXPECT_EQ(information->objectCount, 13);
  EXPECT_EQ(information->nefPath, fs::absolute(nef).string());
  EXPECT_TRUE(ReadResultSource(covariance)->covariance);

  const PrincipalAxes axes = test_results::Axes(correlation);
  const auto deviations = AnalysedDeviations(information->nefPath, axes, 13);
  ASSERT_TRUE(deviations) << deviations.status().message();
  // Three harmonics have 12 coefficients; the flags leave out the first three, so 9 are analysed
  // and the matrix is 9 x 9. Its diagonal element k is at k * 9 + k, for example 20 for k = 2.
  const auto matrix = test_results::BlockNumbers(covariance, "[COVARIANCE MATRIX]", 9);
  ASSERT_EQ(deviations->size(), 9u);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR((*deviations)[k], std::sqrt(matrix[k * 9 + k]), 1e-15);

  // Scaled one way and back is where it started.
  const PrincipalAxes back =
      AxesForStandardisedScores(AxesInCoefficientUnits(axes, *deviations), *deviations);
  for (std::size_t e = 0; e < axes.eigenvectors.size(); ++e)
    EXPECT_NEAR(back.eigenvectors[e], axes.eigenvectors[e], 1e-15);
}

// Takes the checks of AnalysedDeviations in turn: the object count, the means, the spread, and
// last the opening of the file. The axes are read once and stay those of the unchanged file
// throughout.
TEST_F(ShapeFiles, ANefFileChangedSinceTheAnalysisIsRefused) {
  const fs::path nef = GroupedNef({6, 7}, 3), result = Path("cor.pcr");
  ASSERT_EQ(Analyse(nef, result, 3, FirstHarmonicFlags(3), true), 0);
  const PrincipalAxes axes = test_results::Axes(result);
  const std::string changed =
      nef.string() + " (the analysed NEF file): its objects are no longer those of the analysis";
  // Reads the NEF file anew at each call, so a call after an edit sees the edited content.
  const auto refusal = [&](std::int64_t objects) {
    return AnalysedDeviations(nef, axes, objects).status().message();
  };
  // The file is still unchanged here and holds 13 objects; only the expected count differs.
  EXPECT_EQ(refusal(12), changed);  // an object more or less
  // One coefficient of one object changed.
  const std::string text = ReadWholeFile(nef);
  // q_6 is the first object of the second group, after p_0 to p_5. The first 5 skips its name and
  // line end, 62 the line of the first harmonic, and the last 5 leads into the first number of the
  // second harmonic.
  const auto at = text.find("q_6\r\n") + 5 + 62 + 5;  // a decimal of a2
  std::string edited = text;
  // Puts a different digit in place of the old one, so the layout and the count of 13 still hold
  // and only the comparison of means can notice the change.
  edited[at] = edited[at] == '1' ? '2' : '1';
  // Overwrites the file that nef names, which the next refusal then reads.
  WriteFile("grouped.nef", edited);
  EXPECT_EQ(refusal(13), changed);
  // The first analysed coefficient, d1, the same in every object.
  std::vector<Object> objects = test_results::NefObjects(nef);
  // Index 3 is d1. Its mean changes too, but the spread of a coefficient is tested before its
  // mean, and d1 is the first one analysed, so the message is about the spread.
  for (Object& object : objects) object[3] = 0.5;
  const fs::path flat = WriteNef("flat.nef", 3, objects);
  EXPECT_EQ(AnalysedDeviations(flat, axes, 13).status().message(),
            flat.string() + " (the analysed NEF file): the coefficient d1 has no spread");
  fs::remove(nef);
  EXPECT_EQ(refusal(13), nef.string() + " (the analysed NEF file): cannot open the NEF file");
}

// The messages are compared without a path, since ForEachNefObject leaves it to its caller to name
// the file, as AnalysedDeviations does.
TEST_F(ShapeFiles, ANefFileThatCannotBeReadFailsWithItsKind) {
  const fs::path folder = Path("folder.nef");
  // A path that exists but has no content to read as a file, to tell CannotRead from CannotOpen.
  fs::create_directory(folder);
  const struct {
    const char* damage;
    fs::path path;
    StatusCode code;
    const char* message;
  } cases[] = {
      {"missing", Path("missing.nef"), StatusCode::CannotOpen, "cannot open the NEF file"},
      {"a folder", folder, StatusCode::CannotRead, "the file cannot be read"},
      {"no object", WriteFile("empty.nef", "#CONST 1 1 1 0\r\n#HARMO 2\r\n"), StatusCode::Damaged,
       "the NEF file holds no object"},
      {"no harmonic", WriteFile("none.nef", "#CONST 1 1 1 0\r\n#HARMO 0\r\n"), StatusCode::Damaged,
       "the NEF file's #HARMO line gives no harmonic"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    // The callback does nothing, as only the status counts here.
    const auto read = ForEachNefObject(c.path, [](const NefRecord&) {});
    EXPECT_EQ(read.status().code(), c.code);
    EXPECT_EQ(read.status().message(), c.message);
  }
}

// Damages a good result file in three ways, so that each failure comes from the damage and not
// from the rest of the text.
TEST_F(ShapeFiles, AResultWithoutItsInformationLinesIsRefusedAtTheLine) {
  const fs::path nef = GroupedNef({3, 3}, 2), result = Path("cov.pcr");
  ASSERT_EQ(Analyse(nef, result, 2, FirstHarmonicFlags(2)), 0);
  const std::string text = ReadWholeFile(result);
  // The first 10 lines of the information block, each with its CR LF.
  std::size_t tenth = 0;
  for (int line = 0; line < 10; ++line) tenth = text.find('\n', tenth) + 1;
  struct Case {
    const char* damage;
    std::string text;
    const char* message;
  } cases[] = {
      {"a line before the block", "a line first\r\n" + text,
       "line 1: expected \"[DATA INFORMATION]\""},
      {"empty", "", "line 1: expected \"[DATA INFORMATION]\""},
      {"cut before the object count", text.substr(0, tenth),
       "the file ends at line 10, inside \"[DATA INFORMATION]\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    const fs::path damaged = WriteFile("damaged.pcr", c.text);
    const auto read = ReadResultSource(damaged);
    EXPECT_EQ(read.status().code(), StatusCode::Damaged);
    // ReadInformation gives the part after the path; the path in front shows that ReadResultSource
    // added it.
    EXPECT_EQ(read.status().message(), damaged.string() + ": " + c.message);
  }
  // Kept out of the table above, whose cases all expect Damaged.
  const fs::path missing = Path("missing.pcr");
  const auto read = ReadResultSource(missing);
  EXPECT_EQ(read.status().code(), StatusCode::CannotOpen);
  EXPECT_EQ(read.status().message(), missing.string() + ": cannot open the PCA result file");
}

}  // namespace
}  // namespace tellix
