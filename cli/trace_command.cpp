/*
 * Runs the trace command from its arguments to the chain code file, the optional contact sheets
 * and tables, and the summary. ParseOptions turns the arguments into one TraceOptions. Trace opens
 * the output and gives RunOrderedBatch two functions: one traces an image through TraceOne, the
 * other reports the result and passes its records through ScaledImages to ChainFileOutput.
 * Afterwards scaled.Finish must come before output.Finish, and the tables follow once the chain
 * file is done. The public functions at the end differ only in the route, the counts and the watch
 * they hand to Trace.
 */
#include "cli/trace_command.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "analysis/specimen_table.h"
#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/default_jobs.h"
#include "cli/image_listing.h"
#include "cli/memory_admission.h"
#include "cli/memory_budget.h"
#include "cli/ordered_batch.h"
#include "cli/progress.h"
#include "cli/quality_table.h"
#include "cli/scaled_images.h"
#include "cli/traced_image_report.h"
#include "formats/chain_record.h"
#include "formats/files/appending_file.h"
#include "formats/files/replacing_file.h"
#include "formats/textio/char_class.h"
#include "tracing/contact_sheet.h"
#include "tracing/data_names.h"
#include "tracing/decoder_messages.h"
#include "tracing/file_route.h"
#include "tracing/image_objects.h"
#include "tracing/image_trace.h"
#include "tracing/memory_route.h"
#include "tracing/trace_memory.h"
#include "ui/command_application.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// The limits of the chain coder's spin edits.
constexpr int kMaxOpenings = 10;
constexpr int kMaxClosings = 1000;
constexpr int kMaxMinSize = 10000;
constexpr int kMaxScaleSizeX = 10000;
constexpr int kMaxScaleSizeY = 1000;
constexpr int kMaxJobs = 256;
// Up to 2^24 megabytes (16 TiB), so that the bytes cannot overflow.
constexpr int kMaxMemoryMB = 1 << 24;
constexpr std::int64_t kMegabyte = std::int64_t{1} << 20;
// Square millimetres per pixel: from 1 um^2 to 1 cm^2.
constexpr double kMinScaleDefault = 1e-6;
constexpr double kMaxScaleDefault = 100;

// Entry i of images, dataNames and folders belongs to the same image, so the three lists must keep
// one order.
struct TraceOptions {
  std::vector<fs::path> images;
  std::vector<std::string> dataNames;  // of the images, distinct
  std::vector<std::string> folders;    // of the images, below the folders named
  bool recursive = false;              // subfolders too, and their groups table
  fs::path output;
  TraceSettings settings;
  std::optional<double> scaleDefault;  // mm^2 per pixel of the images without a scale
  bool append = false;
  std::optional<fs::path> contactSheets;  // the folder of the contact sheets
  std::optional<fs::path> qualityTable;
  int jobs = 1;
  std::optional<std::int64_t> memoryBudget;  // bytes; else from the memory available
  Arguments arguments;  // its inputs stay protected while the options live
};

// One of `choices` for a named option, its index; `fallback` when absent.
Result<int> Choice(const Arguments& parsed, const std::string& name,
                   std::initializer_list<const char*> choices, int fallback) {
  // The result is the position in the list, so the order of the choices at each call carries
  // meaning: with {"dark", "bright"}, "bright" gives 1. The match is exact, including case.
  const auto value = parsed.Value(name);
  if (!value) return fallback;
  int index = 0;
  for (const char* choice : choices) {
    if (*value == choice) return index;
    ++index;
  }
  std::string message = name + " must be one of";
  for (const char* choice : choices) message += std::string(" ") + choice;
  return Status(StatusCode::Refused, message + ", not \"" + *value + "\"");
}

// Splits at the first x or X, so "20x10" sets scaleSizeX to 20 and scaleSizeY to 10, while
// "20x10x5" is refused because "10x5" is not all digits. X is stored before Y is checked, so after
// a refusal the settings may be half changed; ParseOptions then drops them.
Status ParseScaleSize(const std::string& text, TraceSettings& settings) {
  const auto x = text.find_first_of("xX");
  // At most six digits: from_chars cannot overflow on them.
  const auto whole = [](const std::string& s, int high, int& value) {
    // An empty part is refused here, as in "x10", and so is a sign or a space, since neither is a
    // digit.
    if (s.empty() || s.size() > 6 || !std::all_of(s.begin(), s.end(), IsDigit)) return false;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value <= high;
  };
  // The npos test must come first. Without an x, substr(0, npos) is the whole text, and npos + 1
  // wraps to 0 and gives the whole text again, so "50" would pass as 50x50.
  if (x == std::string::npos || !whole(text.substr(0, x), kMaxScaleSizeX, settings.scaleSizeX) ||
      !whole(text.substr(x + 1), kMaxScaleSizeY, settings.scaleSizeY))
    return Status(StatusCode::Refused, "--scale-size must be XxY in millimetres, X 0 to " +
                                           std::to_string(kMaxScaleSizeX) + " and Y 0 to " +
                                           std::to_string(kMaxScaleSizeY) + ", not \"" + text +
                                           "\"");
  return Status();
}

// Checks run in a fixed order and the first refusal is returned, so a command line with several
// mistakes reports one of them. Nothing is written here, though ListImages already looks at the
// folders.
Result<TraceOptions> ParseOptions(std::span<const std::string> args) {
  const auto parsed = Arguments::Parse(args, AllOptions(kTraceSpec));
  if (!parsed) return parsed.status();
  if (parsed->positional().empty() || !parsed->Value("-o"))
    return Status(StatusCode::Refused, "images or folders of images and -o OUT.chc are needed");
  TraceOptions options;
  options.arguments = *parsed;
  options.recursive = parsed->Has("--recursive");
  if (options.recursive && parsed->Has("--append"))
    return Status(StatusCode::Refused,
                  "--recursive writes the groups table of the records it writes, and does not go "
                  "with --append");
  auto listed = ListImages(parsed->positional(), options.recursive);
  // A folder that cannot be listed is a command line that cannot be run.
  if (!listed) return Status(StatusCode::Refused, listed.status().message());
  options.images = std::move(listed->paths);
  options.folders = std::move(listed->folders);
  // Needs the complete list of images, since a name can only be made distinct against all the
  // others.
  options.dataNames = UniqueDataNames(options.images);
  options.output = *parsed->Value("-o");
  TraceSettings& settings = options.settings;
  const auto channel = Choice(*parsed, "--channel", {"r", "g", "b"}, 0);
  if (!channel) return channel.status();
  const auto objects = Choice(*parsed, "--objects", {"dark", "bright"}, 0);
  if (!objects) return objects.status();
  // The index is cast to ScalePlace below, so these words must stand in the order of its
  // enumerators. The fallback 1 is "auto".
  const auto scale = Choice(*parsed, "--scale", {"none", "auto", "first", "last", "dpi"}, 1);
  if (!scale) return scale.status();
  const auto scan = Choice(*parsed, "--scan", {"y", "x"}, 0);
  if (!scan) return scan.status();
  const auto openings = parsed->IntValue("--open", settings.openings, 0, kMaxOpenings);
  if (!openings) return openings.status();
  const auto closings = parsed->IntValue("--close", settings.closings, 0, kMaxClosings);
  if (!closings) return closings.status();
  const auto minSize = parsed->IntValue("--min-size", settings.minSize, 0, kMaxMinSize);
  if (!minSize) return minSize.status();
  // The default is capped as well, so a machine with more than 256 default jobs still starts from
  // a value within the range.
  const auto jobs = parsed->IntValue("--jobs", std::min(DefaultJobs(), kMaxJobs), 1, kMaxJobs);
  if (!jobs) return jobs.status();
  const auto maxPixels = parsed->IntValue("--max-pixels", static_cast<int>(kDefaultMaxPixels), 1,
                                          static_cast<int>(kMaxImagePixels));
  if (!maxPixels) return maxPixels.status();
  settings.maxPixels = *maxPixels;
  settings.channel = *channel;
  settings.brightObjects = *objects == 1;
  settings.scale = static_cast<ScalePlace>(*scale);
  settings.scanDirection = *scan;
  settings.openings = *openings;
  settings.closings = *closings;
  settings.minSize = *minSize;
  const std::string threshold = parsed->Value("--threshold").value_or("auto");
  // An absent option and the word "auto" both leave settings.threshold as TraceSettings sets it.
  // For other text the message of IntValue is replaced by one that also mentions auto.
  if (threshold != "auto") {
    const auto fixed = parsed->IntValue("--threshold", 0, 0, 255);
    if (!fixed)
      return Status(
          StatusCode::Refused,
          "--threshold must be auto or a whole number from 0 to 255, not \"" + threshold + "\"");
    settings.threshold = *fixed;
  }
  if (const auto size = parsed->Value("--scale-size"))
    if (const Status read = ParseScaleSize(*size, settings); !read.ok()) return read;
  // Parsed only when given, so scaleDefault stays empty otherwise. The 0 passed as default is
  // outside the range and is not used, as the option is present here.
  if (parsed->Has("--scale-default")) {
    const auto scaleDefault =
        parsed->DoubleValue("--scale-default", 0, kMinScaleDefault, kMaxScaleDefault);
    if (!scaleDefault) return scaleDefault.status();
    options.scaleDefault = *scaleDefault;
  }
  settings.separate = parsed->Has("--separate");
  options.append = parsed->Has("--append");
  if (const auto folder = parsed->Value("--contact-sheet")) options.contactSheets = *folder;
  if (const auto table = parsed->Value("--qc")) options.qualityTable = *table;
  options.jobs = *jobs;
  if (parsed->Has("--memory")) {
    const auto megabytes = parsed->IntValue("--memory", 0, 1, kMaxMemoryMB);
    if (!megabytes) return megabytes.status();
    // kMegabyte has 64 bits, so the product does too: 4096 megabytes give 4294967296 bytes, more
    // than a 32-bit int holds.
    options.memoryBudget = *megabytes * kMegabyte;
  }
  return options;
}

// The chain code file: replaced when complete, or appended to and flushed
// after every image so that the records of the images before stay.
class ChainFileOutput {
 public:
  // Sets exactly one of the two pointers. The other stays null for the object's life, and the
  // methods choose their branch by testing for it. The caller must check opened() before the first
  // Write.
  explicit ChainFileOutput(const TraceOptions& options) {
    if (options.append)
      appended_ = std::make_unique<AppendingFile>(options.output);
    else
      replacing_ = std::make_unique<ReplacingFile>(options.output);
  }

  const Status& opened() const { return replacing_ ? replacing_->opened() : appended_->opened(); }

  // An image's records go out in one write, so that a run killed between
  // images leaves only whole records; an append that fails is taken back.
  Status Write(const std::vector<ChainRecord>& records) {
    // The records are gathered in memory first, because writing them one by one to the file could
    // leave an image half written.
    std::ostringstream text;
    for (const auto& record : records) AppendChainRecord(text, record);
    const std::string bytes = text.str();
    if (appended_) return appended_->Append(bytes);
    std::ostream& stream = replacing_->stream();
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing after each image makes a write error show up with that image instead of at the
    // final Commit.
    stream.flush();
    if (stream.good()) return Status();
    return Status(StatusCode::CannotWrite, "cannot write the chain code file");
  }

  // Puts a replaced file into place; an appended one holds every image now.
  Status Finish() { return replacing_ ? replacing_->Commit() : Status(); }

 private:
  std::unique_ptr<AppendingFile> appended_;
  std::unique_ptr<ReplacingFile> replacing_;
};

// One image traced, how its contact sheet was written when one is asked,
// and what its row of the quality table counts of its pictures.
struct TracedImage {
  ImageTrace trace;
  Status sheet;
  ImageQuality quality;
};

// Runs on a worker thread: it only reads the shared options and returns its findings in the
// result, leaving messages and counts to the function that collects them.
TracedImage TraceOne(TraceRoute& route, std::size_t i, const TraceOptions& options) {
  TracedImage traced;
  const fs::path& image = options.images[i];
  const std::string& dataName = options.dataNames[i];
  traced.quality.dataName = dataName;
  // Pictures are asked for only when a sheet or the quality table needs them. Trace uses the same
  // condition for its memory estimate, so the two must change together.
  if (!options.contactSheets && !options.qualityTable) {
    traced.trace = TraceImage(route, image, dataName, options.settings);
    return traced;
  }
  TracePictures pictures;
  traced.trace = TraceImage(route, image, dataName, options.settings, &pictures);
  // The sheet status keeps its default, which is success, so an image that failed to trace is not
  // counted as a failed sheet too.
  if (!traced.trace.failure.empty()) return traced;
  traced.quality.tooSmall = static_cast<long long>(
      DroppedObjectEdges(pictures.filtered, options.settings.minSize).size());
  traced.quality.atBorder = ObjectsAtBorder(pictures.filtered);
  if (options.contactSheets)
    traced.sheet =
        WriteContactSheet(DrawContactSheet(pictures, traced.trace, options.settings.minSize),
                          ContactSheetPath(*options.contactSheets, dataName));
  return traced;
}

}  // namespace

// The first four counts are always named, even at zero, as in "13 images, 26 objects written, 0
// scale objects found, 0 failed". The others appear only when they are not zero.
std::string TraceCountsText(const TraceCounts& counts) {
  std::string text = std::to_string(counts.images) + " images, " + std::to_string(counts.objects) +
                     " objects written, " + std::to_string(counts.scales) +
                     " scale objects found, " + std::to_string(counts.failed) + " failed";
  if (counts.empty) text += ", " + std::to_string(counts.empty) + " without objects";
  if (counts.partly)
    text += ", " + std::to_string(counts.partly) + " traced round part of the object only";
  if (!counts.unscaled.empty())
    text += ", " + std::to_string(counts.unscaled.size()) + " without a scale object";
  return text;
}

// Notes come out by kind, first skipped, then unscaled, then scaleSpread, so one image can have
// lines in several places.
void WriteImageNotes(const TraceCounts& counts, const std::string& prefix, std::ostream& out) {
  for (const auto* notes : {&counts.skipped, &counts.unscaled, &counts.scaleSpread})
    for (const ImageNote& note : *notes) out << prefix << note.image << ": " << note.note << "\n";
}

namespace {

// The command over either route.
int Trace(std::span<const std::string> args, bool throughFiles, std::ostream& out,
          std::ostream& err, TraceCounts& counts, const MemoryAdmission::Watch& watch) {
  // Clears what the caller's object held from an earlier run, also when the options are refused
  // just below.
  counts = TraceCounts();
  const auto options = ParseOptions(args);
  if (!options) return ReportFailure(kTraceSpec, options.status(), err);
  if (options->contactSheets) {
    std::error_code code;
    // An existing folder is not an error for create_directories. Making it now means a bad path
    // ends the run before any image is traced.
    fs::create_directories(*options->contactSheets, code);
    if (code) {
      err << "tellix trace: " << options->contactSheets->string()
          << ": cannot make the folder of the contact sheets: " << code.message() << "\n";
      return 1;
    }
  }
  const std::string outputName = options->output.string();
  ChainFileOutput output(*options);
  if (!output.opened().ok()) {
    err << "tellix trace: " << outputName << ": " << output.opened().message() << "\n";
    return 1;
  }

  // Contact sheets draw text, which needs a GUI application.
  const CommandApplication reading(options->contactSheets ? CommandApplication::Kind::Gui
                                                          : CommandApplication::Kind::Core);
  CollectDecoderMessages();
  // The function refers to output, which is declared earlier and therefore outlives scaled.
  ScaledImages scaled(
      options->settings.scale, options->scaleDefault,
      [&](const std::vector<ChainRecord>& records) { return output.Write(records); });
  std::vector<ImageQuality> qualities;
  std::vector<std::pair<std::string, std::string>> groups;  // record, folder
  const bool pictures = options->contactSheets || options->qualityTable;
  MemoryAdmission admission(options->memoryBudget.value_or(MemoryBudget()), watch);
  Status written;
  {
    // The progress display lives only in this block, so it is gone before the later messages and
    // the summary are printed.
    Progress progress("tellix trace", stderr, 1);
    const std::string unit = "of " + std::to_string(options->images.size()) + " images";
    RunOrderedBatch<TracedImage>(
        options->images.size(), options->jobs,
        [&]() -> std::function<TracedImage(std::size_t)> {
          // Each thread has its own route (and its work files).
          std::shared_ptr<TraceRoute> route;
          if (throughFiles)
            route = std::make_shared<FileRoute>();
          else
            route = std::make_shared<MemoryRoute>();
          // The route is captured by value, so the shared pointer keeps it alive after the
          // function that made it returns. The rest is captured by reference and belongs to Trace,
          // which outlasts the batch.
          return [&, route](std::size_t i) {
            // Held until TraceOne has returned, so the image's estimated bytes stay counted while
            // its contact sheet is drawn as well.
            const MemoryAdmission::Running running(
                admission, i, TracePeakBytes(options->images[i], options->settings, pictures));
            return TraceOne(*route, i, *options);
          };
        },
        [&](std::size_t i, TracedImage& traced) {
          // This function changes counts, qualities, groups and written without a lock, so it
          // relies on being called for one image at a time. The progress line is cleared first so
          // that messages do not run into it.
          progress.Clear();
          const std::string image = options->images[i].string();
          qualities.push_back(std::move(traced.quality));
          ReportTracedImage(image, traced.trace, qualities.back(), counts, err);
          // The names must be collected before the trace is moved into scaled.Add below.
          if (options->recursive)
            for (const ChainRecord& record : traced.trace.records)
              groups.push_back({record.name, options->folders[i]});
          // The first write error is kept and no further records are added, but the remaining
          // images are still traced and reported.
          if (written.ok()) written = scaled.Add(image, std::move(traced.trace));
          if (!traced.sheet.ok()) {
            err << "tellix trace: " << image << ": " << traced.sheet.message() << "\n";
            ++counts.sheetsFailed;
          }
          progress.Show(++counts.images, unit.c_str());
        });
  }

  // ScaledImages holds the function that writes to output, so it has to finish before
  // output.Finish puts the file into place. An earlier error skips both steps, and a replaced file
  // is then not committed.
  if (written.ok()) written = scaled.Finish(counts);
  if (written.ok()) written = output.Finish();
  if (!written.ok()) {
    err << "tellix trace: " << outputName << ": " << written.message() << "\n";
    return 1;
  }
  if (options->qualityTable) {
    // Describe runs after scaled.Finish, once every image has been added.
    for (ImageQuality& quality : qualities) scaled.Describe(quality);
    if (const Status tabled = WriteQualityTable(*options->qualityTable, qualities); !tabled.ok()) {
      err << "tellix trace: " << tabled.message() << "\n";
      return 1;
    }
  }
  // Set once the chain file and any quality table are done. A failure of the groups table below
  // still returns 1, but with complete already true.
  counts.complete = true;
  const fs::path groupsTable = GroupsTablePath(options->output);
  if (options->recursive) {
    ReplacingFile table(groupsTable);
    // As with any ReplacingFile here, a failed opening skips the rows and is left to the check of
    // Commit.
    if (table.opened().ok()) WriteSpecimenTable(table.stream(), kFolderFactor, groups);
    if (const Status committed = table.Commit(); !committed.ok()) {
      err << "tellix trace: " << groupsTable.string() << ": " << committed.message() << "\n";
      return 1;
    }
  }
  out << "tellix trace: " << TraceCountsText(counts) << " -> " << outputName;
  if (options->recursive) out << ", their folders in " << groupsTable.string();
  if (options->contactSheets) out << ", contact sheets in " << options->contactSheets->string();
  out << "\n";
  WriteImageNotes(counts, "tellix trace: ", out);
  // The files are in place even when this gives 1: with 12 images traced and 1 failed, the records
  // of the 12 are written and the summary is printed.
  return counts.failed || counts.sheetsFailed ? 1 : 0;
}

}  // namespace

// The counts are dropped here; the caller has the exit status and the text on the two streams. The
// empty watch means that nobody follows the admissions.
int RunTrace(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  TraceCounts counts;
  return Trace(args, false, out, err, counts, {});
}

int RunTrace(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             TraceCounts& counts) {
  return Trace(args, false, out, err, counts, {});
}

int RunTrace(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             TraceCounts& counts, const MemoryAdmission::Watch& watch) {
  return Trace(args, false, out, err, counts, watch);
}

// Passing true gives each worker a FileRoute in place of a MemoryRoute; options, output and
// messages take the same path as in RunTrace.
int RunTraceThroughFiles(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  TraceCounts counts;
  return Trace(args, true, out, err, counts, {});
}

}  // namespace tellix
