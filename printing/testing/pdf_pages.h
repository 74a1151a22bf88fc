// For tests: how many pages a PDF file holds, by pdfinfo where poppler is
// installed and by counting the file's page objects in any case.
#pragma once

#include <filesystem>

namespace tellix {

// The /Type /Page objects of the file.
int PdfPageObjects(const std::filesystem::path& pdf);

// The count pdfinfo reports; -1 when pdfinfo is not installed or fails.
int PdfinfoPages(const std::filesystem::path& pdf);

}  // namespace tellix
