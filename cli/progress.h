// A progress line on the terminal for long batches: "tellix efa: 1200
// objects", rewritten in place. Silent when the error stream is not a
// terminal, so that logs and tests see only the summary.
#pragma once

#include <cstdio>
#include <string>

namespace tellix {

class Progress {
 public:
  // `every`: how many steps pass between two showings.
  explicit Progress(std::string label, std::FILE* terminal = stderr, long long every = kEvery);
  ~Progress();  // clears the line
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Shows `done` followed by `unit`, at most every `every` steps.
  void Show(long long done, const char* unit);
  // Clears the line, so that a message can be written; the next Show
  // writes it again.
  void Clear();

 private:
  static constexpr long long kEvery = 50;
  std::string label_;
  std::FILE* terminal_;  // nullptr when not a terminal
  long long every_;
  bool shown_ = false;
};

}  // namespace tellix
