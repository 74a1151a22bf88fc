// Reads a text file the way the suite's readers are defined: as white-space
// separated tokens, as lines ending in CR LF or LF, or as numbers the way
// scanf "%lf" takes them, all from one position that can be saved and
// restored. Works on any std::istream; open files in binary mode so that the
// offsets are byte offsets.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/status.h"

namespace tellix {

// The longest token a reader keeps; the rest of a longer token is skipped.
inline constexpr std::size_t kMaxTokenLength = 255;

// The longest line a reader keeps (longer than any path); the rest of a
// longer line is skipped, so one enormous line costs no more than this, and
// the reader says the line was cut (LineKept).
inline constexpr std::size_t kMaxLineLength = 65535;

class TextReader {
 public:
  // The stream must outlive the reader; reading starts where the stream is.
  // How the reader shares its stream. Shared: it takes exactly the
  // characters it reads, so that others may read the stream between its
  // calls. Exclusive: nothing else reads the stream while the reader lives;
  // it takes the characters a block at a time, which is faster, and sets the
  // stream back to where it stood when it ends.
  enum class StreamUse { Shared, Exclusive };

  // `firstLine` is the number Line() gives the line where reading starts,
  // for a reader of one block of a larger file.
  explicit TextReader(std::istream& stream, StreamUse use = StreamUse::Shared,
                      std::int64_t firstLine = 1);
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Skips white space and reads the next token. A token longer than
  // kMaxTokenLength yields its first kMaxTokenLength characters and the rest
  // is skipped, so the next read starts at the next token. False (and an
  // empty token) when only white space is left.
  bool ReadToken(std::string& token);

  // Reads the next token and gives its value as ParseAtol would give it for
  // the token ReadToken reads, without keeping the token's text. Empty when
  // only white space is left.
  std::optional<std::int32_t> ReadAtolToken();

  // Reads tokens of one direction digit (0 ... 7) after one white-space
  // character, as most tokens of a chain code file are, while they lie in the
  // block, adding their values to `values` until it holds `limit`. Stops
  // before any other token, which ReadAtolToken reads then.
  void ReadDigitTokens(std::vector<std::int16_t>& values, std::size_t limit);

  // Reads the rest of the current line without its CR LF or LF, keeping at
  // most `keep` characters of it and skipping the rest, so that a damaged
  // file of one endless line costs no memory. False when nothing at all is
  // left. Whether the line was cut, LineKept says.
  bool ReadLine(std::string& line, std::size_t keep = kMaxLineLength);

  // Success when the line the last ReadLine gave is the whole line, else the
  // failure that names it: "line N: expected a line of at most KEEP
  // characters". A caller refuses a cut line with it, unless the line's text
  // does not matter to it (a line it skips, a line it only compares with a
  // shorter one).
  Status LineKept() const;

  // Reads a number as scanf "%lf" does: skips white space, takes the longest
  // run of characters that can begin a number and converts it. Empty when no
  // number could be read: at the end of the data, or when the characters
  // taken do not form a whole number (they are consumed all the same, as
  // scanf does).
  std::optional<double> ScanDouble();

  // The next character without taking it, or -1 at the end of the data.
  int Peek() { return next_ != end_ ? static_cast<unsigned char>(*next_) : Refill(); }

  // Offset of the next character from the start of the stream, and a way
  // back to an offset returned earlier. Seek returns false when the stream
  // cannot be positioned.
  std::int64_t Offset() const { return offset_; }
  bool Seek(std::int64_t offset);

  // The line the next character stands on, counted from `firstLine` at the
  // line where the reader started; at the end of data after a line end, the line after
  // the last. Line ends are counted only when asked for (and after a Seek
  // the stream is read once more up to it), so the readers pay nothing for
  // it until they name a place in a message.
  std::int64_t Line();

  // True once the stream could not be read (a folder, a failing disk), as
  // opposed to its end: from then on every read finds the end of the data,
  // so a caller that meets the end checks this to tell a failure from it.
  bool failed() const { return failed_; }

 private:
  int Take();
  // Takes the character Peek gave (not the end) and peeks at the one after.
  int Next() {
    ++offset_;
    if (next_ == end_) return SharedNext();
    ++next_;
    return Peek();
  }
  // The next block and its first character, or -1 at the end; for a shared
  // stream the stream's next character.
  int Refill();
  int SharedNext();  // the shared stream's next character after the current one
  void SkipWhiteSpace();
  // A decimal number that lies wholly in the block, with the character after
  // it, converted in place; false, taking nothing, for anything else.
  bool ScanDecimalInBlock(double& value);
  // The same for a token of ReadAtolToken, white space after it included.
  bool ReadAtolTokenInBlock(std::int32_t& value);

  static constexpr std::size_t kBlockSize = 16384;

  std::streambuf* buffer_;
  std::unique_ptr<char[]> block_;  // none for a shared stream
  const char* next_;               // the next character of the block
  const char* end_;
  std::int64_t offset_ = 0;
  bool failed_ = false;
  // Line ends before `counted_` (a place in the block), counted from where
  // the reader started, or from `seekedTo_` while `linesKnown_` is false.
  std::int64_t lineEnds_ = 0;
  const char* counted_;
  std::int64_t startOffset_;
  std::int64_t firstLine_;
  std::int64_t seekedTo_ = 0;
  bool linesKnown_ = true;
  // The line the last ReadLine cut, and what it kept of it.
  std::optional<std::int64_t> cutLine_;
  std::size_t keptOfCutLine_ = 0;
};

}  // namespace tellix
