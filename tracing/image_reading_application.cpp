#include "tracing/image_reading_application.h"

namespace tellix {
namespace {

// QCoreApplication keeps references to these for its whole life.
int argumentCount = 1;
char programName[] = "tellix";
char* arguments[] = {programName, nullptr};

}  // namespace

ImageReadingApplication::ImageReadingApplication() {
  if (!QCoreApplication::instance())
    application_ = std::make_unique<QCoreApplication>(argumentCount, arguments);
}

ImageReadingApplication::~ImageReadingApplication() = default;

}  // namespace tellix
