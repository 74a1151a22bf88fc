#include "converter/conversion_job.h"

#include <new>

#include "formats/nef_file.h"
#include "formats/files/same_file.h"

namespace tellix {

ConversionJob::OpenResult ConversionJob::Open(const std::filesystem::path& chainFile,
                                              const std::filesystem::path& nefFile,
                                              std::unique_ptr<ConversionJob>& job) {
  std::unique_ptr<ConversionJob> opened(new ConversionJob);
  std::error_code error;
  // A folder opens as a stream that reads nothing, which would pass for an
  // empty chain code file.
  if (std::filesystem::is_directory(chainFile, error)) return OpenResult::ChainFileFailed;
  opened->chainFile_.open(chainFile, std::ios::binary);
  if (!opened->chainFile_) return OpenResult::ChainFileFailed;
  // Checked before the .nef file is opened, since opening empties it.
  if (SameFile(chainFile, nefFile)) return OpenResult::SameFile;
  opened->nefFile_.open(nefFile, std::ios::binary | std::ios::trunc);
  if (!opened->nefFile_) return OpenResult::NefFileFailed;
  opened->reader_.emplace(opened->chainFile_);
  job = std::move(opened);
  return OpenResult::Opened;
}

bool ConversionJob::Allocate(NormMethod method, int harmonics) {
  method_ = method;
  try {
    // Room for every code a record may hold and the one that makes it too long.
    record_.codes.reserve(kMaxChainCodes + 1);
    table_.emplace(harmonics);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool ConversionJob::WriteHeader() {
  WriteNefHeader(nefFile_, method_ == NormMethod::FirstHarmonic, table_->harmonics());
  return static_cast<bool>(nefFile_.flush());
}

bool ConversionJob::WriteRecord() {
  WriteNefRecord(nefFile_, record_.name, *table_);
  return static_cast<bool>(nefFile_.flush());
}

ChainReadResult ConversionJob::ReadNext() {
  return ReadChainRecord(*reader_, record_);
}

NormalizeStatus ConversionJob::ConvertCurrent(bool halfTurn, const RawCoefficientsView& showRaw) {
  return ConvertObject(record_.codes, method_, halfTurn, *table_, showRaw);
}

}  // namespace tellix
