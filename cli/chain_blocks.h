// A chain code file cut into blocks of whole lines that workers read on
// their own. Every block but the last ends with a line whose last token is
// a terminator (the writer ends each record so), so that in a file of the
// writer's form each block begins at a record. Whether it did shows when its
// records are read: see EndsWithTerminator; where a block does not end at
// a record, the caller reads on from the block's offset itself.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace tellix {

struct ChainBlock {
  std::int64_t offset = 0;  // of its first byte, from where the stream stood
  std::int64_t line = 1;    // the line of its first byte, counted alike
  std::string text;
  bool last = false;    // the stream ends with it
  bool failed = false;  // the stream could not be read after `text`
  bool uncut = false;   // no line in reach ends with a terminator: `text` is empty
};

// Whether the last token of `text` has the terminator's value (-1 as atol
// reads it, in 16 bits).
bool EndsWithTerminator(std::string_view text);

class ChainBlockReader {
 public:
  // Reads the stream from where it stands, in blocks of about `size` bytes.
  // The stream must outlive the reader.
  ChainBlockReader(std::istream& stream, std::size_t size);

  // The next block; false once the last one (or a failed or uncut one) has
  // been handed out.
  bool Next(ChainBlock& block);

 private:
  std::streambuf* buffer_;
  std::size_t size_;
  std::int64_t offset_ = 0;
  std::int64_t line_ = 1;
  std::string carry_;  // read beyond the block handed out last
  bool done_ = false;
};

}  // namespace tellix
