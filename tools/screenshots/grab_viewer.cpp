// Grabs a viewer window to PNG for the walk-through: opens FILE through the
// window's own Open command, presses Next NEXT times (none by default; the
// window shows object k after k presses), lets the trace be drawn in full
// and saves the window.
//
//   grab_viewer stepplo|orbisk FILE OUT.png [NEXT]
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ui/qt_number_locale.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/window_font.h"
#include "viewers/chain_viewer.h"
#include "viewers/main_form.h"
#include "viewers/nef_viewer.h"
#include "viewers/viewer_font.h"
#include "viewers/viewer_main.h"

int main(int argc, char** argv) {
  if (argc < 4 || (std::strcmp(argv[1], "stepplo") != 0 && std::strcmp(argv[1], "orbisk") != 0)) {
    std::fprintf(stderr, "usage: grab_viewer stepplo|orbisk FILE OUT.png [NEXT]\n");
    return 2;
  }
  QApplication app(argc, argv);
  tellix::UseCNumericLocale();
  tellix::UseProgramFont(tellix::ViewerFont());
  std::unique_ptr<tellix::ViewerProgram> program;
  if (std::strcmp(argv[1], "stepplo") == 0)
    program = std::make_unique<tellix::ChainViewer>();
  else
    program = std::make_unique<tellix::NefViewer>();
  tellix::SetApplicationTitle(*program);
  tellix::ScriptedDialogs dialogs;
  tellix::ScopedAppDialogs scoped(dialogs);
  tellix::TMainForm1 form(std::move(program));
  // A clock that moves a whole tick at every reading: the trace is drawn
  // at once.
  long long ticks = 0;
  form.SetTickClock([&ticks] { return 16 * ticks++; });
  form.show();
  dialogs.QueueOpenFileName(QString::fromLocal8Bit(argv[2]));
  form.Open1->trigger();
  for (int i = 0; i < (argc > 4 ? std::atoi(argv[4]) : 0); ++i) form.btnNext->click();
  app.processEvents();
  return form.grab().save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
