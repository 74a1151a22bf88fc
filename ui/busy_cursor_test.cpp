/*
 * Checks that nested scopes stack: the wait cursor outlasts the inner scope and goes with the
 * outer one.
 */
#include "ui/busy_cursor.h"

#include <gtest/gtest.h>
#include <QCursor>
#include <QGuiApplication>

namespace tellix {
namespace {

bool ShowsWaitCursor() {
  // Null when no override is set, so the pointer is tested before its shape is read.
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(BusyCursorTest, ShowsTheWaitCursorForNestedScopes) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  {
    BusyCursor outer;
    EXPECT_TRUE(ShowsWaitCursor());
    {
      BusyCursor inner;
      EXPECT_TRUE(ShowsWaitCursor());
    }
    EXPECT_TRUE(ShowsWaitCursor());
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tellix
