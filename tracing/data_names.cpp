/*
 * Turns image paths into data names in passes over one list. Each image starts with the name
 * ImageDataName gives it, and each pass then rewrites only the names still shared after the pass
 * before: by extension, by folder, by running number. The order of the passes matters, since each
 * counts anew what the last one left.
 */
#include "tracing/data_names.h"

#include <functional>
#include <map>

#include "tracing/image_trace.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Applies `refine` to every name that more than one image has.
void RefineShared(std::vector<std::string>& names,
                  const std::function<std::string(std::size_t, const std::string&, int)>& refine) {
  std::map<std::string, int> count;
  for (const std::string& name : names) ++count[name];
  // Numbers the images of one shared name from 1, in input order.
  std::map<std::string, int> seen;
  std::vector<std::string> refined = names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (count[names[i]] > 1) refined[i] = refine(i, names[i], ++seen[names[i]]);
  names = std::move(refined);
}

}  // namespace

std::vector<std::string> UniqueDataNames(const std::vector<fs::path>& images) {
  std::vector<std::string> names;
  for (const fs::path& image : images) names.push_back(ImageDataName(image));
  RefineShared(names, [&](std::size_t i, const std::string& name, int) {
    const std::string extension = images[i].extension().string();
    // Drops the dot, so ".png" makes "a_png".
    return extension.empty() ? name : name + "_" + extension.substr(1);
  });
  RefineShared(names, [&](std::size_t i, const std::string& name, int) {
    // Made absolute so that a bare file name still has a folder; an image directly in the root has
    // none and keeps its name.
    const std::string folder = fs::absolute(images[i]).parent_path().filename().string();
    return folder.empty() ? name : folder + "_" + name;
  });
  RefineShared(names, [](std::size_t, const std::string& name, int number) {
    return name + "_" + std::to_string(number);
  });
  return names;
}

}  // namespace tellix
