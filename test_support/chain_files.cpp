/*
 * Builds chain code records in memory for tests and writes them one after another through a binary
 * stream.
 */
#include "test_support/chain_files.h"

#include <fstream>

namespace tellix {

ChainRecord TestObject(const std::string& name, std::vector<std::int16_t> codes) {
  return {name, {"1", "2", "0.000000E+00", "30"}, std::move(codes)};
}

std::vector<std::int16_t> ChainRuns(std::initializer_list<std::pair<std::int16_t, int>> runs) {
  std::vector<std::int16_t> codes;
  // insert takes the count before the value, the reverse of the pair's order.
  for (const auto& [code, count] : runs) codes.insert(codes.end(), count, code);
  return codes;
}

void WriteChainFile(const std::filesystem::path& path, const std::vector<ChainRecord>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& record : records) AppendChainRecord(out, record);
}

}  // namespace tellix
