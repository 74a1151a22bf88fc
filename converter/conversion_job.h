// The files and buffers of one conversion job: the chain code file read
// object by object, the .nef file written as the user keeps objects, the
// chain of the current object and its coefficient table. Destroying the job
// closes both files; every record written is already on its way to the disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "converter/object_normalization.h"
#include "formats/chain_record.h"
#include "formats/harmonic_table.h"
#include "formats/textio/text_reader.h"

namespace tellix {

class ConversionJob {
 public:
  enum class OpenResult {
    Opened,
    ChainFileFailed,  // missing, unreadable or a folder
    SameFile,         // the .nef name names the chain code file itself
    NefFileFailed,    // cannot be created or emptied
  };

  // Opens the chain code file for reading and creates or empties the .nef
  // file. On any failure nothing is left open, and a .nef name that names
  // the chain code file (also through a link or another spelling) leaves
  // that file untouched.
  static OpenResult Open(const std::filesystem::path& chainFile,
                         const std::filesystem::path& nefFile, std::unique_ptr<ConversionJob>& job);

  // Allocates the chain buffer and the coefficient table for `harmonics`.
  // False when memory runs out.
  bool Allocate(NormMethod method, int harmonics);

  // The header, and the current object's record: its data name and the
  // table as it stands. Each is flushed at once, so that a saved record survives
  // whatever happens to the program later. False when the file refused it.
  bool WriteHeader();
  bool WriteRecord();

  // Reads the next object into record().
  ChainReadResult ReadNext();

  // Analyses and normalises the current object into table(), turning it by
  // half a turn when `halfTurn`; `showRaw` sees the raw coefficients.
  NormalizeStatus ConvertCurrent(bool halfTurn, const RawCoefficientsView& showRaw);

  NormMethod method() const { return method_; }
  const ChainRecord& record() const { return record_; }
  HarmonicTable& table() { return *table_; }

 private:
  ConversionJob() = default;

  std::ifstream chainFile_;
  std::optional<TextReader> reader_;
  std::ofstream nefFile_;
  NormMethod method_ = NormMethod::FirstHarmonic;
  ChainRecord record_;
  std::optional<HarmonicTable> table_;
};

}  // namespace tellix
