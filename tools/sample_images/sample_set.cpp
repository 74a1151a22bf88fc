/*
 * Writes a reproducible set of leaf images with lists of their families. Plan() first fixes, from
 * one seed, how many leaves each image gets and of which families; WriteSample() then draws the
 * images in rounds of threads, each thread filling only the slots of its own image. The calling
 * thread joins a round before it reads the slots, writes the PNG files and collects the table
 * rows, so both lists come out in image order whatever order the threads finish in.
 */
#include "tools/sample_images/sample_set.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "formats/textio/csv.h"
#include "tools/sample_images/sample_scene.h"

namespace tellix::samples {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSampleSeed = 20260612;

struct ImagePlan {
  std::string name;
  std::vector<LeafFamily> families;
};

// How many leaves each image holds, and of which family: as many leaves of
// each family over the whole sample, dealt out in a shuffled order.
std::vector<ImagePlan> Plan(int images) {
  // One generator serves the counts first and the shuffle after them, so another number of images,
  // or another order of draws, changes the whole sample.
  SampleRandom random(kSampleSeed);
  std::vector<int> counts(images);
  int total = 0;
  for (int& count : counts) total += count = random.Between(kFewestLeaves, kMostLeaves);
  std::vector<LeafFamily> deck;
  // Dealing the families in turn keeps their numbers within one of each other: with three families
  // and 10 leaves the deck holds 4, 3 and 3.
  for (int i = 0; i < total; ++i) deck.push_back(kLeafFamilies[i % kLeafFamilies.size()]);
  // Walks down from the end and swaps each entry with one at or before it, which reorders the deck
  // but keeps the number of each family.
  for (int i = total - 1; i > 0; --i) std::swap(deck[i], deck[random.Between(0, i)]);
  std::vector<ImagePlan> plans;
  auto next = deck.begin();
  for (int i = 0; i < images; ++i) {
    // The counts add up to the size of the deck, so the last image's range ends exactly at its
    // end.
    plans.push_back({ImageName(i + 1), std::vector<LeafFamily>(next, next + counts[i])});
    next += counts[i];
  }
  return plans;
}

void AddFamilies(const ImagePlan& plan, const Scene& scene,
                 std::vector<std::pair<std::string, std::string>>& rows) {
  for (std::size_t k = 0; k < scene.leaves.size(); ++k)
    rows.push_back(
        {plan.name + "_" + std::to_string(k + 1), std::string(FamilyName(scene.leaves[k].family))});
}

std::string FamilyLines(const ImagePlan& plan, const Scene& scene) {
  std::string lines;
  for (std::size_t k = 0; k < scene.leaves.size(); ++k) {
    const SceneLeaf& leaf = scene.leaves[k];
    char box[96];
    // Left and top are rounded down and right and bottom up, so the whole-pixel box encloses the
    // outline: 10.7 to 20.2 becomes 10 to 21. Four ints of up to 11 characters with their spaces
    // and the newline need 50 bytes at most.
    std::snprintf(box, sizeof box, " %d %d %d %d\n", static_cast<int>(std::floor(leaf.box.left)),
                  static_cast<int>(std::floor(leaf.box.top)),
                  static_cast<int>(std::ceil(leaf.box.right)),
                  static_cast<int>(std::ceil(leaf.box.bottom)));
    lines +=
        plan.name + "_" + std::to_string(k + 1) + " " + std::string(FamilyName(leaf.family)) + box;
  }
  return lines;
}

}  // namespace

std::string ImageName(int index) {
  char name[32];
  // Two digits are a minimum, not a limit: 1 gives leaves_01 and 100 gives leaves_100.
  std::snprintf(name, sizeof name, "leaves_%02d", index);
  return name;
}

Status WriteSample(const fs::path& folder, const SampleSettings& settings) {
  const auto cannotWrite = [](const fs::path& file) {
    return Status(StatusCode::CannotWrite, "cannot write " + file.string());
  };
  std::error_code ec;
  // Creating the "png" subfolder creates the folder above it too, and folders that already exist
  // are no error.
  fs::create_directories(settings.png ? folder / "png" : folder, ec);
  if (ec) return Status(StatusCode::CannotWrite, ec.message()).InFile(folder);
  const std::vector<ImagePlan> plans = Plan(settings.images);
  std::vector<std::string> familyLines(plans.size());
  std::vector<std::pair<std::string, std::string>> familyRows;
  // The images are drawn and their bitmaps written on every core, a round
  // of one image per core at a time; the PNG files are written by this
  // thread, since Qt's image writers must not run on threads it does not know.
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  for (std::size_t round = 0; round < plans.size(); round += cores) {
    const std::size_t count = std::min(cores, plans.size() - round);
    std::vector<std::optional<Scene>> scenes(count);
    // Chars rather than bools, because std::vector<bool> packs its elements into shared words and
    // threads writing neighbouring ones would race.
    std::vector<char> written(count, 0);
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < count; ++k)
      threads.emplace_back([&, k] {
        const ImagePlan& plan = plans[round + k];
        // The seed depends on the image's index, round + k, and not on the thread or the number of
        // cores, so each machine draws the same scene for it.
        scenes[k] =
            DrawScene(settings.width, settings.height, plan.families, kSampleSeed + 1 + round + k);
        familyLines[round + k] = FamilyLines(plan, *scenes[k]);
        written[k] = WriteBmp24(scenes[k]->image, folder / (plan.name + ".bmp"));
      });
    for (auto& thread : threads) thread.join();
    for (std::size_t k = 0; k < count; ++k) {
      const ImagePlan& plan = plans[round + k];
      AddFamilies(plan, *scenes[k], familyRows);
      const fs::path png = folder / "png" / (plan.name + ".png");
      // The threads of the round are already joined here, so returning is possible; files written
      // before the failure stay in the folder.
      if (!written[k]) return cannotWrite(folder / (plan.name + ".bmp"));
      if (settings.png && !WritePng(scenes[k]->image, png)) return cannotWrite(png);
    }
  }

  std::ofstream list(folder / kFamilyListName, std::ios::binary | std::ios::trunc);
  list << "# object family left top right bottom\n";
  for (const std::string& lines : familyLines) list << lines;
  list.close();
  // Tested after close(), as the last buffered bytes are written only then; a file that failed to
  // open is caught here too.
  if (!list) return cannotWrite(folder / kFamilyListName);
  std::ofstream table(folder / kFamilyTableName, std::ios::binary | std::ios::trunc);
  CsvRow().Label("name").Label("family").WriteTo(table);
  for (const auto& [name, family] : familyRows) CsvRow().Text(name).Text(family).WriteTo(table);
  table.close();
  if (!table) return cannotWrite(folder / kFamilyTableName);
  return Status();
}

}  // namespace tellix::samples
