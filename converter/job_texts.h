// The texts the converter window shows for a job: status panels, chain code
// lines, coefficient cells and button captions, and what each shows while
// no job runs.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tellix {

inline constexpr const char* kIdleFilePanel = "FileName";
inline constexpr const char* kIdleHarmonicPanel = "HarmNum";
inline constexpr const char* kIdleStatusPanel = "Status";
inline constexpr const char* kIdleDataName = "DataName";
inline constexpr const char* kIdleChainCode = "ChainCode";

// "leaves.chc -> leaves.nef": both names without their folders.
std::string FilePairText(const std::string& chainFile, const std::string& nefFile);

// "Harm Num: 20".
std::string HarmonicNumberText(int harmonics);

// "Obj.Num.:3   Save Num:1   Discard Num:1". The object on screen is read
// but not yet saved, so it counts in neither of the last two.
std::string ObjectCountsText(int objectsRead, int objectsDiscarded);

// "ChainNum.: 3".
std::string ChainNumberLine(std::size_t codeCount);

// "ChainCode: 246-1": every code and the terminator, run together.
std::string ChainCodeLine(std::span<const std::int16_t> codes);

// A coefficient in its grid cell: 7 significant digits, "1.000000E+00".
std::string GridValueText(double value);

// "Turn 25deg", "Turn -1deg".
std::string TurnCaption(int degrees);

// The default half turn's toggle: "Default Turn 0deg" or "Default Turn 180deg".
const char* DefaultTurnCaption(bool on);

}  // namespace tellix
