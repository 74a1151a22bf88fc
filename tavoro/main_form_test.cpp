// Tavoro's windows driven as a user would, headless: dialogs answered by
// the scripted double, modal dialogs filled by a runner, program starts
// recorded; every file is made and read back by the suite's own units.
#include "tavoro/main_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>

#include <deque>
#include <functional>

#include "cli/efa_command.h"
#include "cli/report_command.h"
#include "pca/principal_axes.h"
#include "pca/test_displays.h"
#include "printing/pcc_reader.h"
#include "tavoro/calc_dlg.h"
#include "tavoro/caption_fit.h"
#include "tavoro/program_identity.h"
#include "tavoro/reconst_cont_dlg.h"
#include "tavoro/report_dlg.h"
#include "tavoro/scorvel_dlg.h"
#include "tavoro/tavoro_dlg.h"
#include "tavoro/tavoro_texts.h"
#include "tavoro/viewer_option_dlg.h"
#include "test_support/result_fixtures.h"
#include "test_support/sample_paths.h"
#include "test_support/scoped_variable.h"
#include "ui/testing/dropped_files.h"
#include "ui/testing/recorded_program_starts.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/versioned_text.h"

namespace tellix::tavoro {
namespace {

namespace fs = std::filesystem;
using Message = ScriptedDialogs::ShownMessage;
using Start = RecordedProgramStarts::Start;
using DialogAction = std::function<int(QDialog&)>;
using test_results::Lines;

// Turns a function on one dialog class into an action the modal runner can call with a plain
// QDialog. A dialog of another class fails the test and is answered with Rejected, so the command
// under test still returns. The value handed back is the dialog's own result(), so the fill has to
// close the dialog itself, normally by clicking one of its buttons.
template <typename Dialog>
DialogAction Act(std::function<void(Dialog&)> fill) {
  return [fill](QDialog& dialog) {
    auto* typed = dynamic_cast<Dialog*>(&dialog);
    if (!typed) {
      ADD_FAILURE() << "another dialog than expected: " << dialog.windowTitle().toStdString();
      return static_cast<int>(QDialog::Rejected);
    }
    fill(*typed);
    return dialog.result();
  };
}

// The fill runs before the click, so the dialog's OK handling sees the values it set. Without a
// fill the dialog is accepted just as it opened.
template <typename Dialog>
DialogAction PressOk(std::function<void(Dialog&)> fill = [](Dialog&) {}) {
  return Act<Dialog>([fill](Dialog& dialog) {
    fill(dialog);
    dialog.OKBtn->click();
  });
}

template <typename Dialog>
DialogAction PressCancel() {
  return Act<Dialog>([](Dialog& dialog) { dialog.CancelBtn->click(); });
}

// Fixture that replaces the three ways out of the program: file dialogs and message boxes go to
// dialogs_, modal dialogs to runner_, program starts to starts_. A test queues its answers first
// and then clicks, because a click runs the whole command before it returns. Modal actions and
// file names wait in separate queues, so the order between a modal dialog and a file dialog is not
// checked.
class Tavoro : public test_results::ResultFiles {
 protected:
  void SetUp() override {
    temp_ = Path("temp");
    fs::create_directory(temp_);
    // TEMP points into the test's own folder before the form exists, so a test can look there for
    // whatever an analysis left behind.
    tempVariable_.emplace("TEMP", temp_.string());
    form_ = std::make_unique<TMainForm>();
    form_->show();
  }
  void TearDown() override {
    // The form goes first, while the doubles it may call are still in place. Unused answers then
    // fail the test: they stand for a dialog that was expected and never shown.
    form_.reset();
    EXPECT_TRUE(actions_.empty()) << actions_.size() << " dialog actions left";
    EXPECT_TRUE(dialogs_.AllAnswersUsed());
  }

  QString Name(const std::string& name) const {
    return QString::fromStdString(Path(name).string());
  }

  void Queue(DialogAction action) { actions_.push_back(std::move(action)); }

  // The sample's 24 leaves as tellix efa writes them: 20 harmonics.
  QString SampleNef(const std::string& name = "leaves.nef") {
    // Both output streams of the command are thrown away; the return code alone tells whether the
    // NEF file was written.
    std::ostringstream ignored;
    const std::vector<std::string> args = {SampleChains().string(), "-o", Path(name).string()};
    EXPECT_EQ(RunEfa(args, ignored, ignored), 0);
    return Name(name);
  }

  void Open(const QString& nef) {
    dialogs_.QueueOpenFileName(nef);
    form_->btOpen->click();
  }

  // Runs the analysis through the PCA dialog with these choices.
  void Analyse(const QString& result, std::function<void(TTavoroDlg&)> choose = {}) {
    // choose may be empty, and calling an empty std::function throws, hence the test inside the
    // wrapper.
    Queue(PressOk<TTavoroDlg>([choose](TTavoroDlg& d) {
      if (choose) choose(d);
    }));
    // Consumed by the save dialog that follows the PCA dialog. A run that stops before it would
    // leave this name unused and fail in TearDown.
    dialogs_.QueueSaveFileName(result);
    form_->btAnalTavoro->click();
  }

  void Load(const QString& result) {
    dialogs_.QueueOpenFileName(result);
    form_->btPCRLoad->click();
  }

  // The states of Open, Close, Load, Analysis and the three result commands,
  // buttons and menu items, which must agree.
  std::vector<bool> States() const {
    // One row for each command, in the order of the returned vector. Report has two menu items, so
    // the items form a list.
    const struct {
      QToolButton* button;
      std::vector<QAction*> items;
    } commands[] = {
        {form_->btOpen, {form_->miFileOpen}},
        {form_->btClose, {form_->miFileClose}},
        {form_->btPCRLoad, {form_->miFileLoad}},
        {form_->btAnalTavoro, {form_->miAnalysisPca}},
        {form_->btAnalCalcScore, {form_->miAnalysisScore}},
        {form_->btAnalRecCont, {form_->miAnalysisContour}},
        {form_->btReport, {form_->miEditReport, form_->miFileSaveReport}},
    };
    std::vector<bool> states;
    for (const auto& command : commands) {
      for (QAction* item : command.items)
        EXPECT_EQ(item->isEnabled(), command.button->isEnabled()) << item->text().toStdString();
      // The button alone gives the value; the loop above has already compared each menu item with
      // it.
      states.push_back(command.button->isEnabled());
    }
    // These two are enabled in every state, so they are checked on each call instead of taking a
    // place in the vector.
    EXPECT_TRUE(form_->btViewerOption->isEnabled());
    EXPECT_TRUE(form_->miHelpAbout->isEnabled());
    return states;
  }

  // The order of the members matters: scopedDialogs_ refers to dialogs_ and runner_ uses actions_,
  // so each is declared after what it needs and destroyed before it.
  ScriptedDialogs dialogs_;
  ScopedAppDialogs scopedDialogs_{dialogs_};
  RecordedProgramStarts starts_;
  std::deque<DialogAction> actions_;
  ScopedModalRunner runner_{[this](QDialog& dialog) {
    // Rejected is also what ends the score command's loop, which shows its dialog again after each
    // refused OK. A queue that is too short therefore fails the test instead of looping for ever.
    if (actions_.empty()) {
      ADD_FAILURE() << "dialog shown once more than expected: "
                    << dialog.windowTitle().toStdString();
      return static_cast<int>(QDialog::Rejected);
    }
    // The action leaves the queue before it runs, so a further modal dialog opened from inside it
    // would take the next action and not the same one again.
    const DialogAction action = std::move(actions_.front());
    actions_.pop_front();
    return action(dialog);
  }};
  fs::path temp_;
  std::optional<ScopedVariable> tempVariable_;
  std::unique_ptr<TMainForm> form_;
};

// Checks what is fixed when the form is built: size, hints, order of the buttons, shortcuts and
// the about box. The hints array doubles as the expected order from left to right.
TEST_F(Tavoro, TheMainWindowAtStart) {
  EXPECT_EQ(form_->windowTitle(), VersionedText("Tellix %1 - Tavoro"));
  EXPECT_EQ(form_->centralWidget()->size(), QSize(453, 38));
  const std::pair<QToolButton*, const char*> hints[] = {
      {form_->btOpen, "Open NEF File"},
      {form_->btClose, "Close Whole Files"},
      {form_->btPCRLoad, "Load PCA Result File"},
      {form_->btReport, "Make PCA Report"},
      {form_->btAnalTavoro, "Principal Component Analysis"},
      {form_->btAnalCalcScore, "Calculate Principal Components Scores"},
      {form_->btAnalRecCont, "Reconstruct Principal Component Contours"},
      {form_->btViewerOption, "Viewer Option"},
  };
  // How much a glyph covers: a disabled one shows clearly fainter.
  auto ink = [](const QPixmap& pixmap) {
    // Sums the alpha of all pixels, so the measure depends on coverage and opacity and not on
    // colour. The comparison below asks a disabled glyph for less than half of the normal sum.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    long long sum = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
    return sum;
  };
  // Starts left of the window, so that a first button at x = 0 passes the comparison too.
  int left = -1;
  for (const auto& [button, hint] : hints) {
    SCOPED_TRACE(hint);
    const QIcon& glyph = button->icon();
    EXPECT_LT(2 * ink(glyph.pixmap(button->iconSize(), QIcon::Disabled)),
              ink(glyph.pixmap(button->iconSize(), QIcon::Normal)));
    EXPECT_EQ(button->toolTip(), hint);
    EXPECT_GT(button->x(), left);  // left to right in this order
    left = button->x();
  }
  EXPECT_LT(form_->Bevel1->x(), form_->btPCRLoad->x());
  EXPECT_GT(form_->Bevel1->x(), form_->btClose->x());
  EXPECT_GT(form_->Bevel3->x(), form_->btAnalRecCont->x());
  const std::pair<QAction*, const char*> shortcuts[] = {
      {form_->miFileOpen, "Ctrl+O"},  {form_->miFileLoad, "Ctrl+L"},
      {form_->miFileClose, "Ctrl+C"}, {form_->miFileSaveReport, "Ctrl+S"},
      {form_->miFileExit, "Ctrl+X"},
  };
  // shortcut() returns just the first key of an action, which is why the second quit key is looked
  // up in shortcuts() below.
  for (const auto& [item, keys] : shortcuts) EXPECT_EQ(item->shortcut(), QKeySequence(keys));
  // The desktop's quit key beside the program's own.
  EXPECT_TRUE(form_->miFileExit->shortcuts().contains(QKeySequence("Ctrl+Q")));
  EXPECT_EQ(form_->miAnalysisScore->text(), "&Calculate Prin Score");

  QStringList about;
  // The box's texts are collected while it is open and compared after trigger() returns. Labels
  // without text are passed over, so one that holds just a picture does not disturb the list.
  Queue(Act<TAboutBox>([&](TAboutBox& box) {
    about << box.windowTitle();
    for (const QLabel* label : box.findChildren<QLabel*>())
      if (!label->text().isEmpty()) about << label->text();
    box.OKButton->click();
  }));
  form_->miHelpAbout->trigger();
  EXPECT_EQ(about, (QStringList{"Version Information", VersionedText("Tellix %1 - Tavoro"),
                                VersionedText("Version: %1a"), "Last Modified: 2006.12.23"}));
}

// Walks the form through its states and back: nothing, NEF only, both, nothing, result only,
// nothing. Load is off as soon as a NEF file is open, so with one open a result comes from the
// analysis and not from a file.
TEST_F(Tavoro, TheEnablingFollowsTheFourStates) {
  //                                 open  close load  anal  score cont  report
  const std::vector<bool> nothing = {true, false, true, false, false, false, false};
  const std::vector<bool> nefOnly = {false, true, false, true, false, false, false};
  const std::vector<bool> both = {false, true, false, true, true, true, true};
  const std::vector<bool> resultOnly = {false, true, true, false, true, true, true};
  EXPECT_EQ(States(), nothing);
  const QString nef = SampleNef();
  Open(nef);
  EXPECT_EQ(States(), nefOnly);
  Analyse(Name("leaves.pcr"));
  EXPECT_EQ(States(), both);
  // Close drops both windows at once, whichever files were open; the two null checks below confirm
  // it.
  form_->miFileClose->trigger();
  EXPECT_EQ(States(), nothing);
  EXPECT_EQ(form_->nefInfForm(), nullptr);
  EXPECT_EQ(form_->tavoroInfForm(), nullptr);
  Load(Name("leaves.pcr"));
  EXPECT_EQ(States(), resultOnly);
  form_->btClose->click();
  EXPECT_EQ(States(), nothing);

  // A failed run leaves the NEF open and no result.
  const fs::path single = WriteNef("single.nef", 20, test_results::RandomObjects(1, 20, 1));
  // A file with one object opens normally and fails in the analysis, which needs at least two. The
  // save dialog has been answered by then, so this failure comes from the run itself.
  Open(QString::fromStdString(single.string()));
  Analyse(Name("single.pcr"));
  EXPECT_EQ(dialogs_.messages().back(),
            (Message{"Failed in calculating Principal Component:\nthe NEF file holds fewer than "
                     "two objects.",
                     "Tavoro Error", MessageIcon::Error}));
  EXPECT_EQ(States(), nefOnly);
  // A failed run resets the window pointer, so the test for null covers the failure path of the
  // analysis handler.
  EXPECT_EQ(form_->tavoroInfForm(), nullptr);
}

// Each case puts a different header in front of the same long body. Without a header the boxes
// show 0 header lines and 20 harmonics; #CONST with four zeros clears all four ticks; and #HARMO
// 150 raises the box's maximum from 99 to 150, where the value would otherwise be cut to 99.
TEST_F(Tavoro, TheNefWindowReadsTheHeaderAndTheFirstHundredLines) {
  const struct {
    const char* what;
    std::string text;
    int headerLines, harmonics, maximum;
    std::array<bool, 4> constant;
  } cases[] = {
      {"no header", "leaf\r\n1 0 0 0.5\r\n", 0, 20, 99, {true, true, true, false}},
      {"longest radius",
       "#CONST 0 0 0 0\r\n#HARMO 12\r\nleaf\r\n",
       2,
       12,
       99,
       {false, false, false, false}},
      {"more harmonics than the box holds",
       "#HARMO 150\r\n#note\r\n",
       2,
       150,
       150,
       {true, true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = c.text;
    // With 150 further lines each file is longer than the memo's limit, so the count of exactly
    // 100 blocks below proves the cut.
    for (int i = 0; i < 150; ++i) text += "line " + std::to_string(i) + "\r\n";
    // The cases share one file name. That works because each pass ends by closing the window,
    // which also enables Open for the next pass.
    const fs::path nef = WriteFile("header.nef", text);
    Open(QString::fromStdString(nef.string()));
    TNefInfForm* window = form_->nefInfForm();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "NEF File Information");
    EXPECT_EQ(window->size(), QSize(300, 328));
    EXPECT_EQ(window->lbFileName->text().toStdString(), nef.string());
    EXPECT_EQ(window->seHeadLine->value(), c.headerLines);
    EXPECT_EQ(window->seNumHarm->value(), c.harmonics);
    EXPECT_EQ(window->seNumHarm->maximum(), c.maximum);
    EXPECT_EQ(window->ConstantTicks(), c.constant);
    EXPECT_EQ(window->NefMemo->document()->blockCount(), 100);
    // The expected text stops before the carriage return, so the memo must not show the line
    // ending as part of the line.
    EXPECT_EQ(window->NefMemo->document()->firstBlock().text().toStdString(),
              c.text.substr(0, c.text.find('\r')));
    // It opens below the main window, left edges aligned.
    EXPECT_EQ(window->frameGeometry().left(), form_->frameGeometry().left());
    EXPECT_GT(window->frameGeometry().top(), form_->geometry().bottom());
    // Its close box closes every file.
    window->close();
    EXPECT_EQ(form_->nefInfForm(), nullptr);
    EXPECT_TRUE(form_->btOpen->isEnabled());
  }
}

// A damaged header is named by its line, and the window keeps its defaults.
TEST_F(Tavoro, TheNefWindowRefusesADamagedHeader) {
  // The file is written with 2 harmonics and the count is then spoilt to "2x". A reader that took
  // the leading digit would show 2; the expected 20 is the window's default and proves that
  // nothing of the damaged header was used.
  const fs::path written = WriteNef("written.nef", 2, test_results::RandomObjects(3, 2, 1));
  const fs::path nef = WriteFile(
      "damaged.nef", test_results::Replaced(ReadWholeFile(written), "#HARMO 2", "#HARMO 2x"));
  Open(QString::fromStdString(nef.string()));
  ASSERT_NE(form_->nefInfForm(), nullptr);
  EXPECT_EQ(form_->nefInfForm()->seNumHarm->value(), 20);
  EXPECT_EQ(form_->nefInfForm()->seHeadLine->value(), 0);
  EXPECT_EQ(dialogs_.messages(),
            (std::vector<Message>{
                {QString::fromStdString("The NEF file " + nef.string() +
                                        " cannot be read: line 2: expected a whole number of "
                                        "harmonics (0 or more) after \"#HARMO\"."),
                 "Data Format Error", MessageIcon::Error}}));
}

// A file named on the command line: a result file is loaded, a NEF file
// opened, as from their dialogs.
TEST_F(Tavoro, AFileGivenToTheProgramOpensByWhatItHolds) {
  // The result file has to be made first, through the dialogs. Each OpenFile call then starts from
  // a form with nothing open, so the window that appears shows which kind of file was recognised.
  const QString nef = SampleNef();
  Open(nef);
  Analyse(Name("leaves.pcr"));
  form_->btClose->click();
  form_->OpenFile(Name("leaves.pcr"));
  ASSERT_NE(form_->tavoroInfForm(), nullptr);
  EXPECT_EQ(form_->nefInfForm(), nullptr);
  form_->btClose->click();
  form_->OpenFile(nef);
  EXPECT_NE(form_->nefInfForm(), nullptr);
  EXPECT_TRUE(dialogs_.messages().empty());
}

// Each flag row is one harmonic with the columns a, b, c, d. With three harmonics and two
// analysed, row 1 is "-1 -1 -1 1" because a1, b1 and c1 are constant, row 2 takes the ticked
// letters and row 3 is all 0, being beyond the analysed ones. Unticking b changes row 2 to "1 0 1
// 1" and leaves b1 at -1.
TEST_F(Tavoro, TheRequestTakesTheConstantsTheHarmonicsAndTheLetters) {
  // N = 3, H = 2, a1 b1 c1 constant; then b unticked.
  const fs::path nef = WriteNef("three.nef", 3, test_results::RandomObjects(12, 3, 4));
  const struct {
    bool letterB;
    std::vector<std::string> flags;
  } cases[] = {
      {true, {"-1 -1 -1 1", "1 1 1 1", "0 0 0 0"}},
      {false, {"-1 -1 -1 1", "1 0 1 1", "0 0 0 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letterB);
    Open(QString::fromStdString(nef.string()));
    EXPECT_EQ(form_->nefInfForm()->seNumHarm->value(), 3);
    const QString result = Name(c.letterB ? "three.pcr" : "no_b.pcr");
    // Filled inside the dialog and compared afterwards. If the dialog never appeared, the 0 would
    // fail the comparison.
    int maximum = 0;
    Analyse(result, [&](TTavoroDlg& d) {
      maximum = d.seNumAnalHarm->maximum();
      EXPECT_EQ(d.seNumAnalHarm->value(), 3);
      d.seNumAnalHarm->setValue(2);
      d.cbB->setChecked(c.letterB);
    });
    EXPECT_EQ(maximum, 3);
    // The result proposed is the NEF file's name with ".pcr".
    EXPECT_EQ(dialogs_.fileDialogs().back().options.fileName.toStdString(),
              Path("three.pcr").string());
    // A name typed without ".pcr" gets it before the overwrite prompt.
    EXPECT_EQ(dialogs_.fileDialogs().back().options.defaultSuffix, ".pcr");
    const auto lines = Lines(result.toStdString());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 28, lines.begin() + 31), c.flags);
    // The request went into a private folder that is gone; nothing was
    // left beside the result.
    EXPECT_TRUE(fs::is_empty(temp_));
    EXPECT_FALSE(fs::exists(Path(c.letterB ? "~three.tmp" : "~no_b.tmp")));
    form_->btClose->click();
  }
  EXPECT_TRUE(dialogs_.messages().empty());
}

// The name is refused while the request is being prepared, after both dialogs were answered. One
// message in all shows that the library was not called and so had no failure of its own to add.
TEST_F(Tavoro, APathWithALineBreakIsNotHandedToTheAnalysis) {
  const QString nef = SampleNef();
  Open(nef);
  Analyse(Name("two\nlines.pcr"));
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].caption, "Tavoro Error");
  // Compared by its beginning, since the path follows in the message.
  EXPECT_TRUE(dialogs_.messages()[0].text.startsWith(
      "A file name holding a line break cannot be handed to the analysis"));
  EXPECT_FALSE(fs::exists(Path("two\nlines.pcr")));
}

// Loads a covariance result with 20 harmonics and then a correlation result with 2. With a1, b1
// and c1 constant the matrix has 4 * 20 - 3 = 77 rows in the first and 4 * 2 - 3 = 5 in the
// second.
TEST_F(Tavoro, TheResultWindowShowsEachMethod) {
  const fs::path covariance =
      WriteFile("cov.pcr", test_displays::Written(test_displays::SizedResult(20)));
  const fs::path correlation =
      WriteFile("cor.pcr", test_displays::Written(test_displays::SizedResult(2, false)));
  Load(QString::fromStdString(covariance.string()));
  TTavoroInfForm* window = form_->tavoroInfForm();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Information of Principal Component Analysis");
  // The designed client size at the least, and wide enough that no tab
  // caption and none of the mean grid's four columns is cut.
  EXPECT_GE(window->width(), 434);
  EXPECT_EQ(window->height(), 403);
  window->show();
  // Lets the pending show and layout events run, so the widths measured below are the final ones.
  QCoreApplication::processEvents();
  EXPECT_LE(window->PageControl1->tabBar()->sizeHint().width(),
            window->PageControl1->tabBar()->width());
  EXPECT_FALSE(window->sgMean->horizontalScrollBar()->isVisible());
  EXPECT_EQ(window->PageControl1->currentWidget(), window->tsMean);
  const QTabWidget* pages = window->PageControl1;
  QStringList captions;
  for (int i = 0; i < pages->count(); ++i) captions << pages->tabText(i);
  EXPECT_EQ(captions, (QStringList{"Analysis Info.", "Mean", "Std", "Variance-Covariance Matrix",
                                   "Eigenvalues", "Eigenvectors"}));
  EXPECT_TRUE(pages->isTabVisible(pages->indexOf(window->tsStd)));
  // P = 77: with its header row and column each square grid is 78 x 78.
  for (const QTableWidget* grid : {window->sgMatrix, window->sgEigenVector}) {
    // Qt does not count header rows and columns, hence the + 1. The last column, index 76, is d20,
    // and the first row is d1 because the three constant coefficients take no place in the matrix.
    EXPECT_EQ(grid->rowCount() + 1, 78);
    EXPECT_EQ(grid->columnCount() + 1, 78);
    EXPECT_EQ(grid->horizontalHeaderItem(76)->text(), "d20");
  }
  EXPECT_EQ(window->sgEigenVector->verticalHeaderItem(76)->text(), "Prin77");
  EXPECT_EQ(window->sgMatrix->verticalHeaderItem(0)->text(), "d1");
  EXPECT_EQ(window->sgMean->rowCount(), 20);
  EXPECT_EQ(window->sgMean->horizontalHeaderItem(0)->text(), "a             ");
  EXPECT_EQ(window->sgStd->item(0, 0)->text(), "Constant      ");
  EXPECT_EQ(window->sgStd->item(0, 3)->text(), " 1.000000E+000");
  EXPECT_EQ(window->sgEigenValue->horizontalHeaderItem(3)->text(), "> 1/77");
  // The proportions keep their designed widths, and the marks are in view.
  window->PageControl1->setCurrentWidget(window->tsEigenValue);
  const QTableWidget* eigenvalues = window->sgEigenValue;
  EXPECT_EQ(eigenvalues->columnWidth(1), 95);
  EXPECT_EQ(eigenvalues->columnWidth(2), 95);
  // The right edge of the last column has to lie within the viewport: its left position plus its
  // width may not exceed the visible width.
  EXPECT_LE(eigenvalues->columnViewportPosition(3) + eigenvalues->columnWidth(3),
            eigenvalues->viewport()->width());
  EXPECT_EQ(window->lbResultFile->text().toStdString(), covariance.string());
  EXPECT_EQ(window->lbConstCoef->text(), "a1 b1 c1 ");
  EXPECT_EQ(window->lbNumPrinComp->text(), "77");
  EXPECT_EQ(window->lbNumEffComp->text().toInt(), window->display().effectiveCount);
  EXPECT_EQ(window->lbTotalVariance->text().toStdString(), window->display().totalVariance);

  // A second load refills the same window with the new sizes.
  Load(QString::fromStdString(correlation.string()));
  // The same pointer means the window was refilled, not made again. The Std page is hidden and not
  // removed, so indexOf still finds it and the positions of the other pages stay valid.
  EXPECT_EQ(form_->tavoroInfForm(), window);
  EXPECT_FALSE(pages->isTabVisible(pages->indexOf(window->tsStd)));
  EXPECT_EQ(pages->tabText(pages->indexOf(window->tsMatrix)), "Correlation Matrix");
  EXPECT_EQ(window->sgMatrix->rowCount(), 5);
  EXPECT_EQ(window->sgMean->rowCount(), 2);
  EXPECT_TRUE(dialogs_.messages().empty());
}

// One header name is spoilt so that the reader looks for it up to the end of the file. What was
// read before that point stays on view, while the commands that compute from the result stay off.
TEST_F(Tavoro, ADamagedResultIsNamedAndNothingIsComputedFromIt) {
  const std::string text = test_displays::Written(test_displays::SizedResult(2));
  const fs::path damaged =
      WriteFile("damaged.pcr", test_results::Replaced(text, "[EIGEN VALUE]", "[EIGEN VALUES]"));
  // The search for the header ends after the file's last line.
  const std::string end = std::to_string(1 + std::count(text.begin(), text.end(), '\n'));
  Load(QString::fromStdString(damaged.string()));
  EXPECT_EQ(dialogs_.messages(),
            (std::vector<Message>{
                {QString::fromStdString("The PCA result file " + damaged.string() +
                                        " cannot be read whole: line " + end +
                                        ": expected a line \"[EIGEN VALUE]\", not the end of "
                                        "the file."),
                 "Data Format Error", MessageIcon::Error}}));
  ASSERT_NE(form_->tavoroInfForm(), nullptr);
  // A mean value from above the damaged header proves that the readable part reached the grid.
  EXPECT_EQ(form_->tavoroInfForm()->sgMean->item(1, 0)->text(), "-3.750000E-001");
  EXPECT_FALSE(form_->btReport->isEnabled());
  EXPECT_FALSE(form_->btAnalCalcScore->isEnabled());
  EXPECT_FALSE(form_->btAnalRecCont->isEnabled());
  // Close stays enabled because the window exists, even though its result is not whole.
  EXPECT_TRUE(form_->btClose->isEnabled());
  // A whole file loaded next enables them again.
  Load(QString::fromStdString(WriteFile("whole.pcr", text).string()));
  EXPECT_TRUE(form_->btReport->isEnabled());
}

// Dropped on the window, a .nef file opens and a .pcr file loads as the two
// commands take a chosen file; another kind is not taken.
TEST_F(Tavoro, DroppedFilesOpenAsTheOpenAndLoadCommandsTakeThem) {
  // The name holds a letter outside ASCII, so the path also has to survive the conversions between
  // QString and std::string.
  const QString nef = SampleNef("dropped ä.nef");
  EXPECT_FALSE(DropFilesOn(*form_, {Name("notes.txt")}));
  // Two files in one drop: the NEF file opens first, which disables Load, so the result file after
  // it is passed over. That gone.pcr does not exist plays no part until the next drop.
  ASSERT_TRUE(DropFilesOn(*form_, {nef, Name("gone.pcr")}));
  ASSERT_NE(form_->nefInfForm(), nullptr);
  EXPECT_EQ(form_->tavoroInfForm(), nullptr);  // Load is disabled while a NEF file is open
  form_->btClose->click();
  ASSERT_TRUE(DropFilesOn(*form_, {Name("gone.pcr")}));
  EXPECT_NE(form_->tavoroInfForm(), nullptr);  // which tells that it cannot read the file
}

// Both windows appear although their files cannot be read, and the NEF window keeps its default of
// 20 harmonics. The NEF file has to be closed before Load, which is disabled while one is open.
TEST_F(Tavoro, UnreadableFilesGetAnErrorBox) {
  Open(Name("gone.nef"));
  ASSERT_NE(form_->nefInfForm(), nullptr);
  EXPECT_EQ(form_->nefInfForm()->seNumHarm->value(), 20);
  form_->btClose->click();
  Load(Name("gone.pcr"));
  EXPECT_EQ(dialogs_.messages(),
            (std::vector<Message>{{"The NEF file " + Name("gone.nef") + " cannot be read.",
                                   "File Error", MessageIcon::Error},
                                  {"The PCA result file " + Name("gone.pcr") +
                                       " cannot be read whole: it cannot "
                                       "be opened.",
                                   "File Error", MessageIcon::Error}}));
  EXPECT_FALSE(form_->btReport->isEnabled());
}

// The handler makes a result window only when there is none, so the second run must keep the
// pointer. The size falls from 77 to 4 * 2 - 3 = 5 when two harmonics are analysed.
TEST_F(Tavoro, ASecondRunReplacesTheResultInTheSameWindow) {
  const QString nef = SampleNef();
  Open(nef);
  Analyse(Name("all.pcr"));
  TTavoroInfForm* window = form_->tavoroInfForm();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->display().size, 77);
  Analyse(Name("two.pcr"), [](TTavoroDlg& d) { d.seNumAnalHarm->setValue(2); });
  EXPECT_EQ(form_->tavoroInfForm(), window);
  EXPECT_EQ(window->display().size, 5);
  EXPECT_EQ(window->sgMatrix->rowCount(), 5);
  EXPECT_EQ(window->lbResultFile->text(), Name("two.pcr"));
}

TEST_F(Tavoro, AReportThatCannotBeWrittenIsReportedWithItsReason) {
  // A folder of the chosen name cannot be replaced by a file; the full
  // device takes no text.
  fs::create_directory(Path("report.txt"));
  // /dev/full accepts an open and fails each write with "No space left on device", so the link
  // reaches the failure during writing, where the folder fails earlier.
  fs::create_symlink("/dev/full", Path("full.txt"));
  Load(QString::fromStdString(
      WriteFile("r.pcr", test_displays::Written(test_displays::SizedResult(2))).string()));
  const struct {
    QString path, reason;
  } cases[] = {{Name("report.txt"), "cannot write the file: Is a directory"},
               {Name("full.txt"), "cannot write the file: No space left on device"}};
  std::vector<Message> expected;
  for (const auto& c : cases) {
    Queue(PressOk<TReportDlg>());
    dialogs_.QueueSaveFileName(c.path);
    form_->btReport->click();
    expected.push_back({"The report file " + c.path + " cannot be written: " + c.reason + ".",
                        "File Error", MessageIcon::Error});
  }
  EXPECT_EQ(dialogs_.messages(), expected);
  // The folder must still be a folder: the failed report has not removed it to make room.
  EXPECT_TRUE(fs::is_directory(Path("report.txt")));
  EXPECT_TRUE(starts_.starts().empty());
}

// The same report is made twice, by the window and by the command line tool, and the two files are
// compared byte for byte. The case without changes passes no --blocks, so it also checks that the
// dialog's first ticks match the tool's default.
TEST_F(Tavoro, TheReportEqualsTheReportCommandsForTheSameTicks) {
  const QString nef = SampleNef();
  Open(nef);
  const QString result = Name("leaves.pcr");
  Analyse(result);
  const struct {
    std::function<void(TReportDlg&)> tick;
    std::vector<std::string> blocks;
  } cases[] = {
      {[](TReportDlg&) {}, {}},
      {[](TReportDlg& d) {
         // Matrix and eigenvectors are added and the mean is taken out; the other ticks stay on,
         // which gives the list of blocks in the next row.
         d.cbMatrix->setChecked(true);
         d.cbEigenVector->setChecked(true);
         d.cbMean->setChecked(false);
       },
       {"--blocks", "info,std,matrix,eigenvalues,eigenvectors"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    const QString report = Name("window" + std::to_string(++n) + ".txt");
    bool stdEnabled = false;
    Queue(PressOk<TReportDlg>([&](TReportDlg& d) {
      // Read before the case changes any tick, so it records how the dialog opened.
      stdEnabled = d.cbStd->isEnabled() && d.cbStd->isChecked();
      c.tick(d);
    }));
    dialogs_.QueueSaveFileName(report);
    form_->btReport->click();
    EXPECT_TRUE(stdEnabled);
    EXPECT_EQ(dialogs_.fileDialogs().back().options.fileName, Name("leaves.txt"));
    EXPECT_EQ(dialogs_.fileDialogs().back().options.defaultSuffix, ".txt");
    std::vector<std::string> args = {result.toStdString(), "-o", Path("cli.txt").string()};
    args.insert(args.end(), c.blocks.begin(), c.blocks.end());
    std::ostringstream out, err;
    ASSERT_EQ(RunReport(args, out, err), 0) << err.str();
    EXPECT_EQ(ReadWholeFile(report.toStdString()), ReadWholeFile(Path("cli.txt")));
    // The viewer opens the report: the desktop's opener, the path one argument.
    EXPECT_EQ(starts_.starts().back(), (Start{"xdg-open", {report}}));
  }
  // The result window's own button and Save Report run the same handler.
  Queue(PressCancel<TReportDlg>());
  form_->tavoroInfForm()->btReport->click();
  Queue(PressCancel<TReportDlg>());
  form_->miFileSaveReport->trigger();
  // Two starts come from the two cases above; the two cancelled dialogs add none.
  EXPECT_EQ(starts_.starts().size(), 2u);
}

TEST_F(Tavoro, ACorrelationResultCannotReportStd) {
  Load(QString::fromStdString(
      WriteFile("cor.pcr", test_displays::Written(test_displays::SizedResult(2, false))).string()));
  Queue(PressCancel<TReportDlg>());
  bool stdOffered = true;
  // Overwrites the cancel queued just above with one that first looks at the Std box. stdOffered
  // begins as true, so the test fails if the dialog is never shown.
  actions_.back() = Act<TReportDlg>([&](TReportDlg& d) {
    stdOffered = d.cbStd->isEnabled() || d.cbStd->isChecked();
    d.CancelBtn->click();
  });
  form_->miEditReport->trigger();
  EXPECT_FALSE(stdOffered);
}

// One click shows the dialog three times. The first OK has neither file and the second just the
// NEF file, so each brings the caution; the third has both and runs the scoring.
TEST_F(Tavoro, TheScoreDialogAsksUntilBothFilesAreChosen) {
  const QString nef = SampleNef();
  Open(nef);
  Analyse(Name("leaves.pcr"));
  form_->btClose->click();
  Load(Name("leaves.pcr"));  // result only: no NEF file to propose
  const int effective = form_->tavoroInfForm()->display().effectiveCount;
  ASSERT_GT(effective, 1);

  const QString score = Name("leaves.pcs");
  dialogs_.QueueOpenFileName(nef);
  // Queued now but used later, by the file buttons pressed in the second and third showing.
  dialogs_.QueueSaveFileName(Name("leaves"));  // the extension is added
  Queue(PressOk<TScorvelDlg>([&](TScorvelDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Prin Score Dlg");
    EXPECT_EQ(d.NefFileEdit->text(), "");
    // The box opens with the effective count limited to 20, while its maximum is the full 77.
    // Ticking the box for the significant number sets the effective count without that limit and
    // locks the field.
    EXPECT_EQ(d.seCalCompNum->value(), std::min(effective, 20));
    EXPECT_EQ(d.seCalCompNum->maximum(), 77);
    d.cbSignificantNumber->setChecked(true);
    EXPECT_FALSE(d.seCalCompNum->isEnabled());
    EXPECT_EQ(d.seCalCompNum->value(), effective);
    d.cbSignificantNumber->setChecked(false);
    EXPECT_TRUE(d.seCalCompNum->isEnabled());
    // Set in the first showing and not touched again: the handler keeps one dialog object through
    // its loop, so the 3 is still there at the end and gives the header PC1 to PC3.
    d.seCalCompNum->setValue(3);
  }));
  Queue(PressOk<TScorvelDlg>([&](TScorvelDlg& d) { d.btNefFileOpen->click(); }));
  Queue(PressOk<TScorvelDlg>([&](TScorvelDlg& d) {
    EXPECT_EQ(d.NefFileEdit->text(), nef);
    d.btPcsFileOpen->click();
  }));
  form_->btAnalCalcScore->click();
  const Message caution{"Please Select Input & Output File Name!!", "Caution", MessageIcon::Error};
  EXPECT_EQ(dialogs_.messages(), (std::vector<Message>{caution, caution}));
  // The save dialog proposed the NEF name with ".pcs".
  EXPECT_EQ(dialogs_.fileDialogs().back().options.fileName, Name("leaves.pcs"));
  EXPECT_EQ(dialogs_.fileDialogs().back().options.defaultSuffix, ".pcs");
  const auto lines = Lines(score.toStdString());
  // One header line and one line for each of the sample's 24 objects.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "DATA_NAME\tPC1\tPC2\tPC3");
  EXPECT_EQ(starts_.starts(), (std::vector<Start>{{"xdg-open", {score}}}));
}

// An extension is added to names for writing, not to a name for reading: with ".nef" added,
// "leaves" would point to a file that does not exist.
TEST_F(Tavoro, TheScoreDialogTakesTheChosenNefFileAsItIs) {
  // A NEF file named without an extension is still the file chosen.
  const fs::path nef = WriteNef("leaves", 3, test_results::RandomObjects(4, 3, 5));
  TScorvelDlg dialog(1, 5, QString());
  dialogs_.QueueOpenFileName(QString::fromStdString(nef.string()));
  dialog.btNefFileOpen->click();
  EXPECT_EQ(dialog.NefFileEdit->text().toStdString(), nef.string());
}

// Tries each command with an output name that is one of its own inputs. The bytes, the enabling
// and the window pointer taken here are compared after each refusal, so a command that changed
// something before its check would show up.
TEST_F(Tavoro, NoOutputReplacesAFileItsCommandReads) {
  const QString nef = SampleNef();
  Open(nef);
  const QString result = Name("leaves.pcr");
  Analyse(result);
  TTavoroInfForm* window = form_->tavoroInfForm();
  ASSERT_NE(window, nullptr);
  const std::string nefBytes = ReadWholeFile(nef.toStdString());
  const std::string resultBytes = ReadWholeFile(result.toStdString());
  const std::vector<bool> states = States();
  // Each refused command leaves both files, the enabling and the result
  // window as they were, and starts nothing.
  auto expectRefused = [&](const QString& text) {
    // Looks at the newest message alone, so the helper can be used after any number of earlier
    // ones; the total is counted at the end of the test.
    EXPECT_EQ(dialogs_.messages().back(), (Message{text, "File Error", MessageIcon::Error}));
    EXPECT_EQ(ReadWholeFile(nef.toStdString()), nefBytes);
    EXPECT_EQ(ReadWholeFile(result.toStdString()), resultBytes);
    EXPECT_EQ(States(), states);
    EXPECT_EQ(form_->tavoroInfForm(), window);
    EXPECT_EQ(window->lbResultFile->text(), result);
    EXPECT_TRUE(starts_.starts().empty());
  };

  // The analysis: the result named through a link to the NEF file.
  const QString nefLink = Name("nef link.pcr");
  // The link's name differs from the NEF file's and already ends in ".pcr", so comparing the names
  // as text would not notice that both are one file.
  fs::create_symlink(nef.toStdString(), nefLink.toStdString());
  Analyse(nefLink, [](TTavoroDlg& d) { d.seNumAnalHarm->setValue(2); });
  expectRefused(nefLink +
                " is the NEF file the analysis reads: it is left as it is. Choose another "
                "name for the PCA result file.");
  // The refused run asked for two harmonics. A result size of 77, not 5, shows that it did not
  // reach the window.
  EXPECT_EQ(window->display().size, 77);

  // The report: the result spelled another way.
  const QString resultSpelled = QString::fromStdString((Path(".") / "leaves.pcr").string());
  Queue(PressOk<TReportDlg>());
  dialogs_.QueueSaveFileName(resultSpelled);
  form_->btReport->click();
  expectRefused(resultSpelled +
                " is the PCA result file the report is made from: it is left as it is. Choose "
                "another name for the report file.");

  // The contours: the result itself, the name the refused analysis did not
  // change.
  Queue(PressOk<TReconstContDlg>());
  dialogs_.QueueSaveFileName(result);
  form_->btAnalRecCont->click();
  // The proposal comes from resultPath_. It would be "nef link.pcc" if the refused analysis had
  // stored its name before the check.
  EXPECT_EQ(dialogs_.fileDialogs().back().options.fileName, Name("leaves.pcc"));
  EXPECT_EQ(dialogs_.fileDialogs().back().options.defaultSuffix, ".pcc");
  expectRefused(result +
                " is the PCA result file the contours are reconstructed from: it is left as it "
                "is. Choose another name for the contour file.");

  // The scores: the dialog comes back after each refusal with its names,
  // until a third name is chosen.
  const QString score = Name("leaves.pcs");
  QStringList shownScoreNames;
  // Queues one action for each showing. name is captured by value because the actions run after
  // this loop has ended; each notes the name it finds before setting its own.
  for (const QString& name : {nef, result, score})
    Queue(PressOk<TScorvelDlg>([&, name](TScorvelDlg& d) {
      shownScoreNames << d.PcsFileEdit->text();
      d.PcsFileEdit->setText(name);
    }));
  form_->btAnalCalcScore->click();
  const auto& shown = dialogs_.messages();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(std::vector<Message>(shown.end() - 2, shown.end()),
            (std::vector<Message>{
                {nef + " is the NEF file to be scored: it is left as it is. Choose another name "
                       "for the score file.",
                 "File Error", MessageIcon::Error},
                {result + " is the PCA result file the scores are computed from: it is left as it "
                          "is. Choose another name for the score file.",
                 "File Error", MessageIcon::Error}}));
  // The field was empty at first and then held the name refused before, which shows that the
  // dialog keeps its entries between showings.
  EXPECT_EQ(shownScoreNames, (QStringList{"", nef, result}));
  EXPECT_EQ(ReadWholeFile(nef.toStdString()), nefBytes);
  EXPECT_EQ(ReadWholeFile(result.toStdString()), resultBytes);
  EXPECT_EQ(Lines(score.toStdString()).size(), 25u);
  EXPECT_EQ(States(), states);
  EXPECT_EQ(starts_.starts(), (std::vector<Start>{{"xdg-open", {score}}}));
  // Three refusals from the analysis, the report and the contours, and two from the scores.
  EXPECT_EQ(dialogs_.messages().size(), 5u);
}

// The dialogs are built without being shown, so neither the main form nor the scripted answers are
// needed.
TEST(TavoroDialogs, AreWideEnoughForTheirWholeCaption) {
  TTavoroDlg pca("/data/leaves.nef", 20);
  TReportDlg report(true);
  TScorvelDlg scores(4, 77, {});
  TReconstContDlg contours(4, 77);
  TViewerOptionDlg viewer(true, "xdg-open");
  for (const QDialog* dialog :
       std::initializer_list<const QDialog*>{&pca, &report, &scores, &contours, &viewer}) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    EXPECT_GE(dialog->width(), CaptionWidth(*dialog));
    // The controls stay in the middle.
    const QPushButton* ok = dialog->findChild<QPushButton*>("OKBtn");
    const QPushButton* cancel = dialog->findChild<QPushButton*>("CancelBtn");
    // The space left of OK should equal the space right of Cancel, within 16 pixels. In a dialog
    // 300 wide with OK at 60 and Cancel ending at 239 the difference is 60 + 239 - 300 = -1.
    EXPECT_LE(std::abs(ok->x() + cancel->geometry().right() - dialog->width()), 16);
  }
  EXPECT_EQ(contours.pos(), QPoint(694, 206));
}

// The box opens at the effective count held between 1 and 20 and, once ticked, takes the count
// itself, but at least 1. So 25 opens at 20 and ticks to 25, while 0 gives 1 both times. The
// maximum is the number of components.
TEST(ComponentCountBox, OpensWithinTwentyAndTicksToTheEffectiveCount) {
  const struct {
    int effective, components, opened, ticked, maximum;
  } cases[] = {{25, 77, 20, 25, 77}, {4, 77, 4, 4, 77}, {0, 5, 1, 1, 5}, {3, 3, 3, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effective);
    TReconstContDlg dialog(c.effective, c.components);
    EXPECT_EQ(dialog.seRecCompNum->value(), c.opened);
    EXPECT_EQ(dialog.seRecCompNum->maximum(), c.maximum);
    dialog.cbSignificantNumber->setChecked(true);
    EXPECT_EQ(dialog.seRecCompNum->value(), c.ticked);
    EXPECT_FALSE(dialog.lbSelectManually->isEnabled());
    EXPECT_FALSE(dialog.lbComponents->isEnabled());
  }
}

// Follows the program starts through good and failed runs. The rule checked throughout is that a
// program is started after a successful run alone, so a failure never brings up the file of an
// earlier one.
TEST_F(Tavoro, ContoursOpenInPagetteAndFailuresStartNothing) {
  const QString nef = SampleNef();
  Open(nef);
  Analyse(Name("leaves.pcr"));
  Queue(PressOk<TReconstContDlg>([](TReconstContDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Reconstruct Contours Dialog");
    EXPECT_EQ(d.pos(), QPoint(694, 206));
    d.seRecCompNum->setValue(2);
  }));
  // Spaces, quotes and shell characters in the name: it has to arrive as one argument, exactly as
  // chosen, and not as part of a command line.
  const QString pcc = Name("leaf shapes; $(touch x) 'q'.pcc");
  dialogs_.QueueSaveFileName(pcc);
  form_->btAnalRecCont->click();
  EXPECT_EQ(dialogs_.fileDialogs().back().options.fileName, Name("leaves.pcc"));
  ASSERT_EQ(starts_.starts().size(), 1u);
  EXPECT_EQ(starts_.starts()[0].arguments, QStringList{pcc});
  EXPECT_TRUE(starts_.starts()[0].program == "pagette" ||
              starts_.starts()[0].program.endsWith("/pagette"));
  // One line first and then 64 for each of the two components chosen above.
  EXPECT_EQ(Lines(pcc.toStdString()).size(), 1u + 2 * 64);

  // The viewer off: the scores start nothing.
  Queue(PressOk<TViewerOptionDlg>([](TViewerOptionDlg& d) {
    EXPECT_EQ(d.ViewerEdit->text(), "xdg-open");
    EXPECT_TRUE(d.ViewerEdit->isEnabled());
    d.cbUseViewer->setChecked(false);
    EXPECT_FALSE(d.ViewerEdit->isEnabled());
    EXPECT_FALSE(d.btSelectViewer->isEnabled());
  }));
  form_->btViewerOption->click();
  // The NEF field is already filled in, because a NEF file is open, so the score name alone is
  // set.
  Queue(PressOk<TScorvelDlg>([&](TScorvelDlg& d) { d.PcsFileEdit->setText(Name("s.pcs")); }));
  form_->btAnalCalcScore->click();
  EXPECT_TRUE(fs::exists(Path("s.pcs")));
  // Still the one start of Pagette: the score file was written, but the viewer is off.
  EXPECT_EQ(starts_.starts().size(), 1u);

  // A chosen viewer, on again; a failing score run shows no older file.
  Queue(PressOk<TViewerOptionDlg>([](TViewerOptionDlg& d) {
    d.cbUseViewer->setChecked(true);
    d.btSelectViewer->click();
  }));
  dialogs_.QueueOpenFileName("/usr/bin/less");
  form_->btViewerOption->click();
  // Kept to show that a failed run leaves the earlier score file byte for byte as it was.
  const std::string older = ReadWholeFile(Path("s.pcs"));
  const fs::path other = WriteNef("other.nef", 3, test_results::RandomObjects(1, 3, 2));
  Queue(PressOk<TScorvelDlg>([&](TScorvelDlg& d) {
    // Names a file that does not exist, so the scoring fails after the dialog has accepted both
    // names.
    d.NefFileEdit->setText(QString::fromStdString(other.string() + ".missing"));
    d.PcsFileEdit->setText(Name("s.pcs"));
  }));
  form_->btAnalCalcScore->click();
  EXPECT_EQ(dialogs_.messages().back(),
            (Message{"Failed in calculating PC score", "Scorvel Error", MessageIcon::Error}));
  EXPECT_EQ(ReadWholeFile(Path("s.pcs")), older);
  EXPECT_EQ(starts_.starts().size(), 1u);
  // Nor does a score file that cannot be written.
  fs::create_symlink("/dev/full", Path("full.pcs"));
  Queue(PressOk<TScorvelDlg>([&](TScorvelDlg& d) { d.PcsFileEdit->setText(Name("full.pcs")); }));
  form_->btAnalCalcScore->click();
  EXPECT_EQ(dialogs_.messages().back(),
            (Message{"Failed in calculating PC score", "Scorvel Error", MessageIcon::Error}));
  // The link itself must survive: a failed write may not put a regular file in its place.
  EXPECT_EQ(fs::read_symlink(Path("full.pcs")), "/dev/full");
  EXPECT_EQ(starts_.starts().size(), 1u);
  Queue(PressOk<TScorvelDlg>([&](TScorvelDlg& d) { d.PcsFileEdit->setText(Name("s.pcs")); }));
  form_->btAnalCalcScore->click();
  EXPECT_EQ(starts_.starts().back(), (Start{"/usr/bin/less", {Name("s.pcs")}}));

  // A viewer that cannot show the file is named, with the command to change it.
  starts_.SetAccepts(false);
  // The scoring succeeds here and just the start is refused, so the message is about the viewer
  // and not about the scores.
  Queue(PressOk<TScorvelDlg>([&](TScorvelDlg& d) { d.PcsFileEdit->setText(Name("s.pcs")); }));
  form_->btAnalCalcScore->click();
  EXPECT_EQ(dialogs_.messages().back(),
            (Message{QString(kViewerFailedText).arg("/usr/bin/less", Name("s.pcs"), ""),
                     "Viewer Error", MessageIcon::Error}));
  starts_.SetAccepts(true);

  // A failing contour run does not start Pagette on an older file.
  fs::remove(Path("leaves.pcr"));
  Queue(PressOk<TReconstContDlg>());
  dialogs_.QueueSaveFileName(pcc);
  form_->btAnalRecCont->click();
  EXPECT_EQ(dialogs_.messages().back(),
            (Message{"Failed in reconstruct Principal Components Contours", "Drawlen Error",
                     MessageIcon::Error}));
  // The refused start is recorded too, which makes Pagette once and the viewer twice.
  EXPECT_EQ(starts_.starts().size(), 3u);  // Pagette and the viewer twice, nothing more
}

// Takes one data set through all commands, with a space and a letter outside ASCII in the file
// names, and reads the results back with other parts of the program.
TEST_F(Tavoro, AWholeUseOfTheProgram) {
  const QString nef = SampleNef("leaf shapes ä.nef");
  Open(nef);
  const QString result = Name("leaf shapes ä.pcr");
  Analyse(result);
  ASSERT_NE(form_->tavoroInfForm(), nullptr);
  // With a NEF window open the result window stands to its right, shifted by that window's full
  // frame width.
  EXPECT_EQ(form_->tavoroInfForm()->frameGeometry().left(),
            form_->frameGeometry().left() + form_->nefInfForm()->frameGeometry().width());
  EXPECT_TRUE(form_->tavoroInfForm()->isVisible());

  // Load is for a result alone: close the files first.
  form_->btClose->click();
  Load(result);
  const ResultDisplay& display = form_->tavoroInfForm()->display();
  EXPECT_EQ(display.info.dataCount, "24");
  EXPECT_EQ(display.size, 77);

  Queue(PressOk<TReportDlg>());
  dialogs_.QueueSaveFileName(Name("report.txt"));
  form_->btReport->click();
  // The NEF path comes out of the result file, since no NEF file is open any more; its non-ASCII
  // letter has to come through unchanged.
  EXPECT_EQ(Lines(Path("report.txt"))[3], "Analyzed NEF File : " + nef.toStdString());

  dialogs_.QueueOpenFileName(nef);
  dialogs_.QueueSaveFileName(Name("scores.pcs"));
  // Both names are chosen in one showing, so no caution appears and the queue needs a single
  // action.
  Queue(PressOk<TScorvelDlg>([&](TScorvelDlg& d) {
    d.btNefFileOpen->click();
    d.btPcsFileOpen->click();
  }));
  form_->btAnalCalcScore->click();
  EXPECT_EQ(Lines(Path("scores.pcs")).size(), 25u);

  Queue(PressOk<TReconstContDlg>());
  dialogs_.QueueSaveFileName(Name("contours.pcc"));
  form_->btAnalRecCont->click();
  // Pagette's reader takes every component of the contour file.
  const int count = std::clamp(display.effectiveCount, 1, 20);
  const PccOpenResult opened = ReadPccHeader(Path("contours.pcc"));
  ASSERT_TRUE(opened.header);
  EXPECT_EQ(opened.header->pcCount, count);
  EXPECT_EQ(opened.header->harmoCount, 20);
  PccFile pcc(Path("contours.pcc"), *opened.header);
  // Components are numbered from 1, and three blocks are read for each.
  for (int component = 1; component <= count; ++component) {
    PccComponentReader reader(pcc.path(), component);
    for (int block = 0; block < 3; ++block)
      EXPECT_TRUE(reader.ReadBlock(pcc.coefficients(), pcc.harmoCount()).ok());
  }
  // The result file too reads whole by the score and contour libraries' reader.
  EXPECT_EQ(test_results::Axes(result.toStdString()).size, 77);

  EXPECT_TRUE(dialogs_.messages().empty());
  // Prints the texts when the check above fails, so the log tells which error appeared.
  for (const auto& m : dialogs_.messages()) ADD_FAILURE() << m.text.toStdString();
  // One start each for the report, the scores and the contours.
  EXPECT_EQ(starts_.starts().size(), 3u);
  form_->miFileExit->trigger();
  EXPECT_FALSE(form_->isVisible());
}

// With TELLIX_SCREENSHOTS naming a folder, grabs the main window, the NEF
// information window and each tab of the result window there as PNG files.
TEST_F(Tavoro, Screenshots) {
  const char* folder = std::getenv("TELLIX_SCREENSHOTS");
  // Skipped in an ordinary run, since the pictures are meant to be looked at and are compared with
  // nothing.
  if (!folder) GTEST_SKIP() << "TELLIX_SCREENSHOTS is not set";
  const QString nef = SampleNef();
  Open(nef);
  Analyse(Name("leaves.pcr"));
  const QDir out(folder);
  auto save = [&](QWidget& widget, const QString& name) {
    // save() returns false when the file cannot be written, so a folder that does not exist fails
    // the test.
    EXPECT_TRUE(widget.grab().save(out.filePath("tavoro_" + name + ".png")));
  };
  save(*form_, "main");
  save(*form_->nefInfForm(), "nef_information");
  TTavoroInfForm& result = *form_->tavoroInfForm();
  // These names go by tab position and must keep the order of the window's six pages; a seventh
  // page would read past the end of the array.
  const char* tabs[] = {"info", "mean", "std", "matrix", "eigenvalues", "eigenvectors"};
  for (int i = 0; i < result.PageControl1->count(); ++i) {
    result.PageControl1->setCurrentIndex(i);
    save(result, QString("result_") + tabs[i]);
  }
  // From here on the dialogs are built directly and not run, so they need no queued action; grab()
  // draws a widget that is not shown.
  TTavoroDlg pca(nef, 20);
  save(pca, "pca_dialog");
  TReportDlg report(true);
  save(report, "report_dialog");
  TScorvelDlg scores(4, 77, nef);
  save(scores, "score_dialog");
  TReconstContDlg contours(4, 77);
  save(contours, "contour_dialog");
  TViewerOptionDlg viewer(true, "xdg-open");
  save(viewer, "viewer_dialog");
  TCalcDlg wait("Now Calcurating Principal Components...");
  save(wait, "wait");
  TAboutBox about;
  save(about, "about");
}

}  // namespace
}  // namespace tellix::tavoro
