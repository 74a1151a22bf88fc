// The exported functions of Rastola: each opens its files, converts through
// the stream functions, and replaces its outputs only on success.
#include "bitmaps/rastola.h"

#include <array>
#include <fstream>
#include <memory>
#include <vector>

#include "bitmaps/bitmap_conversion.h"
#include "formats/exports/export_guard.h"
#include "formats/files/replacing_file.h"
#include "imaging/channel_file.h"

namespace tellix {
namespace {

constexpr int kChannels = 3;

// The files one operation works on, opened in the order they are added.
class FileSet {
 public:
  // Inputs are numbered from 0 in the order they are added, and input(i) relies on that numbering.
  // A null path counts as a file that cannot be opened.
  bool AddInput(const char* path) {
    if (path == nullptr) return false;
    inputs_.push_back(std::make_unique<std::ifstream>(path, std::ios::binary));
    return inputs_.back()->is_open();
  }
  // Outputs have their own numbering from 0. The target path is not replaced yet; that waits for
  // Commit.
  bool AddOutput(const char* path) {
    if (path == nullptr) return false;
    outputs_.push_back(std::make_unique<ReplacingFile>(path));
    return outputs_.back()->opened().ok();
  }
  // The streams live behind unique_ptr, so a pointer returned here stays valid when a later Add
  // makes the vector grow.
  std::istream* input(std::size_t i) { return inputs_[i].get(); }
  std::ostream* output(std::size_t i) { return &outputs_[i]->stream(); }

  // Puts every output in place once the operation has succeeded.
  ImageStatus Commit(ImageStatus status) {
    // An error passes through unchanged and no output is committed, so callers can wrap the
    // conversion's status directly.
    if (status != ImageStatus::Ok) return status;
    for (auto& output : outputs_)
      if (!output->Commit().ok()) return ImageStatus::WriteFailure;
    return ImageStatus::Ok;
  }

 private:
  std::vector<std::unique_ptr<std::ifstream>> inputs_;
  std::vector<std::unique_ptr<ReplacingFile>> outputs_;
};

ConversionResult Converted(ImageStatus status, const ChannelSize& size) {
  // The size is dropped on any failure, even when the conversion had already filled it in and only
  // the commit failed.
  if (status != ImageStatus::Ok) return {ImageStatusCode(status), 0, 0};
  return {ImageStatusCode(status), size.width, size.height};
}

// The channel files of a base in the order ".r", ".g", ".b".
std::array<std::string, kChannels> ChannelPaths(const char* base) {
  std::array<std::string, kChannels> paths;
  // Dereferenced without a check because c stays within 0 to 2. Callers must have ruled out a null
  // base.
  for (int c = 0; c < kChannels; ++c) paths[c] = *ChannelPath(base, c);
  return paths;
}

// The fallback handed to the guard by the functions that return a ConversionResult: status 100 and
// no size.
const ConversionResult kFailedResult = {ImageStatusCode(ImageStatus::OperationFailed), 0, 0};

// When memory runs out the process ends with the memory message.
template <typename Result>
constexpr ExportGuard<Result> kGuard{OutOfMemory::ExitProcess};

}  // namespace
}  // namespace tellix

using namespace tellix;

extern "C" {

ConversionResult RastolaConv(const char* bitmap, const char* base) {
  return kGuard<ConversionResult>(
      [&] {
        FileSet files;
        // The null test on base must come before ChannelPaths, which builds strings from it.
        if (!files.AddInput(bitmap) || base == nullptr)
          return Converted(ImageStatus::CannotOpen, {});
        for (const std::string& path : ChannelPaths(base))
          if (!files.AddOutput(path.c_str())) return Converted(ImageStatus::CannotOpen, {});
        ChannelSize size;
        // Outputs 0, 1 and 2 are red, green and blue because ChannelPaths lists them in that
        // order.
        const ImageStatus status = BitmapToChannels(
            *files.input(0), {files.output(0), files.output(1), files.output(2)}, size);
        return Converted(files.Commit(status), size);
      },
      kFailedResult);
}

int32_t WorkBmpConv(const char* base, const char* bitmap) {
  return kGuard<std::int32_t>(
      [&] {
        FileSet files;
        if (base == nullptr) return ImageStatusCode(ImageStatus::CannotOpen);
        // All three channel files are opened before the output is prepared, so a missing channel
        // ends the call without touching the bitmap.
        for (const std::string& path : ChannelPaths(base))
          if (!files.AddInput(path.c_str())) return ImageStatusCode(ImageStatus::CannotOpen);
        if (!files.AddOutput(bitmap)) return ImageStatusCode(ImageStatus::CannotOpen);
        // The order matters: ChannelsToBitmap takes the streams as red, green, blue.
        const std::array<std::istream*, kChannels> channels = {files.input(0), files.input(1),
                                                               files.input(2)};
        return ImageStatusCode(
            files.Commit(ChannelsToBitmap(channels, /*shortIsFailure=*/false, *files.output(0))));
      },
      ImageStatusCode(ImageStatus::OperationFailed));
}

int32_t Work1pBmpConv(const char* base, const char* bitmap, int32_t channel) {
  return kGuard<std::int32_t>(
      [&] {
        if (base == nullptr) return ImageStatusCode(ImageStatus::CannotOpen);
        // The index is settled before any file is opened, so channel 3 gives 100 even if no
        // channel file exists, while a valid index with a missing file gives 3.
        const auto path = ChannelPath(base, channel);
        if (!path) return ImageStatusCode(ImageStatus::OperationFailed);
        FileSet files;
        if (!files.AddInput(path->c_str()) || !files.AddOutput(bitmap))
          return ImageStatusCode(ImageStatus::CannotOpen);
        // A single stream makes ChannelsToBitmap repeat its value in all three colours.
        std::istream* const grey[] = {files.input(0)};
        // Strict about length, unlike WorkBmpConv: a channel file one byte short fails with status
        // 1 and the old bitmap stays.
        return ImageStatusCode(
            files.Commit(ChannelsToBitmap(grey, /*shortIsFailure=*/true, *files.output(0))));
      },
      ImageStatusCode(ImageStatus::OperationFailed));
}

ConversionResult PartialBmp(const char* in, const char* out, int32_t x1, int32_t y1, int32_t x2,
                            int32_t y2) {
  return kGuard<ConversionResult>(
      [&] {
        FileSet files;
        // The input is tried first; if it cannot be opened, the output is never prepared.
        if (!files.AddInput(in) || !files.AddOutput(out))
          return Converted(ImageStatus::CannotOpen, {});
        ChannelSize size;
        const ImageStatus status =
            CutBitmap(*files.input(0), {x1, y1, x2, y2}, *files.output(0), size);
        return Converted(files.Commit(status), size);
      },
      kFailedResult);
}

}  // extern "C"
