// For tests: records every StartProgram call while the object lives, and
// starts nothing; restores whatever started programs before.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "ui/start_program.h"

namespace tellix {

class RecordedProgramStarts {
 public:
  struct Start {
    QString program;
    QStringList arguments;
    bool operator==(const Start&) const = default;
  };

  RecordedProgramStarts()
      : previous_(SetProgramStarter([this](const QString& program, const QStringList& arguments) {
          starts_.push_back({program, arguments});
          return accepts_;
        })) {}
  ~RecordedProgramStarts() { SetProgramStarter(std::move(previous_)); }
  RecordedProgramStarts(const RecordedProgramStarts&) = delete;
  RecordedProgramStarts& operator=(const RecordedProgramStarts&) = delete;

  const std::vector<Start>& starts() const { return starts_; }
  void clear() { starts_.clear(); }
  // Whether the recorded starts report success (they do unless told).
  void SetAccepts(bool accepts) { accepts_ = accepts; }

 private:
  std::vector<Start> starts_;
  bool accepts_ = true;
  ProgramStarter previous_;
};

}  // namespace tellix
