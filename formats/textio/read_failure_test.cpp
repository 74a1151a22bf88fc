// A file that fails to read midway (a failing disk, /proc/self/mem) throws
// from its buffer; the reader and the record readers on it turn that into a
// read failure, never into the end of the data or an escaping exception.
#include <gtest/gtest.h>

#include <fstream>
#include <ios>
#include <sstream>
#include <streambuf>

#include "formats/chain_record.h"
#include "formats/nef_record.h"
#include "formats/textio/text_reader.h"

namespace tellix {
namespace {

// Yields `text` at the first read, then throws as a file buffer does when
// read() fails.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {}

 protected:
  // The first call hands out the whole text as the get area and returns its first character
  // without taking it. The next call comes when that area is used up, and throws; an empty text
  // throws at once. The istream's operators would catch this, but TextReader calls the buffer
  // directly and has to catch it itself.
  int_type underflow() override {
    if (given_ || text_.empty()) throw std::ios_base::failure("error reading the file");
    given_ = true;
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string text_;
  bool given_ = false;
};

TEST(ReadFailure, TheReaderSeesTheEndAndKnowsItFailed) {
  FailingBuffer buffer("one two");
  std::istream stream(&buffer);
  TextReader reader(stream);
  std::string token;
  EXPECT_TRUE(reader.ReadToken(token));
  // The space that ends "one" is already in the get area, so the buffer has not been asked for
  // more yet.
  EXPECT_FALSE(reader.failed());
  EXPECT_TRUE(reader.ReadToken(token));  // "two", cut where the file failed
  EXPECT_TRUE(reader.failed());
  // The failure sticks: from here each call reports the end or refuses, without another attempt on
  // the buffer.
  EXPECT_FALSE(reader.ReadToken(token));
  EXPECT_FALSE(reader.ReadLine(token));
  EXPECT_FALSE(reader.ScanDouble());
  EXPECT_EQ(reader.Peek(), -1);
  EXPECT_FALSE(reader.Seek(0));

  std::istringstream whole("one two");
  TextReader complete(whole);
  while (complete.ReadToken(token)) {
  }
  EXPECT_FALSE(complete.failed()) << "the end of the data is no failure";
}

TEST(ReadFailure, RecordReadersReportIt) {
  {
    // The first record is closed by its -1; the second breaks off before one, so it must not pass
    // for a shorter record.
    FailingBuffer buffer("a 1 2 3 4 0 1 2 -1\r\nb 1 2 3 4 0 1");
    std::istream stream(&buffer);
    TextReader reader(stream);
    ChainRecord record;
    EXPECT_EQ(ReadChainRecord(reader, record), ChainReadResult::RecordRead);
    EXPECT_EQ(ReadChainRecord(reader, record), ChainReadResult::ReadError);
    // Asked again, the reader must still answer with the failure and not with the end of the data.
    EXPECT_EQ(ReadChainRecord(reader, record), ChainReadResult::ReadError);
  }
  {
    // Finding where the token -1 ends takes a look at the character after it, and that look
    // already throws. The reader has failed by then, yet the record lacks nothing, so the error
    // belongs to the next call.
    FailingBuffer buffer("a 1 2 3 4 0 -1");
    std::istream stream(&buffer);
    TextReader reader(stream);
    ChainRecord record;
    EXPECT_EQ(ReadChainRecord(reader, record), ChainReadResult::RecordRead)
        << "a record whose terminator was read is whole";
    EXPECT_EQ(ReadChainRecord(reader, record), ChainReadResult::ReadError);
  }
  // Under both number rules the second record stops after two numbers where the first has four,
  // and the repeated read must give the same error.
  for (const NefNumberRule rule : {NefNumberRule::Strtod, NefNumberRule::ScanLf}) {
    FailingBuffer buffer("obj 1 2 3 4\r\nnext 1 2");
    std::istream stream(&buffer);
    TextReader reader(stream);
    NefRecord record;
    EXPECT_TRUE(ReadNefRecord(reader, 1, rule, record).ok());
    for (int again = 0; again < 2; ++again) {
      const Result<NefRead> read = ReadNefRecord(reader, 1, rule, record);
      ASSERT_FALSE(read.ok());
      EXPECT_EQ(read.status().code(), StatusCode::CannotRead);
    }
  }
}

// Uses a real file buffer in place of FailingBuffer. Linux opens a directory for reading and
// reports the error only at the read, so is_open tells nothing about whether a path can be read.
TEST(ReadFailure, AFolderOpensButFailsToRead) {
  std::ifstream folder(".", std::ios::binary);
  ASSERT_TRUE(folder.is_open());
  TextReader reader(folder);
  ChainRecord record;
  EXPECT_EQ(ReadChainRecord(reader, record), ChainReadResult::ReadError);
}

TEST(ReadFailure, OneEnormousLineCostsNoMoreThanTheBound) {
  std::istringstream stream(std::string(3 * kMaxLineLength, 'x') + "\r\nnext\n");
  TextReader reader(stream);
  std::string line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, std::string(kMaxLineLength, 'x'));
  // A growing string may reserve up to twice what it holds. The bound of 131070 allows for that,
  // but not for the 196605 characters of the whole line.
  EXPECT_LE(line.capacity(), 2 * kMaxLineLength);
  // The 131070 characters not kept are skipped up to the line end, so they do not come back as a
  // line of their own.
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "next");
}

}  // namespace
}  // namespace tellix
