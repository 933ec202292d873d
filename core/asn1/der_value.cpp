/*
 * Encodes ASN.1 values as DER. `der_value` starts a `DerWriter`, which follows a type through its
 * references while collecting tags, encodes the value against the type at the bottom, and then
 * applies the tags from the inside out. Components, open types and named values lead back into the
 * same walk with a greater depth. Names in the type are looked up in the type's module and names
 * in the value in the value's module, so both modules travel together through the calls. Failures
 * come back as errors placed on a span.
 */
#include "asn1/der_value.h"

#include <string>

namespace qd::asn1 {
namespace {

// References and values within values followed at most, so that the walk stays within the stack.
constexpr int kMaxValueDepth = 64;

// An identifier octet holds the class in its two top bits, the constructed flag in the next and
// the tag number in the low five.
constexpr std::uint8_t kConstructed = 0x20;
constexpr std::uint8_t kClass = 0xc0;
constexpr std::uint8_t kNumber = 0x1f;

// The universal class has zero class bits, so number and flag are enough: `universal(16, true)` is
// 0x30.
std::uint8_t universal(std::uint8_t number, bool constructed = false) {
  return static_cast<std::uint8_t>(number | (constructed ? kConstructed : 0));
}

// Below 0x80 the length is one octet. From there on, a first octet gives the count of length
// octets with the top bit set, and the length follows with its highest octet first: 300 becomes
// `82 01 2C`. Zero takes the short form, so the loop below always yields at least one octet.
void append_length(std::size_t length, std::vector<std::uint8_t>& out) {
  if (length < 0x80) {
    out.push_back(static_cast<std::uint8_t>(length));
    return;
  }
  std::vector<std::uint8_t> octets;
  for (; length != 0; length >>= 8) octets.insert(octets.begin(), static_cast<std::uint8_t>(length & 0xff));
  out.push_back(static_cast<std::uint8_t>(0x80 | octets.size()));
  out.insert(out.end(), octets.begin(), octets.end());
}

void append_encoding(const DerValue& value, std::vector<std::uint8_t>& out) {
  out.push_back(value.identifier);
  append_length(value.content.size(), out);
  out.insert(out.end(), value.content.begin(), value.content.end());
}

std::vector<std::uint8_t> encoding(const DerValue& value) {
  std::vector<std::uint8_t> out;
  append_encoding(value, out);
  return out;
}

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The bits of `'...'B` or `'...'H`, white space left out.
Result<std::vector<bool>> quoted_bits(const Value& value) {
  // The name of a quoted value holds the literal with its quotes and suffix, so the shortest one
  // accepted is `''B`, three characters, which gives no bits.
  const std::string& text = value.name;
  if (value.kind != Value::Kind::Quoted || text.size() < 3 || text.front() != '\'') {
    return error_at("expected a quoted bit or hex string", value.span);
  }
  const char suffix = text.back();
  std::vector<bool> bits;
  // Leaves out the opening quote, the closing quote and the suffix: in `'5A'H`, of size 5, `i`
  // takes 1 and 2.
  for (std::size_t i = 1; i + 2 < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    const int digit = digit_value(c);
    if (digit < 0 || (suffix == 'B' && digit > 1)) return error_at("expected a quoted bit or hex string", value.span);
    // A hex digit gives four bits, highest first, so 5 becomes 0101; a binary digit gives one.
    for (int bit = suffix == 'B' ? 0 : 3; bit >= 0; --bit) bits.push_back(((digit >> bit) & 1) != 0);
  }
  return bits;
}

// The first bit goes to the top of the first octet and the last octet is filled up with zeros:
// 0101 becomes 0x50.
std::vector<std::uint8_t> packed(const std::vector<bool>& bits) {
  std::vector<std::uint8_t> octets((bits.size() + 7) / 8, 0);
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if (bits[i]) octets[i / 8] = static_cast<std::uint8_t>(octets[i / 8] | (0x80 >> (i % 8)));
  }
  return octets;
}

}  // namespace

// Takes octets from the low end until what remains is only the sign that the front octet already
// shows. 128 first gives 80, which would read as negative, so a second turn puts 00 before it;
// -128 stops at 80. Zero still gives one octet, because the test comes after the first turn.
std::vector<std::uint8_t> integer_octets(std::int64_t number) {
  std::vector<std::uint8_t> octets;
  std::int64_t rest = number;
  do {
    octets.insert(octets.begin(), static_cast<std::uint8_t>(rest & 0xff));
    rest >>= 8;
  } while (!((rest == 0 && !(octets.front() & 0x80)) || (rest == -1 && (octets.front() & 0x80))));
  return octets;
}

// Expects digits and dots only, with arcs that fit in 64 bits. `1.2.840` becomes the arcs 42 and
// 840, written as `2A 86 48`.
std::vector<std::uint8_t> oid_octets(std::string_view dotted) {
  std::vector<std::uint64_t> arcs{0};
  for (const char c : dotted) {
    if (c == '.') {
      arcs.push_back(0);
    } else {
      arcs.back() = arcs.back() * 10 + static_cast<std::uint64_t>(c - '0');
    }
  }
  if (arcs.size() >= 2) {
    // The first two arcs share one number, 40 times the first plus the second; a lone arc stays as
    // it is.
    arcs[1] += arcs[0] * 40;
    arcs.erase(arcs.begin());
  }
  std::vector<std::uint8_t> octets;
  for (const std::uint64_t arc : arcs) {
    std::vector<std::uint8_t> groups;
    std::uint64_t rest = arc;
    do {
      // Groups are built from the last to the first, so the one added while `groups` is empty ends
      // the arc and is the only one without the continuation bit.
      groups.insert(groups.begin(), static_cast<std::uint8_t>((rest & 0x7f) | (groups.empty() ? 0 : 0x80)));
      rest >>= 7;
    } while (rest != 0);
    octets.insert(octets.end(), groups.begin(), groups.end());
  }
  return octets;
}

namespace {

// `value` handles tags and references and `untagged` the type below them; the two call each other.
// `depth` counts these nested calls and is passed down, so the writer keeps no state between them.
class DerWriter {
 public:
  explicit DerWriter(const Resolver& resolver) : resolver_(resolver) {}

  // The tags of the type and of the types it names, outermost first, then the untagged type below.
  Result<DerValue> value(InModule type, const Module& value_module, const Value& value, int depth) const {
    if (depth == kMaxValueDepth) return too_deep(value);
    std::vector<std::pair<InModule, const WrittenTag*>> tags;
    InModule at = type;
    for (int step = 0;; ++step) {
      // A separate limit for the chain of type references, which this loop follows without raising
      // `depth`: `A ::= B` with `B ::= A` would otherwise go round for ever.
      if (step == kMaxValueDepth) return too_deep(value);
      // Each tag is kept with the module it was written in, since `explicit_tag` needs that module
      // to decide the tag's mode.
      for (const WrittenTag& tag : at.type->tags) tags.emplace_back(at, &tag);
      if (at.type->kind == Type::Kind::ClassField) {
        QD_TRY_ASSIGN(const Type* field_type, resolver_.class_field_type(*at.module, *at.type));
        // Without a field type the walk ends on the class field itself, and `untagged` then wants
        // an open value that brings its own type.
        if (field_type == nullptr) break;
        at = InModule{at.module, field_type};
        continue;
      }
      if (at.type->kind != Type::Kind::Reference) break;
      QD_TRY_ASSIGN(const Defined defined, resolver_.find(*at.module, at.type->name, at.type->span));
      if (defined.assignment->kind != Assignment::Kind::Type) {
        return error_at("`" + at.type->name + "` is not a type", at.type->span);
      }
      // Moves to the defining module as well, so that the next name is looked up where it was
      // written.
      at = InModule{defined.module, defined.assignment->type.get()};
    }
    QD_TRY_ASSIGN(DerValue encoded, untagged(at, value_module, value, depth));
    // Goes from the innermost tag outwards, since an explicit tag wraps what is already there. For
    // `[1] EXPLICIT [2] IMPLICIT INTEGER` and the value 5, `02 01 05` becomes `82 01 05` and then
    // `A1 03 82 01 05`.
    for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
      QD_TRY_ASSIGN(encoded, tagged(*tag, std::move(encoded)));
    }
    return encoded;
  }

 private:
  static Error too_deep(const Value& value) {
    return error_at("a value defined through more than " + std::to_string(kMaxValueDepth) + " others", value.span);
  }

  Result<DerValue> tagged(const std::pair<InModule, const WrittenTag*>& at, DerValue inner) const {
    const WrittenTag& tag = *at.second;
    // Five bits hold numbers up to 31, and 31 itself marks the form with more identifier octets.
    if (tag.number > 30) return error_at("tags above 30 in a value are not supported yet", tag.span);
    // Indexed by the numeric value of `tag_class`, so the order must match that enum.
    static constexpr std::uint8_t kClassBits[] = {0x00, 0x40, 0x80, 0xc0};
    const std::uint8_t class_bits = kClassBits[static_cast<int>(tag.tag_class)];
    QD_TRY_ASSIGN(const bool explicit_, resolver_.explicit_tag(at.first, tag));
    if (!explicit_) {
      // An implicit tag replaces class and number but keeps the constructed flag: a SEQUENCE's
      // 0x30 under `[1]` becomes 0xA1.
      inner.identifier = static_cast<std::uint8_t>(class_bits | (inner.identifier & kConstructed) | tag.number);
      return inner;
    }
    // An explicit tag is always constructed, and its content is the whole inner encoding with
    // identifier and length.
    return DerValue{static_cast<std::uint8_t>(class_bits | kConstructed | tag.number), encoding(inner)};
  }

  // A name that is no named number or OID arc of the type stands for the value assigned to it.
  Result<std::optional<Defined>> assigned(const Module& value_module, const Value& value) const {
    // An empty optional means that the value is not a name at all, which the caller reports as a
    // misfit; a name that stands for something other than a value is an error here.
    if (value.kind != Value::Kind::Name) return std::optional<Defined>();
    QD_TRY_ASSIGN(const Defined defined, resolver_.find(value_module, value.name, value.span));
    if (defined.assignment->kind != Assignment::Kind::Value || !defined.assignment->value) {
      return error_at("`" + value.name + "` is not a value", value.span);
    }
    return std::optional<Defined>(defined);
  }

  Result<DerValue> untagged(InModule type, const Module& value_module, const Value& value, int depth) const {
    const Type& base = *type.type;
    // A `break` means that the value has no direct form for this type and may still be the name of
    // an assigned value; a `return` is final.
    switch (base.kind) {
      case Type::Kind::Boolean:
        if (value.kind != Value::Kind::Boolean) break;
        // DER allows only 0xFF for TRUE.
        return DerValue{universal(1), {static_cast<std::uint8_t>(value.number != 0 ? 0xff : 0x00)}};
      case Type::Kind::Integer:
      case Type::Kind::Enumerated: {
        const std::uint8_t identifier = universal(base.kind == Type::Kind::Integer ? 2 : 10);
        // The type's own named numbers come before assigned values, so a name found in both takes
        // its number from the type.
        for (const NamedNumber& item : base.named) {
          if (value.kind == Value::Kind::Name && item.name == value.name) {
            return DerValue{identifier, integer_octets(item.value)};
          }
        }
        QD_TRY_ASSIGN(const std::int64_t number, resolver_.integer_value(value_module, value));
        return DerValue{identifier, integer_octets(number)};
      }
      case Type::Kind::Null:
        if (value.kind != Value::Kind::Null) break;
        return DerValue{universal(5), {}};
      case Type::Kind::ObjectIdentifier: {
        QD_TRY_ASSIGN(const std::string dotted, resolver_.oid_value(value_module, value));
        return DerValue{universal(6), oid_octets(dotted)};
      }
      case Type::Kind::OctetString:
        if (value.kind != Value::Kind::Quoted) break;
        {
          QD_TRY_ASSIGN(std::vector<std::uint8_t> octets, octet_string_octets(value));
          return DerValue{universal(4), std::move(octets)};
        }
      case Type::Kind::BitString:
        if (value.kind != Value::Kind::Quoted && value.kind != Value::Kind::Braced) break;
        {
          QD_TRY_ASSIGN(std::vector<std::uint8_t> octets, bit_string_octets(base, value));
          return DerValue{universal(3), std::move(octets)};
        }
      case Type::Kind::Sequence:
        if (value.kind != Value::Kind::Braced || !value.reads_as_components) break;
        return sequence(type, value_module, value, depth);
      case Type::Kind::Any:
      case Type::Kind::ClassField:
        if (value.kind != Value::Kind::Open) break;
        // The open value brings its own type, written beside it, so both are read in the value's
        // module. The parameter `value` hides the method, hence `this->`.
        return this->value(InModule{&value_module, value.open_type.get()}, value_module, *value.open_value, depth + 1);
      default: return error_at("values of this type are not supported yet", value.span);
    }
    QD_TRY_ASSIGN(const std::optional<Defined> defined, assigned(value_module, value));
    if (!defined) return error_at("the value does not fit its type", value.span);
    return this->value(type, *defined->module, *defined->assignment->value, depth + 1);
  }

  // The components in the type's order; one left out or equal to its DEFAULT is not written.
  Result<DerValue> sequence(InModule type, const Module& value_module, const Value& value, int depth) const {
    std::vector<const Component*> components;
    for (const Component& component : type.type->components) components.push_back(&component);
    // Refuses unknown names first; the count at the end of this method relies on that.
    QD_TRY(check_component_names(components, value));
    DerValue out{universal(16, true), {}};
    std::size_t used = 0;
    for (const Component& component : type.type->components) {
      if (component.kind != Component::Kind::Named) {
        return error_at("a value of a type with COMPONENTS OF is not supported yet", value.span);
      }
      if (type.module->tag_default == TagDefault::Automatic) {
        return error_at("a value of a SEQUENCE of an AUTOMATIC TAGS module is not supported yet", value.span);
      }
      const Value::Component* given = given_component(value, component.name);
      const InModule component_type{type.module, component.type.get()};
      if (given == nullptr) {
        if (component.optional || component.default_ || component.extension_addition) continue;
        return error_at("the value leaves out the component `" + component.name + "`", value.span);
      }
      ++used;
      // The component's type belongs to the type's module, but the given value is read in the
      // module that wrote it.
      QD_TRY_ASSIGN(const DerValue encoded, this->value(component_type, value_module, given->value, depth + 1));
      if (component.default_) {
        QD_TRY_ASSIGN(const DerValue default_,
                      this->value(component_type, *type.module, *component.default_, depth + 1));
        // Compares encodings, not notation, so a default that is spelled differently but encodes
        // to the same octets is left out too.
        if (default_ == encoded) continue;
      }
      append_encoding(encoded, out.content);
    }
    // Unknown names are already refused, so a difference means a repeated name: `{a 1, a 2}` has
    // two entries, but only one component counts as used.
    if (used != value.components.size()) return error_at("the value gives a component twice", value.span);
    return out;
  }

  const Resolver& resolver_;
};

}  // namespace

// The number alone is not enough: 0x30 is a SEQUENCE, while 0x10 has the same number without the
// constructed flag and gives no tag.
std::optional<UniversalTag> DerValue::runtime_tag() const {
  if ((identifier & kClass) != 0) return std::nullopt;
  const std::optional<UniversalTag> tag = UniversalTag::of_number(identifier & kNumber);
  if (!tag || tag->constructed() != ((identifier & kConstructed) != 0)) return std::nullopt;
  return tag;
}

Result<DerValue> der_value(const Resolver& resolver, InModule type, const Module& value_module, const Value& value) {
  return DerWriter(resolver).value(type, value_module, value, 0);
}

// Checks names only. Missing or repeated components pass here, and a value without components
// passes too.
Status check_component_names(const std::vector<const Component*>& components, const Value& value) {
  for (const Value::Component& given : value.components) {
    bool known = false;
    for (const Component* component : components) known = known || component->name == given.name;
    if (!known) return error_at("the type has no component `" + given.name + "`", given.span);
  }
  return success();
}

const Value::Component* given_component(const Value& value, const std::string& name) {
  const Value::Component* given = nullptr;
  for (const Value::Component& candidate : value.components) {
    // The loop goes on after a match, which is what makes the last one win.
    if (candidate.name == name) given = &candidate;
  }
  return given;
}

Result<std::vector<std::uint8_t>> bit_string_octets(const Type& type, const Value& value) {
  std::vector<bool> bits;
  if (value.kind == Value::Kind::Quoted) {
    QD_TRY_ASSIGN(bits, quoted_bits(value));
  } else {
    for (const Value::Item& item : value.items) {
      const NamedNumber* named = nullptr;
      for (const NamedNumber& candidate : type.named) {
        // An item written as a number never matches, so only names are taken from the list.
        if (!item.number && candidate.name == item.name) named = &candidate;
      }
      // The upper bound also limits the allocation below to 65536 bits.
      if (named == nullptr || named->value < 0 || named->value > 0xffff) {
        return error_at("`" + item.name + "` is none of the type's named bits", item.span);
      }
      const auto bit = static_cast<std::size_t>(named->value);
      // Grows only as far as the highest bit named, so the order of the items and repeated ones
      // make no difference.
      if (bits.size() <= bit) bits.resize(bit + 1, false);
      bits[bit] = true;
    }
  }
  // A named bit list is written without its trailing zero bits (X.690 11.2.2).
  if (!type.named.empty()) {
    while (!bits.empty() && !bits.back()) bits.pop_back();
  }
  // The outer remainder turns 8 into 0 when the bits fill whole octets or there are none. With
  // `c(2)`, the value `{ c }` is the bits 001 and gives `05 20`.
  std::vector<std::uint8_t> octets{static_cast<std::uint8_t>((8 - bits.size() % 8) % 8)};
  const std::vector<std::uint8_t> packed_bits = packed(bits);
  octets.insert(octets.end(), packed_bits.begin(), packed_bits.end());
  return octets;
}

Result<std::vector<std::uint8_t>> octet_string_octets(const Value& value) {
  QD_TRY_ASSIGN(const std::vector<bool> bits, quoted_bits(value));
  // `'5'H` has only four bits and is refused; `''H` gives an empty string of octets.
  if (bits.size() % 8 != 0) return error_at("an OCTET STRING value needs whole octets", value.span);
  return packed(bits);
}

}  // namespace qd::asn1
