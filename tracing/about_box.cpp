/*
 * Hands Rimtrace's texts and a standard icon to the shared AboutBox base, which does the rest; the
 * icon comes from the application's style, so the QApplication must exist first.
 */
#include "tracing/about_box.h"

#include <QApplication>
#include <QStyle>

#include "tracing/program_identity.h"

namespace tellix::rimtrace {

TfmAboutBox::TfmAboutBox(QWidget* parent)
    : AboutBox({.caption = kAboutCaption,
                .icon = QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView),
                .productName = kAboutProductText,
                .version = kSuiteVersionText,
                .comments = kLastModifiedText,
                .lineWidth = 210},
               parent) {}

}  // namespace tellix::rimtrace
