// The keys of the `asn1` attribute and the places that take each, from `attribute_keys.def`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "syntax/parse.h"
#include "tag.h"

namespace qd {

// Where an `asn1` attribute is written, which decides the keys it may hold.
enum class KeyPlace {
  Struct,             // a `Sequence` or `Set` struct, or one that derives `ValueOrd`
  Enum,               // a `Choice` enum, or one that derives `ValueOrd`
  Member,             // a field or a variant of those
  Enumerated,         // an `Enumerated` enum
  EnumeratedVariant,  // a variant of one
};

class AttributeKey {
 public:
  enum class Kind {
#define QD_ATTRIBUTE_KEY(kind, key, places) kind,
#include "attributes/attribute_keys.def"
  };

  constexpr explicit AttributeKey(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }
  bool operator==(const AttributeKey&) const = default;

  // The key that an entry's name is: a plain identifier, not raw, spelled exactly; nothing otherwise.
  static std::optional<AttributeKey> of(const Path& name);
  static AttributeKey of(TagClass tag_class);

  std::string_view name() const;
  bool is_taken_at(KeyPlace place) const;
  std::optional<TagClass> tag_class() const;  // of a tag key

  // Every key that `place` takes in backticks, alphabetically and comma-separated, for the
  // message on one that it does not.
  static std::string valid_options(KeyPlace place);
  // The tag keys in backticks, the last after "or": what a message on a second tag offers.
  static std::string tag_keys();

 private:
  Kind kind_;
};

}  // namespace qd
