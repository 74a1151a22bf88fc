// The image files the chain coder takes: the extensions a folder of images
// is searched for, and the file type choices of the selection dialog.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

namespace tellix {

// In lower case; file names match them in either case.
inline constexpr std::array<std::string_view, 6> kImageExtensions = {".bmp",  ".png", ".jpg",
                                                                     ".jpeg", ".tif", ".tiff"};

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
