#include "cli/chain_blocks.h"

#include <algorithm>
#include <exception>

#include "formats/textio/char_class.h"
#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

// A block that finds no line ending with a terminator grows to this many
// times its size at most: a damaged file of one endless line is not read
// into memory.
constexpr std::size_t kMaxGrowth = 64;

// The end (after its "\n") of the last line of `text` whose last token is a
// terminator, or 0; only lines that end at `from` or later are looked at,
// the others having been looked at before.
std::size_t LastRecordLineEnd(std::string_view text, std::size_t from) {
  std::size_t newline = text.rfind('\n');
  while (newline != std::string_view::npos && newline >= from) {
    const std::size_t begin = newline == 0 ? 0 : text.rfind('\n', newline - 1) + 1;
    if (EndsWithTerminator(text.substr(begin, newline - begin))) return newline + 1;
    if (begin == 0) break;
    newline = begin - 1;
  }
  return 0;
}

}  // namespace

bool EndsWithTerminator(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsWhiteSpace(static_cast<unsigned char>(text[end - 1]))) --end;
  std::size_t start = end;
  while (start > 0 && !IsWhiteSpace(static_cast<unsigned char>(text[start - 1]))) --start;
  if (start == end) return false;
  return static_cast<std::int16_t>(ParseAtol(std::string(text.substr(start, end - start)))) == -1;
}

ChainBlockReader::ChainBlockReader(std::istream& stream, std::size_t size)
    : buffer_(stream.rdbuf()), size_(size) {}

bool ChainBlockReader::Next(ChainBlock& block) {
  if (done_) return false;
  block = ChainBlock();
  block.offset = offset_;
  block.line = line_;
  block.text.swap(carry_);
  std::size_t looked = 0;  // lines ending before this have no terminator at their end
  for (;;) {
    if (block.text.size() >= size_) {
      if (const std::size_t cut = LastRecordLineEnd(block.text, looked)) {
        carry_.assign(block.text, cut);
        block.text.resize(cut);
        offset_ += static_cast<std::int64_t>(cut);
        line_ += std::count(block.text.begin(), block.text.end(), '\n');
        return true;
      }
      if (block.text.size() >= kMaxGrowth * size_) {
        block.text.clear();
        block.uncut = done_ = true;
        return true;
      }
    }
    const std::size_t held = block.text.size();
    if (held >= size_) looked = held;
    block.text.resize(held + size_);
    std::streamsize read = 0;
    // A file buffer throws when the file cannot be read.
    try {
      read = buffer_->sgetn(block.text.data() + held, static_cast<std::streamsize>(size_));
    } catch (const std::exception&) {
      block.failed = true;
    }
    block.text.resize(held + static_cast<std::size_t>(read > 0 ? read : 0));
    if (block.failed || read <= 0) {
      block.last = done_ = true;
      return true;
    }
  }
}

}  // namespace tellix
