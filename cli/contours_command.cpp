#include "cli/contours_command.h"

#include "cli/arguments.h"
#include "cli/component_option.h"
#include "cli/counted.h"
#include "contours/drawlen.h"
#include "pca/tavoro_messages.h"

namespace tellix {
namespace {

constexpr const char* kUsage = "usage: tellix contours RESULT.pcr -o OUT.pcc [--components C]\n";

const OptionSpec kOptions[] = {
    {"-o", true},
    {"--components", true},
};

}  // namespace

int RunContours(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto parsed = Arguments::Parse(args, kOptions, error);
  if (parsed && (parsed->positional().size() != 1 || !parsed->Value("-o")))
    error = "one PCA result file and -o OUT.pcc are needed";
  if (!parsed || !error.empty()) {
    err << "tellix contours: " << error << "\n" << kUsage;
    return 2;
  }
  const std::string& result = parsed->positional()[0];
  const std::string pcc = *parsed->Value("-o");
  const auto count = ComponentCount(*parsed, result, error);
  if (!count) {
    err << "tellix contours: " << error << "\n";
    return 1;
  }
  if (Drawlen(result.c_str(), pcc.c_str(), *count) != 0) {
    err << "tellix contours: " << pcc << ": " << kContoursFailedText << " (from " << result
        << ")\n";
    return 1;
  }
  out << "tellix contours: " << Counted(*count, "component") << " of " << result << " -> " << pcc
      << "\n";
  return 0;
}

}  // namespace tellix
