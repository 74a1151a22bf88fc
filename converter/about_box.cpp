#include "converter/about_box.h"

#include <QFrame>
#include <QLabel>

#include "converter/program_icon.h"
#include "converter/program_identity.h"

namespace tellix {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      OKButton(new QPushButton("OK", this)) {
  setWindowTitle(kAboutCaption);
  setFixedSize(298, 152);

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(8, 8, 282, 99);

  auto* programIcon = new QLabel(panel);
  programIcon->setObjectName("ProgramIcon");
  programIcon->setPixmap(HarmonexIcon().pixmap(32, 32));
  programIcon->setGeometry(12, 12, 32, 32);
  const struct {
    const char* name;
    const char* text;
    QRect geometry;
  } labels[] = {
      {"ProductName", kMainFormCaption.c_str(), QRect(64, 12, 200, 20)},
      {"Version", kSuiteVersionText, QRect(64, 40, 200, 18)},
      {"Comments", kLastUpdateText, QRect(64, 64, 200, 18)},
  };
  for (const auto& label : labels) {
    auto* widget = new QLabel(label.text, panel);
    widget->setObjectName(label.name);
    widget->setGeometry(label.geometry);
  }

  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(111, 116, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tellix
