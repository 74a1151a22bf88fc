// The one way a plain unit (a reader, a writer, a command's unit) says how
// it went: a Status, or a Result<T> that holds either the value or the
// Status of its failure. Nothing else carries a failure out of a plain unit:
// no error out-parameter, no bare bool, no exception. The library exports
// and the windows turn a Status into the integer status or the message box
// their program defines, by its code; the command line prints its message.
//
// A failure's message is what the user reads, built from its place outward:
// a reader of a stream says where in the stream ("line 12: expected a
// number"), and the path overload that knows the file puts the file before
// it with In(). Messages never end in a full stop or a line end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tellix {

// What kind of failure a Status is, for the boundaries that map failures to
// integer statuses; the message says the rest.
enum class StatusCode {
  Ok,
  CannotOpen,   // the file does not exist, or may not be opened
  CannotRead,   // it opened but reading failed (a folder, a failing disk)
  Damaged,      // it was read, and is not what it must be
  CannotWrite,  // an output could not be made or written
  Refused,      // the request itself cannot be met (a bad option, too few objects)
};

class [[nodiscard]] Status {
 public:
  // Success.
  Status() = default;
  // A failure: `code` must not be Ok and `message` must not be empty.
  Status(StatusCode code, std::string message);

  // A reader's failure at line `line` of its input: "line N: expected WHAT".
  static Status Expected(std::int64_t line, std::string_view what);

  bool ok() const { return code_ == StatusCode::Ok; }
  StatusCode code() const { return code_; }
  // Empty for success.
  const std::string& message() const { return message_; }

  // The same failure placed in `where` (a record, a block) or in `file`:
  // "WHERE: MESSAGE". Success stays success.
  Status In(std::string_view where) const;
  Status InFile(const std::filesystem::path& file) const { return In(file.string()); }

 private:
  StatusCode code_ = StatusCode::Ok;
  std::string message_;
};

// A value, or the failure that left the unit without one.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  // `failure` must not be ok.
  Result(Status failure) : status_(std::move(failure)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Success when ok(), else the failure.
  const Status& status() const { return status_; }

  // Only when ok().
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  Status status_;
};

}  // namespace tellix
