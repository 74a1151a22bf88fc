// The image files the chain coder and the batch commands take: the
// extensions a folder of images is searched for. Free of Qt, for the
// commands that start without it.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

namespace tellix {

// In lower case; file names match them in either case.
inline constexpr std::array<std::string_view, 6> kImageExtensions = {".bmp",  ".png", ".jpg",
                                                                     ".jpeg", ".tif", ".tiff"};

// Whether the name ends in one of them, in either case: the files a folder
// of images gives.
inline bool IsImageFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return std::find(kImageExtensions.begin(), kImageExtensions.end(), extension) !=
         kImageExtensions.end();
}

}  // namespace tellix
