// Reading images on worker threads needs an application object: Qt loads
// its image format plugins on first use, and without one a plugin loaded on
// a worker thread belongs to that thread, whose end leaves the plugin to be
// destroyed twice when the process exits. A batch without windows keeps one
// of these for as long as it reads images.
#pragma once

#include <memory>

#include <QCoreApplication>

namespace tellix {

class ImageReadingApplication {
 public:
  // Makes a QCoreApplication unless the program already has one; one that
  // also draws text (contact sheets) needs a QGuiApplication, which is
  // made on the offscreen platform, as a batch shows no windows.
  explicit ImageReadingApplication(bool drawsText = false);
  ~ImageReadingApplication();
  ImageReadingApplication(const ImageReadingApplication&) = delete;
  ImageReadingApplication& operator=(const ImageReadingApplication&) = delete;

 private:
  std::unique_ptr<QCoreApplication> application_;
};

}  // namespace tellix
