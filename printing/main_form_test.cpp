// Pagette's windows driven headless: the program start, opening and closing,
// the page controls, the option window, printing and saving, with every
// message recorded by the scripted dialogs.
#include "printing/main_form.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include "printing/page_output.h"
#include "printing/pagette_messages.h"
#include "printing/program_identity.h"
#include "printing/testing/pdf_pages.h"
#include "printing/testing/test_pcc.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"
#include "ui/testing/dropped_files.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/versioned_text.h"

namespace tellix::pagette {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedDialogs::ShownMessage;

// Members are built in the order they are declared, so the scripted dialogs are in place before
// form_ is made and outlast it when the test ends. Tests that need their own dialogs make a local
// window too.
class PagetteWindow : public testing::Test {
 protected:
  // A file of `pcCount` PCs in the test's folder.
  QString Pcc(int pcCount, const char* name = "contours ü.pcc") {
    // The default name holds a space and a non-ASCII letter, so such paths are tried throughout. A
    // second file in the same test needs its own name, or it overwrites the first.
    const fs::path path = folder_.Path(name);
    test_pcc::WritePcc(path, pcCount, 4);
    return QString::fromStdString(path.string());
  }

  // Opens `path` through the open dialog.
  void Open(const QString& path) {
    // The answer has to be queued before the click, because the form asks for the file name while
    // btFileOpenClick runs.
    dialogs_.QueueOpenFileName(path);
    form_.btFileOpenClick(TMainForm::OpenCommand::Open);
  }

  QStringList PageItems() const {
    QStringList items;
    for (int i = 0; i < form_.cobPageNum->count(); ++i) items << form_.cobPageNum->itemText(i);
    return items;
  }

  // Next and Previous, button and menu item alike.
  void ExpectNavigation(bool next, bool previous) const {
    EXPECT_EQ(form_.btNextPage->isEnabled(), next);
    EXPECT_EQ(form_.miDrawNextPage->isEnabled(), next);
    EXPECT_EQ(form_.btPreviousPage->isEnabled(), previous);
    EXPECT_EQ(form_.miDrawPreviousPage->isEnabled(), previous);
  }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
  ScopedAppDialogs scoped_{dialogs_};
  TMainForm form_;
};

TEST_F(PagetteWindow, TheProgramStartOpensA_pcc_FileAndRefusesAnyOtherExtension) {
  struct Case {
    const char* name;
    bool opened;
  };
  // The ending must match exactly, case included: a.PCC fails by its capitals, a.pcc.txt by its
  // last extension, and pcc by having no dot. A real contour file is written under each name, so a
  // refusal can come from the name alone.
  const Case cases[] = {{"a.pcc", true}, {"a.PCC", false}, {"a.pcc.txt", false}, {"pcc", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    ScopedAppDialogs scoped(dialogs);
    TMainForm form;
    const QString path = Pcc(7, c.name);
    form.Start({path});
    EXPECT_EQ(form.fileLoaded(), c.opened);
    if (c.opened) {
      EXPECT_TRUE(dialogs.messages().empty());
      EXPECT_EQ(form.StatusPanel1->text(), path);
      EXPECT_EQ(form.lbPrinNum->text(), "PC1 - PC5");
      EXPECT_FALSE(form.Image1->isHidden());
      // The preview is 400 pixels wide and keeps the proportions of the printer's page.
      // Multiplying first matters in integers: a page of 600 by 800 gives 400 * 800 / 600 = 533,
      // while 800 / 600 taken first would be 1 and give 400.
      const int height = 400 * form.printer().height() / form.printer().width();
      EXPECT_EQ(form.previewImage().size(), QSize(400, height));
    } else {
      EXPECT_EQ(dialogs.messages(), (std::vector<Shown>{{kFileTypeErrorText, kFileTypeErrorCaption,
                                                         MessageIcon::None, MessageButtons::Ok}}));
      EXPECT_TRUE(form.StatusPanel1->text().isEmpty());
      EXPECT_TRUE(form.btFileOpen->isEnabled());
    }
    // Restoring a minimised window opens nothing again.
    form.showMinimized();
    form.showNormal();
    // The count must stay where the start left it; a further message would mean that showing the
    // window ran the start again.
    EXPECT_EQ(dialogs.messages().size(), c.opened ? 0u : 1u);
  }
}

TEST_F(PagetteWindow, TheStartShowsTheOptionWindowBesideTheMainWindow) {
  form_.Start({});
  EXPECT_TRUE(form_.DrawOptionBox->isVisible());
  EXPECT_EQ(form_.DrawOptionBox->windowTitle(), "Draw Option Box");
  EXPECT_EQ(form_.windowTitle(), VersionedText("Tellix %1 - Pagette"));
  // right() is the last column inside the frame, left + width - 1: a frame at 0 that is 700 wide
  // has right() 699, and the option window begins at 700.
  EXPECT_EQ(form_.DrawOptionBox->x(), form_.frameGeometry().right() + 1);
  EXPECT_TRUE(form_.miViewDrawOptionBox->isChecked());
  EXPECT_FALSE(form_.btDrawOptionBox->isEnabled());
  EXPECT_FALSE(form_.fileLoaded());
}

TEST_F(PagetteWindow, ControlsFollowWhetherAFileIsOpen) {
  auto expectLoaded = [this](bool loaded) {
    EXPECT_EQ(form_.btFileOpen->isEnabled(), !loaded);
    EXPECT_EQ(form_.miFilesOpen->isEnabled(), !loaded);
    for (QWidget* control : std::initializer_list<QWidget*>{
             form_.btFileClose, form_.btPrint, form_.btRedraw, form_.btSaveAs, form_.cobPageNum})
      EXPECT_EQ(control->isEnabled(), loaded) << control->objectName().toStdString();
    for (QAction* action :
         {form_.miFilesClose, form_.miFilesPrint, form_.miDrawRedraw, form_.miFilesSaveAs})
      EXPECT_EQ(action->isEnabled(), loaded) << action->objectName().toStdString();
    // Print setup needs no file, so its button and menu item stay enabled in both states.
    EXPECT_TRUE(form_.btPrintSetup->isEnabled());
    EXPECT_TRUE(form_.miFilesPrintSetup->isEnabled());
  };
  expectLoaded(false);
  ExpectNavigation(false, false);

  // Cancel in the open dialog changes nothing.
  dialogs_.QueueOpenFileName(std::nullopt);
  form_.btFileOpenClick(TMainForm::OpenCommand::Open);
  expectLoaded(false);

  const QString path = Pcc(12);
  Open(path);
  expectLoaded(true);
  ExpectNavigation(true, false);

  form_.btFileCloseClick();
  expectLoaded(false);
  ExpectNavigation(false, false);
  EXPECT_TRUE(form_.Image1->isHidden());
  EXPECT_TRUE(form_.StatusPanel1->text().isEmpty());
  EXPECT_TRUE(form_.lbPrinNum->text().isEmpty());
  EXPECT_EQ(form_.cobPageNum->count(), 0);
  EXPECT_EQ(dialogs_.fileDialogs().size(), 2u);
  EXPECT_EQ(dialogs_.fileDialogs()[0].options.filter, "Prin. Comp. Contour File(s)|*.pcc");
}

TEST_F(PagetteWindow, PagingThroughThreePages) {
  Open(Pcc(12));
  // Twelve PCs at five to a page need three pages: PC1 to PC5, PC6 to PC10, and a last one with
  // just PC11 and PC12.
  EXPECT_EQ(PageItems(), (QStringList{"Page1", "Page2", "Page3"}));
  EXPECT_EQ(form_.cobPageNum->currentIndex(), 0);
  ExpectNavigation(true, false);

  form_.btNextPageClick();
  EXPECT_EQ(form_.lbPrinNum->text(), "PC6 - PC10");
  ExpectNavigation(true, true);
  form_.miDrawNextPage->trigger();
  EXPECT_EQ(form_.currentPage(), 3);
  EXPECT_EQ(form_.cobPageNum->currentIndex(), 2);
  EXPECT_EQ(form_.lbPrinNum->text(), "PC11 - PC12");
  ExpectNavigation(false, true);

  form_.btPreviousPageClick();
  EXPECT_EQ(form_.currentPage(), 2);
  ExpectNavigation(true, true);

  form_.cobPageNumChange(0);  // the user picks "Page1"
  EXPECT_EQ(form_.currentPage(), 1);
  EXPECT_EQ(form_.lbPrinNum->text(), "PC1 - PC5");
  ExpectNavigation(true, false);
  form_.cobPageNumChange(2);
  ExpectNavigation(false, true);
}

TEST_F(PagetteWindow, OnePageLowersThePerPageValueAndDisablesPaging) {
  // The value is set while no file is open, so 8 is accepted. Opening three PCs then lowers it to
  // 3 and makes 3 the maximum, so a page cannot ask for more PCs than the file has.
  form_.DrawOptionBox->sePrinNumPerPage->setValue(8);
  Open(Pcc(3));
  EXPECT_EQ(form_.DrawOptionBox->sePrinNumPerPage->value(), 3);
  EXPECT_EQ(form_.DrawOptionBox->sePrinNumPerPage->maximum(), 3);
  EXPECT_EQ(form_.pageCount(), 1);
  EXPECT_EQ(PageItems(), QStringList{"Page1"});
  EXPECT_EQ(form_.lbPrinNum->text(), "PC1 - PC3");
  ExpectNavigation(false, false);
  form_.btRedraw->click();
  ExpectNavigation(false, false);

  form_.btFileCloseClick();
  form_.DrawOptionBox->sePrinNumPerPage->setValue(1);
  Open(Pcc(1, "one.pcc"));
  EXPECT_EQ(form_.lbPrinNum->text(), "PC1");
}

TEST_F(PagetteWindow, OptionsTakeEffectAtTheNextRedraw) {
  Open(Pcc(12));
  const QImage first = form_.previewImage();
  form_.DrawOptionBox->sePrinNumPerPage->setValue(3);
  form_.DrawOptionBox->rbColumn->setChecked(true);
  // Paging draws with the settings of the last layout, not with the controls' present state: still
  // five to a page, so page 2 is PC6 to PC10 and the count stays 3.
  form_.btNextPageClick();
  EXPECT_EQ(form_.lbPrinNum->text(), "PC6 - PC10");  // the old layout
  EXPECT_EQ(form_.pageCount(), 3);

  form_.btRedraw->click();
  // The redraw takes the new settings over: twelve PCs at three to a page make four pages. Page
  // numbers now mean other PCs, so the form goes back to page 1.
  EXPECT_EQ(form_.currentPage(), 1);
  EXPECT_EQ(form_.lbPrinNum->text(), "PC1 - PC3");
  EXPECT_EQ(PageItems().size(), 4);
  EXPECT_NE(form_.previewImage(), first);
  ExpectNavigation(true, false);
}

TEST_F(PagetteWindow, NothingToDrawIsToldAndDrawsNothing) {
  Open(Pcc(12));
  form_.btNextPageClick();
  // With the overlapped cell and the three kinds all switched off, no cell is left to draw, a
  // state in which DrawPage must not be called.
  for (QCheckBox* box : {form_.DrawOptionBox->cbOverlapped, form_.DrawOptionBox->cbMinus,
                         form_.DrawOptionBox->cbMean, form_.DrawOptionBox->cbPlus})
    box->setChecked(false);
  const QImage shown = form_.previewImage();
  form_.miDrawRedraw->trigger();
  const PagetteMessage message = NothingToDrawMessage();
  EXPECT_EQ(dialogs_.messages(), (std::vector<Shown>{{message.text, message.caption,
                                                      MessageIcon::Warning, MessageButtons::Ok}}));
  EXPECT_EQ(form_.currentPage(), 2);
  EXPECT_EQ(form_.previewImage(), shown);
}

// A file opened while nothing is to be drawn has no pages yet: nothing of
// the file closed before it is printed or saved.
TEST_F(PagetteWindow, AFileWithoutPagesLaidOutPrintsAndSavesNothing) {
  // The first file is opened and closed so that pages of it existed once; without this, leftovers
  // from a closed file could not show up.
  Open(Pcc(12));
  form_.btFileCloseClick();
  for (QCheckBox* box : {form_.DrawOptionBox->cbOverlapped, form_.DrawOptionBox->cbMinus,
                         form_.DrawOptionBox->cbMean, form_.DrawOptionBox->cbPlus})
    box->setChecked(false);
  Open(Pcc(3, "three.pcc"));
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(form_.pageCount(), 0);
  const fs::path pdf = folder_.Path("printed.pdf");
  // This answer stays unused: with no pages the print command stops before it asks for a printer,
  // so the dialog count below is 0.
  dialogs_.QueuePrinter(true, QString::fromStdString(pdf.string()));
  form_.btPrintClick();
  EXPECT_EQ(dialogs_.printDialogs(), 0);
  EXPECT_FALSE(fs::exists(pdf));
  dialogs_.QueueSaveFileName(QString::fromStdString(folder_.Path("saved.pdf").string()));
  form_.btSaveAsClick();
  EXPECT_FALSE(fs::exists(folder_.Path("saved.pdf")));
}

TEST_F(PagetteWindow, FilesThatCannotBeReadAreReported) {
  const QString missing = QString::fromStdString(folder_.Path("none.pcc").string());
  Open(missing);
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].text, "Cannot open " + missing);
  EXPECT_EQ(dialogs_.messages()[0].caption, "File Error");
  EXPECT_FALSE(form_.fileLoaded());

  // A number that cannot be read stops the drawing; PC1 stays drawn.
  const QString path = Pcc(3);
  const fs::path local = path.toStdString();
  std::string text = ReadWholeFile(local);
  // The edit finds the second PC, then the first MEAN after it, moves six characters on and
  // overwrites fifteen. The new text is also fifteen long, eight spaces and seven letters, so the
  // rest of the file keeps its place.
  text.replace(text.find("MEAN", text.find("Prin2")) + 6, 15, "        garbage");
  WriteWholeFile(local, text);
  Open(path);
  ASSERT_EQ(dialogs_.messages().size(), 2u);
  const PagetteMessage message = ReadErrorMessage(path, 2);
  EXPECT_EQ(dialogs_.messages()[1],
            (Shown{message.text, message.caption, MessageIcon::Error, MessageButtons::Ok}));
  // A failure while drawing differs from a failure to open: the file stays loaded and the partly
  // drawn picture stays in view.
  EXPECT_TRUE(form_.fileLoaded());
  EXPECT_FALSE(form_.Image1->isHidden());
}

TEST_F(PagetteWindow, TheOptionWindowIsHiddenAndShownAgainWithItsMenuItem) {
  form_.Start({});
  form_.DrawOptionBox->close();
  EXPECT_FALSE(form_.DrawOptionBox->isVisible());
  EXPECT_TRUE(form_.btDrawOptionBox->isEnabled());
  EXPECT_FALSE(form_.miViewDrawOptionBox->isChecked());

  form_.miViewDrawOptionBox->trigger();
  EXPECT_TRUE(form_.DrawOptionBox->isVisible());
  EXPECT_TRUE(form_.miViewDrawOptionBox->isChecked());
  EXPECT_FALSE(form_.btDrawOptionBox->isEnabled());
  form_.miViewDrawOptionBox->trigger();
  EXPECT_FALSE(form_.DrawOptionBox->isVisible());
  EXPECT_FALSE(form_.miViewDrawOptionBox->isChecked());

  // Opening a file shows it again.
  Open(Pcc(2));
  EXPECT_TRUE(form_.DrawOptionBox->isVisible());
  EXPECT_TRUE(form_.miViewDrawOptionBox->isChecked());
}

TEST_F(PagetteWindow, TheOptionWindowKeepsColoursAndFontsChosenInItsDialogs) {
  TDrawOptionBox& box = *form_.DrawOptionBox;
  // Both fonts start as the pages of the batch command have them: Times
  // New Roman 16 pixels high, or the font the desktop gives for it.
  for (const QFont& font : {box.FontDialog1, box.FontDialog2}) {
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(DefaultLabelFonts().prinNumber).family());
  }
  dialogs_.QueueColor(QColor(Qt::red));
  box.MinusCButton->click();
  dialogs_.QueueColor(std::nullopt);
  box.PlusCButton->click();
  // The record holds the colour each dialog started with. The second is black as well, so the red
  // chosen for Minus did not spill over to Plus.
  EXPECT_EQ(dialogs_.colorDialogs(), (std::vector<QColor>{Qt::black, Qt::black}));
  // The list's index is the line style number itself: item 3 reaches the settings as 3, which
  // PenStyleOf draws as dash-dot.
  box.cobMean->setCurrentIndex(3);
  box.seOverlappedPlus->setValue(7);
  const DrawSettings settings = box.Settings();
  EXPECT_EQ(settings.Style(ContourKind::Minus).color, QColor(Qt::red));
  EXPECT_EQ(settings.Style(ContourKind::Plus).color, QColor(Qt::black));
  EXPECT_EQ(settings.Style(ContourKind::Mean).lineStyle, 3);
  EXPECT_EQ(settings.Style(ContourKind::Plus).width, 7);

  QFont chosen(QStringLiteral("Liberation Sans"));
  chosen.setPointSize(20);
  dialogs_.QueueFont(chosen);
  box.btFontContourExplanation->click();
  EXPECT_EQ(box.Fonts().contourExplanation, chosen);
  EXPECT_EQ(box.Fonts().prinNumber, box.FontDialog1);
}

TEST_F(PagetteWindow, PrintingWritesTheChosenPagesWithoutChangingThePreview) {
  const QString path = Pcc(12);
  Open(path);
  form_.btNextPageClick();
  const fs::path pdf = folder_.Path("printed.pdf");
  dialogs_.QueuePrinter(false);
  form_.btPrintClick();
  EXPECT_FALSE(fs::exists(pdf));

  dialogs_.QueuePrinter(true, QString::fromStdString(pdf.string()));
  form_.miFilesPrint->trigger();
  EXPECT_EQ(dialogs_.printDialogs(), 2);
  EXPECT_EQ(form_.printer().docName(), "Pagette1.0 " + path);
  // Three sheets come out although page 2 is on view: without a range the whole file is printed,
  // and the preview keeps its page and label.
  EXPECT_EQ(PdfPageObjects(pdf), 3);
  EXPECT_EQ(form_.currentPage(), 2);
  EXPECT_EQ(form_.lbPrinNum->text(), "PC6 - PC10");
  EXPECT_TRUE(dialogs_.messages().empty());

  // Without a printer the dialog proposes a PDF beside the contour file.
  if (form_.printer().outputFormat() == QPrinter::PdfFormat) {
    // No file name is queued here, so the sheets go to the name the form itself proposed: contours
    // ü.pcc becomes contours ü.pdf in the same folder.
    dialogs_.QueuePrinter(true);
    form_.btPrintClick();
    EXPECT_EQ(PdfPageObjects(folder_.Path("contours ü.pdf")), 3);
  }
}

// A print dialog in which the user asks for a range of pages.
class RangeDialogs : public ScriptedDialogs {
 public:
  RangeDialogs(int from, int to) : from_(from), to_(to) {}
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override {
    offered_ = {printer.fromPage(), printer.toPage()};
    const bool accepted = ScriptedDialogs::ChoosePrinter(parent, printer);
    // The user's range goes in after the scripted answer, so nothing the base class does to the
    // printer can undo it.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(from_, to_);
    return accepted;
  }
  std::pair<int, int> offered_;

 private:
  int from_, to_;
};

TEST_F(PagetteWindow, ARangeOfPagesPrintsOneSheetEachWithinTheFile) {
  struct Case {
    int from, to, sheets;
  };
  // A range is cut to the pages the file has. With five pages, 2 to 3 gives two sheets, 4 to 9
  // becomes 4 to 5 and gives two, and 5 to 5 gives one.
  const Case cases[] = {{2, 3, 2}, {4, 9, 2}, {5, 5, 1}};
  const QString path = Pcc(25);  // 5 pages
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    RangeDialogs dialogs(c.from, c.to);
    ScopedAppDialogs scoped(dialogs);
    TMainForm form;
    form.Start({path});
    const fs::path pdf = folder_.Path("range.pdf");
    dialogs.QueuePrinter(true, QString::fromStdString(pdf.string()));
    form.btPrintClick();
    EXPECT_EQ(dialogs.offered_, std::make_pair(1, 5));
    EXPECT_EQ(PdfPageObjects(pdf), c.sheets);
  }
}

TEST_F(PagetteWindow, PrintSetupLaysThePagesOutAgain) {
  Open(Pcc(12));
  form_.btNextPageClick();
  dialogs_.QueuePrinter(false);
  form_.btPrintSetupClick();
  // A cancelled setup keeps page 2; the accepted one below lays the pages out anew and starts
  // again at page 1.
  EXPECT_EQ(form_.currentPage(), 2);
  dialogs_.QueuePrinter(true);
  form_.miFilesPrintSetup->trigger();
  EXPECT_EQ(form_.currentPage(), 1);
}

TEST_F(PagetteWindow, SaveAsWritesPdfSvgOrPngPages) {
  Open(Pcc(7));  // two pages
  // The runner stands in for the user at the modal dialog. The cast to a reference throws when a
  // dialog of another type appears, so an unexpected one is not simply accepted.
  ScopedModalRunner runner([](QDialog& dialog) {
    auto& resolution = dynamic_cast<QInputDialog&>(dialog);
    resolution.setIntValue(30);
    return int(QDialog::Accepted);
  });
  // A name without an extension is saved as PDF, with .pdf added, and both pages go into that one
  // file.
  dialogs_.QueueSaveFileName(QString::fromStdString(folder_.Path("pages").string()));
  form_.btSaveAs->click();
  EXPECT_EQ(PdfPageObjects(folder_.Path("pages.pdf")), 2);

  dialogs_.QueueSaveFileName(QString::fromStdString(folder_.Path("pages.png").string()));
  form_.miFilesSaveAs->trigger();
  const QImage picture(QString::fromStdString(folder_.Path("pages-2.png").string()));
  // PNG pages go to a file each, numbered from 1. Page 2 is read back to show that its size
  // follows the 30 entered in the dialog.
  EXPECT_EQ(picture.width(), PdfPagePixels(30).width());
  EXPECT_TRUE(fs::exists(folder_.Path("pages-1.png")));

  dialogs_.QueueSaveFileName(QString::fromStdString(folder_.Path("pages.svg").string()));
  form_.btSaveAsClick();
  for (const char* name : {"pages-1.svg", "pages-2.svg"}) {
    const std::string svg = ReadWholeFile(folder_.Path(name));
    EXPECT_NE(svg.find("<svg"), std::string::npos) << name;
    EXPECT_NE(svg.find("polyline"), std::string::npos) << name;
  }
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(PagetteWindow, TheAboutBoxNamesTheProgram) {
  QStringList texts;
  ScopedModalRunner runner([&](QDialog& dialog) {
    // The title is collected first and the non-empty labels after it, so the expected list also
    // fixes the order of the labels.
    texts << dialog.windowTitle();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      if (!label->text().isEmpty()) texts << label->text();
    dialog.findChild<QPushButton*>("OKButton")->click();
    return dialog.result();
  });
  form_.miAboutAboutPagette->trigger();
  EXPECT_EQ(texts, (QStringList{"About Pagette", VersionedText("Tellix %1 - Pagette"),
                                VersionedText("Version: %1a"), "Last Modified: 2006.12.23"}));
}

// The non-white part of a picture: where the page's drawing lies.
QRect DrawnBounds(const QImage& image) {
  // Uniting a null rectangle with another gives the other, so the first drawn pixel starts the
  // bounds, and an all-white picture returns the null rectangle. Any shade but pure white counts,
  // soft edges included.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// At "100 %" the preview is the layout rules' 400 pixels; a fit zoom follows
// the window, drawing the same page at the new size, pens and labels with
// it; Ctrl with the wheel steps to the nearest share.
TEST_F(PagetteWindow, ThePreviewZoomsAndFollowsTheWindow) {
  form_.show();
  Open(Pcc(3));
  ASSERT_TRUE(form_.fileLoaded());
  EXPECT_EQ(form_.cobZoom->currentText(), "100 %");
  EXPECT_EQ(form_.previewImage().width(), 400);
  const QRect base = DrawnBounds(form_.previewImage());

  form_.cobZoom->setCurrentIndex(form_.cobZoom->findText("200 %"));
  form_.cobZoomChange(form_.cobZoom->currentIndex());
  EXPECT_EQ(form_.previewImage().width(), 800);
  const QRect doubled = DrawnBounds(form_.previewImage());
  // Rounding and soft edges can move the bounds a little, hence the tolerances: with a base left
  // edge of 40 the doubled one may lie from 77 to 83, and a width of 300 may become 594 to 606.
  EXPECT_NEAR(doubled.left(), 2 * base.left(), 3);
  EXPECT_NEAR(doubled.width(), 2 * base.width(), 6);
  EXPECT_NEAR(doubled.height(), 2 * base.height(), 6);

  form_.cobZoom->setCurrentIndex(form_.cobZoom->findText("Fit Width"));
  form_.cobZoomChange(form_.cobZoom->currentIndex());
  for (const int width : {700, 1100}) {
    form_.resize(width, 600);
    QCoreApplication::processEvents();
    // The resize handler just starts refit_, so the new picture may come later than the resize
    // itself; the wait keeps events running until the preview is as wide as the viewport.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return form_.previewImage().width() == form_.ScrollBox1->viewport()->width();
    })) << width;
  }

  // The negative delta with Ctrl held asks for one step down. eventFilter passes the preview's
  // present width to SteppedPreviewZoom, so a fit zoom has a size to step from.
  QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, -120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(form_.ScrollBox1->viewport(), &wheel);
  EXPECT_EQ(form_.cobZoom->currentText(), "200 %");  // one step down from about 250 %
}

// The desktop's usual keys work beside the program's own (Ctrl+X exits too).
TEST_F(PagetteWindow, TheUsualKeysReachTheirCommands) {
  // The lists are compared whole and in order, so an added shortcut fails the test, as does Ctrl+Q
  // placed before Ctrl+X.
  const std::pair<QAction*, QStringList> keys[] = {
      {form_.miFilesOpen, {"Ctrl+O"}},
      {form_.miFilesSaveAs, {"Ctrl+S"}},
      {form_.miFilesPrint, {"Ctrl+P"}},
      {form_.miFilesExit, {"Ctrl+X", "Ctrl+Q"}},
  };
  for (const auto& [action, expected] : keys) {
    SCOPED_TRACE(action->objectName().toStdString());
    QStringList given;
    for (const QKeySequence& key : action->shortcuts()) given << key.toString();
    EXPECT_EQ(given, expected);
  }
}

// A .pcc file dropped on the window opens as one chosen with Open does, in
// place of the one open; any other file is not taken.
TEST_F(PagetteWindow, ADroppedFileOpensAsTheOpenCommandOpensIt) {
  Open(Pcc(7, "first.pcc"));
  ASSERT_TRUE(form_.fileLoaded());
  const QString dropped = Pcc(12, "dropped ü.pcc");
  EXPECT_FALSE(DropFilesOn(form_, {QString::fromStdString(folder_.Path("a.nef").string())}));
  ASSERT_TRUE(DropFilesOn(form_, {dropped}));
  EXPECT_TRUE(form_.fileLoaded());
  EXPECT_EQ(form_.StatusPanel1->text(), dropped);
  EXPECT_EQ(PageItems(), (QStringList{"Page1", "Page2", "Page3"}));
}

}  // namespace
}  // namespace tellix::pagette
