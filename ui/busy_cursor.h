// Shows the busy (wait) cursor over the whole application for the lifetime
// of the object, as around a long computation in a handler. Scopes nest.
// Without a QGuiApplication it does nothing, so shared code may use it.
#pragma once

namespace tellix {

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();

  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool active_;
};

}  // namespace tellix
