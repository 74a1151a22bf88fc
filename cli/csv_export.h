// The comma-separated tables that `--csv` writes beside the classic files,
// for R, Python and spreadsheets. Each is read back from the classic file
// just written, by the suite's own reader of that file, so the table holds
// exactly the numbers the classic file holds.
#pragma once

#include <filesystem>

#include "formats/status.h"

namespace tellix {

// Where the table of `classic` goes: "OUT.nef" -> "OUT.nef.csv", so that the
// tables of one sample's .nef, .pcr and .pcs files never overwrite each other.
std::filesystem::path CsvBeside(const std::filesystem::path& classic);

// "name", then a1, b1, c1, d1, ... d_N: one row per object.
Status WriteNefCsv(const std::filesystem::path& nef, const std::filesystem::path& csv);

// "name", then PC1 ... PCC: one row per object.
Status WriteScoresCsv(const std::filesystem::path& pcs, const std::filesystem::path& csv);

// One row per component: its number, eigenvalue, proportion and cumulative
// proportion of the total variance, and its eigenvector over the analysed
// coefficients, each column named by its letter and harmonic ("d1", "a2").
Status WritePcaCsv(const std::filesystem::path& pcr, const std::filesystem::path& csv);

}  // namespace tellix
