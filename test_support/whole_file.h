// For tests: a whole file as bytes, read or written in binary mode, so a test
// compares what a writer wrote to the last byte and damages a valid file by
// editing its bytes.
//
//   WriteWholeFile(path, valid.substr(0, 10));
//   EXPECT_EQ(ReadWholeFile(path), "kept");
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tellix {

// The file's bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Replaces the file with `bytes`.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tellix
