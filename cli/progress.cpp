/*
 * Rewrites one terminal line by carriage return; for a stream that is not a terminal, nullptr is
 * stored, Show returns at once and shown_ stays false, so Clear writes nothing.
 */
#include "cli/progress.h"

#include <unistd.h>

namespace tellix {

Progress::Progress(std::string label, std::FILE* terminal, long long every)
    : label_(std::move(label)),
      terminal_(isatty(fileno(terminal)) ? terminal : nullptr),
      every_(every) {}

Progress::~Progress() {
  Clear();
}

void Progress::Clear() {
  if (shown_) std::fputs("\r\033[K", terminal_);
  shown_ = false;
}

void Progress::Show(long long done, const char* unit) {
  if (!terminal_ || done % every_ != 0) return;
  std::fprintf(terminal_, "\r%s: %lld %s", label_.c_str(), done, unit);
  // Without a newline the text could wait in the buffer.
  std::fflush(terminal_);
  shown_ = true;
}

}  // namespace tellix
