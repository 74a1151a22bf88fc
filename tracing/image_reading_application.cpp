/*
 * Makes the application object that image reading needs, with static arguments in place of those
 * of the real command line.
 */
#include "tracing/image_reading_application.h"

#include <QGuiApplication>

namespace tellix {
namespace {

// QCoreApplication keeps references to these for its whole life.
int argumentCount = 1;
// Qt takes these through non-const pointers, so they are writable arrays, not string literals.
char programName[] = "tellix";
char* arguments[] = {programName, nullptr};
int drawingArgumentCount = 3;
char platformOption[] = "-platform";
char offscreen[] = "offscreen";
char* drawingArguments[] = {programName, platformOption, offscreen, nullptr};

}  // namespace

ImageReadingApplication::ImageReadingApplication(bool drawsText) {
  // An application made elsewhere stays in use; application_ is then null and the destructor ends
  // nothing.
  if (QCoreApplication::instance()) return;
  if (drawsText)
    application_ = std::make_unique<QGuiApplication>(drawingArgumentCount, drawingArguments);
  else
    application_ = std::make_unique<QCoreApplication>(argumentCount, arguments);
}

ImageReadingApplication::~ImageReadingApplication() = default;

}  // namespace tellix
