// The Snakemake workflow takes from a folder the images the tracer takes:
// the extensions it lists images by, and those it estimates their pixels
// for, are these.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "test_support/whole_file.h"
#include "tracing/image_extensions.h"

namespace tellix {
namespace {

// The quoted extensions on the line that assigns `name` in `rules`.
std::set<std::string> ExtensionsOf(const std::string& rules, const std::string& name) {
  const std::size_t start = rules.find("\n" + name + " = {");
  if (start == std::string::npos) {
    ADD_FAILURE() << "the rules assign no " << name;
    return {};
  }
  const std::string line = rules.substr(start + 1, rules.find('\n', start + 1) - start - 1);
  const std::regex quoted("\"(\\.[^\"]*)\"");
  std::set<std::string> extensions;
  for (auto match = std::sregex_iterator(line.begin(), line.end(), quoted);
       match != std::sregex_iterator(); ++match)
    extensions.insert((*match)[1]);
  return extensions;
}

TEST(WorkflowImages, AreTheImagesTheTracerTakes) {
  const char* source = std::getenv("TELLIX_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::string rules =
      ReadWholeFile(std::filesystem::path(source) / "workflow" / "rules" / "common.smk");
  ASSERT_FALSE(rules.empty()) << "workflow/rules/common.smk is missing";
  std::set<std::string> tracer;
  for (const std::string_view extension : kImageExtensions) tracer.emplace(extension);
  EXPECT_EQ(ExtensionsOf(rules, "IMAGE_EXTENSIONS"), tracer);
  EXPECT_EQ(ExtensionsOf(rules, "PIXELS_PER_BYTE"), tracer);
}

}  // namespace
}  // namespace tellix
