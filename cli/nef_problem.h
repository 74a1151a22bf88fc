// Why the analysis or the scores refused a NEF file, told afterwards: the
// libraries only return a status, and the user needs the record to mend.
#pragma once

#include <filesystem>
#include <string>

namespace tellix {

// "NAME: record K (DATA NAME) holds a number that is not finite" for the
// first such record of the NEF file, read as the analysis reads it; empty
// when every record is finite or the file cannot be read.
std::string NonFiniteRecordText(const std::filesystem::path& nefPath);

}  // namespace tellix
