/*
 * Drives the converter's main window through whole jobs, with chain code files on disk, widgets
 * clicked by name, and the resulting texts, messages and .nef bytes compared. The fixture hands
 * the window scripted dialogs: constructing a window runs the start-up dialog, and each such
 * dialog takes the next action from a queue, so actions must be queued before the step that opens
 * it. A job then advances by button clicks, where a save writes the object on screen before the
 * next one is read. Expected coefficients come from the analysis functions called directly, and
 * expected files from the efa command run on the same input.
 */
#include "converter/main_form.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <deque>
#include <filesystem>
#include <fstream>

#include "cli/efa_command.h"
#include "converter/ini_dlg.h"
#include "converter/job_texts.h"
#include "converter/normalization.h"
#include "converter/program_identity.h"
#include "formats/chain_record.h"
#include "formats/elliptic_fourier.h"
#include "formats/nef_record.h"
#include "formats/test_chains.h"
#include "formats/textio/number_format.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"
#include "ui/testing/drawn_bounds.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/versioned_text.h"

namespace tellix::harmonex {
namespace {

namespace fs = std::filesystem;
using Message = ScriptedDialogs::ShownMessage;
using IniAction = std::function<int(TIniDlg&)>;

// Builds a record whose four tokens between name and codes are fixed, so the test objects differ
// just in name and outline.
ChainRecord Object(const std::string& name, std::vector<std::int16_t> codes) {
  return {name, {"10", "20", "0.000000E+00", "30"}, std::move(codes)};
}

// The third outline is the first one quarter-turned and begun at another point, so the same shape
// reaches the normalisation with a different chain. Tests that save or discard step by step rely
// on there being three.
const std::vector<ChainRecord> kThreeObjects = {
    Object("leaf_1", test_chains::kBlob),
    Object("leaf_2", test_chains::kRectangle),
    Object("leaf_3", test_chains::Shifted(test_chains::QuarterTurned(test_chains::kBlob), 9)),
};

// Counts the entries of the process's own descriptor folder, which ties it to Linux. The
// iterator's own descriptor is counted too, but it is so in every call, so two counts can be
// compared while neither is exact by itself.
int OpenFileCount() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

// The defaults are the start-up choices most tests want, so a test names the two files and adds a
// harmonic number or a method just where it matters.
struct Choices {
  QString chainFile;
  QString nefFile;
  int maxHarmonic = 20;
  NormMethod method = NormMethod::FirstHarmonic;
};

// Fills the start-up dialog as a user would and presses OK.
IniAction Fill(const Choices& choices) {
  // The choices are captured by value because the action runs later, inside the window's
  // constructor or a menu command, when the caller's temporary may be gone.
  return [choices](TIniDlg& dialog) {
    dialog.findChild<QLineEdit*>("edChcFile")->setText(choices.chainFile);
    dialog.findChild<QLineEdit*>("edNefFile")->setText(choices.nefFile);
    dialog.findChild<QSpinBox*>("seMaxHarm")->setValue(choices.maxHarmonic);
    const auto items = dialog.findChild<QGroupBox*>("rgNormMethod")->findChildren<QRadioButton*>();
    // The radio buttons are picked by position: the first stands for the first harmonic method,
    // the second for the longest radius. Reordering the group in the dialog would swap the methods
    // here without a compile error.
    items.at(choices.method == NormMethod::FirstHarmonic ? 0 : 1)->click();
    dialog.findChild<QPushButton*>("OKBtn")->click();
    // The result is read after the click, so it tells whether OK closed the dialog; one that
    // stayed open still returns 0, which equals Rejected.
    return dialog.result();
  };
}

// Has the signature of an action, so it can be queued by name beside the lambdas.
int Cancel(TIniDlg& dialog) {
  dialog.findChild<QPushButton*>("CancelBtn")->click();
  return dialog.result();
}

// The members are set up so that no test opens a real modal dialog, and each test has a folder of
// its own. Windows are locals of the tests and so are destroyed before the scripted dialogs and
// the folder they use.
class Harmonex : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return folder_.Path(name); }
  QString Name(const std::string& name) const {
    return QString::fromStdString(Path(name).string());
  }

  // The stream is binary so that line ends reach the disk as written, and it closes on return,
  // before a window opens the file. A second call with the same name replaces the content.
  QString WriteChains(const std::vector<ChainRecord>& records, const std::string& name = "in.chc") {
    std::ofstream out(Path(name), std::ios::binary);
    for (const auto& record : records) AppendChainRecord(out, record);
    return Name(name);
  }

  // A window whose start-up dialogs do `actions` in order.
  std::unique_ptr<TMainForm> Start(std::vector<IniAction> actions, const QString& argument = {}) {
    // The actions go into the queue before the window exists, because its constructor already runs
    // the start-up dialog, once more after each set of files it can't use.
    for (auto& action : actions) iniActions_.push_back(std::move(action));
    auto form = std::make_unique<TMainForm>(argument);
    // An action left over means the window showed fewer dialogs than the test planned, for
    // instance because it accepted files that it should have refused.
    EXPECT_TRUE(iniActions_.empty());
    return form;
  }

  // Records the about box; does the next action in the start-up dialog.
  int RunDialog(QDialog& dialog) {
    // Stands in for running a dialog modally: it returns the result code at once instead of
    // waiting for a user. The about box is recognised first, since the reference cast below throws
    // for anything that is not the start-up dialog.
    if (auto* about = dynamic_cast<TAboutBox*>(&dialog)) {
      aboutTexts_.clear();
      aboutTexts_ << about->windowTitle();
      // The title comes first and the labels follow in child order, so the about test compares an
      // ordered list. Labels without text, such as one that holds just a picture, are passed over.
      for (const QLabel* label : about->findChildren<QLabel*>())
        if (!label->text().isEmpty()) aboutTexts_ << label->text();
      return QDialog::Accepted;
    }
    auto& ini = dynamic_cast<TIniDlg&>(dialog);
    ++iniDialogsShown_;
    // Rejected is the way out here: a window that keeps asking for files would otherwise loop
    // without end, and the test would hang instead of failing.
    if (iniActions_.empty()) {
      ADD_FAILURE() << "start-up dialog shown once more than expected";
      return QDialog::Rejected;
    }
    // The action is moved out and its slot removed before it runs, so the queue already describes
    // what is still to come while the action works on the dialog.
    const IniAction action = std::move(iniActions_.front());
    iniActions_.pop_front();
    return action(ini);
  }

  // A running job on `records`, started with Start !!.
  std::unique_ptr<TMainForm> Started(const std::vector<ChainRecord>& records,
                                     NormMethod method = NormMethod::FirstHarmonic,
                                     int maxHarmonic = 20) {
    // Start !! writes the header and shows the first object, so the window comes back with one
    // object on screen. With no records the same click reaches the end of the data, and the job is
    // already over on return.
    auto form = Start({Fill({WriteChains(records), Name("out.nef"), maxHarmonic, method})});
    Click(*form, "btStart");
    return form;
  }

  // Finds a button by the object name given in CreateControls, so renaming one there breaks the
  // lookup at run time, not when compiling.
  static QPushButton* Button(const TMainForm& form, const char* name) {
    auto* button = form.findChild<QPushButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  static void Click(const TMainForm& form, const char* name) {
    QPushButton* button = Button(form, name);
    // Qt ignores click() on a disabled button, so without this check a test would go on as if the
    // step had been made. The assertion leaves just this helper, not the test that called it.
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
  }
  static SpinButton* Spin(const TMainForm& form, const char* name) {
    return form.findChild<SpinButton*>(name);
  }
  static QString Panel(const TMainForm& form, int i) {
    return form.findChild<QLabel*>(QString("StatusPanel%1").arg(i))->text();
  }
  // Row and column count from 1, so row 1 is the first harmonic and column 1 its coefficient a. A
  // cell without an item reads as an empty string, which is how a cleared grid appears to the
  // tests.
  static QString Cell(const TMainForm& form, int row, int column) {
    const QTableWidgetItem* item =
        form.findChild<QTableWidget*>("sgNef")->item(row - 1, column - 1);
    return item ? item->text() : QString();
  }
  static QAction* Menu(const TMainForm& form, const char* name) {
    return form.findChild<QAction*>(name);
  }

  // The .nef file tellix efa writes for `extra` options.
  std::string EfaOutput(const QString& chainFile, std::vector<std::string> extra) {
    // The command runs inside the test process on its own output name, so it leaves the window's
    // out.nef alone. Its texts are dropped; success is judged by the return value and the file.
    const fs::path out = Path("efa.nef");
    std::vector<std::string> args = {chainFile.toStdString(), "-o", out.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream ignored;
    EXPECT_EQ(RunEfa(args, ignored, ignored), 0);
    return ReadWholeFile(out);
  }

  // Has to stand before the scoped member that is built from it, since members are constructed in
  // the order of declaration and destroyed in reverse. Tests that start afresh assign a new value
  // to it rather than replace the object.
  ScriptedDialogs dialogs_;
  ScopedAppDialogs scopedDialogs_{dialogs_};
  // The lambda reaches members declared further down. That works because it is called when a
  // dialog runs, by which time the whole fixture has been constructed.
  ScopedModalRunner scopedRunner_{[this](QDialog& dialog) { return RunDialog(dialog); }};
  TempFolder folder_;
  std::deque<IniAction> iniActions_;
  int iniDialogsShown_ = 0;
  QStringList aboutTexts_;
};

// With nothing to read, the one click on Start !! writes the header, meets the end of the data and
// ends the job, so the window must be back in its idle state.
TEST_F(Harmonex, EmptyChainFileCompletesWithTheHeaderOnly) {
  auto form = Started({});
  EXPECT_EQ(dialogs_.messages(),
            (std::vector<Message>{
                {"Current job is completed!", "Job Completed", MessageIcon::Information}}));
  EXPECT_EQ(ReadWholeFile(Path("out.nef")), "#CONST 1 1 1 0\r\n#HARMO 20\r\n");
  // Idle: Start !! shows but waits for Open CHC.
  EXPECT_FALSE(Button(*form, "btStart")->isHidden());
  EXPECT_FALSE(Button(*form, "btStart")->isEnabled());
  EXPECT_TRUE(Menu(*form, "miOpenFile")->isEnabled());
  EXPECT_EQ(Panel(*form, 0), "FileName");
  EXPECT_EQ(Panel(*form, 1), "HarmNum");
  EXPECT_EQ(Panel(*form, 2), "Status");
}

TEST_F(Harmonex, TheStatusBarMarksAnObjectOfNearlyCircularFirstHarmonic) {
  // The chain consists of four equal runs, 0 0 1, 2 2 3, 4 4 5 and 6 6 7, each the last one turned
  // by a quarter. Such an outline gives a first harmonic with equal axes, hence the ratio 1.000.
  const std::vector<std::int16_t> octagon = {0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7};
  auto form = Started({Object("round_1", octagon), Object("long_2", test_chains::kRectangle)});
  const auto* panel = form->findChild<QLabel*>("StatusPanel2");
  EXPECT_EQ(panel->text(), "Obj.Num.:1   Save Num:0   Discard Num:0   Ambig.:1.000");
  EXPECT_EQ(panel->toolTip(),
            "Ambiguous orientation: the first harmonic's minor to major axis ratio is 1.000, "
            "above 0.9, so the object may lie half a turn off its peers.");
  // The rectangle that follows is clearly longer than wide. The new counts overwrite the panel's
  // text and with it the old mark, while the tooltip is cleared by setting an empty detail.
  Click(*form, "btSave");
  EXPECT_EQ(panel->text(), "Obj.Num.:2   Save Num:1   Discard Num:0");
  EXPECT_EQ(panel->toolTip(), "");
}

TEST_F(Harmonex, SavedDiscardedSavedGivesTwoRecords) {
  // Walks the three objects through save, discard and save, and checks after each step what the
  // window shows and what has reached the file.
  auto form = Started(kThreeObjects);
  EXPECT_EQ(Panel(*form, 0), "in.chc -> out.nef");
  EXPECT_EQ(Panel(*form, 1), "Harm Num: 20");
  EXPECT_EQ(Panel(*form, 2), "Obj.Num.:1   Save Num:0   Discard Num:0");
  EXPECT_EQ(form->findChild<QLineEdit*>("edDataName")->text(), "leaf_1");
  EXPECT_EQ(Cell(*form, 1, 1), "1.000000E+00");
  EXPECT_EQ(form->findChild<QTableWidget*>("sgNef")->rowCount(), 20);

  // This click writes leaf_1 and then shows leaf_2. The panel therefore counts two objects read
  // and one saved, the object on screen being neither saved nor discarded yet.
  Click(*form, "btSave");
  EXPECT_EQ(Panel(*form, 2), "Obj.Num.:2   Save Num:1   Discard Num:0");
  // The length line counts the eight codes 0 0 0 2 4 4 4 6; the closing -1 is shown after them but
  // not counted.
  EXPECT_EQ(form->findChild<QPlainTextEdit*>("mChainCode")->toPlainText(),
            "ChainNum.: 8\nChainCode: 00024446-1");
  // The saved record is in the file while the job runs.
  EXPECT_EQ(ReadWholeFile(Path("out.nef")).size(), 27u + 8 + 20 * 62);

  // Nothing is written for leaf_2. Three objects are now read, one is discarded and one is on
  // screen, which leaves one saved.
  Click(*form, "btDiscard");
  EXPECT_EQ(Panel(*form, 2), "Obj.Num.:3   Save Num:1   Discard Num:1");
  // Enter presses the focused Save/Next Obj. as a click does.
  QTest::keyClick(Button(*form, "btSave"), Qt::Key_Return);
  EXPECT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages().back().text, "Current job is completed!");

  // The finished file is read back with the record reader, so names and structure are checked
  // apart from the byte counts above.
  std::ifstream nef(Path("out.nef"), std::ios::binary);
  TextReader reader(nef);
  const Result<NefHeader> header = ReadNefHeader(reader);
  ASSERT_TRUE(header.ok());
  ASSERT_EQ(header->harmonics, 20);
  NefRecord record;
  std::vector<std::string> names;
  // The loop ends at the first result that is not a record, be it the end of the file or bad data;
  // the list of names then shows whether it stopped too early.
  while (IsRecord(ReadNefRecord(reader, 20, NefNumberRule::Strtod, record)))
    names.push_back(record.name);
  EXPECT_EQ(names, (std::vector<std::string>{"leaf_1", "leaf_3"}));
}

TEST_F(Harmonex, DiscardOnTheLastObjectEndsWithoutAMessage) {
  // The single object is dropped and the next read meets the end of the data. Discard as the cause
  // suppresses the completion message, yet the job still ends, so file and controls are checked in
  // its place.
  auto form = Started({Object("only", test_chains::kRectangle)});
  Click(*form, "btDiscard");
  EXPECT_TRUE(dialogs_.messages().empty());
  EXPECT_EQ(ReadWholeFile(Path("out.nef")), "#CONST 1 1 1 0\r\n#HARMO 20\r\n");
  EXPECT_EQ(form->findChild<QLineEdit*>("edDataName")->text(), "DataName");
  EXPECT_EQ(form->findChild<QPlainTextEdit*>("mChainCode")->toPlainText(), "ChainCode");
  EXPECT_EQ(Cell(*form, 1, 1), "");
}

// The argument fills the CHC edit; OK with the NEF edit empty fails, closes
// the chain code file again and shows the dialog once more, whose NEF save
// dialog proposes the argument's name with ".nef".
TEST_F(Harmonex, ArgumentStartProposesTheNefName) {
  const QString chainFile = WriteChains({});
  // Taken before the window exists, so that the same count in the second dialog shows that the
  // failed attempt released the chain code file.
  const int filesBefore = OpenFileCount();
  auto form = Start({[&](TIniDlg& dialog) {
                       EXPECT_EQ(dialog.findChild<QLineEdit*>("edChcFile")->text(), chainFile);
                       EXPECT_EQ(dialog.findChild<QLineEdit*>("edNefFile")->text(), "");
                       dialog.findChild<QPushButton*>("OKBtn")->click();
                       return dialog.result();
                     },
                     [&](TIniDlg& dialog) {
                       EXPECT_EQ(OpenFileCount(), filesBefore);
                       // An empty answer stands for a user who closes the save dialog without
                       // choosing. The name it proposed is recorded all the same and is checked
                       // below.
                       dialogs_.QueueSaveFileName(std::nullopt);
                       dialog.findChild<QToolButton*>("sbNefOpen")->click();
                       return Cancel(dialog);
                     }},
                    chainFile);
  EXPECT_EQ(dialogs_.messages(), (std::vector<Message>{{"Can't open NEF file! Please retry.",
                                                        "File Error", MessageIcon::Error}}));
  ASSERT_EQ(dialogs_.fileDialogs().size(), 1u);
  const FileDialogOptions& save = dialogs_.fileDialogs()[0].options;
  EXPECT_EQ(save.fileName, Name("in.nef"));
  EXPECT_EQ(save.filter, "Normalized Elliptic Fourier(NEF) File(s)|*.nef|All File(s)|*.*");
  EXPECT_TRUE(save.overwritePrompt);
  EXPECT_EQ(form->exitCode(), 1);
}

// Only an existing file is taken from the command line.
TEST_F(Harmonex, ArgumentThatIsNoFileIsLeftOut) {
  // One argument names nothing and the other names a folder, which exists but is no file. Both
  // leave the CHC edit empty, so the save dialog has no name to propose.
  for (const QString& argument : {Name("missing.chc"), QString::fromStdString(folder_.path())}) {
    SCOPED_TRACE(argument.toStdString());
    auto form = Start({[&](TIniDlg& dialog) {
                        EXPECT_EQ(dialog.findChild<QLineEdit*>("edChcFile")->text(), "");
                        dialogs_.QueueSaveFileName(std::nullopt);
                        dialog.findChild<QToolButton*>("sbNefOpen")->click();
                        return Cancel(dialog);
                      }},
                      argument);
    EXPECT_EQ(dialogs_.fileDialogs().back().options.fileName, "");
  }
}

TEST_F(Harmonex, ChainFilePickerPresetsTheNefName) {
  const QString chainFile = WriteChains({}, "leaves.chc");
  auto form = Start({[&](TIniDlg& dialog) {
    // Both answers are queued before the clicks, since each click asks for its file at once. The
    // chosen NEF name differs from the proposed leaves.nef, so the proposal and the answer can't
    // be mistaken for each other.
    dialogs_.QueueOpenFileName(chainFile);
    dialogs_.QueueSaveFileName(Name("picked.nef"));
    dialog.findChild<QToolButton*>("sbChcOpen")->click();
    dialog.findChild<QToolButton*>("sbNefOpen")->click();
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edChcFile")->text(), chainFile);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edNefFile")->text(), Name("picked.nef"));
    return Cancel(dialog);
  }});
  // Guards the two index accesses that follow: the open dialog was clicked first and so is entry
  // 0, the save dialog is entry 1.
  ASSERT_EQ(dialogs_.fileDialogs().size(), 2u);
  const FileDialogOptions& open = dialogs_.fileDialogs()[0].options;
  EXPECT_EQ(open.filter, "CHainCode(CHC) File(s)|*.chc|All File(s)|*.*");
  EXPECT_TRUE(open.mustExist);
  EXPECT_EQ(dialogs_.fileDialogs()[1].options.fileName, Name("leaves.nef"));
}

// The proposed name replaces only the file name's own extension: a dot in a
// folder's name is no extension.
TEST_F(Harmonex, TheNefNameReplacesOnlyTheFileNamesExtension) {
  // Cutting at the last dot of the whole path would turn /data/v1.2/leaves into /data/v1.nef, and
  // cutting at the first dot of the name would lose the b of a.b.chc. The paths need not exist,
  // because the picker is scripted and the dialog is cancelled before a file is opened.
  const struct {
    const char* chain;
    const char* nef;
  } kCases[] = {
      {"/data/v1.2/leaves.chc", "/data/v1.2/leaves.nef"},
      {"/data/v1.2/leaves", "/data/v1.2/leaves.nef"},
      {"/data/set.2024/a.b.chc", "/data/set.2024/a.b.nef"},
      {"leaves", "leaves.nef"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.chain);
    auto form = Start({[&](TIniDlg& dialog) {
      dialogs_.QueueOpenFileName(QString::fromLatin1(c.chain));
      dialogs_.QueueSaveFileName(std::nullopt);
      dialog.findChild<QToolButton*>("sbChcOpen")->click();
      dialog.findChild<QToolButton*>("sbNefOpen")->click();
      return Cancel(dialog);
    }});
    EXPECT_EQ(dialogs_.fileDialogs().back().options.fileName, QString::fromLatin1(c.nef));
  }
}

TEST_F(Harmonex, CancelEndsTheProgramWithOne) {
  // A window cancelled in its constructor can't be watched by a signal spy, as no one could
  // connect to it yet, so this half checks just the exit code.
  auto first = Start({Cancel});
  EXPECT_EQ(first->exitCode(), 1);

  // Also when the dialog is opened for a second job.
  auto form = Started({});
  EXPECT_FALSE(form->exitCode());
  QSignalSpy ended(form.get(), &TMainForm::programEnded);
  // Queued directly, because Start() would construct another window. The empty job has already
  // ended, which is what makes Open CHC available.
  iniActions_.push_back(Cancel);
  Menu(*form, "miOpenFile")->trigger();
  EXPECT_EQ(form->exitCode(), 1);
  // The count is asserted, not merely expected, because the next line reads the first recorded
  // signal.
  ASSERT_EQ(ended.count(), 1);
  EXPECT_EQ(ended[0][0].toInt(), 1);
}

TEST_F(Harmonex, FilesThatCannotBeUsedShowTheDialogAgain) {
  // Six unusable pairs of files are tried in one window and the seventh dialog is cancelled; each
  // pair must give one message, in the same order.
  const QString chainFile = WriteChains({Object("a", test_chains::kRectangle)});
  const std::string before = ReadWholeFile(chainFile.toStdString());
  // The link has another name and another extension but leads to the chain code file. Comparing
  // the paths as text would not notice that, and opening the link for writing would empty the
  // input.
  fs::create_symlink(chainFile.toStdString(), Path("link.nef"));
  auto form = Start({Fill({Name("missing.chc"), Name("out.nef")}),
                     Fill({Name(""), Name("out.nef")}), Fill({chainFile, chainFile}),
                     Fill({chainFile, Name("link.nef")}), Fill({chainFile, Name("./in.chc")}),
                     Fill({chainFile, Name("no/such/folder.nef")}), Cancel});
  const Message cantOpenChc{"Can't open CHC file! Please retry.", "File Error", MessageIcon::Error};
  const Message sameFile{"NEF file is the CHC file itself! Please choose another NEF file name.",
                         "File Error", MessageIcon::Error};
  const Message cantOpenNef{"Can't open NEF file! Please retry.", "File Error", MessageIcon::Error};
  // The two missing chain files come first, then the file itself, the link to it and its path
  // spelled with "./", and last a NEF path in a folder that does not exist.
  EXPECT_EQ(dialogs_.messages(), (std::vector<Message>{cantOpenChc, cantOpenChc, sameFile, sameFile,
                                                       sameFile, cantOpenNef}));
  // The input must be untouched, so the comparison of the two files has to come before the NEF
  // file is opened for writing.
  EXPECT_EQ(ReadWholeFile(chainFile.toStdString()), before);
  // The first two attempts named out.nef, so its absence shows that no NEF file is created when
  // the chain code file can't be opened.
  EXPECT_FALSE(fs::exists(Path("out.nef")));
}

// The window's text stays; the status bar and the error stream add the
// system's reason.
TEST_F(Harmonex, AChainFileThatCannotBeOpenedShowsTheReason) {
  QString shown;
  std::ostringstream err;
  // The error stream writes into a local buffer for the length of this test. Its own buffer is put
  // back below before the local one is destroyed, or later output would go to freed memory.
  std::streambuf* const standardError = std::cerr.rdbuf(err.rdbuf());
  auto form = Start({Fill({Name("missing.chc"), Name("out.nef")}), [&](TIniDlg& dialog) {
                       // The window is still being constructed here and has not been returned, so
                       // the panel is reached through the dialog's parent.
                       shown = dialog.parentWidget()->findChild<QLabel*>("StatusPanel2")->text();
                       return Cancel(dialog);
                     }});
  std::cerr.rdbuf(standardError);
  // The panel gives the bare file name, while the error stream gives the program's name and the
  // full path.
  EXPECT_EQ(shown, "missing.chc: No such file or directory");
  EXPECT_EQ(err.str(),
            "harmonex: " + Path("missing.chc").string() + ": No such file or directory\n");
}

TEST_F(Harmonex, MaxHarmonicOneGivesOneRowAndTwoLineRecords) {
  auto form = Started({Object("r", test_chains::kRectangle)}, NormMethod::FirstHarmonic, 1);
  EXPECT_EQ(form->findChild<QTableWidget*>("sgNef")->rowCount(), 1);
  EXPECT_EQ(Panel(*form, 1), "Harm Num: 1");
  Click(*form, "btSave");
  const std::string nef = ReadWholeFile(Path("out.nef"));
  // The one-digit harmonic number shortens the header to 16 + 10 = 26 bytes, and the name line "r"
  // adds 3, which gives 29. One harmonic line of 62 bytes follows.
  EXPECT_EQ(nef.substr(0, 29), "#CONST 1 1 1 0\r\n#HARMO 1\r\nr\r\n");
  EXPECT_EQ(nef.size(), 29u + 62);
}

TEST_F(Harmonex, HarmonicNumberIsBoundedToWhatTheAnalysisTakes) {
  // The dialog is made without a window, since the range belongs to the spin box: a value set
  // below it becomes 1, one above it 99.
  TIniDlg dialog;
  QSpinBox* spin = dialog.findChild<QSpinBox*>("seMaxHarm");
  EXPECT_EQ(spin->value(), 20);
  spin->setValue(0);
  EXPECT_EQ(spin->value(), 1);
  spin->setValue(500);
  EXPECT_EQ(spin->value(), 99);
}

// A value typed out of range is put right in the box, where the user sees
// it, before OK takes anything: by OK, by Enter and by leaving the box.
TEST_F(Harmonex, AHarmonicNumberTypedOutOfRangeIsClampedVisibly) {
  // The three ways in which typing can end. They are told apart because OK and Enter may also
  // close the dialog, while leaving the box does not.
  enum class How { Ok, Enter, Leave };
  // The box takes no third digit, so "999" reads 99.
  const struct {
    // Each row gives the keys typed, how the typing ends, the number the box must then show, and
    // whether the dialog closed at once. An emptied box goes back to 20, a 0 becomes 1.
    const char* typed;
    How how;
    int shown;
    bool taken;  // OK or Enter closed the dialog at once
  } kCases[] = {
      {"0", How::Ok, 1, false}, {"0", How::Enter, 1, false}, {"0", How::Leave, 1, false},
      {"", How::Ok, 20, false}, {"", How::Enter, 20, false}, {"", How::Leave, 20, false},
      {"7", How::Ok, 7, true},  {"999", How::Ok, 99, true},  {"7", How::Enter, 7, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.typed << "\" " << static_cast<int>(c.how));
    TIniDlg dialog;
    dialog.show();
    QSpinBox* spin = dialog.findChild<QSpinBox*>("seMaxHarm");
    spin->setFocus();
    // The old number is selected and deleted first, so that the typed digits replace the 20
    // instead of joining it.
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    QTest::keyClicks(spin, c.typed);
    switch (c.how) {
      case How::Ok:
        dialog.OKBtn->click();
        break;
      case How::Enter:
        // The key goes to the spin box, not to the OK button, so this covers the route from the
        // box to the dialog.
        QTest::keyClick(spin, Qt::Key_Return);
        break;
      case How::Leave: {
        // The focus event is sent by hand, so the case does not depend on the test window being
        // active on the screen.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(spin, &leave);
        break;
      }
    }
    // Both are checked, because the text is what the user sees and maxHarmonic() is what a job
    // would get.
    EXPECT_EQ(spin->text(), QString::number(c.shown));
    EXPECT_EQ(dialog.maxHarmonic(), c.shown);
    // A value put right keeps the dialog open; a valid one is taken at once.
    EXPECT_EQ(dialog.result(), c.taken ? int(QDialog::Accepted) : 0);
    // A second OK must be accepted in each case: after a correction the box holds a valid number.
    // For a dialog already accepted the result simply stays the same.
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
  }
}

// The grid shows every value of the seven-digit form whole: the widest,
// with a sign and a two-digit exponent, fits every column, and the columns
// fit the grid.
TEST_F(Harmonex, EveryCoefficientShowsWholeInItsColumn) {
  // A clockwise outline: negative values with "+" exponents in column d.
  auto form = Started({Object("clockwise", test_chains::Reversed(test_chains::kBlob))});
  auto* grid = form->findChild<QTableWidget*>("sgNef");
  const QFontMetrics metrics(grid->font());
  // One pixel on each side of the text, matching the margin that the grid's cell style sets.
  const int cellMargins = 2;
  // The sum starts with the strip of row numbers. With the design's widths it comes to 20 + 83 +
  // 84 + 82 + 83 = 352.
  int columns = grid->verticalHeader()->width();
  for (int column = 0; column < 4; ++column) {
    SCOPED_TRACE(column);
    const int width = grid->columnWidth(column);
    columns += width;
    // The first value has a sign and the widest digits, so it bounds what the seven-digit form can
    // take; the cells of the actual object are measured after it.
    for (const double value : {-8.888888e+88, -1.0, 0.0})
      EXPECT_LE(
          metrics.horizontalAdvance(QString::fromStdString(GridValueText(value))) + cellMargins,
          width);
    for (int row = 1; row <= grid->rowCount(); ++row)
      EXPECT_LE(metrics.horizontalAdvance(Cell(*form, row, column + 1)) + cellMargins, width)
          << row;
  }
  // The viewport leaves out the row numbers and the scroll bar. The row numbers were counted in
  // the sum, so their width is added here too.
  EXPECT_LE(columns, grid->viewport()->width() + grid->verticalHeader()->width());
  // The style adds one to this metric to get the margin, so a margin of 1 needs a metric of 0. A
  // style that was not applied to the grid would show up here.
  EXPECT_EQ(grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1,
            cellMargins / 2)
      << "the cells' text margin";
}

TEST_F(Harmonex, EnablingFollowsTheJobAndTheMethod) {
  // The start button is checked apart from these, because it is enabled at the opposite times. The
  // two spin buttons are another type and have their own lookup.
  const char* kControls[] = {"btDiscard", "btPTurn", "btMTurn", "btTurn", "btSave", "btDefault"};
  const struct {
    NormMethod method;
    std::vector<std::string> enabled;
  } cases[] = {
      {NormMethod::FirstHarmonic, {"btDiscard", "btTurn", "btSave", "btDefault"}},
      {NormMethod::LongestRadius, {"btDiscard", "btPTurn", "btMTurn", "btTurn", "btSave"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method));
    // Uses Start() and not Started(), so that the state between opening a job and pressing Start
    // !! can be checked.
    auto form = Start({Fill({WriteChains(kThreeObjects), Name("out.nef"), 20, c.method})});
    // Job opened: only Start !! (and the menus but Open CHC).
    EXPECT_TRUE(Button(*form, "btStart")->isEnabled());
    EXPECT_FALSE(Menu(*form, "miOpenFile")->isEnabled());
    for (const char* name : kControls) EXPECT_FALSE(Button(*form, name)->isEnabled()) << name;
    EXPECT_FALSE(Spin(*form, "sbPTurn")->isEnabled());

    Click(*form, "btStart");
    // The window is never shown in this test, so no control counts as visible. isHidden() still
    // tells a button hidden on purpose from one that merely waits for its window.
    EXPECT_TRUE(Button(*form, "btStart")->isHidden());
    EXPECT_FALSE(Button(*form, "btStart")->isEnabled());
    for (const char* name : kControls) {
      const bool expected = std::find(c.enabled.begin(), c.enabled.end(), name) != c.enabled.end();
      EXPECT_EQ(Button(*form, name)->isEnabled(), expected) << name;
    }
    const bool spins = c.method == NormMethod::LongestRadius;
    EXPECT_EQ(Spin(*form, "sbPTurn")->isEnabled(), spins);
    EXPECT_EQ(Spin(*form, "sbMTurn")->isEnabled(), spins);
    EXPECT_TRUE(Menu(*form, "miExit")->isEnabled());
    EXPECT_TRUE(Menu(*form, "miAbout")->isEnabled());

    // The first two discards show the second and third object, and the third one meets the end of
    // the data, which ends the job without a message.
    Click(*form, "btDiscard");
    Click(*form, "btDiscard");
    Click(*form, "btDiscard");
    for (const char* name : kControls) EXPECT_FALSE(Button(*form, name)->isEnabled()) << name;
    EXPECT_FALSE(Spin(*form, "sbMTurn")->isEnabled());
    EXPECT_TRUE(Menu(*form, "miOpenFile")->isEnabled());

    // Open CHC brings Start !! back for the new job.
    iniActions_.push_back(Fill({WriteChains(kThreeObjects), Name("again.nef")}));
    // The menu command runs the dialog before it returns, so the queued action has been used and
    // the new job is open on the next line.
    Menu(*form, "miOpenFile")->trigger();
    EXPECT_TRUE(Button(*form, "btStart")->isEnabled());
    EXPECT_EQ(Button(*form, "btDefault")->text(), "Default Turn 0deg");
  }
}

TEST_F(Harmonex, TurnStepsStopAtTheirLimits) {
  auto form = Started(kThreeObjects, NormMethod::LongestRadius);
  EXPECT_EQ(Button(*form, "btPTurn")->text(), "Turn 1deg");
  EXPECT_EQ(Button(*form, "btMTurn")->text(), "Turn -1deg");
  SpinButton* plus = Spin(*form, "sbPTurn");
  SpinButton* minus = Spin(*form, "sbMTurn");
  // Both steps already stand at 1, so a press downwards must change nothing; a step of 0 would
  // make the turn buttons idle.
  plus->downButton()->click();
  minus->downButton()->click();
  EXPECT_EQ(Button(*form, "btPTurn")->text(), "Turn 1deg");
  EXPECT_EQ(Button(*form, "btMTurn")->text(), "Turn -1deg");
  // From 1, 200 presses would lead to 201, but the step must stop at 179. The 154 presses down
  // that follow give 179 - 154 = 25, which also shows that the presses beyond the limit were not
  // stored up.
  for (int i = 0; i < 200; ++i) {
    plus->upButton()->click();
    minus->upButton()->click();
  }
  EXPECT_EQ(Button(*form, "btPTurn")->text(), "Turn 179deg");
  EXPECT_EQ(Button(*form, "btMTurn")->text(), "Turn -179deg");
  for (int i = 0; i < 154; ++i) {
    plus->downButton()->click();
    minus->downButton()->click();
  }
  EXPECT_EQ(Button(*form, "btPTurn")->text(), "Turn 25deg");
  EXPECT_EQ(Button(*form, "btMTurn")->text(), "Turn -25deg");
}

// The grid after turning the first object of kThreeObjects by `degrees`
// from its longest-radius normalisation.
QStringList TurnedCells(std::vector<int> degrees) {
  // Computes the expected grid without the window. The longest radius is searched with the centre
  // taken from the raw table, so that search has to come before the normalisation changes the
  // table.
  HarmonicTable table(20);
  ChainGeometry geometry;
  const auto& codes = kThreeObjects[0].codes;
  ComputeEllipticFourier(codes, table, geometry);
  NormalizeByLongestRadius(table, FindLongestRadius(codes, table.A0(), table.C0()));
  // The turns are applied one after another, as the clicks are, and not as one sum, so that
  // rounding follows the same path and the texts can be compared exactly.
  for (int d : degrees) TurnStartingPoint(table, d);
  QStringList cells;
  for (int n = 1; n <= 20; ++n)
    for (double v : {table[n].a, table[n].b, table[n].c, table[n].d})
      cells << QString::fromStdString(FormatExponent(v, {0, 6, true, 2}));
  return cells;
}

// Reads the cells row by row, a to d, in the order in which TurnedCells lists them. It needs a
// shown object, since a cleared grid has no items to read.
QStringList GridCells(const TMainForm& form) {
  const auto* grid = form.findChild<QTableWidget*>("sgNef");
  QStringList cells;
  for (int row = 0; row < grid->rowCount(); ++row)
    for (int column = 0; column < 4; ++column) cells << grid->item(row, column)->text();
  return cells;
}

TEST_F(Harmonex, DegreeTurnsByButtonAndKeypad) {
  auto form = Started(kThreeObjects, NormMethod::LongestRadius);
  // With no turn at all the grid must equal the plain longest-radius result, which makes sure that
  // later differences come from the turns.
  EXPECT_EQ(GridCells(*form), TurnedCells({}));
  // Four presses raise the plus step from 1 to 5, while the minus step stays at 1, so the two
  // directions can be told apart in what follows.
  for (int i = 0; i < 4; ++i) Spin(*form, "sbPTurn")->upButton()->click();
  Click(*form, "btPTurn");
  EXPECT_EQ(GridCells(*form), TurnedCells({5}));
  Click(*form, "btMTurn");
  EXPECT_EQ(GridCells(*form), TurnedCells({5, -1}));

  // Keypad 8 and 4 turn by the plus step, 2 and 6 by the minus step; the
  // main-row digits and the keypad's arrows (NumLock off) do nothing.
  const struct {
    // Sent straight to the window, the six keys must give +5, +5, -1 and -1, and then nothing for
    // the main-row 8 and the keypad arrow.
    int key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_8, Qt::KeypadModifier}, {Qt::Key_4, Qt::KeypadModifier},
              {Qt::Key_2, Qt::KeypadModifier}, {Qt::Key_6, Qt::KeypadModifier},
              {Qt::Key_8, Qt::NoModifier},     {Qt::Key_Up, Qt::KeypadModifier}};
  for (const auto& key : keys) {
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers);
    QApplication::sendEvent(form.get(), &press);
  }
  EXPECT_EQ(GridCells(*form), TurnedCells({5, -1, 5, 5, -1, -1}));

  // A key that goes to the focused button and on up to the window turns once.
  form->show();
  form->activateWindow();
  // Keyboard focus needs an active window. Without it the focus check below would fail for reasons
  // that have nothing to do with the keypad.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ASSERT_EQ(QApplication::focusWidget(), Button(*form, "btSave"));
  // The button does not use this key, so Qt passes it on to its parents. Handling it both on the
  // way and in the window would add 10 degrees instead of 5.
  QTest::keyClick(Button(*form, "btSave"), Qt::Key_8, Qt::KeypadModifier);
  EXPECT_EQ(GridCells(*form), TurnedCells({5, -1, 5, 5, -1, -1, 5}));
}

TEST_F(Harmonex, KeypadDoesNothingUnderTheFirstHarmonicMethod) {
  auto form = Started(kThreeObjects);
  // The degree turns belong to the longest-radius method, so here the same four keys must leave
  // each cell as it was.
  const QStringList before = GridCells(*form);
  for (int key : {Qt::Key_8, Qt::Key_4, Qt::Key_2, Qt::Key_6}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier);
    QApplication::sendEvent(form.get(), &press);
  }
  EXPECT_EQ(GridCells(*form), before);
}

// The .nef file of a job equals what tellix efa writes for the same choices:
// a half turn pressed on the first object and the default half turn for the
// rest equal --half-turn.
TEST_F(Harmonex, NefFileEqualsTellixEfa) {
  const QString chainFile = WriteChains(kThreeObjects);
  {
    // The inner block destroys this window before the next one opens the same chain code file.
    // Twelve harmonics differ from the default, so the number chosen in the dialog is tested too.
    auto form = Start({Fill({chainFile, Name("radius.nef"), 12, NormMethod::LongestRadius})});
    Click(*form, "btStart");
    for (int i = 0; i < 3; ++i) Click(*form, "btSave");
  }
  EXPECT_EQ(ReadWholeFile(Path("radius.nef")),
            EfaOutput(chainFile, {"--method", "radius", "--harmonics", "12"}));

  auto form = Start({Fill({chainFile, Name("turned.nef")})});
  Click(*form, "btStart");
  const QStringList unturned = GridCells(*form);
  // Turns the object on screen at once. The default set below is applied when an object is
  // converted, so it reaches the second and third one; together they turn all three.
  Click(*form, "btTurn");
  EXPECT_NE(GridCells(*form), unturned);
  Click(*form, "btDefault");
  EXPECT_EQ(Button(*form, "btDefault")->text(), "Default Turn 180deg");
  // The third save writes the last object and ends the job, so the file is complete when it is
  // compared.
  for (int i = 0; i < 3; ++i) Click(*form, "btSave");
  EXPECT_EQ(ReadWholeFile(Path("turned.nef")), EfaOutput(chainFile, {"--half-turn"}));
}

TEST_F(Harmonex, DefaultHalfTurnLeavesTheObjectOnScreen) {
  auto form = Started(kThreeObjects);
  const QStringList shown = GridCells(*form);
  // The button changes what later objects get, so the grid must stay as it is. The second press
  // takes the default back, since the button switches between 0 and 180 degrees.
  Click(*form, "btDefault");
  EXPECT_EQ(GridCells(*form), shown);
  Click(*form, "btDefault");
  EXPECT_EQ(Button(*form, "btDefault")->text(), "Default Turn 0deg");
}

TEST_F(Harmonex, FailuresEndTheJobAndKeepTheSavedRecords) {
  // Follows the message that gives the cause, whatever that was: the failed step reports its
  // reason first, and the end of the job adds this one.
  const Message failed{"Current job end in failure!", "Job Error", MessageIcon::Error};
  const struct {
    // Each bad record is placed after a good one, so the failure comes when the good one is saved
    // and there is already something in the file to keep.
    const char* name;
    ChainRecord bad;
    Message message;
  } cases[] = {
      {"too long",
       Object("long", std::vector<std::int16_t>(10000, 0)),
       {"ChainCode is too long!", "Memory Error", MessageIcon::Error}},
      {"empty chain",
       Object("empty", {}),
       {"ChainCode of empty is empty! The object cannot be analysed.", "Data Format Error",
        MessageIcon::Error}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto form = Started({Object("good", test_chains::kRectangle), c.bad});
    Click(*form, "btSave");
    EXPECT_EQ(dialogs_.messages(), (std::vector<Message>{c.message, failed}));
    // 27 bytes of header, 6 for "good" with its line end, and the first 4 characters of the first
    // coefficient make 37.
    EXPECT_EQ(ReadWholeFile(Path("out.nef")).substr(0, 37),
              "#CONST 1 1 1 0\r\n#HARMO 20\r\ngood\r\n  1.");
    EXPECT_FALSE(Button(*form, "btSave")->isEnabled());
    // Clears the recorded messages, because the next round compares the whole list and would
    // otherwise find these in it.
    dialogs_ = ScriptedDialogs();
  }
}

// Cut inside the chain, and among the size and starting-point tokens.
TEST_F(Harmonex, CutShortRecordIsReportedAsTooLong) {
  // The first tail has all four tokens and two codes but no closing -1; the second stops after two
  // of the four tokens. Neither is reported as a read error or an empty chain, so both get the
  // message for chains that are too long.
  for (const char* tail : {"cut 1 2 3 4 0 0", "cut 1 2"}) {
    SCOPED_TRACE(tail);
    const QString chainFile = WriteChains({Object("good", test_chains::kRectangle)});
    // Appended by hand, because the record writer produces just complete records. The temporary
    // stream closes at the end of the statement, before the window opens the file.
    std::ofstream(chainFile.toStdString(), std::ios::binary | std::ios::app) << tail;
    auto form = Start({Fill({chainFile, Name("out.nef")})});
    Click(*form, "btStart");
    Click(*form, "btSave");
    EXPECT_EQ(dialogs_.messages().at(0).text, "ChainCode is too long!");
    EXPECT_EQ(dialogs_.messages().at(1).text, "Current job end in failure!");
    // The end of the job puts the idle text back, so the name of the broken record does not remain
    // in the edit.
    EXPECT_EQ(form->findChild<QLineEdit*>("edDataName")->text(), "DataName");
    dialogs_ = ScriptedDialogs();
  }
}

TEST_F(Harmonex, WriteFailureIsReported) {
  // This Linux device can be opened but refuses data as if the disk were full. The dialog
  // therefore accepts it, and the failure comes with the header, before an object is read.
  auto form = Start({Fill({WriteChains(kThreeObjects), "/dev/full"})});
  Click(*form, "btStart");
  EXPECT_EQ(
      dialogs_.messages(),
      (std::vector<Message>{{"Can't write NEF file! The records saved before stay in it.",
                             "File Error", MessageIcon::Error},
                            {"Current job end in failure!", "Job Error", MessageIcon::Error}}));
}

TEST_F(Harmonex, ExitAsksWhileAJobRuns) {
  auto form = Started(kThreeObjects);
  Click(*form, "btSave");
  // The answer is queued for the first Exit and keeps the job running. The second Exit has none
  // queued and goes through on the scripted dialogs' own default.
  dialogs_.QueueMessageAnswer(MessageAnswer::Cancel);
  Menu(*form, "miExit")->trigger();
  EXPECT_FALSE(form->exitCode());
  EXPECT_EQ(dialogs_.messages().back(),
            (Message{"Current Job doesn't completed. Do you exit from this application?",
                     "Confirmation", MessageIcon::Warning, MessageButtons::OkCancel}));
  Menu(*form, "miExit")->trigger();
  EXPECT_EQ(form->exitCode(), 0);
  // The record starts behind the 27 bytes of the header; ending the program in the middle of a job
  // must not lose what was saved.
  EXPECT_EQ(ReadWholeFile(Path("out.nef")).substr(27, 8), "leaf_1\r\n");

  // Without a job Exit ends the program at once.
  auto idle = Started({});
  // The finished job has already shown its completion message, so the count is taken now and must
  // not grow when Exit is chosen.
  const std::size_t shown = dialogs_.messages().size();
  Menu(*idle, "miExit")->trigger();
  EXPECT_EQ(idle->exitCode(), 0);
  EXPECT_EQ(dialogs_.messages().size(), shown);
}

// Both open in the middle of the screen; the dialog, shown before the main
// window, does not follow it.
TEST_F(Harmonex, DialogAndWindowOpenCentredOnTheScreen) {
  // The available area is used and not the whole screen, as panels of the desktop may take part of
  // it.
  const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
  auto form = Start({[&](TIniDlg& dialog) {
    // The scripted runner does not show the dialog, and its place on the screen is settled when it
    // is shown, so the action shows it itself.
    dialog.show();
    EXPECT_EQ(dialog.geometry().center(), middle);
    EXPECT_EQ(dialog.size(), QSize(321, 229));
    // Builds the usual action and runs it at once on this dialog, so that the window goes on to
    // open a job.
    return Fill({WriteChains({}), Name("out.nef")})(dialog);
  }});
  form->show();
  // Placed before its frame is known, the window is off by half the frame.
  EXPECT_LE((form->frameGeometry().center() - middle).manhattanLength(), 4);
  EXPECT_EQ(form->centralWidget()->size(), QSize(628, 422));
}

// `grown` is `design` moved from the centre `from` to `to` and scaled by
// `ratio` about it, to within a couple of pixels of truncation.
void ExpectScaled(const QRect& design, const QRect& grown, double ratio, double from, double to) {
  // An edge at distance d from the old centre must lie at d times the ratio from the new one. With
  // 453/253, an edge 100 pixels left of 126.5 moves to about 47.5, left of 226.5 by 179.
  SCOPED_TRACE(testing::Message() << "ratio " << ratio);
  // An empty rectangle would mean that nothing was drawn in the expected colour, and the
  // comparison would say nothing about scaling.
  ASSERT_FALSE(design.isEmpty());
  const auto scaled = [&](double at) { return to + (at - from) * ratio; };
  EXPECT_NEAR(grown.left(), scaled(design.left()), 2);
  EXPECT_NEAR(grown.right(), scaled(design.right()), 2);
  EXPECT_NEAR(grown.top(), scaled(design.top()), 2);
  EXPECT_NEAR(grown.bottom(), scaled(design.bottom()), 2);
}

TEST_F(Harmonex, AGrownWindowDrawsBothDisplaysScaledAndGivesTheGridTheRest) {
  auto form = Started(kThreeObjects);
  form->show();
  const QColor white(255, 255, 255), lime(0, 255, 0);
  // Each outline is found by its pen colour, so both bounds are taken at the design size, before
  // the window grows, to have something to scale from.
  const QRect chain = DrawnBounds(form->pbChcEf->picture(), white);
  const QRect normalised = DrawnBounds(form->pbNef->picture(), lime);
  const QRect saveAt = form->btSave->geometry();
  const QRect gridAt = form->sgNef->geometry();

  // 400 wider and 300 higher: each display 200 larger, sharing the width.
  form->resize(form->size() + QSize(400, 300));
  // Lets the pending layout and resize events run, so that the controls have their new places
  // before they are measured.
  QCoreApplication::processEvents();
  ASSERT_EQ(form->centralWidget()->size(), QSize(1028, 722));
  // Each display grows by the smaller of 400 / 2 and 300, so by 200: 253 becomes 453, and the
  // second panel moves from 256 to 456.
  EXPECT_EQ(form->pbChcEf->size(), QSize(453, 453));
  EXPECT_EQ(form->pbNef->size(), QSize(453, 453));
  EXPECT_EQ(form->Panel2->x(), 456);
  EXPECT_EQ(form->btSave->geometry(), saveAt.translated(400, 0));
  // The top moves down with the displays, 296 + 200. The width takes all of the added 400, and the
  // height gets the 300 - 200 that the displays leave.
  EXPECT_EQ(form->sgNef->geometry(), QRect(248, 496, 777, 213));
  // The strip started at 409 and moves down by 300 to 709; 13 pixels high, it ends at 721.
  EXPECT_EQ(form->StatusBar->geometry().bottom(), 721);
  // The chain outline is centred on half the box, 253 / 2 and 453 / 2. The normalised outline
  // works with whole pixels, so there the halves are 126 and 226, and their ratio differs
  // slightly.
  ExpectScaled(chain, DrawnBounds(form->pbChcEf->picture(), white), 453.0 / 253, 126.5, 226.5);
  ExpectScaled(normalised, DrawnBounds(form->pbNef->picture(), lime), 226.0 / 126, 126, 226);

  // The design size is the least the window takes.
  form->resize(100, 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->centralWidget()->size(), QSize(628, 422));
  EXPECT_EQ(form->sgNef->geometry(), gridAt);
  EXPECT_EQ(DrawnBounds(form->pbNef->picture(), lime), normalised);

  // After the job the displays stay black at any size.
  Click(*form, "btDiscard");
  Click(*form, "btDiscard");
  Click(*form, "btDiscard");
  // A resize draws the displays again from the outline the window keeps. Once the job is over that
  // must be gone, or the last object would reappear here.
  form->resize(form->size() + QSize(100, 100));
  QCoreApplication::processEvents();
  EXPECT_TRUE(DrawnBounds(form->pbChcEf->picture(), white).isEmpty());
}

TEST_F(Harmonex, AboutBox) {
  auto form = Started({});
  // The runner records the box's title and labels and accepts it at once, so the list is ready
  // when the menu command returns.
  Menu(*form, "miAbout")->trigger();
  EXPECT_EQ(aboutTexts_, (QStringList{"About Harmonex", VersionedText("Tellix %1 - Harmonex"),
                                      VersionedText("Version: %1a"), "Last Update: 2006.12.25"}));
  EXPECT_EQ(form->windowTitle(), VersionedText("Tellix %1 - Harmonex"));
}

}  // namespace
}  // namespace tellix::harmonex
