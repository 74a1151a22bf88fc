// Tavoro's about box: its name, version and date of the last change.
#pragma once

#include "ui/about_box.h"

namespace tellix::tavoro {

class TAboutBox : public AboutBox {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace tellix::tavoro
