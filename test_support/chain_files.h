// For tests: chain code files made by the suite's own writer.
//
//   WriteChainFile(path, {TestObject("leaf_1", ChainRuns({{0, 40}, {2, 10}, ...}))});
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "formats/chain_record.h"

namespace tellix {

// A record of `codes` with fixed information tokens (1, 2, no scale, 30).
ChainRecord TestObject(const std::string& name, std::vector<std::int16_t> codes);

// Runs of one code each: {{0, 40}, {2, 10}} is forty 0s, then ten 2s.
std::vector<std::int16_t> ChainRuns(std::initializer_list<std::pair<std::int16_t, int>> runs);

// Replaces the file with `records`, one after another.
void WriteChainFile(const std::filesystem::path& path, const std::vector<ChainRecord>& records);

}  // namespace tellix
