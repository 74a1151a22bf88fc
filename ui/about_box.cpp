/*
 * Lays out the whole dialog at fixed pixel positions in its constructor, with the wording taken
 * from the identity passed in. The widgets belong to their Qt parents, the panel and the dialog,
 * so nothing is deleted here. The label names matter as well as the positions, because the version
 * tooltip finds its label by name.
 */
#include "ui/about_box.h"

#include <QFrame>
#include <QLabel>

#include "tellix_version.h"
#include "ui/fixed_window.h"
#include "ui/suite_identity.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix {

AboutBox::AboutBox(const ProgramIdentity& identity, QWidget* parent)
    : QDialog(parent, FixedWindowFlags(Qt::Dialog)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QString::fromLatin1(identity.aboutCaption));
  setFont(WindowFont());
  setFixedSize(298, 152);

  // The panel leaves 8 pixels on either side: 8 + 282 = 290 of the 298.
  auto* panel = Placed(new QFrame(this), "Panel1", QRect(8, 8, 282, 99));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* programIcon = Placed(new QLabel(panel), "ProgramIcon", QRect(12, 12, 32, 32));
  programIcon->setPixmap(identity.icon().pixmap(32, 32));
  // A null aboutProduct falls back to the main form's caption; otherwise the version fills the
  // text's place marker.
  const QString product = identity.aboutProduct
                              ? QString::fromLatin1(identity.aboutProduct).arg(kVersion)
                              : MainFormCaption(identity);
  const struct {
    const char* name;
    QString text;
    int top;
    int height;
  } lines[] = {
      {"ProductName", product, 12, 20},
      {"Version", QString::fromStdString(kSuiteVersionText), 40, 18},
      {"Comments", QString::fromLatin1(identity.lastChange), 64, 18},
  };
  // Positions count from the panel's corner, not the dialog's, as the panel is the parent.
  for (const auto& line : lines)
    Placed(new QLabel(line.text, panel), line.name,
           QRect(64, line.top, identity.aboutLineWidth, line.height));
  // The build's own version, beside the release's line the box keeps.
  panel->findChild<QLabel*>("Version")->setToolTip(QStringLiteral("Tellix ") +
                                                   QString::fromLatin1(kVersionText));

  Placed(OKButton, "OKButton", QRect(111, 116, 75, 25));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  if (identity.aboutCentred) CentreOnScreen(*this);
}

}  // namespace tellix
