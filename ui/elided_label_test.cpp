// A long path is cut in the middle, so that the file's name stays in view.
#include "ui/elided_label.h"

#include <gtest/gtest.h>

namespace tellix {
namespace {

TEST(ElidedLabel, CutsALongPathInTheMiddleAndKeepsItWhole) {
  const QString path = "/home/someone/a very long folder of specimens/leaves of 2026/leaves.pcr";
  ElidedLabel label(path);
  label.resize(label.fontMetrics().horizontalAdvance(path) / 2, 16);
  EXPECT_EQ(label.text(), path);
  EXPECT_TRUE(label.shownText().startsWith("/home/"));
  EXPECT_TRUE(label.shownText().endsWith("leaves.pcr"));
  EXPECT_TRUE(label.shownText().contains(QChar(0x2026)));
  label.resize(label.fontMetrics().horizontalAdvance(path) + 10, 16);
  EXPECT_EQ(label.shownText(), path);
}

}  // namespace
}  // namespace tellix
