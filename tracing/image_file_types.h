// The file type choices of the chain coder's selection dialog, from the
// extensions of the image files it takes.
#pragma once

#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "tracing/image_extensions.h"

namespace tellix {

struct ImageFileType {
  const char* description;
  QStringList patterns;  // "*" for every file
};

// "Image File(s)" first, then the bitmaps alone, then every file.
inline const std::vector<ImageFileType> kImageFileTypes = [] {
  QStringList images;
  for (const std::string_view extension : kImageExtensions) {
    const QString pattern = "*" + QString::fromLatin1(extension.data(), extension.size());
    images << pattern << pattern.toUpper();
  }
  return std::vector<ImageFileType>{
      {"Image File(s) (*.bmp;*.png;*.jpg;*.jpeg;*.tif;*.tiff)", images},
      {"Bitmap File(s) (*.bmp)", {"*.bmp", "*.BMP"}},
      {"All File(s) (*.*)", {"*"}},
  };
}();

}  // namespace tellix
