// The tellix program itself on a folder of PNG photographs, read on
// several threads with no application object of the test's: it ends
// cleanly every time, with the records of the images.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>

#include <filesystem>
#include <fstream>

#include "test_support/temp_folder.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using namespace test_pictures;

TEST(TellixTraceProgram, ReadsPngsOnSeveralThreadsAndEndsCleanly) {
  TempFolder folder;
  const fs::path images = folder.Path("photos");
  fs::create_directory(images);
  // Small pictures, so that many threads start reading at once.
  for (int i = 0; i < 12; ++i)
    Save(Picture(64, 48, {{20, 20, 8}, {45, 28, 10}}),
         images / ("photo " + std::to_string(i) + ".png"));
  const QString output = QString::fromStdString(folder.Path("out.chc").string());
  // The fault this guards against showed in about one run of four.
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE(run);
    QProcess tellix;
    tellix.start(TELLIX_PROGRAM,
                 {"trace", QString::fromStdString(images.string()), "-o", output, "--channel", "g",
                  "--threshold", "128", "--scale", "none", "--min-size", "50", "--jobs", "12"});
    ASSERT_TRUE(tellix.waitForFinished(60000));
    EXPECT_EQ(tellix.exitStatus(), QProcess::NormalExit) << tellix.readAllStandardError().data();
    EXPECT_EQ(tellix.exitCode(), 0);
    EXPECT_TRUE(QString(tellix.readAllStandardOutput()).contains("12 images, 24 objects written"));
  }
}

}  // namespace
}  // namespace tellix
