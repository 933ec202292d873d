/*
 * Answers from one constant table which `asn1` keys exist, where each may stand and which tag
 * class it sets. A written name is looked up by a scan and becomes a kind, and the kind then
 * indexes the table directly, so rows must stand in the order of the kinds. The checks on order,
 * names and tag classes run at compile time, so a bad row stops the build. The lists for error
 * messages are built from the same rows.
 */
#include "attributes/attribute_key.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace qd {
namespace {

// One bit per place, so that a row can hold several in one number: the place with enumerator value
// 2 has bit 4.
constexpr unsigned place_bit(KeyPlace place) { return 1u << static_cast<unsigned>(place); }

constexpr unsigned kOnStruct = place_bit(KeyPlace::Struct);
constexpr unsigned kOnEnum = place_bit(KeyPlace::Enum);
constexpr unsigned kOnMember = place_bit(KeyPlace::Member);
constexpr unsigned kOnEnumerated = place_bit(KeyPlace::Enumerated);
constexpr unsigned kOnEnumeratedVariant = place_bit(KeyPlace::EnumeratedVariant);

struct KeyRow {
  AttributeKey::Kind kind;
  std::string_view name;
  unsigned places;
  // Empty for a key that sets no tag, which is how the tag keys are told from the rest.
  std::optional<TagClass> tag_class;
};

constexpr KeyRow kKeyRows[] = {
#define QD_ATTRIBUTE_KEY(kind, key, places) {AttributeKey::Kind::kind, key, places, std::nullopt},
#define QD_ATTRIBUTE_TAG_KEY(kind, key, places) {AttributeKey::Kind::kind, key, places, TagClass(TagClass::Kind::kind)},
#include "attributes/attribute_keys.def"
};

constexpr std::size_t kKeyCount = std::size(kKeyRows);

constexpr bool key_rows_follow_kinds() {
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (static_cast<std::size_t>(kKeyRows[i].kind) != i) return false;
  }
  return true;
}
static_assert(key_rows_follow_kinds(), "row_of indexes the table by kind");

const KeyRow& row_of(AttributeKey::Kind kind) { return kKeyRows[static_cast<std::size_t>(kind)]; }

// The rows by name, for the lists of valid keys, sorted when the core is compiled.
constexpr std::array<std::size_t, kKeyCount> alphabetical_rows() {
  std::array<std::size_t, kKeyCount> order{};
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    std::size_t at = i;
    // Insertion sort over row indexes: larger names move up one slot until row `i` fits. Names b,
    // c, a give the order 2, 0, 1.
    while (at > 0 && kKeyRows[order[at - 1]].name > kKeyRows[i].name) {
      order[at] = order[at - 1];
      --at;
    }
    order[at] = i;
  }
  return order;
}
constexpr std::array<std::size_t, kKeyCount> kAlphabeticalRows = alphabetical_rows();

constexpr bool names_are_distinct() {
  // Equal names are neighbours once sorted, so comparing each with the one before it finds every
  // duplicate.
  for (std::size_t i = 1; i < kKeyCount; ++i) {
    if (kKeyRows[kAlphabeticalRows[i - 1]].name == kKeyRows[kAlphabeticalRows[i]].name) return false;
  }
  return true;
}
static_assert(names_are_distinct(), "a name of two rows would be read as the first alone");

// Gives `kKeyCount`, one past the last row, when no row has the class. The assertion below rules
// that out for the four classes it names, so `of` can index with the result unchecked.
constexpr std::size_t row_of_tag_class(TagClass tag_class) {
  std::size_t index = 0;
  while (index < kKeyCount && kKeyRows[index].tag_class != tag_class) ++index;
  return index;
}
static_assert(row_of_tag_class(TagClass(TagClass::Kind::Application)) < kKeyCount &&
                  row_of_tag_class(TagClass(TagClass::Kind::ContextSpecific)) < kKeyCount &&
                  row_of_tag_class(TagClass(TagClass::Kind::Private)) < kKeyCount &&
                  row_of_tag_class(TagClass(TagClass::Kind::Universal)) < kKeyCount,
              "every tag class has its key");

constexpr std::size_t count_tag_keys() {
  std::size_t count = 0;
  for (const KeyRow& row : kKeyRows) count += row.tag_class ? 1 : 0;
  return count;
}

std::string quoted_key(std::string_view name) { return "`" + std::string(name) + "`"; }

}  // namespace

// A key found here may still belong to another place, so callers also ask `is_taken_at`.
std::optional<AttributeKey> AttributeKey::of(const Path& name) {
  for (const KeyRow& row : kKeyRows) {
    if (name.is_ident(row.name)) return AttributeKey(row.kind);
  }
  return std::nullopt;
}

AttributeKey AttributeKey::of(TagClass tag_class) { return AttributeKey(kKeyRows[row_of_tag_class(tag_class)].kind); }

std::string_view AttributeKey::name() const { return row_of(kind_).name; }
bool AttributeKey::is_taken_at(KeyPlace place) const { return (row_of(kind_).places & place_bit(place)) != 0; }
std::optional<TagClass> AttributeKey::tag_class() const { return row_of(kind_).tag_class; }

std::string AttributeKey::valid_options(KeyPlace place) {
  std::string list;
  for (const std::size_t index : kAlphabeticalRows) {
    const KeyRow& row = kKeyRows[index];
    if ((row.places & place_bit(place)) == 0) continue;
    if (!list.empty()) list += ", ";
    list += quoted_key(row.name);
  }
  return list;
}

std::string AttributeKey::tag_keys() {
  std::string list;
  std::size_t listed = 0;
  for (const KeyRow& row : kKeyRows) {
    if (!row.tag_class) continue;
    // With four tag keys the separators are a comma, a comma and then " or ", as the last key
    // comes when `listed` is 3. The keys keep the table's order, unlike those of `valid_options`.
    if (listed > 0) list += listed + 1 == count_tag_keys() ? " or " : ", ";
    list += quoted_key(row.name);
    ++listed;
  }
  return list;
}

}  // namespace qd
