// The normalised elliptic Fourier (.nef) file: header lines that begin with
// "#" ("#CONST" with the constant flags of a1, b1, c1, d1; "#HARMO" with N),
// then per object its data name on one line and N lines of a_n b_n c_n d_n,
// each value printed as printf "%15.7e". Lines end with CR LF.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "formats/harmonic_table.h"
#include "formats/status.h"
#include "formats/textio/number_format.h"
#include "formats/textio/text_reader.h"

namespace tellix {

// The number of harmonics of a file without a "#HARMO" header, for the
// readers that take the header as tokens.
inline constexpr int kDefaultNefHarmonics = 20;

// One coefficient as the file holds it: "%15.7e".
inline constexpr ExponentForm kNefValueForm{15, 7, false, 2};

struct NefHeader {
  std::optional<std::array<int, 4>> constantFlags;  // from "#CONST"
  std::optional<int> harmonics;                     // from "#HARMO"
  int headerLines = 0;                              // leading "#" lines (or header groups)
};

// "#CONST 1 1 1 0" under the first-harmonic normalisation, else
// "#CONST 0 0 0 0"; then "#HARMO N".
void WriteNefHeader(std::ostream& stream, bool firstHarmonicMethod, int harmonics);

// Writes the name line and rows 1 ... N of the table. A name that begins
// with "#" would be taken for a header line by every reader, so its first
// character is written as "_"; the result says whether that happened. A
// value whose printed form fills all 15 columns gets a blank before it, so
// that it never runs into its neighbour.
bool WriteNefRecord(std::ostream& stream, const std::string& name, const HarmonicTable& table);

// The same record appended to `text`, for writers that collect records first.
bool AppendNefRecord(std::string& text, const std::string& name, const HarmonicTable& table);

// Header by lines: every leading line that begins with "#" is a header line;
// a "#CONST" line (its first six characters) gives the four integers after
// it, a "#HARMO" line the integer after it. Leaves the reader at the first
// line that does not begin with "#". Fails on a header line the reader cut
// (LineKept) and on a "#CONST" line without exactly four whole numbers or a
// "#HARMO" line without exactly one whole number of 0 or more, naming the
// line: "line N: expected ...".
Result<NefHeader> ReadNefHeader(TextReader& reader);

// Header by tokens: "#CONST" and four tokens, then "#HARMO" and a token, each
// optional in that order; a token that is not the expected header is put
// back. `headerLines` counts the headers found.
NefHeader ReadNefHeaderByTokens(TextReader& reader);

// How a record's numbers are converted: each token like strtod (a token
// that is no number gives 0), or straight from the text as scanf "%lf".
enum class NefNumberRule { Strtod, ScanLf };

// The name of coefficient `index` (0-based, in the file's order): "a1", "b1",
// "c1", "d1", "a2", ...
std::string CoefficientName(int index);

}  // namespace tellix
