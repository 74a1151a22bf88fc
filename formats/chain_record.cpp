/*
 * Reads and writes chain records token by token. ReadChainRecord lets ReadChainTokens fill the
 * record, then turns any result but RecordRead into ReadError if the reader has failed. A chain
 * that is too long is drained to its terminator so that the next call begins at a name, and both
 * the reading and the draining narrow values through CodeOf, so they agree on what ends a chain.
 */
#include "formats/chain_record.h"

#include <algorithm>
#include <optional>

#include "formats/textio/char_class.h"
#include "formats/textio/line_end.h"
#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

constexpr std::int16_t kTerminator = -1;

// A code token as the readers keep it: atol's value in a 16-bit cell.
std::int16_t CodeOf(std::int32_t value) {
  // The narrowing wraps: 65535 becomes -1 and so ends a chain, 70000 becomes 70000 - 65536 = 4464.
  return static_cast<std::int16_t>(value);
}

void SkipToTerminator(TextReader& reader) {
  while (const std::optional<std::int32_t> next = reader.ReadAtolToken())
    if (CodeOf(*next) == kTerminator) return;
}

// Whether `token` is wholly a decimal integer: an optional sign, then digits.
bool IsWholeInteger(const std::string& token) {
  const std::size_t digits = !token.empty() && (token[0] == '+' || token[0] == '-') ? 1 : 0;
  // A lone sign fails here: its size 1 is not greater than the 1 character skipped.
  return token.size() > digits &&
         std::all_of(token.begin() + static_cast<std::ptrdiff_t>(digits), token.end(),
                     [](char c) { return IsDigit(static_cast<unsigned char>(c)); });
}

std::string WritableName(const std::string& name) {
  if (name.empty()) return "_";
  std::string text = name;
  for (char& c : text)
    if (IsWhiteSpace(c)) c = '_';
  return text;
}

ChainReadResult ReadChainTokens(TextReader& reader, ChainRecord& record, int maxCodes) {
  record.codes.clear();
  // Only the line is reset; strayToken keeps its old text and means something only while the line
  // is not 0.
  record.strayCodeLine = 0;
  for (auto& info : record.info) info.clear();
  if (!reader.ReadToken(record.name)) return ChainReadResult::EndOfData;
  for (auto& info : record.info)
    if (!reader.ReadToken(info)) return ChainReadResult::MissingInfo;

  const std::size_t room = maxCodes < 0 ? 0 : static_cast<std::size_t>(maxCodes);
  std::string token;
  for (;;) {
    // One code beyond the room may be stored, which is how an overlong chain shows itself; exactly
    // room codes still fit if the terminator follows.
    reader.ReadDigitTokens(record.codes, room + 1);
    if (record.codes.size() <= room) {
      // Direction digits take the fast path above; anything else comes here.
      if (!reader.ReadToken(token)) return ChainReadResult::MissingTerminator;
      const std::int32_t value = ParseAtol(token);
      const std::int16_t code = CodeOf(value);
      if (code == kTerminator)
        return record.codes.empty() ? ChainReadResult::EmptyChain : ChainReadResult::RecordRead;
      // The value is tested before narrowing, as 65536 would pass as 0, and the token too, as x
      // reads as 0.
      const bool direction = value >= 0 && value <= kLastDirection && IsWholeInteger(token);
      if (!direction && record.strayCodeLine == 0) {
        record.strayCodeLine = reader.Line();
        record.strayToken = token;
      }
      record.codes.push_back(code);
    }
    if (record.codes.size() > room) {
      SkipToTerminator(reader);
      return ChainReadResult::TooLong;
    }
  }
}

}  // namespace

ChainReadResult ReadChainRecord(TextReader& reader, ChainRecord& record, int maxCodes) {
  const ChainReadResult result = ReadChainTokens(reader, record, maxCodes);
  // A record whose terminator was read is whole, even if the file fails after it.
  if (result != ChainReadResult::RecordRead && reader.failed()) return ChainReadResult::ReadError;
  return result;
}

void AppendChainRecord(std::ostream& stream, const ChainRecord& record) {
  std::string line = WritableName(record.name);
  for (const auto& info : record.info) (line += ' ') += info;
  for (const std::int16_t code : record.codes) (line += ' ') += std::to_string(code);
  line += " -1";
  line += kLineEnd;
  stream << line;
}

}  // namespace tellix
