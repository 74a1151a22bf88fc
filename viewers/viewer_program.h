// What one viewer program adds to the viewer frame (TMainForm1): its name
// and file filter, the step at Open, and how one record of its file becomes
// the points of an outline. Implementations read from a TextReader and never
// touch a widget, so they are tested on their own.
#pragma once

#include <string>
#include <vector>

#include "formats/elliptic_fourier.h"
#include "formats/harmonic_ellipse.h"
#include "formats/textio/text_reader.h"
#include "viewers/viewer_messages.h"

namespace tellix {

struct ViewerNames {
  const char* programName;  // the application title; the caption and about box name it
  const char* fileFilter;   // of the open dialog, in the "Text|*.ext|..." form
};

// One record as the frame shows it.
struct ViewerRecord {
  enum class Outcome {
    NotRead,  // nothing was taken from the record: the message, and the frame steps back
    Refused,  // the name was read but the rest cannot be shown: the name, then the message
    Shown,    // the name and the outline's points, in drawing order
  };

  static ViewerRecord NotRead(const ViewerMessage& message) {
    return {Outcome::NotRead, {}, {}, message, {}};
  }
  static ViewerRecord Refused(std::string name, const ViewerMessage& message) {
    return {Outcome::Refused, std::move(name), {}, message, {}};
  }
  static ViewerRecord Shown(std::string name, std::vector<OutlinePoint> points,
                            AmbiguousOrientationNote note = {}) {
    return {Outcome::Shown, std::move(name), std::move(points), {}, std::move(note)};
  }

  Outcome outcome;
  std::string name;
  std::vector<OutlinePoint> points;  // may be empty: the plot then shows its centre
  ViewerMessage message;
  AmbiguousOrientationNote note;  // empty but for an outline of ambiguous orientation
};

class ViewerProgram {
 public:
  virtual ~ViewerProgram() = default;

  virtual ViewerNames names() const = 0;

  // Called right after a file is opened, with the reader at its start; leaves
  // the reader where the first record begins.
  virtual void ReadHeader(TextReader& reader) = 0;

  // Reads the record that begins at the reader's position.
  virtual ViewerRecord ReadRecord(TextReader& reader) = 0;
};

}  // namespace tellix
