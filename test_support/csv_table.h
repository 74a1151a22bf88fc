// For tests: a plain RFC 4180 reader, to check the suite's CSV tables the
// way a spreadsheet or R would read them: fields split at commas outside
// quotes, a doubled quote inside quotes read as one, rows ended by CR LF.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tellix {

std::vector<std::vector<std::string>> ReadCsvTable(const std::filesystem::path& path);

}  // namespace tellix
