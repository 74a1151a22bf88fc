/*
 * Builds a fixed-size dialog that shows the program's icon, name, version and modification text in
 * a sunken panel above an OK button. The constructor does all the work, and the caller then shows
 * the dialog.
 */
#include "printing/about_box.h"

#include <QFrame>
#include <QLabel>

#include "printing/program_icon.h"
#include "printing/program_identity.h"
#include "ui/window_layout.h"

namespace tellix {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      OKButton(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QString::fromLatin1(kAboutCaption));
  setFixedSize(298, 152);

  // The icon and the texts are children of this panel, so their positions count from its corner,
  // not the dialog's.
  auto* panel = Placed(new QFrame(this), "Panel1", QRect(8, 8, 282, 99));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* programIcon = Placed(new QLabel(panel), "ProgramIcon", QRect(12, 12, 32, 32));
  programIcon->setPixmap(PagetteIcon().pixmap(32, 32));
  Placed(new QLabel(MainFormCaption(), panel), "ProductName", QRect(64, 12, 200, 20));
  Placed(new QLabel(QString::fromLatin1(kSuiteVersionText), panel), "Version",
         QRect(64, 40, 200, 18));
  Placed(new QLabel(QString::fromLatin1(kLastModifiedText), panel), "Comments",
         QRect(64, 64, 200, 18));

  Placed(OKButton, "OKButton", QRect(111, 116, 75, 25));
  // The default button also answers the Enter key.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  CentreOnScreen(*this);
}

}  // namespace tellix
