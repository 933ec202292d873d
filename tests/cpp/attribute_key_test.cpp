/*
 * Tests the attribute keys from three sides: the step from a tag class to its key and back, the
 * keys that each place in a type accepts, and the table of keys in the crate's documentation. The
 * keys are expanded here from attribute_keys.def, so a key added there is held to the place lists
 * and to the documentation with no change to the loops.
 */
#include "attributes/attribute_key.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "asn1_type.h"

namespace qd::test {
namespace {

// Each QD_ATTRIBUTE_KEY row of the .def file becomes one element. The key text and the places are
// dropped, since the tests ask AttributeKey for them.
constexpr AttributeKey kEveryKey[] = {
#define QD_ATTRIBUTE_KEY(kind, key, places) AttributeKey(AttributeKey::Kind::kind),
#include "attributes/attribute_keys.def"
};

TEST(AttributeKeyTest, EachTagClassHasItsKey) {
  const std::pair<TagClass::Kind, const char*> cases[] = {
      {TagClass::Kind::Application, "application"},
      {TagClass::Kind::ContextSpecific, "context_specific"},
      {TagClass::Kind::Private, "private"},
      {TagClass::Kind::Universal, "universal"},
  };
  for (const auto& [kind, name] : cases) {
    const AttributeKey key = AttributeKey::of(TagClass(kind));
    EXPECT_EQ(key.name(), name);
    EXPECT_EQ(key.tag_class(), std::optional<TagClass>(TagClass(kind))) << name;
  }
  EXPECT_EQ(AttributeKey::tag_keys(), "`context_specific`, `application`, `private` or `universal`");
}

TEST(AttributeKeyTest, EachPlaceTakesItsKeys) {
  const std::pair<KeyPlace, const char*> cases[] = {
      {KeyPlace::Struct, "`application`, `context_specific`, `private`, `tag_mode`, `universal`"},
      {KeyPlace::Enum, "`tag_mode`"},
      {KeyPlace::Member,
       "`application`, `constructed`, `context_specific`, `default`, `extensible`, `optional`, `other`, `private`, "
       "`tag_mode`, `type`, `universal`"},
      {KeyPlace::Enumerated, "`type`"},
      {KeyPlace::EnumeratedVariant, "`other`"},
  };
  for (const auto& [place, keys] : cases) {
    EXPECT_EQ(AttributeKey::valid_options(place), keys);
    for (const AttributeKey key : kEveryKey) {
      // The backticks make this a whole-name match: a key whose name is only part of another one
      // does not count as listed.
      const bool listed = std::string(keys).find("`" + std::string(key.name()) + "`") != std::string::npos;
      EXPECT_EQ(key.is_taken_at(place), listed) << key.name() << " in " << keys;
    }
  }
}

// The rows of the crate's table of keys: each key's name, with the cells of its rows.
std::multimap<std::string, std::vector<std::string>> documented_keys() {
  // If the file can't be opened, the loop reads nothing and the map stays empty, which the
  // comparisons in the tests below report.
  std::ifstream in(QD_CRATE_DOCS);
  std::multimap<std::string, std::vector<std::string>> rows;
  bool in_table = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("//! | Key | Where |", 0) == 0) {
      in_table = true;
      std::getline(in, line);  // the alignment row
      continue;
    }
    if (!in_table) continue;
    // The table ends at the first line that doesn't open with a key in backticks.
    if (line.rfind("//! | `", 0) != 0) break;
    std::vector<std::string> cells;
    std::istringstream cells_in(line.substr(std::string("//! |").size()));
    // The substr drops the one space on either side of a cell. Nothing follows the last bar, so it
    // adds no empty cell.
    for (std::string cell; std::getline(cells_in, cell, '|');) cells.push_back(cell.substr(1, cell.size() - 2));
    const std::string key = cells.front().substr(1, cells.front().size() - 2);
    rows.emplace(key, std::move(cells));
  }
  return rows;
}

TEST(AttributeKeyTest, TheCrateDocumentsEveryKeyAndNoOther) {
  const std::multimap<std::string, std::vector<std::string>> rows = documented_keys();
  std::set<std::string> documented;
  for (const auto& [key, cells] : rows) documented.insert(key);
  std::set<std::string> keys;
  for (const AttributeKey key : kEveryKey) keys.insert(std::string(key.name()));
  EXPECT_EQ(documented, keys);
}

// The `type` row of fields lists the keywords in the order of the type table.
TEST(AttributeKeyTest, TheCrateDocumentsEveryAsn1TypeKeyword) {
  const std::multimap<std::string, std::vector<std::string>> rows = documented_keys();
  std::string values;
  for (auto [row, end] = rows.equal_range("type"); row != end; ++row) {
    // A key may have several rows; the second cell picks the one for fields. Without a match
    // values stays empty and the comparison fails.
    if (row->second.at(1) == "field or variant") values = row->second.at(2);
  }
  std::erase(values, '"');
  EXPECT_EQ(values, Asn1Type::keywords());
}

}  // namespace
}  // namespace qd::test
