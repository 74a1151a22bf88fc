// Linked into a test program (object library tellix_qt_test_env), this gives
// every test a QApplication, created before the first test and destroyed
// after the last, set up as the programs set theirs up. It registers itself,
// so tests keep GoogleTest's own main.
#include <memory>

#include <gtest/gtest.h>
#include <QApplication>

#include "ui/qt_number_locale.h"

namespace tellix {
namespace {

class QtApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "tellix_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
    UseCNumericLocale();
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
}  // namespace tellix
