/*
 * Takes one image through a route's steps in a fixed order and gathers the outcome in an
 * ImageTrace. The route holds the picture between calls, so a step works on what the one before
 * left, and the first failure ends the run with its message in the trace. The histogram, objects
 * and chains come back here and decide the threshold, the scale and the records. From the tracing
 * on, objects, chains and rows belong together by index, so none of them may be reordered alone.
 */
#include "tracing/image_trace.h"

#include "tracing/image_objects.h"
#include "tracing/image_resolution.h"
#include "tracing/outline_check.h"

namespace tellix {
namespace {

// Starts from a fresh trace, so load notes, levels and threshold gathered before the failure are
// dropped.
ImageTrace Failed(StepFailure failure) {
  ImageTrace trace;
  trace.failure = FailureMessage(failure).text;
  return trace;
}

}  // namespace

// Drops the last extension alone: "leaf.01.jpg" gives "leaf.01", and "a.png" and "a.jpg" share the
// name "a".
std::string ImageDataName(const std::filesystem::path& image) {
  return image.stem().string();
}

ImageTrace TraceImage(TraceRoute& route, const std::filesystem::path& image,
                      const TraceSettings& settings, TracePictures* pictures) {
  return TraceImage(route, image, ImageDataName(image), settings, pictures);
}

ImageTrace TraceImage(TraceRoute& route, const std::filesystem::path& image,
                      const std::string& dataName, const TraceSettings& settings,
                      TracePictures* pictures) {
  const BitmapSize size = ImageFileSize(image);
  // Widened before multiplying: 65536 x 65536 would overflow a 32-bit int. The limit itself still
  // passes: 16384 x 16384 is exactly the default 2^28.
  if (const std::int64_t pixels = std::int64_t{size.width} * size.height;
      pixels > settings.maxPixels) {
    ImageTrace trace;
    trace.failure = "Cannot load " + image.filename().string() + ": " + std::to_string(size.width) +
                    " x " + std::to_string(size.height) + " pixels, more than the " +
                    std::to_string(settings.maxPixels) + " --max-pixels lets in; --max-pixels " +
                    std::to_string(pixels) + " traces it, if the memory holds it";
    return trace;
  }
  const LoadedImage loaded = route.Load(image);
  if (!loaded.ok) {
    ImageTrace trace;
    trace.failure = loaded.message;
    return trace;
  }
  if (pictures) pictures->loaded = route.Picture();
  std::optional<ImageResolution> resolution;
  // The assignment inside the condition runs for ScalePlace::Resolution alone; for other places
  // resolution stays empty, which the area per pixel further down relies on.
  if (settings.scale == ScalePlace::Resolution && !(resolution = ReadImageResolution(image))) {
    ImageTrace trace;
    trace.failure = "the file records no resolution in pixels per inch, centimetre or metre";
    return trace;
  }
  if (const StepFailure failure = route.GrayScale(settings.channel); failure != StepFailure::None)
    return Failed(failure);
  ImageTrace trace;
  trace.loadNotes = loaded.notes;
  Histogram histogram;
  const int found = route.MakeHistogram(histogram);
  if (found < 0) return Failed(StepFailure::FindThreshold);
  trace.mainLevels = FindMainLevels(found, histogram);
  if (settings.threshold) {
    trace.threshold = *settings.threshold;
  } else {
    const std::optional<int> threshold = ObjectThreshold(found, histogram);
    // Tests whether a threshold was found, not its value, so a found threshold of 0 does not count
    // as the fallback.
    trace.fallbackThreshold = !threshold;
    trace.threshold = threshold.value_or(kFallbackThreshold);
  }
  // From here a step runs only while failure is None, so the first failure skips the rest and is
  // reported after the labeling.
  StepFailure failure = route.Binarize(trace.threshold, settings.brightObjects);
  if (failure == StepFailure::None && settings.openings > 0)
    failure = route.EroDil(settings.openings);
  if (failure == StepFailure::None && settings.closings > 0)
    failure = route.DilEro(settings.closings);
  if (failure == StepFailure::None && settings.separate) failure = route.Separate();
  if (failure == StepFailure::None && pictures) pictures->filtered = route.Picture();
  LabeledObjects labeled;
  if (failure == StepFailure::None)
    failure = route.Label(settings.minSize, settings.scanDirection, labeled);
  if (failure != StepFailure::None) return Failed(failure);

  std::vector<ObjectRecord>& objects = labeled.objects;
  trace.moreObjectsFound = labeled.tableFull;
  // Must come before the tracing: the chains and the scale's row follow the order the objects have
  // then.
  if (settings.scanDirection != 0) SortByColumn(objects);
  std::vector<Chain> chains;
  if (const StepFailure traced = route.ChainCode(objects, settings.scanDirection, chains);
      traced != StepFailure::None)
    return Failed(traced);

  const ScaleChoice choice =
      ChooseScale(settings.scale, objects, chains, settings.scaleSizeX, settings.scaleSizeY);
  // Rows count from 1 and 0 means no scale, so row 3 is objects[2].
  const int scaleRow = choice.row;
  trace.scaleFound = scaleRow != 0;
  trace.scaleFault = choice.fault;
  if (trace.scaleFound)
    trace.areaPerPixel = AreaPerPixel(
        static_cast<double>(settings.scaleSizeX) * settings.scaleSizeY, objects[scaleRow - 1].Area);
  // The file's resolution has the last word over an area taken from a scale object.
  if (resolution) trace.areaPerPixel = AreaPerPixel(*resolution);
  const std::string areaText =
      trace.areaPerPixel > 0 ? AreaPerPixelText(trace.areaPerPixel) : kNoScaleAreaText;
  const std::vector<ObjectRow> rows = ObjectRows(dataName, objects, scaleRow);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The scale's row is kept out of the records and the outline checks. With scaleRow 0 no index
    // matches, so all rows become records.
    if (static_cast<int>(i) + 1 == scaleRow) {
      trace.scale = ObjectChainRecord(rows[i], areaText, chains[i]);
      continue;
    }
    trace.records.push_back(ObjectChainRecord(rows[i], areaText, chains[i]));
    // The reference holds until the next push_back into records, so it must not outlive this pass.
    const std::string& name = trace.records.back().name;
    if (!TracedWhole(chains[i], objects[i].Area)) trace.partlyTraced.push_back(name);
    if (chains[i].size() > static_cast<std::size_t>(kMaxChainCodes)) trace.tooLong.push_back(name);
  }
  return trace;
}

void UseAreaPerPixel(ImageTrace& trace, const std::string& text) {
  // Replaces the area text in the finished records; trace.scale and areaPerPixel keep what they
  // had.
  for (ChainRecord& record : trace.records) record.info[2] = text;
}

}  // namespace tellix
