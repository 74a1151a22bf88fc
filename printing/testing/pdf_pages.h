// For tests: how many pages a PDF file holds, by pdfinfo where poppler is
// installed and by counting the file's page objects in any case.
#pragma once

#include <filesystem>
#include <set>

namespace tellix {

// The /Type /Page objects of the file.
int PdfPageObjects(const std::filesystem::path& pdf);

// The count pdfinfo reports; -1 when pdfinfo is not installed or fails.
int PdfinfoPages(const std::filesystem::path& pdf);

// The line widths the page streams set, in points: each "w" operand scaled
// by the stream's "cm" matrix, as Qt's PDF writer draws in device pixels
// under one scaling matrix.
std::set<double> PdfLineWidthsInPoints(const std::filesystem::path& pdf);

}  // namespace tellix
