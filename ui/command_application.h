// The application object a command without windows needs, made unless the
// program already has one. Reading images on worker threads needs one: Qt
// loads its image format plugins on first use, and without an application a
// plugin loaded on a worker thread belongs to that thread, whose end leaves
// the plugin to be destroyed twice when the process exits. Fonts and
// painting need a GUI application, which a command gets on the offscreen
// platform, so that no display is needed.
#pragma once

#include <memory>

#include <QCoreApplication>

namespace tellix {

class CommandApplication {
 public:
  enum class Kind {
    Core,  // events and image plugins
    Gui,   // fonts and painting as well
  };

  explicit CommandApplication(Kind kind);
  ~CommandApplication();
  CommandApplication(const CommandApplication&) = delete;
  CommandApplication& operator=(const CommandApplication&) = delete;

 private:
  std::unique_ptr<QCoreApplication> application_;
};

}  // namespace tellix
