// The data names of the images of one batch, distinct so that no two
// images give records of the same names or one contact sheet: an image's
// name without its extension, and where images share it, more of the path.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tellix {

// In the order of `images`. Where two or more images share a name without
// extension, each of them takes its extension too ("a.bmp" and "a.png" give
// a_bmp and a_png); where they still share it (one file name in two
// folders), each takes its folder's name before it (oak_a_png); and where
// even that is shared, a running number after it (a_png_1, a_png_2).
std::vector<std::string> UniqueDataNames(const std::vector<std::filesystem::path>& images);

}  // namespace tellix
