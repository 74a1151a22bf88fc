// The `--csv` option the classic-file commands share: once the command's
// file is in place, its table is written beside it (csv_export.h).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "cli/arguments.h"
#include "formats/status.h"

namespace tellix {

inline const OptionSpec kCsvOption = {"--csv", false, "",
                                      "also write the file's table as CSV beside it"};

using CsvWriter = Status (*)(const std::filesystem::path&, const std::filesystem::path&);

// Writes the table of `classic` with `writer` when `wanted`, and says where
// on `out`. False, with the message on `err` after `command`'s label, when
// it fails; the classic file stays as written.
bool WriteCsvWhenAsked(bool wanted, const std::filesystem::path& classic, CsvWriter writer,
                       const std::string& command, std::ostream& out, std::ostream& err);

}  // namespace tellix
