// Rimtrace's windows driven headless: the enabling after each step and
// after a failed one, the batch, the zoom, the chain code window, the file
// selection dialog, and a chain code file equal to tellix trace's.
#include "tracing/main_form.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>

#include "cli/trace_command.h"
#include "test_support/scoped_variable.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"
#include "tracing/chain_code_form.h"
#include "tracing/program_identity.h"
#include "tracing/select_files_dlg.h"
#include "tracing/selection_box.h"
#include "tracing/testing/test_pictures.h"
#include "tracing/testing/test_tiff.h"
#include "ui/testing/dropped_files.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/versioned_text.h"

namespace tellix::rimtrace {

// Readable failures of the flag comparisons.
void PrintTo(const StepFlags& f, std::ostream* out) {
  *out << "{shown " << f.imageShown << ", before " << f.beforeImage << ", first " << f.firstSteps
       << ", histogram " << f.histogram << ", binarize " << f.binarize << ", filters " << f.filters
       << ", chain " << f.chainCoding << ", save " << f.save << "}";
}

namespace {

namespace fs = std::filesystem;
using namespace test_pictures;
using Message = ScriptedDialogs::ShownMessage;
using DialogAction = std::function<int(QDialog&)>;

// On this platform string() gives the path's own bytes and fromStdString reads them as UTF-8, so
// the umlaut in the images folder's name survives the conversion.
QString Text(const fs::path& path) {
  return QString::fromStdString(path.string());
}

// What the controls show as enabled, read back as the flags that enable
// them; a group whose controls disagree shows as a test failure.
StepFlags EnabledFlags(const TMainForm& form) {
  // Returns the state of the first control and compares the others with it. EXPECT_EQ does not
  // stop the test, so every control that disagrees is named. The list must not be empty, as its
  // first entry is read unchecked.
  const auto all = [](std::initializer_list<const QWidget*> controls) {
    const bool first = (*controls.begin())->isEnabled();
    for (const QWidget* control : controls)
      EXPECT_EQ(control->isEnabled(), first) << control->objectName().toStdString();
    return first;
  };
  StepFlags flags;
  flags.imageShown = all({form.btEnlarge, form.btNormal, form.btReduce, form.btCurrent});
  // The View menu has no flag of its own; it must follow the zoom buttons.
  EXPECT_EQ(form.View1->isEnabled(), flags.imageShown);
  flags.beforeImage = all({form.btPrevious});
  flags.firstSteps = all({form.btSelectArea, form.btGrayScale});
  flags.histogram = all({form.btMakeHisto});
  flags.binarize = all({form.btBinarizeImage});
  flags.filters = all({form.btEroDilFilter, form.btDilEroFilter, form.btLabelingObject});
  flags.chainCoding = all({form.btChainCoding});
  flags.save = all({form.btSaveToFile});
  // Load Image has no flag either, as it is expected to be enabled in every state compared.
  EXPECT_TRUE(form.btLoadImage->isEnabled());
  return flags;
}

// One character for each field of StepFlags, in their order: image shown, before image, first
// steps, histogram, binarize, filters, chain coding, save. "11000100" thus means both views and
// the filters. The indexes are not checked, so a string needs eight characters.
StepFlags Flags(std::string_view bits) {
  return {bits[0] == '1', bits[1] == '1', bits[2] == '1', bits[3] == '1',
          bits[4] == '1', bits[5] == '1', bits[6] == '1', bits[7] == '1'};
}

// Sends the event straight to the widget, with the point in the widget's own coordinates.
// sendEvent returns after the handler has run, so the effect can be checked on the next line.
// After a release no button is held any more, hence NoButton as the state.
void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// Finds a radio button by its place among the group's children, the same lookup the form uses for
// items without a member.
QRadioButton* Item(QGroupBox* group, int index) {
  return group->findChildren<QRadioButton*>().at(index);
}

// Runs a real main window with its dialogs replaced. Messages and file names go through dialogs_,
// modal dialogs through RunDialog, which plays the actions queued in actions_. SetUp points TEMP
// to an empty folder before Form() builds the window on first use, since the window makes its work
// folder there; TearDown destroys the window and then checks that nothing was left behind.
// Pictures go into a separate images folder.
class Rimtrace : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_ = folder_.Path("temp");
    fs::create_directory(temp_);
    tempVariable_.emplace("TEMP", temp_.string());
    // A space and a letter outside ASCII in the folder's name, so the paths of the pictures carry
    // both through the dialog and the loading.
    images_ = folder_.Path("Proben Ähre");
    fs::create_directory(images_);
  }
  void TearDown() override {
    // The window has to go first: the check below would otherwise find the work folder still in
    // use.
    form_.reset();
    // The work folder went with the window.
    EXPECT_TRUE(fs::is_empty(temp_));
  }

  // Builds the window at the first call and returns the same one afterwards. After form_.reset()
  // the next call builds a fresh window with its starting settings.
  TMainForm& Form() {
    if (!form_) form_ = std::make_unique<TMainForm>();
    return *form_;
  }

  // The next file selection dialog adds `names` of the images folder one by
  // one with ">" and presses OK.
  void ChooseFiles(const QStringList& names) {
    // The action is queued before the menu entry is triggered, because the dialog runs and returns
    // inside trigger(). If actions are already waiting, they are played first.
    actions_.push_back([this, names](QDialog& dialog) {
      // A cast to a reference throws when the dialog is of another type, so a wrong dialog ends
      // the test instead of being driven blindly.
      auto& select = dynamic_cast<TdlgSelectFiles&>(dialog);
      select.SetFolder(Text(images_));
      for (const QString& name : names) {
        // Clears what SetFolder or the last move left selected, so that ">" moves the one name
        // looked up next.
        select.SrcList->clearSelection();
        const auto items = select.SrcList->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(items.size(), 1) << name.toStdString();
        if (!items.empty()) items.front()->setSelected(true);
        select.IncludeBtn->click();
      }
      select.OKBtn->click();
      // The click on OK has closed the dialog, and its result takes the place of what exec() would
      // return to the form.
      return dialog.result();
    });
    Form().SelectImageFiles1->trigger();
  }

  fs::path SavePicture(const QImage& picture, const std::string& name) {
    const fs::path path = images_ / name;
    Save(picture, path);
    return path;
  }

  // Drags a rectangle over the image after processing and answers Select.
  void SelectArea(QPoint from, QPoint to) {
    // The points are in the pixels of PaintBox, which has the image's zoomed size, so the same
    // points cut a larger part of the picture at 50% than at 100%.
    TMainForm& form = Form();
    form.btSelectArea->click();
    Mouse(form.PaintBox, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(form.PaintBox, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(form.PaintBox, QEvent::MouseButtonRelease, to, Qt::LeftButton);
    form.pmSelectAreaSelect1->trigger();
    // Triggering an action from code does not close the menu it belongs to.
    form.pmSelectArea->hide();
  }

  // Walks the focused buttons from Gray Scale to Chain Coding.
  void TraceLoaded() {
    // Needs a loaded image. Select Area and the Dil Ero filter are left out, as neither is
    // required to reach the chain coding.
    TMainForm& form = Form();
    for (QPushButton* step : {form.btGrayScale, form.btMakeHisto, form.btBinarizeImage,
                              form.btEroDilFilter, form.btLabelingObject, form.btChainCoding}) {
      // click() does nothing on a disabled button, so without this check a wrong flag would show
      // up much later as a strange result. ASSERT leaves this helper but not the test that called
      // it.
      ASSERT_TRUE(step->isEnabled()) << step->objectName().toStdString();
      step->click();
    }
  }

  // Panel 0 tells what is being done, panel 1 names the file with any notice after it, and panel 2
  // shows the zoom factor.
  QString Status(int panel) { return Form().statusPanels[panel]->text(); }

  // Runs in place of a modal loop. The About box is known by its type and read out, title first
  // and then its labels that are not empty; other dialogs get the next queued action.
  int RunDialog(QDialog& dialog) {
    if (auto* about = dynamic_cast<TfmAboutBox*>(&dialog)) {
      aboutTexts_.clear();
      aboutTexts_ << about->windowTitle();
      for (const QLabel* label : about->findChildren<QLabel*>())
        if (!label->text().isEmpty()) aboutTexts_ << label->text();
      return static_cast<int>(QDialog::Accepted);
    }
    if (actions_.empty()) {
      // A dialog nobody planned for fails the test and is rejected; run for real, it would wait
      // for a user.
      ADD_FAILURE() << "a dialog shown once more than expected";
      return static_cast<int>(QDialog::Rejected);
    }
    // Taken out of the queue before it runs, so an action that opens a further dialog leads to the
    // entry after it and not to itself.
    const DialogAction action = std::move(actions_.front());
    actions_.pop_front();
    return action(dialog);
  }

  // The order of the members matters, because they are destroyed from the last to the first: the
  // window goes before the dialog replacements it uses, and the TEMP variable before the folder it
  // names.
  ScriptedDialogs dialogs_;
  ScopedAppDialogs scopedDialogs_{dialogs_};
  ScopedModalRunner scopedRunner_{[this](QDialog& dialog) { return RunDialog(dialog); }};
  TempFolder folder_;
  fs::path temp_, images_;
  std::optional<ScopedVariable> tempVariable_;
  std::deque<DialogAction> actions_;
  QStringList aboutTexts_;
  std::unique_ptr<TMainForm> form_;
};

// A photograph of a scale square at the top and three dark discs below it.
QImage ScaleAndLeaves(unsigned seed = 1) {
  // The square, 28 x 28 pixels from (66, 8), has the topmost row, so a scan by rows finds it first
  // and it becomes row 1. All four objects exceed the window's minimum size of 500: the square has
  // 784 pixels and the smallest disc, of radius 16, about 804.
  return Photograph(160, 120, {{30, 70, 18}, {80, 80, 16}, {130, 75, 20}}, seed, {{66, 8, 28, 28}});
}

TEST_F(Rimtrace, EachStepEnablesWhatItsFlagsSay) {
  SavePicture(ScaleAndLeaves(), "leaf.png");
  ChooseFiles({"leaf.png"});
  TMainForm& form = Form();
  // Choosing files alone enables none of the steps; Load Image, which EnabledFlags checks apart,
  // is where the batch starts.
  EXPECT_EQ(EnabledFlags(form), Flags("00000000"));
  EXPECT_EQ(form.pcControl->currentWidget(), form.TabSheet1);

  // A walk through one window: each row starts from the state the row before it left, so rows
  // cannot be reordered or run alone.
  const struct {
    const char* step;
    std::function<void()> run;
    const char* flags;
    QWidget* focus;
  } steps[] = {
      {"Load Image", [&] { form.btLoadImage->click(); }, "10100000", form.btSelectArea},
      {"Select",
       [&] {
         // Both corners lie inside the 160 x 120 picture, so the cut succeeds.
         SelectArea({2, 2}, {150, 110});
       },
       "11100000", form.btGrayScale},
      {"Gray Scale", [&] { form.btGrayScale->click(); }, "11010000", form.btMakeHisto},
      {"Make Histogram", [&] { form.btMakeHisto->click(); }, "11011000", form.btBinarizeImage},
      {"Binarize Image", [&] { form.btBinarizeImage->click(); }, "11000100", form.btEroDilFilter},
      {"Ero Dil Filter", [&] { form.btEroDilFilter->click(); }, "11000100", form.btLabelingObject},
      {"Labeling Object", [&] { form.btLabelingObject->click(); }, "11000110", form.btChainCoding},
      {"Chain Coding", [&] { form.btChainCoding->click(); }, "11000111", form.btSaveToFile},
      // A filter after the labeling: the table no longer fits the image.
      {"Dil Ero Filter", [&] { form.btDilEroFilter->click(); }, "11000100", form.btLabelingObject},
      {"Labeling again", [&] { form.btLabelingObject->click(); }, "11000110", form.btChainCoding},
      {"Chain Coding again", [&] { form.btChainCoding->click(); }, "11000111", form.btSaveToFile},
      {"Save to File", [&] { form.btSaveToFile->click(); }, "00000000", form.btLoadImage},
  };
  // Given without an extension, so the ".chc" read back below must have come from the form. The
  // answer waits until Save to File asks for it.
  dialogs_.QueueSaveFileName(Text(folder_.Path("leaves")));
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.run();
    // Compares the flags the form holds, then the controls themselves: the first can be right
    // while ChangeEnabled was not called.
    EXPECT_EQ(form.flags(), Flags(step.flags));
    EXPECT_EQ(EnabledFlags(form), Flags(step.flags));
    // The window is not shown in this test, so the application may have no focus widget; the
    // window then still remembers which child would have it. Either one counts.
    EXPECT_EQ(QApplication::focusWidget() == step.focus || form.focusWidget() == step.focus, true)
        << (form.focusWidget() ? form.focusWidget()->objectName().toStdString() : "none");
  }
  EXPECT_TRUE(dialogs_.messages().empty());
  EXPECT_FALSE(form.fmChainCode()->isVisible());
  EXPECT_FALSE(form.Image1->isVisible() || form.Image2->isVisible());
  // Three records: the scale is left out; ".chc" is added to the name.
  const std::string saved = ReadWholeFile(folder_.Path("leaves.chc"));
  // Every record is one line: four objects less the scale.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 3);
  // The single file is saved, so 1 >= 1 and the form reports the end of the batch instead of
  // loading.
  form.btLoadImage->click();
  EXPECT_EQ(dialogs_.messages(),
            (std::vector<Message>{{"All image files have been processed!", "Work Completed",
                                   MessageIcon::Information}}));
}

// A file that cannot be loaded is reported once and passed over: the next
// Load Image takes the next file, and the batch ends after the last.
TEST_F(Rimtrace, AnUnreadableFileIsSkippedAndTheBatchGoesOn) {
  SavePicture(ScaleAndLeaves(1), "a leaf.png");
  // The extension gets the file into the dialog's list, while its content cannot be read as an
  // image. The temporary stream closes at the end of the statement, so the text is on disk before
  // the window looks.
  std::ofstream(images_ / "b broken.png") << "no picture";
  SavePicture(ScaleAndLeaves(2), "c leaf.png");
  ChooseFiles({"a leaf.png", "b broken.png", "c leaf.png"});
  TMainForm& form = Form();
  dialogs_.QueueSaveFileName(Text(folder_.Path("leaves.chc")));
  form.btLoadImage->click();
  TraceLoaded();
  form.btSaveToFile->click();
  form.btLoadImage->click();
  // The first image went through without a message, so the single one here belongs to the broken
  // file.
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].caption, "File Error");
  EXPECT_TRUE(dialogs_.messages()[0].text.startsWith("Cannot load b broken.png: "));
  EXPECT_TRUE(dialogs_.messages()[0].text.endsWith(
      "\nThe file is skipped; Load Image takes the next one."));
  // Three files less one saved and one skipped.
  EXPECT_EQ(form.lbRemain->text(), "1");
  form.btLoadImage->click();
  EXPECT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_TRUE(Status(1).startsWith("c leaf.png 120x160"));
  TraceLoaded();
  form.btSaveToFile->click();
  const std::string saved = ReadWholeFile(folder_.Path("leaves.chc"));
  // Three records from each of the two good images. One file name was queued, so the second save
  // must have appended to the file chosen at the first.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 6);
  form.btLoadImage->click();
  EXPECT_EQ(dialogs_.messages().back().text, "All image files have been processed!");
}

// The window takes the scale where the settings put it, and says when that
// object is no rectangle of the scale's size; an image whose only object
// is the scale, and one without objects, say so too.
TEST_F(Rimtrace, TheStatusBarSaysWhenTheScaleRowIsNoScaleOrNothingIsLeft) {
  // The disc at (80, 22) with radius 14 reaches up to row 8 and is the topmost object, so the form
  // takes it for the scale although it is no square. The other disc begins at row 52.
  SavePicture(Photograph(160, 120, {{80, 22, 14}, {30, 70, 18}}, 1), "discs.png");
  SavePicture(Photograph(160, 120, {}, 1, {{66, 8, 28, 28}}), "square only.png");
  SavePicture(Picture(1, 1, {}), "dot.png");
  ChooseFiles({"discs.png", "square only.png", "dot.png"});
  TMainForm& form = Form();
  dialogs_.QueueSaveFileName(Text(folder_.Path("leaves.chc")));
  form.btLoadImage->click();
  TraceLoaded();
  // Two spaces part the file's text from the notice.
  EXPECT_EQ(Status(1),
            "discs.png 120x160  Scale No. 1 is no 30 x 30 mm scale: it fills 84 % of the "
            "rectangle round it");
  form.btSaveToFile->click();

  form.btLoadImage->click();
  TraceLoaded();
  // One object, standing in the scale row, leaves nothing to save.
  EXPECT_EQ(Status(1), "square only.png 120x160  The only object is the scale: the image has none "
                       "to save");
  form.btSaveToFile->click();

  form.btLoadImage->click();
  for (QPushButton* step : {form.btGrayScale, form.btMakeHisto})
    step->click();
  // A single pixel has one grey level, so there is nothing to separate. The spin box still holds
  // the value it had before, and the notice quotes it.
  EXPECT_EQ(Status(1), "dot.png 1x1  No threshold found (one grey level, 45); the threshold stays "
                       "at " + form.seBinarizeImage->text());
  // The missing threshold does not block the steps: binarizing and labeling run and find nothing.
  form.btBinarizeImage->click();
  form.btLabelingObject->click();
  EXPECT_EQ(Status(1), "dot.png 1x1  No object found");
}

// The window grows, and the image area with it; the chain code window
// floats over the main window only, and its grid shows the start and area
// of any object of a 12-megapixel photograph whole.
TEST_F(Rimtrace, TheWindowResizesAndTheChainCodeGridShowsLargeNumbersWhole) {
  TMainForm& form = Form();
  // Read before the window is shown, so it is the size given by CreateImageArea.
  const QSize start = form.ScrollBox->size();
  form.show();
  form.resize(form.width() + 300, form.height() + 200);
  QApplication::processEvents();
  // The page control's width and the tool bar's height are fixed, so the scroll box takes the
  // whole growth in both directions.
  EXPECT_EQ(form.ScrollBox->size(), start + QSize(300, 200));
  EXPECT_EQ(form.pcControl->height(), form.centralWidget()->height());

  TfmChainCode& chains = *form.fmChainCode();
  EXPECT_FALSE(chains.windowFlags() & Qt::WindowStaysOnTopHint);
  const QFontMetrics metrics(chains.sgCCData->font());
  // The largest numbers for a picture of 4032 x 3024: its last column 4031, its last row 3023, and
  // an object covering it whole, 4032 * 3024 = 12192768 pixels.
  for (const auto& [column, text] :
       {std::pair{TfmChainCode::kSxColumn, "4031"}, std::pair{TfmChainCode::kSyColumn, "3023"},
        std::pair{TfmChainCode::kAreaColumn, "12192768"}})
    EXPECT_GT(chains.sgCCData->columnWidth(column), metrics.horizontalAdvance(text)) << text;
}

TEST_F(Rimtrace, AFailedStepSaysSoAndLeavesFlagsAndImage) {
  SavePicture(ScaleAndLeaves(), "leaf.png");
  ChooseFiles({"leaf.png"});
  TMainForm& form = Form();
  form.btLoadImage->click();
  // Beyond the right edge of the 160 pixels.
  SelectArea({10, 10}, {170, 50});
  EXPECT_EQ(dialogs_.messages(),
            (std::vector<Message>{{"Cannot convert from ~work2.bmp to ~work1.bmp",
                                   "File Convert Error", MessageIcon::Error}}));
  // Still the flags after loading: the failed cut has not enabled the view of the image before
  // processing.
  EXPECT_EQ(form.flags(), Flags("10100000"));
  // The handler returned before ending the selection, so the rectangle can be corrected and cut
  // again.
  EXPECT_TRUE(form.PaintBox->active());
  EXPECT_EQ(form.Image1->size(), QSize(160, 120));

  // The failed cut has not blocked the image either: the following steps run on it as loaded.
  form.btGrayScale->click();
  form.btMakeHisto->click();
  form.btBinarizeImage->click();
  // Taken before the failure, to compare the whole file byte by byte afterwards.
  const std::string before = ReadWholeFile(form.workFiles().work1Bmp());
  // A channel file that cannot be replaced fails the labeling.
  const std::string channel = form.workFiles().base() + ".r";
  fs::remove(channel);
  // A folder of the same name cannot be opened as a file for writing, which makes the step fail
  // whatever rights the test runs with.
  fs::create_directory(channel);
  form.btLabelingObject->click();
  EXPECT_EQ(dialogs_.messages().back(),
            (Message{"Object Labeling cannot be completed", "Labeling Error", MessageIcon::Error}));
  EXPECT_EQ(form.flags(), Flags("11000100"));
  EXPECT_EQ(EnabledFlags(form), Flags("11000100"));
  EXPECT_EQ(ReadWholeFile(form.workFiles().work1Bmp()), before);
  // Clears the folder made here, so the work folder does not keep an entry the window did not
  // create.
  fs::remove(channel);
}

// Each step's own message when its library call fails; the flags stay.
TEST_F(Rimtrace, EachFailingStepShowsItsMessage) {
  SavePicture(ScaleAndLeaves(), "leaf.png");
  // Make Histogram has no row, because its failure is told in the status bar and not in a message
  // box.
  const struct {
    const char* step;
    // How many of the three earlier buttons are clicked first, counted from Gray Scale: 2 stops
    // before Binarize Image, 3 after it.
    int stepsBefore;  // of Gray Scale, Make Histogram, Binarize Image
    std::function<QPushButton*(TMainForm&)> button;
    const char* text;
    const char* caption;
  } cases[] = {
      {"Gray Scale", 0, [](TMainForm& f) { return f.btGrayScale; },
       "Cannot convert from ~work1.bmp to ~work1.wrk", "File Convert Error"},
      {"Binarize Image", 2, [](TMainForm& f) { return f.btBinarizeImage; }, "Cannot Change color",
       "Lookup Filter Error"},
      {"Ero Dil Filter", 3, [](TMainForm& f) { return f.btEroDilFilter; },
       "EroDil Filter cannot be completed", "EroDil Filter Error"},
      {"Dil Ero Filter", 3, [](TMainForm& f) { return f.btDilEroFilter; },
       "DilEro Filter cannot be completed", "DilEro Filter Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    // Every case gets a new window with its own work files, so the damage done for one case does
    // not reach the next. ChooseFiles builds the window again.
    form_.reset();
    ChooseFiles({"leaf.png"});
    TMainForm& form = Form();
    form.btLoadImage->click();
    QPushButton* before[] = {form.btGrayScale, form.btMakeHisto, form.btBinarizeImage};
    for (int i = 0; i < c.stepsBefore; ++i) before[i]->click();
    const StepFlags flags = form.flags();
    const WorkFiles& files = form.workFiles();
    // The file to damage depends on the step: Gray Scale reads the bitmap, while the later steps
    // work on the channel file that Gray Scale made.
    if (c.stepsBefore == 0) {
      // The stream is a temporary, closed at the end of the statement, so the damaged content is
      // written before the button is clicked.
      std::ofstream(files.work1Bmp(), std::ios::binary) << "BM damaged";
    } else {
      fs::remove(files.base() + ".r");
      fs::create_directory(files.base() + ".r");
    }
    // The messages of the earlier cases are still in the list, so the new one is found by
    // comparing counts.
    const std::size_t shown = dialogs_.messages().size();
    c.button(form)->click();
    ASSERT_EQ(dialogs_.messages().size(), shown + 1);
    EXPECT_EQ(dialogs_.messages().back(), (Message{c.text, c.caption, MessageIcon::Error}));
    EXPECT_EQ(form.flags(), flags);
    // Does nothing when the path does not exist, as in the Gray Scale case.
    fs::remove_all(files.base() + ".r");
  }
}

TEST_F(Rimtrace, LoadImageWithoutFilesAsksForThem) {
  // With no files chosen the total is 0, which is told apart from a finished batch.
  Form().btLoadImage->click();
  EXPECT_EQ(dialogs_.messages(),
            (std::vector<Message>{{"Select image files from 'Files' menu!",
                                   "Please select image files", MessageIcon::Warning}}));
}

TEST_F(Rimtrace, WithoutAUsableTemporaryFolderTheProgramEnds) {
  // Replaces the value set by SetUp before the window exists, because the folder is looked up
  // while the window is being built. The window is a local one, made after this line.
  setenv("TEMP", folder_.Path("missing").c_str(), 1);
  TMainForm form;
  // The constructor neither throws nor quits by itself: it shows the message and keeps an exit
  // code for the caller to read.
  EXPECT_EQ(form.exitCode(), 1);
  EXPECT_EQ(dialogs_.messages(),
            (std::vector<Message>{
                {"Cannot Find TEMP(TMP) Dir. Please Set Your Environment Appropriately.",
                 "Environment Error", MessageIcon::Error}}));
}

TEST_F(Rimtrace, TheBatchGrowsByEachSelectionAndCountsWhatIsSaved) {
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"})
    SavePicture(ScaleAndLeaves(), name);
  ChooseFiles({"a.png", "b.png", "c.png"});
  TMainForm& form = Form();
  EXPECT_EQ(form.lbTotal->text(), "3");
  EXPECT_EQ(form.lbRemain->text(), "3");
  EXPECT_EQ(form.ggProgress->value(), 0);

  dialogs_.QueueSaveFileName(Text(folder_.Path("out.chc")));
  form.btLoadImage->click();
  TraceLoaded();
  form.btSaveToFile->click();
  EXPECT_EQ(form.lbProcessed->text(), "1");
  EXPECT_EQ(form.lbRemain->text(), "2");
  // 100 * 1 / 3 with the fraction dropped.
  EXPECT_EQ(form.ggProgress->value(), 33);

  // A second selection joins the files already there instead of replacing them, and the saved
  // count stays: the numbers below come from one saved out of five.
  ChooseFiles({"d.png", "e.png"});
  // A cancelled dialog changes nothing.
  actions_.push_back([](QDialog& dialog) {
    dynamic_cast<TdlgSelectFiles&>(dialog).CancelBtn->click();
    return dialog.result();
  });
  form.SelectImageFiles1->trigger();
  EXPECT_EQ(form.lbTotal->text(), "5");
  EXPECT_EQ(form.lbRemain->text(), "4");
  // The bar goes back from 33 to 20 percent, because the total has grown while one file is still
  // saved.
  EXPECT_EQ(form.ggProgress->value(), 20);
  const char* names[] = {"a.png", "b.png", "c.png", "d.png", "e.png"};
  for (int row = 0; row < 5; ++row) {
    // The first column counts from 1, the rows from 0.
    EXPECT_EQ(form.sgFiles->item(row, 0)->text(), QString::number(row + 1));
    EXPECT_EQ(form.sgFiles->item(row, 1)->text(), names[row]);
    EXPECT_EQ(form.sgFiles->item(row, 2)->text(), Text(images_));
    // What a narrow column cuts in the middle, the tooltip shows whole.
    for (int column : {1, 2})
      EXPECT_EQ(form.sgFiles->item(row, column)->toolTip(), Text(images_ / names[row]));
  }
  EXPECT_EQ(form.sgFiles->textElideMode(), Qt::ElideMiddle);
  // The row after the last file has no item at all, not an empty one.
  EXPECT_EQ(form.sgFiles->item(5, 1), nullptr);
  // The next image is b.png.
  form.btLoadImage->click();
  // One file is saved, so the next row is 1, whatever was added behind it. The data name is the
  // file's name without its extension.
  EXPECT_EQ(form.fmChainCode()->edDataName->text(), "b");
  EXPECT_EQ(Status(1), "b.png 120x160");
  EXPECT_EQ(Status(0), "Loading Image");
}

// An image and a folder dropped on the window give the rows the dialog gives
// for the image chosen with ">" and the folder's files with ">>": the
// folder's images, not its other files nor the files of its folders.
TEST_F(Rimtrace, DroppedImagesAndFoldersJoinTheBatchAsChosenOnes) {
  SavePicture(ScaleAndLeaves(), "a.png");
  const fs::path more = folder_.Path("more leaves");
  // The picture in the inner folder must not turn up in the rows below, and d.BMP checks that the
  // case of an extension does not matter.
  fs::create_directories(more / "deeper");
  for (const char* name : {"c.png", "d.BMP", "deeper/f.png"}) Save(ScaleAndLeaves(), more / name);
  std::ofstream(more / "notes.txt") << "not an image\n";
  TMainForm& form = Form();
  form.pcControl->setCurrentWidget(form.TabSheet2);

  // Files that are not images, or a folder without any, are refused whole.
  fs::create_directory(folder_.Path("empty"));
  // The second drop mixes a good image with a text file: one wrong entry refuses the drop, so
  // a.png must not have entered the grid either.
  const QStringList refused[] = {{Text(more / "notes.txt")},
                                 {Text(images_ / "a.png"), Text(more / "notes.txt")},
                                 {Text(folder_.Path("empty"))}};
  for (const QStringList& paths : refused)
    EXPECT_FALSE(DropFilesOn(form, paths)) << paths.join(' ').toStdString();
  EXPECT_EQ(form.sgFiles->item(0, 1), nullptr);
  // A refused drop leaves the user on the Files tab; an accepted one, below, brings the Processing
  // tab to the front.
  EXPECT_EQ(form.pcControl->currentWidget(), form.TabSheet2);

  ASSERT_TRUE(DropFilesOn(form, {Text(images_ / "a.png"), Text(more)}));
  EXPECT_EQ(form.lbTotal->text(), "3");
  EXPECT_EQ(form.lbRemain->text(), "3");
  EXPECT_EQ(form.pcControl->currentWidget(), form.TabSheet1);
  const std::pair<fs::path, const char*> rows[] = {
      {images_, "a.png"}, {more, "c.png"}, {more, "d.BMP"}};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(form.sgFiles->item(row, 1)->text(), rows[row].second);
    EXPECT_EQ(form.sgFiles->item(row, 2)->text(), Text(rows[row].first));
  }

  // Makes the same choice through the dialog: ">" for the single image, then ">>" for the folder.
  // Capturing by reference is fine here, because the action runs inside the trigger() below, while
  // the locals still exist.
  actions_.push_back([&](QDialog& dialog) {
    auto& select = dynamic_cast<TdlgSelectFiles&>(dialog);
    select.SetFolder(Text(images_));
    select.SrcList->findItems("a.png", Qt::MatchExactly).front()->setSelected(true);
    select.IncludeBtn->click();
    select.SetFolder(Text(more));
    select.IncAllBtn->click();
    select.OKBtn->click();
    return dialog.result();
  });
  form.SelectImageFiles1->trigger();
  ASSERT_EQ(form.lbTotal->text(), "6");
  // Rows 0 to 2 came from the drop and rows 3 to 5 from the dialog, so the same file stands three
  // rows apart. The number column differs and is left out.
  for (int row = 0; row < 3; ++row)
    for (int column : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
      EXPECT_EQ(form.sgFiles->item(row, column)->text(),
                form.sgFiles->item(row + 3, column)->text());
      EXPECT_EQ(form.sgFiles->item(row, column)->toolTip(),
                form.sgFiles->item(row + 3, column)->toolTip());
    }
  form.btLoadImage->click();
  EXPECT_EQ(Status(1), "a.png 120x160");
}

// The file grid's columns lie within it at its starting size, their headings
// and the numbers of its rows whole; the name and the folder are cut in
// their middle.
TEST_F(Rimtrace, TheFileGridsColumnsFitTheGrid) {
  TMainForm& form = Form();
  form.show();
  form.pcControl->setCurrentWidget(form.TabSheet2);
  // Lets the layout settle; before that the viewport and the stretched column may not have their
  // final widths.
  QApplication::processEvents();
  QTableWidget& grid = *form.sgFiles;
  int columns = 0;
  for (int column = 0; column < grid.columnCount(); ++column) {
    columns += grid.columnWidth(column);
    const QString heading = grid.horizontalHeaderItem(column)->text();
    // A heading keeps the header's margin on each side.
    EXPECT_LE(grid.horizontalHeader()->fontMetrics().horizontalAdvance(heading) +
                  2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin),
              grid.columnWidth(column))
        << heading.toStdString();
  }
  // The number and the name have fixed widths, so the sum fits the viewport exactly only if the
  // stretched folder column took the rest.
  EXPECT_EQ(columns, grid.viewport()->width());
  EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
  // An item's text keeps the focus frame's margin and a pixel on each side.
  const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  // The highest row number, 50, has to fit into the 20 pixels of the first column together with
  // its margins.
  EXPECT_LE(grid.fontMetrics().horizontalAdvance(QString::number(grid.rowCount())) + margins,
            grid.columnWidth(0));
  EXPECT_EQ(grid.textElideMode(), Qt::ElideMiddle);
}

TEST_F(Rimtrace, ZoomShowsTheFactorAsAUserReadsItAndSizesBothImages) {
  SavePicture(ScaleAndLeaves(), "leaf.png");
  ChooseFiles({"leaf.png"});
  TMainForm& form = Form();
  form.show();
  form.btLoadImage->click();
  EXPECT_EQ(Status(2), "x 1");
  form.btEnlarge->click();
  form.ZoomIn1->trigger();
  // Two steps of 1.2, one by the button and one by the menu: 1.2 * 1.2 = 1.44.
  EXPECT_EQ(Status(2), "x 1.44");
  form.btReduce->click();
  // Zooming out multiplies by 0.8, which does not undo a step of 1.2: 1.44 * 0.8 = 1.152.
  EXPECT_EQ(Status(2), "x 1.152");
  EXPECT_EQ(form.Image1->size(), QSize(184, 138));  // 184.32 and 138.24
  form.Original1->trigger();
  for (int i = 0; i < 3; ++i) form.ZoomOut1->trigger();
  // Original has set the factor back to 1, so this is 0.8 * 0.8 * 0.8.
  EXPECT_EQ(Status(2), "x 0.512");
  // The image's pop-up menu.
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                          form.Image1->mapToGlobal(QPoint(5, 5)));
  // Sent to the image, though the menu belongs to the scroll box: the right click has to arrive
  // there for the menu to open.
  QApplication::sendEvent(form.Image1, &click);
  EXPECT_TRUE(form.pmCloseUp->isVisible());
  form.N251->trigger();
  form.pmCloseUp->hide();
  EXPECT_EQ(Status(2), "x 0.25");
  EXPECT_EQ(form.Image1->size(), QSize(40, 30));
  form.N1201->trigger();
  // 120% of the picture itself, 160 * 1.2 and 120 * 1.2, and not of the 25% shown before.
  EXPECT_EQ(form.Image1->size(), QSize(192, 144));
  form.N1001->trigger();
  // An exact comparison works because the entry sets the factor; one reached by repeated
  // multiplication could miss 1.0 by a rounding error.
  EXPECT_EQ(form.zoom(), 1.0);

  // A selection at 50% is cut from the picture's own pixels.
  form.N501->trigger();
  SelectArea({10, 10}, {49, 39});
  // Columns 20 ... 98 and rows 20 ... 78: 39.5 and 29.5 pixels at 50%.
  EXPECT_EQ(form.Image1->size(), QSize(40, 30));
  form.btGrayScale->click();
  // Gray Scale has filled the view of the image before processing, which must follow the cut and
  // the zoom as well.
  EXPECT_EQ(form.Image2->size(), QSize(40, 30));
}

TEST_F(Rimtrace, TheChainCodeWindowMovesTheScaleAndKeepsTheNames) {
  SavePicture(ScaleAndLeaves(), "leaf.png");
  ChooseFiles({"leaf.png"});
  TMainForm& form = Form();
  form.btLoadImage->click();
  TraceLoaded();
  TfmChainCode& window = *form.fmChainCode();
  QTableWidget& grid = *window.sgCCData;
  ASSERT_EQ(grid.rowCount(), 4);
  // The texts of one column from top to bottom, with an empty string where a cell has no item, so
  // a missing cell shows as a difference and not as a crash.
  const auto column = [&](int c) {
    QStringList cells;
    for (int r = 0; r < grid.rowCount(); ++r)
      cells << (grid.item(r, c) ? grid.item(r, c)->text() : "");
    return cells;
  };
  EXPECT_EQ(column(1), QStringList({"[SCALE]", "leaf", "leaf", "leaf"}));
  EXPECT_EQ(column(2), QStringList({"", "1", "2", "3"}));
  const int scaleArea = grid.item(0, 5)->text().toInt();
  // The scale's true area, 30 * 30 = 900 square millimetres, divided by the pixels counted for the
  // scale row.
  EXPECT_EQ(window.edAreaPixels->text().toStdString(), AreaPerPixelText(900.0 / scaleArea));
  // The last column shows the beginning of a long chain code and marks the cut.
  EXPECT_TRUE(grid.item(1, 6)->text().endsWith("..."));

  // The scale number goes from 1 to 3, which is grid row 2. The rows stay in place and the label
  // moves, so the numbers of the leaves close up around it.
  window.seScaleNo->stepBy(2);  // the arrows, twice
  EXPECT_EQ(column(1), QStringList({"leaf", "leaf", "[SCALE]", "leaf"}));
  // The scale row has no number, and the count goes on after it without a gap.
  EXPECT_EQ(column(2), QStringList({"1", "2", "", "3"}));
  EXPECT_EQ(window.edAreaPixels->text().toStdString(),
            AreaPerPixelText(900.0 / grid.item(2, 5)->text().toInt()));
  // The new name goes to the leaves and not to the scale row.
  window.edDataName->setText("Quercus robur");
  EXPECT_EQ(column(1), QStringList({"Quercus robur", "Quercus robur", "[SCALE]", "Quercus robur"}));
  // A corrected scale size reaches the area per pixel.
  form.seScaleSizeX->setValue(20);
  EXPECT_EQ(window.edAreaPixels->text().toStdString(),
            AreaPerPixelText(600.0 / grid.item(2, 5)->text().toInt()));

  // "No": the scale row gets the data name back and every row a number.
  Item(form.rgPresenceOfScale, 1)->click();
  EXPECT_EQ(column(1), QStringList(4, "Quercus robur"));
  EXPECT_EQ(column(2), QStringList({"1", "2", "3", "4"}));
  // Without a scale there is nothing to convert pixels with, and the factor becomes zero.
  EXPECT_EQ(window.edAreaPixels->text(), "0.000000E+00");
  EXPECT_FALSE(window.seScaleNo->isEnabled());
  // Leaving the scale out takes the mark from every position, although exclusive radio buttons
  // normally keep one checked.
  EXPECT_FALSE(form.rbTop->isChecked() || form.rbBottom->isChecked());
  // "Yes" again: the scale is row 1.
  Item(form.rgPresenceOfScale, 0)->click();
  EXPECT_EQ(column(2), QStringList({"", "1", "2", "3"}));
  EXPECT_TRUE(form.rbTop->isChecked());
  form.rbBottom->click();
  EXPECT_EQ(column(1).back(), "[SCALE]");

  dialogs_.QueueSaveFileName(Text(folder_.Path("out.chc")));
  form.btSaveToFile->click();
  std::istringstream saved(ReadWholeFile(folder_.Path("out.chc")));
  std::string token;
  std::vector<std::string> names;
  for (std::string line; std::getline(saved, line);)
    names.push_back(line.substr(0, line.find(' ')));
  EXPECT_EQ(names,
            (std::vector<std::string>{"Quercus_robur_1", "Quercus_robur_2", "Quercus_robur_3"}));
}

// Scanned by column with the scale on the right, the scale is the object of
// the largest column, whatever the order the labeling found the objects in
// (by their top rows: the middle leaf, the scale, the left leaf).
TEST_F(Rimtrace, ScannedByColumnTheScaleOnTheRightIsTheLastColumn) {
  SavePicture(Photograph(160, 120, {{30, 90, 18}, {80, 30, 18}}, 1, {{120, 50, 28, 28}}),
              "leaf.png");
  ChooseFiles({"leaf.png"});
  TMainForm& form = Form();
  // Switching to a scan along X moves the scale's position from Top to Left by itself; Right has
  // to be clicked after it, or the switch would undo it.
  Item(form.rgScanDirection, 1)->click();
  EXPECT_TRUE(form.rbLeft->isChecked());
  form.rbRight->click();
  form.btLoadImage->click();
  TraceLoaded();
  const QTableWidget& grid = *form.fmChainCode()->sgCCData;
  ASSERT_EQ(grid.rowCount(), 3);
  // Column 3 holds the x at which each object starts.
  std::vector<int> columns;
  for (int r = 0; r < 3; ++r) columns.push_back(grid.item(r, 3)->text().toInt());
  EXPECT_TRUE(std::is_sorted(columns.begin(), columns.end())) << columns[0] << " " << columns[1];
  // The square begins at x 120, while the discs end before 100, so the last row can be no other
  // object.
  EXPECT_GE(columns[2], 120);
  EXPECT_EQ(grid.item(2, 1)->text(), "[SCALE]");
  EXPECT_EQ(form.fmChainCode()->edAreaPixels->text().toStdString(),
            AreaPerPixelText(900.0 / grid.item(2, 5)->text().toInt()));
  // "Left" takes the first column.
  form.rbLeft->click();
  EXPECT_EQ(grid.item(0, 1)->text(), "[SCALE]");
  // Back to the right, so the saved file leaves out the square and agrees with "--scale last"
  // below.
  form.rbRight->click();

  dialogs_.QueueSaveFileName(Text(folder_.Path("window.chc")));
  form.btSaveToFile->click();
  EXPECT_TRUE(dialogs_.messages().empty());
  std::ostringstream out, err;
  // The options repeat the window's settings: 500 is its minimum size, "x" the scan direction, and
  // "last" the scale at the right.
  ASSERT_EQ(
      RunTrace(std::vector<std::string>{images_.string(), "-o", folder_.Path("batch.chc").string(),
                                        "--min-size", "500", "--scan", "x", "--scale", "last"},
               out, err),
      0)
      << err.str();
  const std::string window = ReadWholeFile(folder_.Path("window.chc"));
  // Checked apart from the comparison, which two empty files would pass too.
  EXPECT_EQ(std::count(window.begin(), window.end(), '\n'), 2);
  EXPECT_EQ(window, ReadWholeFile(folder_.Path("batch.chc")));
}

TEST_F(Rimtrace, WithoutObjectsTheScaleNumberDoesNothing) {
  SavePicture(Picture(60, 40, {}), "empty.png");
  ChooseFiles({"empty.png"});
  TMainForm& form = Form();
  form.btLoadImage->click();
  TraceLoaded();
  TfmChainCode& window = *form.fmChainCode();
  EXPECT_EQ(window.sgCCData->rowCount(), 0);
  // No object has been the scale yet, so the field is empty, unlike the zero shown when the scale
  // is switched off.
  EXPECT_EQ(window.edAreaPixels->text(), "");
  window.seScaleNo->stepBy(1);
  // Bottom asks for the last object, which is number 0 in an empty list; the window has to take
  // that without adding a row.
  form.rbBottom->click();
  EXPECT_EQ(window.sgCCData->rowCount(), 0);
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(Rimtrace, AFailedSaveSaysSoAndKeepsTheImageToSaveAgain) {
  SavePicture(ScaleAndLeaves(), "leaf.png");
  ChooseFiles({"leaf.png"});
  TMainForm& form = Form();
  form.btLoadImage->click();
  TraceLoaded();
  // Cancel: nothing happens.
  dialogs_.QueueSaveFileName(std::nullopt);
  form.btSaveToFile->click();
  // Saving is still enabled, so the user can press the button again after cancelling.
  EXPECT_EQ(form.flags(), Flags("11000111"));
  // A folder where the file should be: it cannot be written.
  const fs::path blocked = folder_.Path("blocked.chc");
  // is_regular_file is false for a folder, so the form treats the file as one that was never made
  // and forgets the name.
  fs::create_directory(blocked);
  dialogs_.QueueSaveFileName(Text(blocked));
  form.btSaveToFile->click();
  EXPECT_EQ(dialogs_.messages(), (std::vector<Message>{{"Cannot write to " + Text(blocked) +
                                                            "; the objects saved before are kept.",
                                                        "File Error", MessageIcon::Error}}));
  // The chains and the flags survive the failed write, which is what lets the save further down
  // succeed without tracing again.
  EXPECT_EQ(form.flags(), Flags("11000111"));
  EXPECT_EQ(form.lbProcessed->text(), "0");
  EXPECT_TRUE(form.fmChainCode()->isVisible());
  // The file that could not be made is asked for again.
  dialogs_.QueueSaveFileName(Text(folder_.Path("out.chc")));
  form.btSaveToFile->click();
  EXPECT_EQ(form.lbProcessed->text(), "1");
  // One dialog for the cancelled save, one for the blocked path and one for the new name.
  EXPECT_EQ(dialogs_.fileDialogs().size(), 3u);
  EXPECT_EQ(dialogs_.fileDialogs().back().options.title, "Save to Chain Code File");
  EXPECT_EQ(dialogs_.fileDialogs().back().options.filter,
            "Chain Code File(s) (*.chc)|*.chc|All File(s) (*.*)|*.*");
}

// The step buttons and their values show whole within the tab: the largest
// minimum size and repeat count, and the longest caption.
TEST_F(Rimtrace, TheStepsShowTheirCaptionsAndValuesWhole) {
  TMainForm& form = Form();
  form.show();
  form.pcControl->setCurrentWidget(form.TabSheet1);
  const int tabWidth = form.TabSheet1->width();
  for (QSpinBox* spin : form.TabSheet1->findChildren<QSpinBox*>()) {
    SCOPED_TRACE(spin->objectName().toStdString());
    // The largest value is the widest text a control has to show, such as 10000 or 99999.
    spin->setValue(spin->maximum());
    const QLineEdit* edit = spin->findChild<QLineEdit*>();
    // The line edit keeps two pixels free on either side of its text.
    EXPECT_GE(edit->contentsRect().width() - 4,
              edit->fontMetrics().horizontalAdvance(edit->text()));
    // Being wide enough does not help if the control runs past the edge of the tab, so the right
    // end is checked as well.
    EXPECT_LE(spin->geometry().right(), tabWidth);
  }
  for (const QPushButton* button : form.TabSheet1->findChildren<QPushButton*>()) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_GE(button->width() - 4, button->fontMetrics().horizontalAdvance(button->text()));
    EXPECT_LE(button->geometry().right(), tabWidth);
  }
}

// Every panel of the status bar shows its text whole: the letters below the
// line and the factor after several zooms, which the last panel has the
// rest of the bar for.
TEST_F(Rimtrace, TheStatusBarShowsItsTextsWhole) {
  // The g and the underscore reach below the line, where a panel that is too low would cut them.
  SavePicture(ScaleAndLeaves(), "leaf_g.png");
  ChooseFiles({"leaf_g.png"});
  TMainForm& form = Form();
  form.show();
  form.btLoadImage->click();
  for (int i = 0; i < 5; ++i) form.btEnlarge->click();
  for (int i = 0; i < 5; ++i) form.btReduce->click();
  // Five steps of 1.2 and five of 0.8 make 0.96 to the fifth power, 0.8153726976, a factor with
  // many digits to show.
  EXPECT_EQ(Status(2), "x 0.8153726976");
  for (const QLabel* panel : form.statusPanels) {
    SCOPED_TRACE(panel->text().toStdString());
    const QFontMetrics metrics(panel->font());
    EXPECT_GE(panel->contentsRect().height(), metrics.height());
    EXPECT_GE(panel->contentsRect().width(), metrics.horizontalAdvance(panel->text()));
  }
}

TEST_F(Rimtrace, TheStatusBarSaysWhenObjectsBeyondTheTableAreLeftOut) {
  // 16 rows of 17 blocks make 272 objects, 16 more than the 256 that are kept. The blocks are 30
  // wide on a grid of 40, so ten free pixels keep neighbours apart, and 30 * 30 = 900 pixels is
  // above the minimum size.
  std::vector<Block> blocks;
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 17; ++column)
      blocks.push_back({10 + 40 * column, 10 + 40 * row, 30, 30});
  SavePicture(Picture(690, 650, {}, blocks), "seeds.png");
  ChooseFiles({"seeds.png"});
  TMainForm& form = Form();
  form.cbProcessColor->setCurrentIndex(1);
  form.btLoadImage->click();
  form.btGrayScale->click();
  form.btMakeHisto->click();
  // Set after Make Histogram, which may write its own threshold into the spin box.
  form.seBinarizeImage->setValue(128);
  form.btBinarizeImage->click();
  form.btLabelingObject->click();
  EXPECT_EQ(form.fmChainCode()->sgCCData->rowCount(), 256);
  EXPECT_EQ(Status(1), "seeds.png 650x690  256 or more objects: the first 256 are kept");
  const QLabel* panel = form.statusPanels[1];
  // The width of this panel is fixed, so the notice has to fit into it as it is.
  EXPECT_LE(panel->fontMetrics().horizontalAdvance(Status(1)), panel->contentsRect().width());
}

TEST_F(Rimtrace, TheStatusBarNamesThePagesOfATiffLeftOut) {
  // A file with several pages loads without a message box; the pages left out are told as a note
  // behind the file's text.
  WriteWholeFile(images_ / "pages.tif", test_tiff::Tiff(3));
  ChooseFiles({"pages.tif"});
  Form().btLoadImage->click();
  EXPECT_EQ(Status(1),
            "pages.tif 8x16  the TIFF file holds 3 pages; the first is traced and the other 2 are "
            "left out");
}

TEST_F(Rimtrace, TheStatusBarNamesOutlinesLongerThanTheReadersTake) {
  // The bar is 5000 pixels long and 3 high, so its outline has 2 * (5000 + 3) - 4 = 10002 pixels,
  // just over the 9999 codes allowed.
  SavePicture(Picture(5010, 10, {}, {{4, 3, 5000, 3}}), "bar.png");
  ChooseFiles({"bar.png"});
  TMainForm& form = Form();
  form.cbProcessColor->setCurrentIndex(1);
  form.seLabelingObject->setValue(20);
  Item(form.rgPresenceOfScale, 1)->click();  // the bar is no scale
  // The steps are clicked one by one because TraceLoaded would also run the Ero Dil filter;
  // without it the bar keeps its three rows.
  form.btLoadImage->click();
  form.btGrayScale->click();
  form.btMakeHisto->click();
  form.seBinarizeImage->setValue(128);
  form.btBinarizeImage->click();
  form.btLabelingObject->click();
  form.btChainCoding->click();
  // The number 1 follows the name because no row is taken as the scale.
  EXPECT_EQ(Status(1),
            "bar.png 10x5010  bar_1: more than 9999 codes, too long for Harmonex and the viewers");
}

TEST_F(Rimtrace, TheThresholdControlsFollowEachOtherAndTheViewsSwap) {
  SavePicture(ScaleAndLeaves(), "leaf.png");
  ChooseFiles({"leaf.png"});
  TMainForm& form = Form();
  form.btLoadImage->click();
  form.btGrayScale->click();
  form.btMakeHisto->click();
  const int found = form.seBinarizeImage->value();
  // Wide bounds on purpose: the exact threshold depends on the picture's noise, but it has to lie
  // between the dark objects and the bright ground.
  EXPECT_GT(found, 60);
  EXPECT_LT(found, 200);
  EXPECT_EQ(form.tbHistogram->value(), found);
  // The two controls are set in turn, once from each side, to see that the copying works both
  // ways.
  form.tbHistogram->setValue(77);
  EXPECT_EQ(form.seBinarizeImage->value(), 77);
  form.seBinarizeImage->setValue(99);
  EXPECT_EQ(form.tbHistogram->value(), 99);

  // isVisible is false for a child of a hidden window, so the checks of the views need the window
  // shown.
  form.show();
  form.btPrevious->click();
  EXPECT_TRUE(form.Image2->isVisible());
  EXPECT_FALSE(form.Image1->isVisible());
  // The caption of the view being shown is red and the other one black.
  EXPECT_EQ(form.btPrevious->palette().color(QPalette::Active, QPalette::ButtonText),
            QColor(Qt::red));
  EXPECT_EQ(form.btCurrent->palette().color(QPalette::Active, QPalette::ButtonText),
            QColor(Qt::black));
  form.btCurrent->click();
  EXPECT_TRUE(form.Image1->isVisible());
  EXPECT_FALSE(form.Image2->isVisible());
}

// Two images traced in the window with the settings a user starts with
// make the file tellix trace makes with its defaults.
TEST_F(Rimtrace, TheWindowWritesWhatTellixTraceWrites) {
  // Different seeds give two pictures, so records of one image written twice would not pass for
  // both.
  SavePicture(ScaleAndLeaves(1), "first leaf.png");
  SavePicture(ScaleAndLeaves(2), "second leaf.png");
  ChooseFiles({"first leaf.png", "second leaf.png"});
  TMainForm& form = Form();
  // One name for two saves: the second image is appended to the same file.
  dialogs_.QueueSaveFileName(Text(folder_.Path("window.chc")));
  for (int image = 0; image < 2; ++image) {
    form.btLoadImage->click();
    TraceLoaded();
    form.btSaveToFile->click();
  }
  EXPECT_TRUE(dialogs_.messages().empty());
  std::ostringstream out, err;
  ASSERT_EQ(
      RunTrace(std::vector<std::string>{images_.string(), "-o", folder_.Path("batch.chc").string(),
                                        "--min-size", "500"},
               out, err),
      0)
      << err.str();
  const std::string window = ReadWholeFile(folder_.Path("window.chc"));
  EXPECT_EQ(std::count(window.begin(), window.end(), '\n'), 6);
  // Compares the files byte by byte, so the order of the images, the names and the number formats
  // have to agree too.
  EXPECT_EQ(window, ReadWholeFile(folder_.Path("batch.chc")));
}

TEST_F(Rimtrace, TheAboutBoxNamesTheProgram) {
  Form().AboutRimtrace1->trigger();
  // RunDialog collected these: the window title first, then the labels in the order they were
  // made.
  EXPECT_EQ(aboutTexts_, QStringList({"About Rimtrace", VersionedText("Tellix ver.%1 - Rimtrace"),
                                      VersionedText("Version: %1a"), "Last modified: 2006.12.24"}));
  EXPECT_EQ(Form().windowTitle(), VersionedText("Tellix %1 - Rimtrace"));
  EXPECT_EQ(Form().centralWidget()->width(), 747);
}

// The folder tree shows the current folder once it has read the folders
// around it, also far down a long list of folders.
TEST_F(Rimtrace, TheFileDialogShowsTheCurrentFolderInItsTree) {
  // The names f10 to f49 sort before zz, so the folder looked for stands last of 41.
  for (int i = 0; i < 40; ++i) fs::create_directory(images_ / ("f" + std::to_string(i + 10)));
  fs::create_directory(images_ / "zz");
  TdlgSelectFiles dialog;
  dialog.show();
  dialog.SetFolder(Text(images_ / "zz"));
  // The model goes on adding rows above the folder while it reads, which would leave a plain index
  // pointing to another row; a persistent one follows its folder.
  const QPersistentModelIndex current = dialog.DirList->currentIndex();
  // Until the folders beside it are read, they keep coming in above it.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return current.parent().model()->rowCount(current.parent()) == 41; }, 5000));
  // Then the tree scrolls to it.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return dialog.DirList->viewport()->rect().contains(
            dialog.DirList->visualRect(dialog.DirList->currentIndex()));
      },
      5000));
  EXPECT_EQ(dialog.lbDir->text(), Text(images_ / "zz"));
}

TEST_F(Rimtrace, TheFileDialogMovesEntriesBetweenItsLists) {
  // The dialog lists files by their extension without opening them, so one letter of content will
  // do.
  for (const char* name : {"a.bmp", "b.PNG", "c.jpeg", "d.TIF", "notes.txt"})
    std::ofstream(images_ / name) << "x";
  TdlgSelectFiles dialog;
  EXPECT_EQ(dialog.windowTitle(), "Select Image Files ...");
  EXPECT_EQ(dialog.size(), QSize(621, 312));
  // With nothing chosen there is nothing to accept or to take back.
  EXPECT_FALSE(dialog.OKBtn->isEnabled() || dialog.ExcludeBtn->isEnabled() ||
               dialog.ExAllBtn->isEnabled());
  dialog.SetFolder(Text(images_));
  ASSERT_EQ(dialog.SrcList->count(), 4);  // the image files, in both cases
  EXPECT_EQ(dialog.FilterComboBox1->itemText(1), "Bitmap File(s) (*.bmp)");

  dialog.SrcList->clearSelection();
  dialog.IncludeBtn->click();  // nothing selected: nothing added, the first entry selected
  EXPECT_EQ(dialog.DstList->count(), 0);
  EXPECT_EQ(dialog.SrcList->currentRow(), 0);
  dialog.SrcList->clearSelection();
  dialog.SrcList->item(1)->setSelected(true);
  dialog.SrcList->item(3)->setSelected(true);
  dialog.IncludeBtn->click();
  // From the last selected to the first, as full paths.
  EXPECT_EQ(dialog.chosenFiles(), QStringList({Text(images_ / "d.TIF"), Text(images_ / "b.PNG")}));
  EXPECT_TRUE(dialog.OKBtn->isEnabled());
  dialog.IncAllBtn->click();
  // The two chosen before and all four again: ">>" does not drop files that are in the list
  // already.
  EXPECT_EQ(dialog.DstList->count(), 6);
  dialog.DstList->clearSelection();
  dialog.DstList->item(0)->setSelected(true);
  dialog.ExcludeBtn->click();
  EXPECT_EQ(dialog.DstList->count(), 5);
  // After a removal an entry is selected again, so the button can be pressed repeatedly.
  EXPECT_EQ(dialog.DstList->currentRow(), 0);
  dialog.ExAllBtn->click();
  EXPECT_EQ(dialog.DstList->count(), 0);
  // Emptying the list disables OK again.
  EXPECT_FALSE(dialog.OKBtn->isEnabled());
  dialog.FilterComboBox1->setCurrentIndex(2);
  // This filter lets every file through, so notes.txt joins the four images.
  EXPECT_EQ(dialog.SrcList->count(), 5);
}

}  // namespace
}  // namespace tellix::rimtrace
