// Harmonex's about box: its name, version and date of the last change.
#pragma once

#include "ui/about_box.h"

namespace tellix::harmonex {

class TAboutBox : public AboutBox {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace tellix::harmonex
