/*
 * Builds the strings the converter window shows for a job from plain names, counts, codes and
 * values. No function keeps state: the window passes in its current numbers and puts the result
 * into a panel, memo, grid cell or button.
 */
#include "converter/job_texts.h"

#include <filesystem>

#include "formats/textio/number_format.h"

namespace tellix {
namespace {

constexpr ExponentForm kGridValueForm{0, 6, true, 2};

std::string BaseName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

std::string FilePairText(const std::string& chainFile, const std::string& nefFile) {
  return BaseName(chainFile) + " -> " + BaseName(nefFile);
}

std::string HarmonicNumberText(int harmonics) {
  return "Harm Num: " + std::to_string(harmonics);
}

std::string ObjectCountsText(int objectsRead, int objectsDiscarded) {
  // The saved count is derived, not tracked: 3 read and 1 discarded give 3 - 1 - 1 = 1. The object
  // on screen must already be counted as read, or the first one would show -1.
  return "Obj.Num.:" + std::to_string(objectsRead) +
         "   Save Num:" + std::to_string(objectsRead - objectsDiscarded - 1) +
         "   Discard Num:" + std::to_string(objectsDiscarded);
}

std::string ChainNumberLine(std::size_t codeCount) {
  return "ChainNum.: " + std::to_string(codeCount);
}

std::string ChainCodeLine(std::span<const std::int16_t> codes) {
  std::string line = "ChainCode: ";
  for (const std::int16_t code : codes) line += std::to_string(code);
  // The terminator is added here, so an empty span still gives "ChainCode: -1".
  return line + "-1";
}

std::string GridValueText(double value) {
  return FormatExponent(value, kGridValueForm);
}

std::string TurnCaption(int degrees) {
  return "Turn " + std::to_string(degrees) + "deg";
}

const char* DefaultTurnCaption(bool on) {
  return on ? "Default Turn 180deg" : "Default Turn 0deg";
}

}  // namespace tellix
