/*
 * Builds the about box at a fixed size from a sunken panel with an icon and three lines of text,
 * and an OK button below it that closes the dialog.
 */
#include "tracing/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QStyle>

#include "tracing/program_identity.h"
#include "ui/suite_identity.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix {

TfmAboutBox::TfmAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      OKButton(new QPushButton("OK", this)) {
  setFont(WindowFont());
  setWindowTitle(kAboutCaption);
  setFixedSize(298, 152);

  auto* panel = Placed(new QFrame(this), "Panel1", QRect(8, 8, 282, 99));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* programIcon = Placed(new QLabel(panel), "ProgramIcon", QRect(12, 12, 32, 32));
  programIcon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
  // The rectangles count from the panel's corner, not the dialog's, because the labels are the
  // panel's children.
  const struct {
    const char* name;
    const char* text;
    QRect geometry;
  } labels[] = {
      {"ProductName", kAboutProductText, QRect(64, 12, 210, 20)},
      {"Version", kSuiteVersionText, QRect(64, 40, 210, 18)},
      {"Comments", kLastModifiedText, QRect(64, 64, 210, 18)},
  };
  for (const auto& label : labels)
    Placed(new QLabel(label.text, panel), label.name, label.geometry);

  // Centred in the width of 298: 111 pixels remain on the left and 112 on the right.
  Placed(OKButton, "OKButton", QRect(111, 116, 75, 25));
  // As the default button it also answers the Enter key.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tellix
