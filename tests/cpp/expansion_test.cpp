// Every file under tests/expand/<derive>/ holds an item, a marker line, and the item's expected
// expansion. With QD_UPDATE_GOLDEN=1 in the environment the expected parts are rewritten from what
// the derives give, so that a change to the output is one command and a diff to review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"
#include "tool/rust_layout.h"

namespace qd::test {
namespace {

namespace fs = std::filesystem;

// The newline belongs to the marker, so the expected part starts on the line after it. The failure
// message below cuts it off again.
constexpr std::string_view kMarker = "// ---- expands to ----\n";

struct GoldenFile {
  fs::path path;
  std::string name;  // <derive>_<case>, as the test is called
};

void PrintTo(const GoldenFile& file, std::ostream* os) { *os << file.path.string(); }

// The names of the directories under the golden root. A new derive needs its line here, or the
// files in its directory fail with "the directory names no derive".
std::optional<Derive> derive_named(const std::string& directory) {
  if (directory == "choice") return Derive::Choice;
  if (directory == "enumerated") return Derive::Enumerated;
  if (directory == "sequence") return Derive::Sequence;
  if (directory == "value_ord") return Derive::ValueOrd;
  if (directory == "set") return Derive::Set;
  return std::nullopt;
}

std::vector<GoldenFile> golden_files() {
  std::vector<GoldenFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(QD_EXPAND_DIR)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".rs") continue;
    // A file `choice/basic.rs` is called `choice_basic`. GoogleTest wants unique names of letters,
    // digits and underscores, so file names must keep to these.
    const std::string name = entry.path().parent_path().filename().string() + "_" + entry.path().stem().string();
    files.push_back({entry.path(), name});
  }
  // Directory iteration has no fixed order; sorting by path keeps the order of the tests the same
  // on every machine.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  return files;
}

// Read as binary, so that the text can be compared with the updated one byte for byte and written
// back without newline changes.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool updating() {
  const char* update = std::getenv("QD_UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

class ExpansionTest : public testing::TestWithParam<GoldenFile> {};

TEST_P(ExpansionTest, MatchesTheGoldenFile) {
  const fs::path& path = GetParam().path;
  const std::optional<Derive> derive = derive_named(path.parent_path().filename().string());
  ASSERT_TRUE(derive.has_value()) << path << ": the directory names no derive";
  const std::string text = read_file(path);
  const std::size_t marker = text.find(kMarker);
  ASSERT_NE(marker, std::string::npos) << path << ": no line `" << kMarker.substr(0, kMarker.size() - 1) << "`";
  const std::string input = text.substr(0, marker);
  const std::string expected = text.substr(marker + kMarker.size());

  Source source(input);
  ASSERT_EQ(source.lex_error(), "") << path;
  const auto output = expand(*derive, source.tokens());
  ASSERT_TRUE(output.ok()) << path << ": " << output.error().message << " on " << source.text_of(output.error().span);
  if (updating()) {
    // The input half is copied as it stands and only the expansion is laid out anew. An unchanged
    // file is not written, and the test returns before the comparison, so an updating run does not
    // fail on a difference.
    const std::string updated = input + std::string(kMarker) + rust_layout(output.value().to_tokens());
    if (updated != text) std::ofstream(path, std::ios::binary) << updated;
    return;
  }
  // Compared as tokens, not as laid-out text, so the line breaks and indentation in the golden
  // file do not matter.
  EXPECT_EQ(to_string(output.value()), tokens_of(expected))
      << path << " expands to:\n"
      << rust_layout(output.value().to_tokens()) << "(QD_UPDATE_GOLDEN=1 rewrites the expected expansion)";
}

INSTANTIATE_TEST_SUITE_P(Golden, ExpansionTest, testing::ValuesIn(golden_files()),
                         [](const testing::TestParamInfo<GoldenFile>& info) { return info.param.name; });

}  // namespace
}  // namespace qd::test
