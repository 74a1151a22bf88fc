/*
 * Formats one outline as text at the end of the caller's string, so the lines of several outlines
 * can gather in one buffer.
 */
#include "imaging/chain_line.h"

#include <charconv>

#include "formats/textio/line_end.h"

namespace tellix {

void AppendChainLine(const std::vector<std::int8_t>& codes, std::string& text) {
  char count[16];
  // The count includes the terminator.
  const auto end = std::to_chars(count, count + sizeof count, codes.size() + 1).ptr;
  text.append(count, end);
  for (const std::int8_t code : codes) {
    text += ' ';
    // A code becomes one digit only while it is 0 to 9; the tracer's codes are 0 to 7.
    text += static_cast<char>('0' + code);
  }
  text += " -1";
  text += kLineEnd;
}

}  // namespace tellix
