/*
 * Turns .nef text into outlines: the harmonic count taken from the header fixes how many
 * coefficients each later record read expects, so the header has to be read first.
 */
#include "viewers/nef_viewer.h"

#include <new>

#include "formats/nef_record.h"
#include "viewers/nef_reconstruction.h"

namespace tellix {

ViewerNames NefViewer::names() const {
  return {"Orbisk", "Normalized Elliptic Fourier file(s)|*.nef|All file(s)|*.*"};
}

void NefViewer::ReadHeader(TextReader& reader) {
  harmoCount_ = ReadNefHeaderByTokens(reader).harmonics.value_or(kDefaultNefHarmonics);
}

ViewerRecord NefViewer::ReadRecord(TextReader& reader) {
  NefRecord record;
  try {
    // A negative count would become a huge std::size_t, so it reserves nothing.
    record.values.reserve(4 * static_cast<std::size_t>(harmoCount_ < 0 ? 0 : harmoCount_));
  } catch (const std::bad_alloc&) {
    return ViewerRecord::NotRead(kMemoryAllocationMessage);
  }
  const Result<NefRead> read = ReadNefRecord(reader, harmoCount_, NefNumberRule::Strtod, record);
  // The frame tells a failed file from its end.
  if (!read.ok() && read.status().code() == StatusCode::Damaged)
    return ViewerRecord::Refused(std::move(record.name), kMissingCoefficientsMessage);
  if (!read.ok() || *read == NefRead::EndOfData) return ViewerRecord::NotRead(kEndOfDataMessage);
  AmbiguousOrientationNote note;
  // With a count of 0 there is no first harmonic to judge, and the note stays as default
  // constructed.
  if (record.values.size() >= 4)
    note = AmbiguousOrientation(
        {record.values[0], record.values[1], record.values[2], record.values[3]});
  return ViewerRecord::Shown(std::move(record.name), ReconstructNef(record.values),
                             std::move(note));
}

}  // namespace tellix
