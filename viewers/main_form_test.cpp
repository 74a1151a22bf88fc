/*
 * Drives the viewer window through its actions and buttons and checks what it shows. The fixture
 * holds the window together with scripted file and message dialogs, a runner that operates the
 * speed dialog, and a clock that advances by itself, so the tests neither block nor wait. A test
 * starts a window around one of the two programs, opens files from a temporary folder and steps
 * through their records. It then compares the two labels, the pixels of the panel and the messages
 * collected since the last start. Start has to run before any helper that touches the window.
 */
#include "viewers/main_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include <QCoreApplication>
#include <QDir>

#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/versioned_text.h"
#include "viewers/chain_viewer.h"
#include "viewers/nef_viewer.h"
#include "viewers/speed_dialog.h"
#include "viewers/viewer_main.h"
#include "viewers/viewer_test_files.h"

namespace tellix {
namespace {

using viewer_test_files::ChainText;
using viewer_test_files::NefHeaderText;
using viewer_test_files::NefText;
using viewer_test_files::RectangleChain;
using Message = ScriptedDialogs::ShownMessage;

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// One step in each of four directions a quarter turn apart, ending where it began: a small closed
// outline for tests in which the shape does not matter.
const std::vector<std::int16_t> kSquare = {0, 2, 4, 6};

class ViewerWindow : public testing::Test {
 protected:
  // A new window with a new script for its dialogs.
  void Start(std::unique_ptr<ViewerProgram> program) {
    // The window goes first, while the dialogs it may use still exist, and then the scope that
    // refers to the old script. Only then is the script replaced, so nothing is left pointing to a
    // destroyed one.
    form_.reset();
    scopedDialogs_.reset();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    scopedDialogs_ = std::make_unique<ScopedAppDialogs>(*dialogs_);
    form_ = std::make_unique<TMainForm1>(std::move(program));
    // Each reading moves the clock a whole tick on, so every pause reads it
    // exactly twice and no test waits.
    form_->SetTickClock([this] {
      // The count is still 0 here, so the hook runs inside the first pause, while the outline is
      // partly traced. The two readings of a pause differ by 16: 0 and 16, then 32 and 48.
      if (clockReads_ == 0 && onFirstPause_) onFirstPause_();
      return 16 * clockReads_++;
    });
    form_->show();
    // The pixel positions in the tests rest on this size: half its width, 205, is the outline's
    // centre both across and down.
    ASSERT_EQ(form_->pb1->size(), QSize(410, 450));
  }
  void StartStepplo() { Start(std::make_unique<ChainViewer>()); }
  void StartOrbisk() { Start(std::make_unique<NefViewer>()); }

  QString Write(const char* name, const std::string& text) {
    const std::filesystem::path path = folder_.Path(name);
    WriteWholeFile(path, text);
    return QString::fromStdString(path.string());
  }
  QString WriteChains(const char* name, int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
      text += ChainText(std::string("r").append(std::to_string(i)), kSquare);
    return Write(name, text);
  }

  // Answers the open dialog with `path`, or cancels it when there is none. The answer is queued
  // first because triggering the action asks for it at once.
  void Open(const std::optional<QString>& path) {
    dialogs_->QueueOpenFileName(path);
    form_->Open1->trigger();
  }
  void Next() { form_->btnNext->click(); }
  void Back() { form_->btnBack->click(); }
  // Moves the speed dialog's track bar to `speed` and closes the dialog with
  // OK, or without OK.
  void SetSpeed(int speed, bool ok = true) {
    // Captured by value, since the runner is kept after this call and serves later dialogs too.
    RunDialogsWith([=](QDialog& dialog) {
      dialog.findChild<QSlider*>(QStringLiteral("tbSpeed"))->setValue(speed);
      if (ok)
        dialog.findChild<QPushButton*>(QStringLiteral("btOK"))->click();
      else
        dialog.reject();
      return dialog.result();
    });
    form_->Speed1->trigger();
  }

  // The sample shown, as the two labels read.
  std::pair<QString, QString> Sample() const {
    return {form_->lbSampleName->text(), form_->lbSampleNo->text()};
  }
  static std::pair<QString, QString> Labels(const char* name, const char* number) {
    return {QString::fromLatin1(name), QString::fromLatin1(number)};
  }
  QImage Picture() const { return form_->pb1->picture(); }
  QColor ButtonFace() const { return form_->palette().color(QPalette::Window); }

  // The smallest rectangle holding every pixel that is not black, and
  // whether all of them are `color`.
  static QRect Drawn(const QImage& picture, const QColor& color, bool* allOfColor = nullptr) {
    // Stays a null rectangle when every pixel is black, and `allOfColor` is then true as well, so
    // a test that expects an outline must check the rectangle too.
    QRect drawn;
    if (allOfColor) *allOfColor = true;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QColor pixel = picture.pixelColor(x, y);
        if (pixel == kBlack) continue;
        drawn |= QRect(x, y, 1, 1);
        if (allOfColor && pixel != color) *allOfColor = false;
      }
    return drawn;
  }

  // Runs the window's modal dialogs through `runner` from now on.
  void RunDialogsWith(ModalRunner runner) {
    modalRunner_.reset();
    modalRunner_.emplace(std::move(runner));
  }

  static Message EndOfData() { return {"End of data!", "Message", MessageIcon::None}; }

  // Members are destroyed from the last to the first: the window goes before the dialogs it uses,
  // and the folder goes last, after the window has let go of its data file.
  TempFolder folder_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<ScopedAppDialogs> scopedDialogs_;
  std::unique_ptr<TMainForm1> form_;
  std::optional<ScopedModalRunner> modalRunner_;
  // Readings since the fixture was made or a test set this to 0; Start does not reset it.
  std::uint64_t clockReads_ = 0;
  std::function<void()> onFirstPause_;
};

TEST_F(ViewerWindow, EachProgramNamesItselfAndItsFiles) {
  const struct {
    // A factory rather than a program, as each case needs two: one to name the application and one
    // for the window to own.
    std::function<std::unique_ptr<ViewerProgram>()> program;
    const char* title;
    const char* caption;
    const char* aboutTitle;
    const char* filter;
  } cases[] = {
      {[] { return std::make_unique<NefViewer>(); }, "Orbisk", "Tellix %1 - Orbisk", "About Orbisk",
       "Normalized Elliptic Fourier file(s)|*.nef|All file(s)|*.*"},
      {[] { return std::make_unique<ChainViewer>(); }, "Stepplo", "Tellix %1 - Stepplo",
       "About Stepplo", "CHain Code file(s)|*.chc|All file(s)|*.*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // The application's title is its name, not a display name that the
    // platform would append to every caption.
    SetApplicationTitle(*c.program());
    EXPECT_EQ(QCoreApplication::applicationName(), QString::fromLatin1(c.title));
    Start(c.program());
    EXPECT_EQ(form_->windowTitle(), VersionedText(c.caption));
    EXPECT_EQ(form_->centralWidget()->size(), QSize(410, 491));
    EXPECT_EQ(Sample(), Labels("Name:", "Sample No."));
    EXPECT_EQ(Picture().pixelColor(205, 205), ButtonFace());
    for (const char* name : {"pb1", "Panel1", "btnBack", "btnNext", "lbSampleNo", "lbSampleName"})
      EXPECT_NE(form_->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;

    // Without a file Next and Back do nothing.
    Next();
    Back();
    EXPECT_EQ(Sample(), Labels("Name:", "Sample No."));

    form_->About2->trigger();
    Open(std::nullopt);
    EXPECT_EQ(dialogs_->messages(),
              (std::vector<Message>{{VersionedText("Version: %1a"), c.aboutTitle}}));
    ASSERT_EQ(dialogs_->fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs_->fileDialogs()[0].options.filter, QString::fromLatin1(c.filter));
    EXPECT_TRUE(dialogs_->fileDialogs()[0].options.mustExist);
  }
}

TEST_F(ViewerWindow, NextAndBackWalkTheRecordsOnEitherLineEnd) {
  for (const bool crlf : {true, false}) {
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    StartStepplo();
    std::string text;
    for (const char* name : {"r1", "r2", "r3", "r4"}) text += ChainText(name, kSquare);
    // Without the CRs the same records begin at other file positions, and Back relies on the
    // positions remembered for them.
    if (!crlf) std::erase(text, '\r');
    Open(Write("walk.chc", text));
    EXPECT_EQ(Sample(), Labels("Name:", "Sample No."));  // Open shows nothing yet

    Next();
    Next();
    Next();
    EXPECT_EQ(Sample(), Labels("Name: r3", "Sample No.3"));
    Back();
    EXPECT_EQ(Sample(), Labels("Name: r2", "Sample No.2"));
    Back();
    Back();  // on record 1: nothing
    EXPECT_EQ(Sample(), Labels("Name: r1", "Sample No.1"));
    Next();
    EXPECT_EQ(Sample(), Labels("Name: r2", "Sample No.2"));
  }
  EXPECT_TRUE(dialogs_->messages().empty());
}

TEST_F(ViewerWindow, NextPastTheLastRecordSaysEndOfDataAndKeepsTheRecord) {
  StartStepplo();
  Open(Write("three.chc", ChainText("r1", kSquare) + ChainText("r2", RectangleChain(20, 10)) +
                              ChainText("r3", kSquare)));
  Next();
  Next();
  Next();
  const QImage shown = Picture();
  Next();
  Next();
  EXPECT_EQ(dialogs_->messages(), (std::vector<Message>{EndOfData(), EndOfData()}));
  EXPECT_EQ(Sample(), Labels("Name: r3", "Sample No.3"));
  EXPECT_EQ(Picture(), shown);
  // One Back reaches r2, so the two failed Nexts added no record to step back over.
  Back();
  EXPECT_EQ(Sample(), Labels("Name: r2", "Sample No.2"));
}

TEST_F(ViewerWindow, OpenResetsTheWindowAndCancelKeepsIt) {
  StartStepplo();
  Open(WriteChains("a.chc", 3));
  Next();
  const QImage shown = Picture();

  Open(std::nullopt);
  EXPECT_EQ(Sample(), Labels("Name: r1", "Sample No.1"));
  EXPECT_EQ(Picture(), shown);
  // The file is still open at the place reached before the cancelled dialog, so this reads r2.
  Next();
  EXPECT_EQ(Sample(), Labels("Name: r2", "Sample No.2"));

  Open(Write("b.chc", ChainText("other", kSquare)));
  EXPECT_EQ(Sample(), Labels("Name:", "Sample No."));
  // Drawn skips black pixels, so its rectangle fills the picture only if another colour reaches
  // all four edges; the next line looks at the centre.
  EXPECT_EQ(Drawn(Picture(), kBlack), Picture().rect());
  EXPECT_EQ(Picture().pixelColor(205, 205), ButtonFace());
  Next();
  EXPECT_EQ(Sample(), Labels("Name: other", "Sample No.1"));
  Back();  // the old file's record starts are gone
  EXPECT_EQ(Sample(), Labels("Name: other", "Sample No.1"));
  EXPECT_TRUE(dialogs_->messages().empty());
}

TEST_F(ViewerWindow, AFileThatCannotBeOpenedIsNamedAndTheOpenOneStays) {
  StartStepplo();
  Open(WriteChains("a.chc", 2));
  Next();
  const QString missing = QString::fromStdString(folder_.Path("gone.chc").string());
  Open(missing);
  EXPECT_EQ(
      dialogs_->messages(),
      (std::vector<Message>{{"Can't open " + missing + "!", "File Error", MessageIcon::Error}}));
  EXPECT_EQ(Sample(), Labels("Name: r1", "Sample No.1"));
  Next();
  EXPECT_EQ(Sample(), Labels("Name: r2", "Sample No.2"));
}

// A file named on the command line opens as it does from the dialog.
TEST_F(ViewerWindow, AFileGivenToTheProgramOpensAsFromTheDialog) {
  StartStepplo();
  form_->OpenFile(WriteChains("given.chc", 2));
  Next();
  EXPECT_EQ(Sample(), Labels("Name: r1", "Sample No.1"));
  const QString missing = QString::fromStdString(folder_.Path("gone.chc").string());
  form_->OpenFile(missing);
  EXPECT_EQ(
      dialogs_->messages(),
      (std::vector<Message>{{"Can't open " + missing + "!", "File Error", MessageIcon::Error}}));
}

// A folder opens, as a folder does, but every read of it fails: Orbisk's
// at Open (the header), Stepplo's at the first record.
TEST_F(ViewerWindow, AFileThatFailsToReadIsNamedAndClosed) {
  for (const bool orbisk : {false, true}) {
    SCOPED_TRACE(orbisk ? "Orbisk" : "Stepplo");
    orbisk ? StartOrbisk() : StartStepplo();
    const QString folder = QString::fromStdString(folder_.Path("folder.in").string());
    QDir().mkpath(folder);
    Open(folder);
    // Two Nexts but one message: Stepplo's first read fails and closes the file, Orbisk's file is
    // closed at Open already, and without a file Next does nothing.
    Next();
    Next();
    EXPECT_EQ(
        dialogs_->messages(),
        (std::vector<Message>{{"Can't open " + folder + "!", "File Error", MessageIcon::Error}}));
    EXPECT_EQ(Sample(), Labels("Name:", "Sample No."));
  }
}

TEST_F(ViewerWindow, AnEnlargedPanelShowsWhatItShowedAroundItsPicture) {
  StartStepplo();
  form_->resize(500, 600);
  // Each probed pixel lies outside the size before the last resize, as (550, 600) lies outside 500
  // by 600, so its colour comes from the enlargement.
  EXPECT_EQ(Picture().pixelColor(450, 500), ButtonFace());
  Open(WriteChains("a.chc", 1));
  Next();
  form_->resize(600, 700);
  EXPECT_EQ(Picture().pixelColor(550, 600), kBlack);
  form_->Close1->trigger();
  form_->resize(700, 800);
  EXPECT_EQ(Picture().pixelColor(650, 700), ButtonFace());
}

TEST_F(ViewerWindow, AGrownWindowDrawsTheOutlineScaledToTheNewWidth) {
  StartStepplo();
  Open(Write("wide.chc", ChainText("wide", RectangleChain(20, 10))));
  Next();
  const QRect atDesignSize = Drawn(Picture(), kRed);
  form_->resize(form_->width() * 2, form_->height() * 2);
  QCoreApplication::processEvents();
  ASSERT_EQ(form_->pb1->width(), 820);
  EXPECT_GT(form_->pb1->height(), 900);
  bool allRed = false;
  // At 410 wide the left edge falls at 205 - 184.5 = 20.5, drawn at 20; at 820 wide it falls at
  // 410 - 369 = 41, one more than twice 20. The right edge goes from 389.5, drawn at 389, to 779,
  // one more than twice 389.
  const QRect grown = Drawn(Picture(), kRed, &allRed);
  EXPECT_TRUE(allRed);
  // Twice as large about twice the centre, to within a pixel of truncation.
  EXPECT_NEAR(grown.left(), 2 * atDesignSize.left(), 1);
  EXPECT_NEAR(grown.right(), 2 * atDesignSize.right(), 2);
  EXPECT_NEAR(grown.top(), 2 * atDesignSize.top(), 1);
  EXPECT_NEAR(grown.bottom(), 2 * atDesignSize.bottom(), 2);
  // A record that is then closed leaves the panel empty at any size.
  form_->Close1->trigger();
  form_->resize(form_->width() - 100, form_->height());
  QCoreApplication::processEvents();
  EXPECT_EQ(Picture().pixelColor(300, 300), ButtonFace());
}

TEST_F(ViewerWindow, CloseEmptiesTheWindowAndExitClosesIt) {
  StartStepplo();
  Open(WriteChains("a.chc", 2));
  Next();
  form_->Close1->trigger();
  EXPECT_EQ(Sample(), Labels("Name:", "Sample No."));
  EXPECT_EQ(Picture().pixelColor(205, 205), ButtonFace());
  Next();
  EXPECT_EQ(Sample(), Labels("Name:", "Sample No."));
  form_->Exit1->trigger();
  EXPECT_FALSE(form_->isVisible());
}

TEST_F(ViewerWindow, ARecordCutShortGivesItsOneMessageThenEndOfData) {
  const std::string chain = ChainText("r2", kSquare);  // "r2 10 20 0.000000E+00 55 0 2 4 6 -1"
  const std::string nef = NefText("r2", 3);
  // In the layout noted above, 8 characters keep the name and two numbers, and 30 end within the
  // codes, before the closing -1. The record before the damaged one is whole, so there is a
  // picture that must stay.
  const struct {
    const char* damage;
    bool orbisk;
    std::string file;
    Message message;
  } cases[] = {
      {"coefficients cut off",
       true,
       NefHeaderText(3) + NefText("r1", 3) + nef.substr(0, 50),
       {"Cannot find all Fourier coefficients", "Data Format Error"}},
      {"information tokens cut off",
       false,
       ChainText("r1", kSquare) + chain.substr(0, 8),
       {"Cannot find size and starting-point data!", "Data Format Error"}},
      {"chain cut off",
       false,
       ChainText("r1", kSquare) + chain.substr(0, 30),
       {"Cannot find the terminal of chain-code!", "Data Format Error"}},
      {"a 10,000th code",
       false,
       ChainText("r1", kSquare) + ChainText("r2", std::vector<std::int16_t>(10000, 0)),
       {"ChainCode is too long!", "Memory Error", MessageIcon::Error}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    if (c.orbisk)
      StartOrbisk();
    else
      StartStepplo();
    Open(Write("cut", c.file));
    Next();
    const QImage first = Picture();
    Next();
    EXPECT_EQ(Sample(), Labels("Name: r2", "Sample No.2"));
    EXPECT_EQ(Picture(), first);  // nothing drawn
    EXPECT_EQ(dialogs_->messages(), std::vector<Message>{c.message});
    // The refused record counts as a record: it keeps its number, and what is left of it in the
    // file yields no further one. Back then leads to r1, since the Next at the end of data added
    // nothing.
    Next();
    EXPECT_EQ(dialogs_->messages(), (std::vector<Message>{c.message, EndOfData()}));
    EXPECT_EQ(Sample(), Labels("Name: r2", "Sample No.2"));
    Back();
    EXPECT_EQ(Sample(), Labels("Name: r1", "Sample No.1"));
  }
}

TEST_F(ViewerWindow, OrbiskMarksARecordOfNearlyCircularFirstHarmonic) {
  StartOrbisk();
  HarmonicTable round(2);
  // Index 1 is the first harmonic. Its axes are 1 and 0.95, so the ratio of 0.95 lies above the
  // limit of 0.9 and the record gets the mark.
  round[1] = {1, 0, 0, 0.95};
  std::ostringstream roundText;
  WriteNefRecord(roundText, "round", round);
  Open(Write("mixed.nef", NefHeaderText(2) + NefText("long", 2) + roundText.str()));
  Next();
  EXPECT_EQ(Sample(), Labels("Name: long", "Sample No.1"));
  Next();
  EXPECT_EQ(Sample(), Labels("Name: round", "Sample No.2   Ambig.:0.950"));
  EXPECT_EQ(form_->lbSampleNo->toolTip(),
            "Ambiguous orientation: the first harmonic's minor to major axis ratio is 0.950, "
            "above 0.9, so the object may lie half a turn off its peers.");
  Back();
  EXPECT_EQ(Sample(), Labels("Name: long", "Sample No.1"));
  EXPECT_EQ(form_->lbSampleNo->toolTip(), "");
}

TEST_F(ViewerWindow, TheSpeedTablesPauses) {
  StartOrbisk();
  const QString path = Write("ellipse.nef", NefHeaderText(2) + NefText("r1", 2));
  // For the 360 points, the nonzero counts equal 359 / (11 - speed) rounded down: speed 1 gives
  // 359 / 10 = 35, speed 2 gives 359 / 9 = 39, speed 5 gives 359 / 6 = 59, and speed 10 gives 359.
  // Speed 0 does not pause at all.
  const struct {
    int speed;
    std::uint64_t pauses;
  } cases[] = {{0, 0}, {1, 35}, {2, 39}, {5, 59}, {10, 359}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    SetSpeed(c.speed);
    Open(path);
    // Set after Open, so that only the readings made by this Next are counted.
    clockReads_ = 0;
    Next();
    EXPECT_EQ(clockReads_, 2 * c.pauses);
  }
  EXPECT_TRUE(dialogs_->messages().empty());
}

TEST_F(ViewerWindow, TheSpeedDialogStartsAtTheSpeedAndChangesItOnlyOnOK) {
  StartOrbisk();
  // Each time the dialog is shown: the position it shows, then the position
  // set and whether OK closes it.
  const struct {
    int moveTo;
    bool ok;
  } script[] = {{10, false}, {7, true}, {3, false}, {0, true}, {5, false}};
  std::vector<int> shown;
  int run = 0;
  RunDialogsWith([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Speed Settig Dialog"));
    auto* tbSpeed = dialog.findChild<QSlider*>(QStringLiteral("tbSpeed"));
    EXPECT_EQ(tbSpeed->minimum(), 0);
    EXPECT_EQ(tbSpeed->maximum(), 10);
    shown.push_back(tbSpeed->value());
    tbSpeed->setValue(script[run].moveTo);
    if (script[run++].ok)
      dialog.findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    else
      dialog.reject();  // the title bar's close button
    return dialog.result();
  });
  for (int i = 0; i < 5; ++i) form_->Speed1->trigger();
  // The first run shows the initial 1. Leaving at 10 without OK keeps 1, OK on 7 makes it 7,
  // leaving at 3 keeps 7, and OK on 0 makes it 0, which the last run shows.
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 7, 7, 0}));
}

TEST_F(ViewerWindow, TheOutlineIsDrawnWhiteThenTracedRed) {
  StartStepplo();
  Open(Write("wide.chc", ChainText("wide", RectangleChain(20, 10))));
  // The highest speed pauses most often, so the hook sees the trace at its earliest stage, with
  // nearly all of the outline still white.
  SetSpeed(10);
  bool seen = false;
  onFirstPause_ = [&] {
    seen = true;
    bool allRed = false;
    Drawn(Picture(), kRed, &allRed);
    EXPECT_FALSE(allRed);
    // The first segment, from (1, 0) to (2, 0), is traced; the last, from
    // (0, 0) back to (1, 0), is not yet.
    EXPECT_EQ(Picture().pixelColor(45, 297), kRed);
    // The scale is 369 / 20 = 18.45 pixels a step, so x = 0, 1 and 2 fall at 20.5, 38.95 and 57.4:
    // column 45 is on the first segment and column 25 on the last. Row 297 is the side at y = 0,
    // as 205 + 5 * 18.45 = 297.25.
    EXPECT_EQ(Picture().pixelColor(25, 297), kWhite);
  };
  Next();
  EXPECT_TRUE(seen);
  bool allRed = false;
  EXPECT_EQ(Drawn(Picture(), kRed, &allRed), QRect(QPoint(20, 112), QPoint(389, 297)));
  EXPECT_TRUE(allRed);
}

TEST_F(ViewerWindow, TheOutlineSpans90PercentOfThePanelsWidth) {
  // The longer side takes 90 percent of 410, which is 369 pixels, whether it runs across or down.
  // Centred on 205 it goes from 20.5 to 389.5, drawn from 20 to 389, and the side half as long
  // goes from 112.75 to 297.25. An outline without codes has no extent to scale and comes out as
  // one pixel at the centre, traced or not.
  const struct {
    const char* outline;
    std::vector<std::int16_t> chain;
    int speed;
    QRect drawn;
  } cases[] = {
      {"wide", RectangleChain(20, 10), 0, QRect(QPoint(20, 112), QPoint(389, 297))},
      {"tall", RectangleChain(10, 20), 1, QRect(QPoint(112, 20), QPoint(297, 389))},
      {"no code", {}, 0, QRect(205, 205, 1, 1)},
      {"no code, traced", {}, 5, QRect(205, 205, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outline);
    StartStepplo();
    SetSpeed(c.speed);
    Open(Write("outline.chc", ChainText("x", c.chain)));
    Next();
    bool allRed = false;
    EXPECT_EQ(Drawn(Picture(), kRed, &allRed), c.drawn);
    EXPECT_TRUE(allRed);
  }
}

}  // namespace
}  // namespace tellix
