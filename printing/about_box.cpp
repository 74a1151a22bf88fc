/*
 * Passes this program's caption, icon, name and version texts to the shared AboutBox, which is
 * asked to centre on the screen; nothing else is added here.
 */
#include "printing/about_box.h"

#include "printing/program_icon.h"
#include "printing/program_identity.h"

namespace tellix::pagette {

TAboutBox::TAboutBox(QWidget* parent)
    : AboutBox({.caption = QString::fromLatin1(kAboutCaption),
                .icon = PagetteIcon(),
                .productName = MainFormCaption(),
                .version = QString::fromLatin1(kSuiteVersionText),
                .comments = QString::fromLatin1(kLastModifiedText),
                .centredOnScreen = true},
               parent) {}

}  // namespace tellix::pagette
