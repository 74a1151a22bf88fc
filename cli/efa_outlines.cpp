#include "cli/efa_outlines.h"

#include "cli/batch_workers.h"
#include "formats/nef_file.h"
#include "formats/point_outline_files.h"
#include "formats/polygon_check.h"
#include "formats/textio/char_class.h"

namespace tellix {
namespace {

constexpr const char* kName = "tellix efa: ";

// An outline on its way through: as read, then as converted.
struct OutlineJob {
  PolygonOutline outline;
  std::string nefName;  // the name as the NEF file holds it: no white space
  std::string nefText;
  std::string problem;  // why it was not converted, else empty
};

void Convert(OutlineJob& job, const OutlineConversion& conversion, HarmonicTable& table) {
  if (Status checked = CheckPolygon(job.outline); !checked.ok()) {
    job.problem = checked.message();
    return;
  }
  const NormalizeStatus status =
      ConvertOutline(job.outline.points, conversion.method, conversion.halfTurn, table);
  if (status != NormalizeStatus::Done) {
    job.problem =
        job.outline.place + ": " + NormalizeFailureText(status, conversion.method, job.nefName);
    return;
  }
  AppendNefRecord(job.nefText, job.nefName, table);
}

// The name a NEF record can hold: one token, with "_" for white space and
// for a leading "#", which readers would take for a header.
std::string NefName(const std::string& name) {
  std::string token = name.empty() ? "_" : name;
  for (char& c : token)
    if (IsWhiteSpace(static_cast<unsigned char>(c))) c = '_';
  if (token.front() == '#') token.front() = '_';
  return token;
}

}  // namespace

ConversionCounts ConvertOutlineFiles(const std::vector<std::filesystem::path>& files,
                                     const OutlineConversion& conversion, std::ostream& nef,
                                     std::ostream& err) {
  ConversionCounts counts;
  std::vector<OutlineJob> jobs;
  for (const auto& file : files) {
    auto outlines = ReadOutlineFile(file);
    if (!outlines) {
      err << kName << outlines.status().message() << "\n";
      counts.readFailed = true;
      return counts;
    }
    for (PolygonOutline& outline : *outlines) {
      const std::string name = NefName(outline.name);
      if (name != outline.name)
        err << kName << outline.place << ": the name \"" << outline.name << "\" is written as "
            << name << " (a NEF name is one word)\n";
      jobs.push_back({std::move(outline), name, {}, {}});
    }
  }
  BatchWorkers workers(conversion.jobs);
  std::vector<HarmonicTable> tables(workers.jobs(), HarmonicTable(conversion.harmonics));
  const BatchWorkers::Work convert = [&](std::size_t item, int worker) {
    Convert(jobs[item], conversion, tables[worker]);
  };
  workers.Start(jobs.size(), convert);
  workers.Wait();
  for (const OutlineJob& job : jobs) {
    ++counts.records;
    if (job.problem.empty()) {
      nef << job.nefText;
      ++counts.written;
      continue;
    }
    err << kName << job.problem << "\n";
    ++counts.skipped;
    if (!conversion.keepGoing) break;
  }
  return counts;
}

}  // namespace tellix
