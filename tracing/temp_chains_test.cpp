// The tracer's temporary chain file read back: every object's codes, or the
// file, the object and what is wrong there.
#include "tracing/temp_chains.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

TEST(TempChains, ReadsEachObjectOrNamesWhereTheFileIsWrong) {
  TempFolder folder;
  const std::string path = folder.Path("~temp.chc").string();
  // The leading count includes the terminator: 4 stands for the codes 0, 1 and 7 and the -1. The
  // line ends are white space to the reader, like the blanks.
  const std::string traced = "4 0 1 7 -1\r\n2 4 -1\r\n";
  WriteWholeFile(path, traced);
  const Result<TempChains> read = ReadTempChains(path, 2);
  ASSERT_TRUE(read.ok()) << read.status().message();
  EXPECT_EQ(*read, (TempChains{{0, 1, 7}, {4}}));

  // The upper limit is kMaxTracedCodes, 999999, plus one for the terminator.
  const std::string count = "expected a count of values from 1 to 1000000";
  // In "2 0 1" the second value stands in the terminator's place, so the 1 is reported as a
  // missing -1 and not as a code. With two lines for three objects, the third count meets the end
  // of the text and is reported like a bad count.
  const struct {
    const char* what;
    std::string text;
    int objects;
    std::string message;
  } cases[] = {
      {"a code of 8", "4 0 8 7 -1\r\n", 1, "object 1: expected a code from 0 to 7"},
      {"no terminator", "2 0 1\r\n", 1, "object 1: expected the terminator -1"},
      {"a text for a code", "3 0 x -1\r\n", 1, "object 1: expected a code from 0 to 7"},
      {"a count of 0", traced + "0\r\n", 3, "object 3: " + count},
      {"a count past the tracer's", "1000001 -1\r\n", 1, "object 1: " + count},
      {"fewer objects than labelled", traced, 3, "object 3: " + count},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteWholeFile(path, c.text);
    const Result<TempChains> damaged = ReadTempChains(path, c.objects);
    ASSERT_FALSE(damaged.ok());
    EXPECT_EQ(damaged.status().code(), StatusCode::Damaged);
    EXPECT_EQ(damaged.status().message(), path + ": " + c.message);
  }
  // A missing file has a status code of its own, apart from Damaged, which stands for wrong
  // contents.
  EXPECT_EQ(ReadTempChains(folder.Path("missing.chc").string(), 1).status().code(),
            StatusCode::CannotOpen);
}

}  // namespace
}  // namespace tellix
