/*
 * Holds the sniffing to one head per sign, to near misses that must stay Unknown, and to the
 * message made for a file on disk. The near misses matter as much as the hits, since a wrong guess
 * would make ExpectFileKind refuse a file that its reader could take.
 */
#include "formats/file_kind.h"

#include <gtest/gtest.h>

#include <fstream>

#include "formats/files/private_folder.h"

namespace tellix {
namespace {

TEST(FileKind, TheFirstLineTellsTheSuitesFiles) {
  // The BMP head is given with its length because it contains zero bytes, at which a plain literal
  // would end. The contour pair "4 20" and the Unknown "4 20 1" differ just in the number of
  // tokens.
  const struct {
    std::string_view head;
    FileKind kind;
  } kCases[] = {
      {"leaf_1 137 211 1.250000E-02 8715 6 7 6 0 -1\r\n", FileKind::ChainCodes},
      {"leaf_1 137 211 1.250000E-02 8715 -1\n", FileKind::ChainCodes},
      {"#CONST 1 1 1 0\r\n#HARMO 20\r\nleaf_1\r\n", FileKind::Nef},
      {"#HARMO 20\n", FileKind::Nef},
      {"[DATA INFORMATION]\r\nDataFile\r\n", FileKind::PcaResult},
      {"DATA_NAME\tPC1\tPC2\r\n", FileKind::Scores},
      {"#SCORES standardised\r\nDATA_NAME\tPC1\r\n", FileKind::Scores},
      {"4 20\r\nPrin1\r\n", FileKind::Contours},
      {std::string_view("BM\x36\x00\x00\x00", 6), FileKind::Bmp},
      {"\x89PNG\r\n\x1a\n\0\0", FileKind::Png},
      {"%PDF-1.4\n", FileKind::Pdf},
      // No plain sign: a NEF file without a header, a chain broken into
      // lines, a code out of range, text, nothing.
      {"leaf_1\r\n  1.0000000e+00  0.0000000e+00\r\n", FileKind::Unknown},
      {"leaf_1\n137 211 1.25E-02 8715\n6 7 -1\n", FileKind::Unknown},
      {"leaf_1 137 211 1.25E-02 8715 6 8 -1\n", FileKind::Unknown},
      {"4 20 1\n", FileKind::Unknown},
      {"hello\n", FileKind::Unknown},
      {"", FileKind::Unknown},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.head));
    EXPECT_EQ(SniffFileKind(c.head), c.kind);
  }
}

TEST(FileKind, AFileOfAnotherKindIsNamedForWhatItIs) {
  PrivateFolder folder("tellix_file_kind_");
  const auto path = folder.path() / "leaves.chc";
  std::ofstream(path, std::ios::binary) << "leaf_1 137 211 1.250000E-02 8715 6 7 -1\r\n";
  EXPECT_EQ(ExpectFileKind(path, FileKind::Nef).message(),
            path.string() + " is not a NEF file (it starts with a chain code record)");
  EXPECT_TRUE(ExpectFileKind(path, FileKind::ChainCodes).ok());
  // A missing file passes here: it sniffs as Unknown, and the reader is left to report it.
  EXPECT_TRUE(ExpectFileKind(folder.path() / "missing.nef", FileKind::Nef).ok());
}

}  // namespace
}  // namespace tellix
