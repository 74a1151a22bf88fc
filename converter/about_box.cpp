/*
 * Hands Harmonex's caption, icon, name, version text and last-update text to the base AboutBox in
 * one aggregate, and adds no behaviour of its own.
 */
#include "converter/about_box.h"

#include "converter/program_icon.h"
#include "converter/program_identity.h"

namespace tellix::harmonex {

TAboutBox::TAboutBox(QWidget* parent)
    : AboutBox({.caption = kAboutCaption,
                .icon = HarmonexIcon(),
                .productName = QString::fromStdString(kMainFormCaption),
                .version = kSuiteVersionText,
                .comments = kLastUpdateText},
               parent) {}

}  // namespace tellix::harmonex
