/*
 * Hands fixed texts and a standard icon of the application's style to the shared about box, so a
 * QApplication must exist before one is built.
 */
#include "tavoro/about_box.h"

#include <QApplication>
#include <QStyle>

#include "tavoro/tavoro_texts.h"

namespace tellix::tavoro {

TAboutBox::TAboutBox(QWidget* parent)
    : AboutBox({.caption = kAboutCaption,
                .icon = QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                .productName = QString::fromStdString(kMainFormCaption),
                .version = kSuiteVersionText,
                .comments = kLastModifiedText},
               parent) {}

}  // namespace tellix::tavoro
