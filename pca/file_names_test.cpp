/*
 * Runs each path through both extension functions, one replacing an extension and the other adding
 * it only where none exists.
 */
#include "pca/file_names.h"

#include <gtest/gtest.h>

namespace tellix::tavoro {
namespace {

TEST(FileNames, ReplaceOrAddTheExtension) {
  // The cases cover a dot in a directory name, a leading dot, and a name with two dots, of which
  // only the last part is replaced.
  const struct {
    const char* path;
    const char* replaced;
    const char* completed;
  } cases[] = {
      {"/data/leaves.nef", "/data/leaves.pcr", "/data/leaves.nef"},
      {"/data/leaves.NEF", "/data/leaves.pcr", "/data/leaves.NEF"},
      {"/data/leaves", "/data/leaves.pcr", "/data/leaves.pcr"},
      {"/data/v1.2/leaves", "/data/v1.2/leaves.pcr", "/data/v1.2/leaves.pcr"},
      {"/data/.hidden", "/data/.hidden.pcr", "/data/.hidden.pcr"},
      {"/data/leaf shapes ä.x.nef", "/data/leaf shapes ä.x.pcr", "/data/leaf shapes ä.x.nef"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WithExtension(QString::fromUtf8(c.path), ".pcr"), QString::fromUtf8(c.replaced));
    EXPECT_EQ(WithDefaultExtension(QString::fromUtf8(c.path), ".pcr"),
              QString::fromUtf8(c.completed));
  }
  // An empty path must not turn into a file called ".pcs".
  EXPECT_EQ(WithExtension("", ".pcs"), "");
}

}  // namespace
}  // namespace tellix::tavoro
