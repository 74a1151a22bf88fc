#include "ui/qt_number_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <QApplication>

namespace tellix {
namespace {

std::string PrintOneAndAHalf() {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  return text;
}

TEST(UseCNumericLocaleTest, RestoresTheDecimalPointUnderACommaLocale) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not generated";
  std::setlocale(LC_ALL, "C");
  // The user's environment, which QApplication applies to the C library.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  int argc = 1;
  char name[] = "qt_number_locale_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  ASSERT_EQ(PrintOneAndAHalf(), "1,5");

  UseCNumericLocale();
  EXPECT_EQ(PrintOneAndAHalf(), "1.5");
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "de_DE.UTF-8");  // the rest stays the user's
}

}  // namespace
}  // namespace tellix
