// Rimtrace's about box: the program's name, version and last change.
#pragma once

#include "ui/about_box.h"

namespace tellix::rimtrace {

class TfmAboutBox : public AboutBox {
 public:
  explicit TfmAboutBox(QWidget* parent = nullptr);
};

}  // namespace tellix::rimtrace
