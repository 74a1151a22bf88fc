#include "tavoro/nef_inspection.h"

#include <fstream>

#include "formats/textio/text_reader.h"

namespace tellix {

NefInspection InspectNef(const std::filesystem::path& path) {
  NefInspection inspection;
  std::ifstream in(path, std::ios::binary);
  if (!in) return inspection;
  inspection.opened = true;
  TextReader reader(in);
  inspection.header = ReadNefHeader(reader);
  in.clear();
  in.seekg(0);
  TextReader lines(in);
  std::string line;
  // The lines are shown for the eye only, so a cut one shows what it kept.
  while (static_cast<int>(inspection.firstLines.size()) < kNefMemoLines && lines.ReadLine(line))
    inspection.firstLines.push_back(line);
  return inspection;
}

}  // namespace tellix
