/*
 * Writes the sample twice into private folders and checks the result through the files alone: the
 * bitmaps must match between runs, the BMP header must describe an uncompressed 24-bit image, and
 * the family list must be complete, ordered and balanced. ReadFamilyList() turns the list into
 * records, which the test groups by image and counts by family.
 */
#include "tools/sample_images/sample_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "formats/files/private_folder.h"
#include "test_support/whole_file.h"

namespace tellix::samples {
namespace {

namespace fs = std::filesystem;

// Reads `width` bytes with the lowest first, going from the last to the first: B0 04 gives 0x04,
// then 0x04B0, which is 1200. The cast to unsigned char keeps bytes from 0x80 up from being
// sign-extended into the upper bits.
std::uint32_t Little(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t v = 0;
  for (int k = width - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

struct ListedLeaf {
  std::string name, family;
  int left, top, right, bottom;
};

std::vector<ListedLeaf> ReadFamilyList(const fs::path& folder) {
  std::ifstream in(folder / kFamilyListName);
  std::string line;
  std::getline(in, line);  // the comment
  std::vector<ListedLeaf> leaves;
  // Stops at the first record that cannot be read in full, so a malformed line ends the list early
  // and shows up in the counts checked later.
  for (ListedLeaf leaf;
       in >> leaf.name >> leaf.family >> leaf.left >> leaf.top >> leaf.right >> leaf.bottom;)
    leaves.push_back(leaf);
  return leaves;
}

TEST(SampleSet, IsTheSameOnEveryRunAndNamesEveryLeaf) {
  PrivateFolder first("sample_test_"), second("sample_test_");
  ASSERT_EQ(WriteSample(first.path(), {}).message(), "");
  // The second run leaves out the PNG files, so the comparison also shows that this setting does
  // not alter the bitmaps.
  ASSERT_EQ(WriteSample(second.path(), {12, 1200, 900, false}).message(), "");
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(ReadWholeFile(first.path() / (ImageName(i) + ".bmp")) ==
                ReadWholeFile(second.path() / (ImageName(i) + ".bmp")))
        << ImageName(i);
  EXPECT_FALSE(fs::exists(second.path() / "png"));

  const std::string bmp = ReadWholeFile(first.path() / "leaves_12.bmp");
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  // In a BMP file the width is at offset 18, the height at 22, the bits per pixel at 28 and the
  // compression at 30.
  EXPECT_EQ(Little(bmp, 18, 4), 1200u);
  EXPECT_EQ(Little(bmp, 22, 4), 900u);
  EXPECT_EQ(Little(bmp, 28, 2), 24u);
  EXPECT_EQ(Little(bmp, 30, 4), 0u);  // uncompressed
  // A row takes 3600 bytes, already a multiple of four, so no padding enters the size.
  EXPECT_EQ(bmp.size(), 54u + 1200u * 3 * 900);
  EXPECT_TRUE(fs::is_regular_file(first.path() / "png" / "leaves_12.png"));

  // Every image holds 4 to 8 leaves, numbered from 1 in the order of their
  // top rows, which lie apart; the families are as many over the sample.
  const std::vector<ListedLeaf> leaves = ReadFamilyList(first.path());
  std::map<std::string, std::vector<ListedLeaf>> byImage;
  std::map<std::string, int> families;
  for (const ListedLeaf& leaf : leaves) {
    // Cut at the last underscore, since the image's name has one itself: leaves_12_3 belongs to
    // leaves_12.
    byImage[leaf.name.substr(0, leaf.name.rfind('_'))].push_back(leaf);
    ++families[leaf.family];
  }
  ASSERT_EQ(byImage.size(), 12u);
  for (const auto& [image, own] : byImage) {
    SCOPED_TRACE(image);
    EXPECT_GE(own.size(), 4u);
    EXPECT_LE(own.size(), 8u);
    for (std::size_t k = 0; k < own.size(); ++k) {
      EXPECT_EQ(own[k].name, image + "_" + std::to_string(k + 1));
      EXPECT_GT(own[k].top, 150);  // below the scale square
      EXPECT_LT(own[k].bottom, 900);
      if (k > 0) {
        EXPECT_GE(own[k].top, own[k - 1].top + 5);
      }
      for (std::size_t j = 0; j < k; ++j)
        EXPECT_TRUE(own[j].right < own[k].left || own[k].right < own[j].left ||
                    own[j].bottom < own[k].top || own[k].bottom < own[j].top)
            << own[j].name << " and " << own[k].name << " overlap";
    }
  }
  ASSERT_EQ(families.size(), 3u);
  for (const auto& [family, count] : families) {
    // Together the two bounds allow each family to be one leaf off an exact third: of 70 leaves,
    // 24, 23 and 23 pass.
    EXPECT_GE(count * 3 + 3, static_cast<int>(leaves.size())) << family;
    EXPECT_LE(count * 3 - 3, static_cast<int>(leaves.size())) << family;
  }
}

}  // namespace
}  // namespace tellix::samples
