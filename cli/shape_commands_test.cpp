// The shape statistics commands and the standardised score and contour
// files, on NEF files with known answers, analysed and scored by the suite's
// own commands.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <random>

#include "analysis/outline_points.h"
#include "analysis/score_table.h"
#include "cli/cluster_command.h"
#include "cli/contours_command.h"
#include "cli/correlation_axes.h"
#include "cli/discriminate_command.h"
#include "cli/morphospace_command.h"
#include "cli/pca_command.h"
#include "cli/scores_command.h"
#include "cli/shapes_command.h"
#include "formats/textio/csv_reader.h"
#include "pca/principal_axes.h"
#include "test_support/command_test.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using test_results::Object;

// Three harmonics have 4 x 3 = 12 coefficients, of which the first three are fixed, which leaves
// 9. The literal nines below (PC1 to PC9, "--components 9", the trace of the correlation matrix)
// follow from this value and must change with it.
constexpr int kHarmonics = 3;  // 9 analysed coefficients under the first-harmonic method

// Builds samples whose group structure is known beforehand and takes them through the PCA and
// score commands, so that a test can start from real files and state the answer it expects.
class ShapeCommands : public CommandTest {
 protected:
  // `perGroup` objects in each of three groups named "ovate_<i>", "lobed_<i>"
  // and "thin_<i>"; every analysed coefficient drawn from one normal
  // population, and group h's a3 moved by h times `shift`.
  fs::path GroupedNef(const std::string& name, int perGroup, double shift, unsigned seed,
                      const std::array<std::string, 3>& groups = {"ovate", "lobed", "thin"}) {
    // The seed fixes the engine's sequence, but the standard leaves the algorithm of
    // normal_distribution to the library. The same file comes out again on one standard library
    // and may differ on another, so expected results need some margin.
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0, 0.05);
    std::vector<Object> objects;
    // Objects are laid down group after group. With 12 per group, 1 to 12 are the first group, 13
    // to 24 the second and 25 to 36 the third; the tests compute an object's group from its number
    // on this ground.
    for (int h = 0; h < 3; ++h)
      for (int i = 0; i < perGroup; ++i) {
        Object o(4 * kHarmonics);
        for (double& value : o) value = normal(random);
        // The first three draws are overwritten with the constants 1, 0, 0 of a normalised first
        // harmonic, so they carry no variation. The fourth keeps its draw and is centred on 0.5.
        o[0] = 1, o[1] = 0, o[2] = 0, o[3] += 0.5;
        // Index 8 is the first coefficient of the third harmonic: 4 x (3 - 1) = 8. A shift of 0.3
        // puts the groups at 0, 0.3 and 0.6, six standard deviations of 0.05 apart; a shift of 0
        // makes them one population.
        o[8] += h * shift;  // a3
        objects.push_back(o);
      }
    std::string text = ReadWholeFile(WriteNef(name, kHarmonics, objects));
    // The line end in the pattern keeps obj_1 from matching inside obj_12. The number runs on
    // across the groups rather than starting again: with 12 per group, object 13 has index (13 -
    // 1) / 12 = 1 and becomes lobed_13.
    for (int k = static_cast<int>(objects.size()); k >= 1; --k)
      text = test_results::Replaced(text, "obj_" + std::to_string(k) + "\r\n",
                                    groups[(k - 1) / perGroup] + "_" + std::to_string(k) + "\r\n");
    return WriteFile(name, text);
  }

  // The PCA result and the scores on all 9 components.
  std::pair<fs::path, fs::path> Analysed(const fs::path& nef, bool correlation = false,
                                         bool standardised = false) {
    // Both outputs take the NEF file's folder and stem, so a second call on the same NEF file
    // would aim at the same two files. Tests that need two analyses of one sample name their
    // outputs themselves.
    const std::string stem = (nef.parent_path() / nef.stem()).string();
    const fs::path result = stem + ".pcr", scores = stem + ".pcs";
    std::vector<std::string> pca = {nef.string(), "-o", result.string()};
    if (correlation) pca.push_back("--correlation");
    // A function that returns a value cannot use the ASSERT macros, which return without one. A
    // failed command is recorded here and the test goes on, so look at the first failure when
    // several are reported.
    EXPECT_EQ(Run(RunPca, pca), 0) << err_.str();
    std::vector<std::string> score = {nef.string(),    result.string(), "-o",
                                      scores.string(), "--components",  "9"};
    if (standardised) score.push_back("--standardised");
    EXPECT_EQ(Run(RunScores, score), 0) << err_.str();
    return {result, scores};
  }
};

TEST_F(ShapeCommands, GroupsThatDifferInOneHarmonicAreToldApart) {
  // Twelve objects a group leave 36 - 3 = 33 beyond the number of groups, well above the 9 scores
  // that the discriminant analysis uses when --pcs is not given.
  const auto [result, scores] = Analysed(GroupedNef("apart.nef", 12, 0.3, 1));
  const fs::path csv = Path("posteriors.csv");
  ASSERT_EQ(Run(RunDiscriminate, {scores.string(), "--csv", csv.string()}), 0) << err_.str();
  // A copy, because the next Run replaces what out_ holds; the comparison at the end of the test
  // needs the text of this first run.
  const std::string report = out_.str();
  EXPECT_NE(report.find("36 objects in 3 groups, on the scores PC1 to PC9: ovate 12, lobed 12, "
                        "thin 12\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Leave-one-out classification, not nested (the PCA saw every object): 36 of 36 right, "
                        "accuracy 1.000"),
            std::string::npos)
      << report;
  // The observed grouping counts as one of the arrangements: with no permutation reaching it, p =
  // (0 + 1) / (999 + 1) = 0.0010, the smallest value 999 permutations can give.
  EXPECT_NE(report.find("Permutation test of Pillai's trace: p = 0.0010 (999 permutations of the groups, seed 1; "
                        "no permutation reached it)"),
            std::string::npos)
      << report;
  // The groups lie along one direction: the first axis holds nearly all.
  EXPECT_NE(report.find("LD1  0.99"), std::string::npos) << report;

  const auto lines = test_results::Lines(csv);
  // One header line and 36 objects.
  ASSERT_EQ(lines.size(), 37u);
  EXPECT_EQ(lines[0], "name,group,predicted,\"P(ovate)\",\"P(lobed)\",\"P(thin)\"");
  // Searching backwards from position 0 can match only at the start of the line, so this is a
  // prefix test. It pins the name, the group and the prediction and leaves the computed
  // probabilities open.
  EXPECT_EQ(lines[1].rfind("\"ovate_1\",\"ovate\",\"ovate\",", 0), 0u) << lines[1];
  EXPECT_EQ(lines[36].rfind("\"thin_36\",\"thin\",\"thin\",", 0), 0u) << lines[36];

  // The same run repeats to the byte.
  const std::string first = report;
  // The permutations are drawn from the default seed 1, which is why p too must come out the same
  // in the second report.
  ASSERT_EQ(Run(RunDiscriminate, {scores.string(), "--csv", csv.string()}), 0);
  EXPECT_EQ(out_.str(), first);
}

TEST_F(ShapeCommands, DiscriminantTablesReadBackNamesOfQuotesCommasAndFormulaLeads) {
  // Group names a careless writer would split at the comma, end at the
  // quote, or hand to a spreadsheet as a formula.
  const std::array<std::string, 3> groups = {"=ov\"a,te", "+lo,b\"ed", "@th\"\"in"};
  // The seed, the size and the shift are those of the first test, so the classification is as
  // clear as there and a wrong field below points to the names, not to the analysis.
  const auto [result, scores] = Analysed(GroupedNef("awkward.nef", 12, 0.3, 1, groups));
  const fs::path posteriors = Path("posteriors.csv"), pairs = Path("pairs.csv");
  // Nine permutations are enough because no p value is checked here; the tables are read for their
  // names and their shape.
  ASSERT_EQ(Run(RunDiscriminate, {scores.string(), "--csv", posteriors.string(), "--permutations",
                                  "9", "--pairwise-csv", pairs.string()}),
            0)
      << err_.str();

  // The reader has to undo two things: the doubled quotes, and the apostrophe put before a leading
  // =, + or @. The fields below are compared with the names as they were before writing.
  const auto table = ReadCsvFile(posteriors);
  ASSERT_TRUE(table.ok()) << table.status().message();
  ASSERT_EQ(table->size(), 37u);
  EXPECT_EQ((*table)[0].fields,
            (std::vector<std::string>{"name", "group", "predicted", "P(" + groups[0] + ")",
                                      "P(" + groups[1] + ")", "P(" + groups[2] + ")"}));
  // Row 0 is the header, so row k is object k and its group is (k - 1) / 12: row 12 gives 0, row
  // 13 gives 1.
  for (int k = 1; k <= 36; ++k) {
    const std::vector<std::string>& fields = (*table)[k].fields;
    const std::string& group = groups[(k - 1) / 12];
    ASSERT_EQ(fields.size(), 6u) << k;
    EXPECT_EQ(fields[0], group + "_" + std::to_string(k));
    EXPECT_EQ(fields[1], group);
    EXPECT_EQ(fields[2], group);  // every object is told apart
  }

  // On file the names keep a spreadsheet from running them.
  EXPECT_EQ(test_results::Lines(posteriors)[1].rfind("\"'=ov\"\"a,te_1\",\"'=ov\"\"a,te\",", 0), 0u)
      << test_results::Lines(posteriors)[1];

  const auto tested = ReadCsvFile(pairs);
  ASSERT_TRUE(tested.ok()) << tested.status().message();
  // The header and one row for each of the 3 x 2 / 2 = 3 pairs of groups.
  ASSERT_EQ(tested->size(), 4u);
  // The expected pairs, as indices into groups: the first group of a pair comes earlier in the
  // sample than the second, and the rows run through the first group's partners before moving on.
  const int order[][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (int i = 0; i < 3; ++i) {
    const std::vector<std::string>& fields = (*tested)[i + 1].fields;
    ASSERT_EQ(fields.size(), 12u) << i;
    EXPECT_EQ(fields[0], groups[order[i][0]]);
    EXPECT_EQ(fields[1], groups[order[i][1]]);
  }
}

TEST_F(ShapeCommands, ASpecimenTableGivesTheGroupsAndSaysWhatItLacks) {
  const auto [result, scores] = Analysed(GroupedNef("table.nef", 12, 0.3, 1));
  // Groups by a table column that is not the names' prefix: sites 1 and 2
  // take every second object of ovate and of thin alike; lobed_13 is
  // missing, and one row names no object.
  std::string table = "name,\"collector, first\",site\r\n";
  for (int k = 1; k <= 36; ++k) {
    // The site is the group's own name, found from the object's number. Leaving out 13, a lobed
    // object, makes the sites hold 12, 11 and 12 objects, the counts the report must show.
    const std::string group = k <= 12 ? "ovate" : k <= 24 ? "lobed" : "thin";
    if (k == 13) continue;
    // The collector field holds doubled quotes, and the header of that column holds a comma within
    // quotes. A reader that split at every comma would count one column too many in the header and
    // look for site in the wrong place.
    table += "\"" + group + "_" + std::to_string(k) + "\",\"Ann \"\"A\"\"\"," + group + "\r\n";
  }
  // This row has no quotes, unlike those above, so both ways of writing a field occur in one
  // table. Its name is in no score file and must bring the second warning.
  table += "gone_99,Ann,ovate\r\n";
  // The accented letter takes a file name outside ASCII through the argument, the opening of the
  // table and the text of the warnings.
  const fs::path csv = WriteFile("spécimens.csv", table);
  // The missing object and the extra row do not fail the run: the status is 0 and the analysis
  // goes on with 36 - 1 = 35 objects.
  ASSERT_EQ(Run(RunDiscriminate,
                {scores.string(), "--table", csv.string(), "--factor", "site", "--pcs", "3"}),
            0)
      << err_.str();
  EXPECT_NE(out_.str().find("35 objects in 3 groups, on the scores PC1 to PC3: ovate 12, lobed "
                            "11, thin 12\n"),
            std::string::npos)
      << out_.str();
  // The whole error text is compared, so the order is fixed as well: first the objects without a
  // row, then the rows without an object, each with its count and names.
  EXPECT_EQ(err_.str(), "tellix discriminate: warning: 1 object of " + scores.string() +
                            " has no site in " + csv.string() +
                            " and is left out: lobed_13\n"
                            "tellix discriminate: warning: 1 row of " +
                            csv.string() + " names no object of " + scores.string() +
                            ": gone_99\n");
  // The shapes and the morphospace take the same table.
  const fs::path plot = Path("shapes.svg");
  // The shapes command reads the NEF file that GroupedNef wrote, not the scores, so the table's
  // names are matched here against the objects of another kind of file.
  ASSERT_EQ(Run(RunShapes, {Path("table.nef").string(), "-o", plot.string(), "--table",
                            csv.string(), "--factor", "site"}),
            0)
      << err_.str();
  EXPECT_NE(out_.str().find("the mean outlines of 3 groups"), std::string::npos) << out_.str();
  ASSERT_EQ(Run(RunMorphospace, {result.string(), scores.string(), "-o", Path("m.svg").string(),
                                 "--table", csv.string(), "--factor", "site"}),
            0)
      << err_.str();
  EXPECT_NE(out_.str().find("35 objects of"), std::string::npos) << out_.str();

  // The two sources do not mix; a factor needs its table; a duplicate is named.
  EXPECT_EQ(Run(RunDiscriminate, {scores.string(), "--table", csv.string(), "--groups", "x"}), 2);
  EXPECT_EQ(err_.str().rfind("tellix discriminate: --groups and --table are two sources of "
                             "groups; give one\n",
                             0),
            0u)
      << err_.str();
  // A factor without a table is a fault of the command line and gives 2; the table that names an
  // object twice is a fault of the data and gives 1.
  EXPECT_EQ(Run(RunShapes, {Path("table.nef").string(), "-o", plot.string(), "--factor", "x"}), 2);
  WriteFile("twice.csv", "name,site\r\na_1,x\r\na_1,y\r\n");
  EXPECT_EQ(Run(RunDiscriminate, {scores.string(), "--table", Path("twice.csv").string()}), 1);
  EXPECT_EQ(err_.str(), "tellix discriminate: " + Path("twice.csv").string() +
                            ": line 3: the name a_1 is given twice (first on line 2)\n");

  // A table of another sample, or of a folder tree whose images lie in its
  // top folder (an empty folder is no group), groups none of the objects:
  // each command refuses it rather than drawing an empty plot.
  const fs::path other = WriteFile("other.csv", "name,site\r\nx_1,a\r\nx_2,b\r\n");
  const std::string none = "no object has a group in " + other.string() + "\n";
  // The last member is the file whose objects found no group, which the message must name: the NEF
  // file for the shapes command, the score file for the others.
  const struct {
    CommandRun command;
    std::vector<std::string> args;
    std::string data;
  } refusals[] = {
      {RunCluster, {scores.string(), "-o", Path("c.svg").string()}, scores.string()},
      {RunMorphospace,
       {result.string(), scores.string(), "-o", Path("m.svg").string()},
       scores.string()},
      {RunDiscriminate, {scores.string()}, scores.string()},
      {RunShapes, {Path("table.nef").string(), "-o", plot.string()}, Path("table.nef").string()},
  };
  for (const auto& r : refusals) {
    // The case is const, so its arguments are copied before the table is added. Added at the end,
    // the option follows the operands and other options of every command alike.
    std::vector<std::string> args = r.args;
    args.insert(args.end(), {"--table", other.string()});
    EXPECT_EQ(Run(r.command, args), 1) << args[0];
    EXPECT_NE(err_.str().find(r.data + ": " + none), std::string::npos) << err_.str();
  }
}

TEST_F(ShapeCommands, GroupsOfOnePopulationAreNotToldApart) {
  // A shift of 0 leaves the three names on draws from a single population. Chance alone would
  // still give p of 0.05 or less for about one sample in twenty, so the seed is part of this test:
  // another may fail with nothing wrong in the command.
  const auto [result, scores] = Analysed(GroupedNef("same.nef", 12, 0, 12));
  ASSERT_EQ(Run(RunDiscriminate, {scores.string(), "--pcs", "4"}), 0) << err_.str();
  const std::string report = out_.str();
  const auto at = report.find("accuracy ");
  ASSERT_NE(at, std::string::npos);
  // "accuracy " has 9 characters, and the five after it are a number such as 0.333. Independent
  // guesses on 36 objects would scatter about 1/3 with a standard deviation of sqrt(1/3 x 2/3 /
  // 36), near 0.08, so 0.6 lies more than three of these above chance.
  EXPECT_LT(std::stod(report.substr(at + 9, 5)), 0.6) << report;  // chance is 1 / 3
  const std::string permutation = "Permutation test of Pillai's trace: p = ";
  const auto p = report.find(permutation);
  ASSERT_NE(p, std::string::npos);
  // The six characters after the label are a p value with four decimals, such as 0.0010. Cutting
  // them out by length keeps the bracket that follows out of the number.
  EXPECT_GT(std::stod(report.substr(p + permutation.size(), 6)), 0.05) << report;
}

TEST_F(ShapeCommands, DiscriminateRefusesWhatItCannotAnalyse) {
  // Nine objects, numbered through: thin_7, thin_8 and thin_9 are the last group, which is why the
  // messages below speak of thin_7.
  const auto [result, scores] = Analysed(GroupedNef("few.nef", 3, 0.3, 3));
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;
  };
  // The first case lets 9 - 3 = 6 objects stand beyond the groups; the scores must be fewer than
  // that, so 5 at most. The grouping cases ask for 2 scores, few enough to pass this check, so
  // that their own error is the one reported. A group is named by the text the pattern finds: "_"
  // finds the same text in every name and makes one group, while thin_[789] finds a different text
  // in each thin object and makes groups of one.
  std::vector<Case> cases = {
      {{scores.string()},
       1,
       "the analysis on 9 scores needs more than 9 objects beyond the number of groups; 9 "
       "objects in 3 groups allow at most 5 scores"},
      {{scores.string(), "--pcs", "10"},
       2,
       "--pcs must be a whole number from 1 to 9, not \"10\" (the file holds PC1 to PC9)"},
      {{scores.string(), "--pcs", "2", "--groups", "^(o|l)"},
       1,
       "the object \"thin_7\" belongs to no group: the pattern finds nothing in it"},
      {{scores.string(), "--pcs", "2", "--groups", "_"},
       1,
       "the objects form 1 group; at least two are needed"},
      {{scores.string(), "--pcs", "2", "--groups", "^(ovate|lobed|thin_[789])"},
       1,
       "the group \"thin_7\" holds 1 object; every group needs at least two"},
  };
  // A header with no row below it is a readable score file of no objects, which has to be refused
  // with its own message rather than by the check on group sizes.
  const fs::path empty = WriteFile("empty.pcs", "DATA_NAME\tPC1\r\n");
  cases.push_back({{empty.string()}, 1, "the score file holds no object"});
  for (const Case& c : cases) {
    // The last argument tells the cases apart in a failure message. For the cases that give only a
    // score file, it is that file's path.
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(Run(RunDiscriminate, c.args), c.status);
    EXPECT_NE(err_.str().find(c.error), std::string::npos) << err_.str();
  }
}

TEST_F(ShapeCommands, DiscriminateValidatesNestedFromTheNefFile) {
  const fs::path nef = GroupedNef("nested.nef", 12, 0.3, 1);
  const auto [result, scores] = Analysed(nef);
  const std::vector<std::string> files = {nef.string(), result.string()};
  // Puts the NEF file and the PCA result before the options. These two operands in place of a
  // score file let the command refit the PCA, which scores alone do not allow.
  auto with = [&](std::vector<std::string> options) {
    options.insert(options.begin(), files.begin(), files.end());
    return options;
  };
  // With two files and no --validate, the nested leave-one-out is what runs. The accuracy to
  // compare with is that of always naming the largest group: 12 / 36 = 0.333.
  ASSERT_EQ(Run(RunDiscriminate, with({"--pcs", "4"})), 0) << err_.str();
  EXPECT_NE(out_.str().find("Nested leave-one-out (the PCA refitted without each object): 36 of "
                            "36 right, accuracy 1.000 (naming every object after the largest "
                            "group: 0.333)\n"),
            std::string::npos)
      << out_.str();
  EXPECT_EQ(err_.str(), "");  // 4 components for groups of 12 keep to the rule

  const fs::path pairs = Path("pairs.csv");
  // Sets every choice away from the defaults used above: folds, repeats, the statistic and the
  // number of permutations. It also takes all 9 components, which is what brings the warning
  // checked below.
  ASSERT_EQ(Run(RunDiscriminate, with({"--pcs", "9", "--validate", "kfold", "--folds", "5",
                                       "--repeats", "3", "--test", "wilks", "--permutations",
                                       "99", "--pairwise-csv", pairs.string()})),
            0)
      << err_.str();
  const std::string report = out_.str();
  // The text is matched up to the word accuracy and no further, since the figure depends on how
  // the folds are drawn.
  EXPECT_NE(report.find("Nested 5-fold cross-validation, 3 repeats (the PCA refitted on each "
                        "fold's training objects; folds drawn with seed 1): accuracy "),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Counts over the 3 repeats:\n"), std::string::npos) << report;
  // As in the first test, the observed grouping counts: (0 + 1) / (99 + 1) = 0.0100.
  EXPECT_NE(report.find("Permutation test of Wilks' lambda: p = 0.0100 (99 permutations"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Pairwise tests by Wilks' lambda, 99 permutations of each pair's objects "
                        "(seed 1), p adjusted over the pairs tested\n"),
            std::string::npos)
      << report;
  // The limit is worked out from the smallest group: 12 objects at three per variable allow 12 / 3
  // = 4 components, and 9 exceed it. The run is warned, not refused.
  EXPECT_EQ(err_.str(),
            "tellix discriminate: warning: 9 components may fit the noise of the sample: "
            "Williams and Titus (1988) ask for at least three objects per variable in the "
            "smallest group (12 objects), so at most 4 components\n");
  const auto lines = test_results::Lines(pairs);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "first,second,objects,statistic,value,F,df1,df2,p_F,p_permutation,p_holm,p_bonferroni");
  // The count in a row covers the two groups of the pair alone, 12 + 12 = 24, and not the 36
  // objects of the sample.
  EXPECT_EQ(lines[1].rfind("\"ovate\",\"lobed\",24,Wilks,", 0), 0u) << lines[1];
  EXPECT_EQ(lines[3].rfind("\"lobed\",\"thin\",24,Wilks,", 0), 0u) << lines[3];

  // The range takes in both ends, so there are four rows. The star starts at 5, the first number
  // above the limit of 12 / 3 = 4.
  ASSERT_EQ(Run(RunDiscriminate, with({"--pcs-range", "3:6"})), 0) << err_.str();
  const std::string range = out_.str();
  EXPECT_NE(range.find("components  accuracy\n         3     1.000\n         4     1.000\n"
                       "         5     1.000  *\n         6     1.000  *\n* may fit the noise "
                       "of the sample: Williams and Titus (1988)"),
            std::string::npos)
      << range;

  // The same from the score file, not nested, with the table.
  const fs::path table = Path("accuracy.csv");
  ASSERT_EQ(Run(RunDiscriminate, {scores.string(), "--pcs-range", "3:4", "--csv", table.string()}),
            0)
      << err_.str();
  EXPECT_NE(out_.str().find("Leave-one-out classification, not nested (the PCA saw every object), "
                            "accuracy by the number of components"),
            std::string::npos)
      << out_.str();
  // Leave-one-out is a single pass with nothing drawn at random, so the lowest and the highest
  // accuracy equal the accuracy itself.
  EXPECT_EQ(test_results::Lines(table),
            (std::vector<std::string>{"components,accuracy,lowest,highest", "3,1,1,1", "4,1,1,1"}));
}

TEST_F(ShapeCommands, DiscriminateRefusesValidationsItCannotRun) {
  // Four objects in each of three groups make 12, the upper limit that the message on --folds has
  // to name.
  const fs::path nef = GroupedNef("usage.nef", 4, 0.3, 1);
  const auto [result, scores] = Analysed(nef);
  const std::string n = nef.string(), r = result.string(), s = scores.string();
  // These are usage errors, status 2, even where the limit comes from a file: 9 components from
  // the result, 12 objects from the NEF file. The values lie just past a limit or out of order,
  // such as 13 folds for 12 objects or the range 3:2.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{s, "--validate", "loo"},
       "--validate loo refits the PCA on each fold: give the NEF file and its PCA result in place "
       "of the score file"},
      {{n, r, "--validate", "nested"},
       "--validate must be loo, kfold or resubstitution-loo, not \"nested\""},
      {{n, r, "--folds", "3"}, "--folds and --repeats are for --validate kfold"},
      {{n, r, "--pcs", "2", "--pcs-range", "1:3"}, "--pcs and --pcs-range exclude each other"},
      {{n, r, "--test", "lawley"},
       "--test must be pillai, wilks, hotelling-lawley or roy, not \"lawley\""},
      {{n, r, "--pcs-range", "3:2"},
       "--pcs-range must be A:B with 1 <= A <= B <= 9, not \"3:2\" (the result holds PC1 to PC9)"},
      {{n, r, "--validate", "kfold", "--folds", "13"},
       "--folds must be a whole number from 2 to 12, not \"13\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Run(RunDiscriminate, c.args), 2);
    // The line end added to the expected text pins the end of the message, so words added after it
    // would fail the test, while the command's prefix before it stays free.
    EXPECT_NE(err_.str().find(std::string(c.error) + "\n"), std::string::npos) << err_.str();
  }
}

TEST_F(ShapeCommands, ClusterFindsTheGroupsAndDrawsTheTree) {
  // A shift of 1.0 is twenty standard deviations of 0.05. The three linkages can give different
  // trees on groups that touch; at this distance they must agree on the three clusters.
  const auto [result, scores] = Analysed(GroupedNef("cluster.nef", 6, 1.0, 2));
  const fs::path plot = Path("tree.png"), csv = Path("clusters.csv");
  for (const char* method : {"ward", "average", "complete"}) {
    SCOPED_TRACE(method);
    // The loop writes to the same plot and table each time, so the second and third runs also have
    // to replace files that exist.
    ASSERT_EQ(Run(RunCluster, {scores.string(), "--pcs", "3", "--method", method, "--k", "3", "-o",
                               plot.string(), "--csv", csv.string()}),
              0)
        << err_.str();
    EXPECT_EQ(out_.str(), "tellix cluster: 18 objects of " + scores.string() + " on PC1 to PC3, " +
                              method + " linkage, 3 clusters -> " + plot.string() +
                              "\ntellix cluster: the clusters -> " + csv.string() + "\n");
    // The groups lie far apart: each is one cluster, numbered as met.
    const auto lines = test_results::Lines(csv);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "name,group,cluster");
    for (int i = 1; i <= 18; ++i)
      EXPECT_EQ(lines[i].back() - '0', (i - 1) / 6 + 1) << lines[i];
    // QImage is null when it cannot decode the file, so this shows that the plot is a readable
    // image without comparing pixels.
    EXPECT_FALSE(QImage(QString::fromStdString(plot.string())).isNull());
  }
  // The last case names the score file as its own output. It must be turned down for its
  // extension, before anything is written over the input.
  const struct {
    std::vector<std::string> args;
    int status;
    const char* error;
  } cases[] = {
      {{scores.string(), "-o", plot.string(), "--csv", csv.string()},
       2,
       "tellix cluster: --csv writes each object's cluster: give --k N too\n"},
      {{scores.string(), "-o", plot.string(), "--method", "single"},
       2,
       "tellix cluster: --method must be ward, average or complete, not \"single\"\n"},
      {{scores.string(), "-o", plot.string(), "--k", "19"},
       2,
       "--k must be a whole number from 1 to 18, not \"19\" (the file holds PC1 to PC9 of 18 "
       "objects)\n"},
      {{scores.string(), "-o", scores.string()},
       2,
       "the output must be PDF, SVG or PNG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Run(RunCluster, c.args), c.status);
    EXPECT_NE(err_.str().find(c.error), std::string::npos) << err_.str();
  }
}

TEST_F(ShapeCommands, ShapesDrawsBootstrapBandsAndWritesThem) {
  const fs::path nef = GroupedNef("bands.nef", 6, 0.3, 5);
  const fs::path plot = Path("bands.svg"), csv = Path("bands.csv");
  // Kept in a variable because the same arguments are run twice: the seed is left at its default,
  // and the second run has to give the same bands.
  const std::vector<std::string> args = {nef.string(), "-o",          plot.string(), "--bootstrap",
                                         "40",         "--csv",       csv.string()};
  ASSERT_EQ(Run(RunShapes, args), 0) << err_.str();
  EXPECT_EQ(out_.str(), "tellix shapes: the mean outlines of 3 groups of " + nef.string() +
                            " with the bands of 40 bootstrap resamples (seed 1) -> " +
                            plot.string() + "\ntellix shapes: the outlines -> " + csv.string() +
                            "\n");
  const auto lines = test_results::Lines(csv);
  // The header and one row for each point of each mean outline. The last row is point 256 of the
  // third group, so the table has 1 + 3 x 256 = 769 lines.
  ASSERT_EQ(lines.size(), 1u + 3 * kOutlinePoints);
  EXPECT_EQ(lines[0], "group,point,x,y,inner_x,inner_y,outer_x,outer_y");
  EXPECT_EQ(lines[1].rfind("\"ovate\",1,", 0), 0u) << lines[1];
  EXPECT_EQ(lines.back().rfind("\"thin\",256,", 0), 0u) << lines.back();
  EXPECT_NE(ReadWholeFile(plot).find("with 95 % bootstrap bands"), std::string::npos);
  // The same seed draws the same bands.
  const std::string first = ReadWholeFile(csv);
  // The table is compared rather than the plot: it holds the bands as numbers, so a changed
  // resample shows up in it directly.
  ASSERT_EQ(Run(RunShapes, args), 0);
  EXPECT_EQ(ReadWholeFile(csv), first);
  // Without --bootstrap the table holds the mean outlines alone.
  ASSERT_EQ(Run(RunShapes, {nef.string(), "-o", plot.string(), "--csv", csv.string()}), 0);
  EXPECT_EQ(test_results::Lines(csv)[0], "group,point,x,y");
  // Zero resamples is an error and not another way to ask for no bands; leaving the option out
  // does that, as the run above shows.
  EXPECT_EQ(Run(RunShapes, {nef.string(), "-o", plot.string(), "--bootstrap", "0"}), 2);
  EXPECT_NE(err_.str().find("--bootstrap must be a whole number from 1 to 100000, not \"0\""),
            std::string::npos)
      << err_.str();
}

TEST_F(ShapeCommands, MorphospaceAndShapesDrawTheSample) {
  const fs::path nef = GroupedNef("plot.nef", 6, 0.3, 4);
  const auto [result, scores] = Analysed(nef);
  const fs::path space = Path("space.png"), shapes = Path("shapes.svg");
  // Components 1 and 3 are not neighbours, so a command that took the first two, or a run from one
  // to the other, would fail the check of the summary.
  ASSERT_EQ(Run(RunMorphospace, {result.string(), scores.string(), "-o", space.string(), "--pcs",
                                 "1,3", "--regions", "ellipse"}),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), "tellix morphospace: 18 objects of " + scores.string() +
                            " on PC1 and PC3 of " + result.string() + ", 3 groups -> " +
                            space.string() + "\n");
  EXPECT_FALSE(QImage(QString::fromStdString(space.string())).isNull());

  ASSERT_EQ(Run(RunShapes, {nef.string(), "-o", shapes.string()}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "tellix shapes: the mean outlines of 3 groups of " + nef.string() + " -> " +
                            shapes.string() + "\n");
  // The label can be searched for because the SVG file keeps it as text. The count of 6 is the
  // size of one group.
  EXPECT_NE(ReadWholeFile(shapes).find("thin (n = 6)"), std::string::npos);

  // Status 2 goes with what can be judged from the arguments, here the extension, the pair of
  // components, the region's name and the pattern; status 1 goes with a file that is of the wrong
  // kind or cannot be opened. "1,2x" begins with a good pair and shows that the whole text has to
  // be a pair.
  struct Case {
    CommandRun command;
    std::vector<std::string> args;
    int status;
    std::string error;
  } cases[] = {
      {RunMorphospace,
       {result.string(), scores.string(), "-o", Path("x.jpg").string()},
       2,
       "x.jpg: the output must be PDF, SVG or PNG (.pdf, .svg, .png)"},
      {RunMorphospace,
       {result.string(), scores.string(), "-o", space.string(), "--pcs", "2,2"},
       2,
       "--pcs takes two different components from 1 to 9 as I,J, not \"2,2\""},
      {RunMorphospace,
       {result.string(), scores.string(), "-o", space.string(), "--pcs", "1,2x"},
       2,
       "--pcs takes two different components from 1 to 9 as I,J, not \"1,2x\""},
      {RunMorphospace,
       {result.string(), scores.string(), "-o", space.string(), "--regions", "box"},
       2,
       "--regions must be hull, ellipse or none, not \"box\""},
      {RunMorphospace,
       {result.string(), nef.string(), "-o", space.string()},
       1,
       "plot.nef is not a score file (it starts with the header of a NEF file)"},
      {RunMorphospace,
       {result.string(), scores.string(), "-o", scores.string()},
       2,
       "the output must be PDF, SVG or PNG"},
      {RunShapes,
       {nef.string(), "-o", shapes.string(), "--groups", "(["},
       2,
       "no regular expression"},
      {RunShapes,
       {Path("none.nef").string(), "-o", shapes.string()},
       1,
       "cannot open the NEF file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Run(c.command, c.args), c.status);
    EXPECT_NE(err_.str().find(c.error), std::string::npos) << err_.str();
  }
}

TEST_F(ShapeCommands, StandardisedContoursOfEqualSpreadsAreTheCovarianceContours) {
  // Correlated coefficients, then each rescaled to the standard deviation
  // 0.04 about its mean: the correlation matrix is the covariance matrix
  // over 0.04 squared, with the same eigenvectors.
  std::mt19937 random(5);
  std::normal_distribution<double> normal;
  std::vector<Object> objects(40, Object(4 * kHarmonics, 0.0));
  for (Object& o : objects) {
    // Two influences shared by all nine coefficients, with standard deviations 3 and 2, over
    // separate noise of 1. They set the leading eigenvalues well apart; with nearly equal ones the
    // eigenvectors could turn freely and the two results would not be comparable.
    const double u = 3 * normal(random), v = 2 * normal(random);
    // Indices 3 to 11 are the nine analysed coefficients. The three before them are the same in
    // every object: 1 here below, and the zeros the objects were made with.
    for (int i = 3; i < 12; ++i)
      o[i] = 0.1 * i + u * std::sin(i) + v * std::cos(2 * i) + normal(random);
    o[0] = 1;
  }
  for (int i = 3; i < 12; ++i) {
    // Two passes, because the squares need the finished mean. The divisor 39 is 40 - 1, which
    // makes this the sample variance.
    double mean = 0, square = 0;
    for (const Object& o : objects) mean += o[i] / 40;
    for (const Object& o : objects) square += (o[i] - mean) * (o[i] - mean) / 39;
    // Moves every value towards or away from the mean by one factor. With mean 0.5 and standard
    // deviation 0.08, the value 0.66 becomes 0.5 + 0.16 x 0.04 / 0.08 = 0.58. The correlations do
    // not change.
    for (Object& o : objects) o[i] = mean + (o[i] - mean) * 0.04 / std::sqrt(square);
  }
  const fs::path nef = WriteNef("equal.nef", kHarmonics, objects);
  const fs::path covariance = Path("cov.pcr"), correlation = Path("cor.pcr");
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", covariance.string()}), 0) << err_.str();
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", correlation.string(), "--correlation"}), 0);
  const fs::path plain = Path("cov.pcc"), standardised = Path("cor.pcc"), classic = Path("c.pcc");
  // An eigenvalue L of the correlation matrix is 0.0016 L in the covariance matrix. The plain
  // move, 2 sqrt(0.0016 L), therefore equals the standardised one, 2 sqrt(L) scaled back by 0.04,
  // and the two contour files must agree.
  ASSERT_EQ(Run(RunContours, {covariance.string(), "-o", plain.string(), "--components", "3"}), 0);
  EXPECT_EQ(err_.str(), "") << "no warning for a covariance result";
  ASSERT_EQ(Run(RunContours, {correlation.string(), "-o", standardised.string(), "--components",
                              "3", "--standardised"}),
            0)
      << err_.str();
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(out_.str(), "tellix contours: 3 components of " + correlation.string() +
                            ", standardised -> " + standardised.string() + "\n");
  const auto a = test_results::Lines(plain), b = test_results::Lines(standardised);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t line = 0; line < a.size(); ++line) {
    SCOPED_TRACE(line);
    std::istringstream x(a[line]), y(b[line]);
    std::string u, v;
    while (x >> u && y >> v) {
      // A token without an "e" must be the same in both files. One with an "e" is taken as a
      // number in exponent notation and compared by value, since two ways of computing it need not
      // agree in the last digits.
      if (u.find('e') == std::string::npos) {
        EXPECT_EQ(u, v);
        continue;
      }
      EXPECT_NEAR(std::stod(u), std::stod(v), 1e-6);
    }
  }
  // The classic contours of the correlation result are another thing, and
  // the command says so.
  ASSERT_EQ(Run(RunContours, {correlation.string(), "-o", classic.string(), "--components", "3"}),
            0);
  EXPECT_EQ(err_.str(), "tellix contours: warning: " + correlation.string() +
                            " is a correlation result: these contours move the raw coefficients "
                            "by 2 sqrt(eigenvalue) along eigenvectors of the standardised ones, "
                            "which gives shapes no one can read; --standardised scales each move "
                            "back by the coefficient's standard deviation\n");
  // Guards against a warning that is printed while the classic and the standardised contours are
  // in fact the same.
  EXPECT_NE(ReadWholeFile(classic), ReadWholeFile(standardised));
}

TEST_F(ShapeCommands, StandardisedScoresVaryAsTheEigenvalues) {
  const fs::path nef = GroupedNef("std.nef", 10, 0.3, 6);
  const auto [result, scores] = Analysed(nef, true, true);
  // err_ holds the text of the last Run alone, here the scores. The PCA before it does warn about
  // the correlation matrix, as the test on score file kinds shows.
  EXPECT_EQ(err_.str(), "");
  const auto table = ReadScoreTable(scores);
  ASSERT_TRUE(table) << table.status().message();
  const auto eigenvalues = test_results::SectionNumbers(result, "[EIGEN VALUE]", 9);
  // A double, so that the divisions by n and n - 1 below are not integer divisions.
  const double n = table->objects();
  double total = 0;
  for (int c = 0; c < 9; ++c) {
    SCOPED_TRACE(c);
    // The mean is summed in full before the squares that use it. The scores of a centred sample
    // average to zero, and their variance with divisor n - 1 is the eigenvalue of their component.
    double mean = 0, square = 0;
    for (int i = 0; i < table->objects(); ++i) mean += table->Score(i, c) / n;
    for (int i = 0; i < table->objects(); ++i)
      square += (table->Score(i, c) - mean) * (table->Score(i, c) - mean) / (n - 1);
    EXPECT_NEAR(mean, 0, 1e-6);
    // The tolerance is set from the largest eigenvalue, because rounding in the files does not
    // shrink with the small ones.
    EXPECT_NEAR(square, eigenvalues[c], 1e-5 * eigenvalues[0]);
    total += square;
  }
  // Each of the nine standardised coefficients has variance 1, and turning them onto the principal
  // axes keeps the sum.
  EXPECT_NEAR(total, 9, 1e-4);  // the trace of a 9 x 9 correlation matrix

  // The classic scores warn; a covariance result refuses --standardised.
  const fs::path classic = Path("classic.pcs");
  ASSERT_EQ(Run(RunScores, {nef.string(), result.string(), "-o", classic.string()}), 0);
  EXPECT_EQ(err_.str(), "tellix scores: warning: " + result.string() +
                            " is a correlation result: these scores project the unscaled "
                            "coefficients on eigenvectors of the standardised ones; "
                            "--standardised writes the scores of the standardised coefficients\n");
  // Lines before the information block do not stop the classic scores,
  // which the library reads by searching; the standardised ones need it.
  const fs::path moved = WriteFile("moved.pcr", "a line first\r\n" + ReadWholeFile(result));
  // RunScores passes over axes it cannot read when the classic scores are asked for, so this run
  // ends with status 0.
  EXPECT_EQ(Run(RunScores, {nef.string(), moved.string(), "-o", classic.string()}), 0)
      << err_.str();
  EXPECT_EQ(
      Run(RunScores, {nef.string(), moved.string(), "-o", classic.string(), "--standardised"}), 1);
  // With --standardised the failure to read the axes is final, and the message has to name the
  // line where the expected block is absent.
  EXPECT_EQ(err_.str(),
            "tellix scores: " + moved.string() + ": line 1: expected \"[DATA INFORMATION]\"\n");
  const fs::path covariance = Path("cov.pcr");
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", covariance.string()}), 0);
  EXPECT_EQ(
      Run(RunScores, {nef.string(), covariance.string(), "-o", classic.string(), "--standardised"}),
      1);
  // The refusal rests on the matrix kind noted in the result file and comes before the output is
  // opened.
  EXPECT_EQ(err_.str(), "tellix scores: " + covariance.string() +
                            " is a covariance result, whose scores and contours are in the "
                            "coefficients' own units already; --standardised is for correlation "
                            "results\n");
  EXPECT_EQ(Run(RunContours, {covariance.string(), "-o", Path("x.pcc").string(), "--standardised"}),
            1);
  // A refused run must leave no contour file behind, not even an empty one.
  EXPECT_FALSE(fs::exists(Path("x.pcc")));
}

TEST_F(ShapeCommands, TheScoreFileSaysItsKindAndMorphospaceDrawsOutlinesForItsOwnOnly) {
  const fs::path nef = GroupedNef("kinds.nef", 5, 0.3, 7);
  const fs::path correlation = Path("kinds_r.pcr"), covariance = Path("kinds_v.pcr");
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", correlation.string(), "--correlation"}), 0);
  // The text is checked twice on purpose: here against the constant, which ties the command to the
  // shared wording, and next against the words written out, which makes a change to the constant
  // show up.
  EXPECT_EQ(err_.str(), std::string("tellix pca: warning: ") + kCorrelationWeightWarning + "\n");
  EXPECT_EQ(err_.str(),
            "tellix pca: warning: the correlation matrix gives every coefficient equal weight, so "
            "the noise of the high harmonics counts as much as the shape; for outlines the "
            "covariance matrix is the usual choice\n");
  ASSERT_EQ(Run(RunPca, {nef.string(), "-o", covariance.string()}), 0);
  EXPECT_EQ(err_.str(), "");
  const fs::path classic = Path("classic.pcs"), standardised = Path("standardised.pcs");
  ASSERT_EQ(Run(RunScores, {nef.string(), correlation.string(), "-o", classic.string()}), 0);
  ASSERT_EQ(Run(RunScores, {nef.string(), correlation.string(), "-o", standardised.string(),
                            "--standardised"}),
            0);
  // The score library's file stays as it defines it; the standardised one
  // says what it holds before its header.
  EXPECT_EQ(test_results::Lines(classic)[0].rfind("DATA_NAME\tPC1\t", 0), 0u);
  EXPECT_EQ(test_results::Lines(standardised)[0], "#SCORES standardised");
  EXPECT_EQ(test_results::Lines(standardised)[1].rfind("DATA_NAME\tPC1\t", 0), 0u);
  // The reader has to tell the kinds apart from the files alone: a score file without the first
  // line seen above counts as classic.
  EXPECT_EQ(ReadScoreTable(classic)->kind, ScoreKind::Classic);
  EXPECT_EQ(ReadScoreTable(standardised)->kind, ScoreKind::Standardised);

  const fs::path plot = Path("kinds.png");
  // A correlation result with its standardised scores is a matching pair. The command remarks on
  // the units in a note, not a warning, and draws the outlines.
  ASSERT_EQ(Run(RunMorphospace, {correlation.string(), standardised.string(), "-o", plot.string()}),
            0);
  EXPECT_EQ(err_.str(), "tellix morphospace: note: " + correlation.string() +
                            " is a correlation result and the scores are those of the "
                            "standardised coefficients: the outlines are drawn in the "
                            "coefficients' units\n");
  // The bytes are copied now because the next run writes its plot over the same file.
  const std::string withOutlines = ReadWholeFile(plot);
  // The classic scores of the same result still make a valid scatter of points, so the command
  // succeeds and drops only the outlines.
  ASSERT_EQ(Run(RunMorphospace, {correlation.string(), classic.string(), "-o", plot.string()}), 0);
  EXPECT_EQ(err_.str(), "tellix morphospace: warning: " + classic.string() +
                            " holds the classic scores of the correlation result " +
                            correlation.string() +
                            ": they project the unscaled coefficients on eigenvectors of the "
                            "standardised ones, so the outlines would stand in the wrong places "
                            "behind them; the plot is drawn without outlines (tellix scores "
                            "--standardised writes the scores they belong to)\n");
  EXPECT_NE(ReadWholeFile(plot), withOutlines);
  // Standardised scores with a covariance result cannot belong together, so this pair is refused
  // with status 1, where the pair before was drawn with a warning.
  EXPECT_EQ(Run(RunMorphospace, {covariance.string(), standardised.string(), "-o", plot.string()}),
            1);
  EXPECT_EQ(err_.str(), "tellix morphospace: " + standardised.string() +
                            " holds the scores of standardised coefficients, which only a "
                            "correlation result has; " +
                            covariance.string() + " is a covariance result\n");
}

TEST_F(ShapeCommands, ACorrelationMorphospaceWithoutItsNefFileLeavesTheOutlinesOut) {
  const fs::path nef = GroupedNef("moved.nef", 5, 0.3, 7);
  const auto [result, scores] = Analysed(nef, true, true);
  const fs::path with = Path("with.png"), without = Path("without.png");
  // The first plot is made while the NEF file is still there and serves as the picture with
  // outlines for the comparison at the end.
  ASSERT_EQ(Run(RunMorphospace, {result.string(), scores.string(), "-o", with.string()}), 0);
  // Only the word warning is ruled out, since a matching correlation pair still prints its note on
  // the units.
  EXPECT_EQ(err_.str().find("warning"), std::string::npos) << err_.str();
  // The arguments of the command name the result and the scores, yet it also opens the NEF file
  // the PCA was run on, under the path used then. Removing that file has to cost the outlines and
  // not the plot.
  fs::remove(nef);
  ASSERT_EQ(Run(RunMorphospace, {result.string(), scores.string(), "-o", without.string()}), 0);
  EXPECT_NE(err_.str().find("tellix morphospace: warning: " + nef.string() +
                            " (the analysed NEF file): cannot open the NEF file; the plot is "
                            "drawn without outlines\n"),
            std::string::npos)
      << err_.str();
  // The scores and the result are the same in both runs, so a difference between the images comes
  // from the outlines.
  EXPECT_NE(ReadWholeFile(with), ReadWholeFile(without));
}

}  // namespace
}  // namespace tellix
