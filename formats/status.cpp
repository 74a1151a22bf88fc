/*
 * Builds failure messages from the inside out: each In() call returns a new Status with one more
 * place before the message and the code unchanged.
 */
#include "formats/status.h"

namespace tellix {

Status::Status(StatusCode code, std::string message) : code_(code), message_(std::move(message)) {}

Status Status::Expected(std::int64_t line, std::string_view what) {
  return Status(StatusCode::Damaged,
                "line " + std::to_string(line) + ": expected " + std::string(what));
}

Status Status::In(std::string_view where) const {
  if (ok()) return *this;
  return Status(code_, std::string(where) + ": " + message_);
}

}  // namespace tellix
