#include "ui/about_box.h"

#include <QFrame>
#include <QLabel>

#include "tellix_version.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix {

AboutBox::AboutBox(const AboutBoxContents& contents, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      OKButton(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(contents.caption);
  setFont(WindowFont());
  setFixedSize(298, 152);

  auto* panel = Placed(new QFrame(this), "Panel1", QRect(8, 8, 282, 99));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* programIcon = Placed(new QLabel(panel), "ProgramIcon", QRect(12, 12, 32, 32));
  programIcon->setPixmap(contents.icon.pixmap(32, 32));
  const struct {
    const char* name;
    const QString& text;
    int top;
    int height;
  } lines[] = {
      {"ProductName", contents.productName, 12, 20},
      {"Version", contents.version, 40, 18},
      {"Comments", contents.comments, 64, 18},
  };
  for (const auto& line : lines)
    Placed(new QLabel(line.text, panel), line.name,
           QRect(64, line.top, contents.lineWidth, line.height));
  // The build's own version, beside the release's line the box keeps.
  panel->findChild<QLabel*>("Version")->setToolTip(QStringLiteral("Tellix ") +
                                                   QString::fromLatin1(kVersionText));

  Placed(OKButton, "OKButton", QRect(111, 116, 75, 25));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  if (contents.centredOnScreen) CentreOnScreen(*this);
}

}  // namespace tellix
