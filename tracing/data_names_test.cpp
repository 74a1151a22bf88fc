/*
 * Checks the names of whole batches against a table, with one case for each point at which sharing
 * ends: at once, after the extension, after the folder, or only with the running number.
 */
#include "tracing/data_names.h"

#include <gtest/gtest.h>

namespace tellix {
namespace {

TEST(UniqueDataNames, TakeMoreOfThePathOnlyWhereNamesAreShared) {
  const struct {
    const char* name;
    std::vector<std::filesystem::path> images;
    std::vector<std::string> names;
  } cases[] = {
      {"distinct", {"/s/leaf 1.png", "/s/leaf 2.png"}, {"leaf 1", "leaf 2"}},
      {"one stem, two extensions",
       {"/s/a.bmp", "/s/a.png", "/s/b.png"},
       {"a_bmp", "a_png", "b"}},
      {"one name in two folders", {"/oak/001.jpg", "/ash/001.jpg"}, {"oak_001_jpg", "ash_001_jpg"}},
      {"one file twice", {"/s/a.png", "/s/a.png"}, {"s_a_png_1", "s_a_png_2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Whole vectors are compared, so the names must also come in the order of the images.
    EXPECT_EQ(UniqueDataNames(c.images), c.names);
  }
}

}  // namespace
}  // namespace tellix
