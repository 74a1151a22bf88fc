#include "tracing/temp_chains.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>

namespace tellix {
namespace {

// Integers of the file one after the other; false at the end or on a token
// that is no integer.
class IntegerScanner {
 public:
  explicit IntegerScanner(std::string text) : text_(std::move(text)) {}

  bool Next(long& value) {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    const char* begin = text_.data() + at_;
    const char* end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || (stop < end && !std::isspace(static_cast<unsigned char>(*stop))))
      return false;
    at_ = stop - text_.data();
    return true;
  }

  // At most this many values are left: each takes a digit and a blank.
  std::size_t MostLeft() const { return (text_.size() - at_) / 2 + 1; }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

}  // namespace

Result<TempChains> ReadTempChains(const std::string& path, int count) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status(StatusCode::CannotOpen, "cannot open the file").InFile(path);
  const Status unreadable = Status(StatusCode::CannotRead, "the file cannot be read").InFile(path);
  std::string text;
  try {  // the file buffer throws when the file fails to read
    text.assign(std::istreambuf_iterator<char>(in), {});
  } catch (const std::exception&) {
    return unreadable;
  }
  if (in.bad()) return unreadable;
  IntegerScanner scanner(std::move(text));
  TempChains chains;
  for (int object = 1; object <= count; ++object) {
    const auto damaged = [&](const std::string& what) {
      return Status(StatusCode::Damaged, "expected " + what)
          .In("object " + std::to_string(object))
          .InFile(path);
    };
    long values = 0;
    if (!scanner.Next(values) || values < 1 || values > kMaxTracedCodes + 1)
      return damaged("a count of values from 1 to " + std::to_string(kMaxTracedCodes + 1));
    std::vector<std::int16_t> codes;
    codes.reserve(std::min<std::size_t>(values - 1, scanner.MostLeft()));
    for (long i = 0; i < values; ++i) {
      long code = 0;
      const bool last = i == values - 1;
      if (!scanner.Next(code) || (last ? code != -1 : (code < 0 || code > 7)))
        return damaged(last ? "the terminator -1" : "a code from 0 to 7");
      if (!last) codes.push_back(static_cast<std::int16_t>(code));
    }
    chains.push_back(std::move(codes));
  }
  return chains;
}

}  // namespace tellix
