// Every main window and its companion windows at a device pixel ratio of 2
// (the test runs with QT_SCALE_FACTOR=2): no caption is cut.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>

#include "converter/main_form.h"
#include "printing/main_form.h"
#include "tavoro/main_form.h"
#include "tavoro/nef_inf_form.h"
#include "tavoro/tavoro_inf_form.h"
#include "tracing/main_form.h"
#include "ui/testing/cut_captions.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"
#include "viewers/chain_viewer.h"
#include "viewers/main_form.h"
#include "viewers/nef_viewer.h"

namespace tellix {
namespace {

TEST(WindowsAtDoubleScale, ShowEveryCaptionWhole) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  // A dialog a window opens by itself (Harmonex's start) is answered at once.
  ScriptedDialogs dialogs;
  ScopedAppDialogs scopedDialogs(dialogs);
  ScopedModalRunner rejectAll([](QDialog& dialog) {
    dialog.reject();
    return static_cast<int>(QDialog::Rejected);
  });
  harmonex::TMainForm harmonex("");
  rimtrace::TMainForm rimtrace;
  tavoro::TMainForm tavoro;
  tavoro::TNefInfForm nefInformation("/no/such/folder/leaves.nef");
  tavoro::TTavoroInfForm result;
  pagette::TMainForm pagette;
  TMainForm1 orbisk(std::make_unique<NefViewer>());
  TMainForm1 stepplo(std::make_unique<ChainViewer>());
  const std::pair<const char*, QWidget*> windows[] = {
      {"Harmonex", &harmonex},
      {"Rimtrace", &rimtrace},
      {"Tavoro", &tavoro},
      {"NEF File Information", &nefInformation},
      {"Tavoro's result", &result},
      {"Pagette", &pagette},
      {"Pagette's options", pagette.DrawOptionBox},
      {"Orbisk", &orbisk},
      {"Stepplo", &stepplo},
  };
  for (const auto& [name, window] : windows) {
    SCOPED_TRACE(name);
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(CutCaptions(*window), QStringList());
    window->hide();
  }
}

// The measure itself: a caption wider than its control is seen, also on a
// page its page control does not show.
TEST(WindowsAtDoubleScale, ACutCaptionIsSeen) {
  QWidget window;
  auto* pages = new QTabWidget(&window);
  pages->setGeometry(0, 0, 300, 100);
  pages->addTab(new QWidget, "First");
  auto* second = new QWidget;
  pages->addTab(second, "Second");
  auto* label = new QLabel("Number of Analyzed Harmonics :", second);
  label->setObjectName("lbCut");
  label->setGeometry(0, 0, 40, 16);
  window.show();
  EXPECT_EQ(CutCaptions(window), QStringList{"lbCut: Number of Analyzed Harmonics :"});
  EXPECT_EQ(pages->currentIndex(), 0);
  label->resize(label->sizeHint().width(), 16);
  EXPECT_EQ(CutCaptions(window), QStringList());
}

}  // namespace
}  // namespace tellix
