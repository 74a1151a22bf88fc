// One object of a chain code (.chc) file, its reader and its writer.
//
// A record is a run of white-space separated tokens: the data name, four
// information tokens (SX, SY, Area/Pixels, Area) kept as text, the direction
// codes and the terminator -1. The writer puts one record on one line.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "formats/textio/text_reader.h"

namespace tellix {

// The readers hold at most this many codes of one record.
inline constexpr int kMaxChainCodes = 9999;

// The direction codes a chain is made of run from 0 to this.
inline constexpr int kLastDirection = 7;

struct ChainRecord {
  std::string name;
  std::array<std::string, 4> info;  // SX, SY, Area/Pixels, Area as read
  std::vector<std::int16_t> codes;  // without the terminator
  // The line of its first code token that is not a direction 0 ... 7 (a
  // number outside them, or a token that is no whole number, which reads as
  // atol reads it; the readers keep every code), 0 when every token is a
  // direction; and that token as read.
  std::int64_t strayCodeLine = 0;
  std::string strayToken = {};
};

enum class ChainReadResult {
  RecordRead,
  EndOfData,          // no token where a data name was expected
  MissingInfo,        // the data ends among the four information tokens
  MissingTerminator,  // the data ends inside the chain
  TooLong,            // more than maxCodes codes before the terminator
  EmptyChain,         // the terminator follows the information tokens at once
  ReadError,          // the file could not be read (see TextReader::failed)
};

// Whether the reader stands at the next record after `result`, so that a
// caller that skips the record may go on.
inline bool ReaderStandsAtNextRecord(ChainReadResult result) {
  return result == ChainReadResult::RecordRead || result == ChainReadResult::TooLong ||
         result == ChainReadResult::EmptyChain;
}

// Reads the next record. Each code token is converted like atol and kept in
// 16 bits; a value of -1 ends the record. After TooLong the record holds the
// maxCodes + 1 codes read (the last one is the code refused) and the reader
// stands after that record's terminator (or at the end of the data), as it
// does after EmptyChain, so a caller may go on with the next record.
ChainReadResult ReadChainRecord(TextReader& reader, ChainRecord& record,
                                int maxCodes = kMaxChainCodes);

// Writes one record in the writer's form: name, " " and each information
// token, " " and each code, " -1", CR LF. White space in the name (which
// would split it into several tokens and shift the record) is written as
// "_", and an empty name as "_".
void AppendChainRecord(std::ostream& stream, const ChainRecord& record);

}  // namespace tellix
