#include "asn1/rust_writer.h"

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "asn1/der_value.h"
#include "asn1/rust_names.h"
#include "attributes/attribute_key.h"
#include "tag.h"

namespace qd::asn1 {
namespace {

// The runtime form of each universal type the runtime has; the rest are errors naming the type.
struct RuntimeForm {
  std::string_view keyword;
  std::string_view rust;  // under `quarn::asn1`, but for the primitives
  bool borrows;           // takes the decoded input's lifetime
  bool imported;          // named through `quarn::asn1`
};
constexpr std::array<RuntimeForm, 19> kRuntimeForms{{
    {"BOOLEAN", "bool", false, false},
    {"NULL", "Null", false, true},
    {"OCTET STRING", "OctetStringRef", true, true},
    {"BIT STRING", "BitStringRef", true, true},
    {"OBJECT IDENTIFIER", "ObjectIdentifier", false, true},
    {"ANY", "Any", true, true},
    {"INTEGER", "IntRef", true, true},
    {"BMPString", "BmpString", false, true},
    {"GeneralString", "GeneralStringRef", true, true},
    {"IA5String", "Ia5StringRef", true, true},
    {"ISO646String", "VisibleStringRef", true, true},
    {"NumericString", "NumericStringRef", true, true},
    {"PrintableString", "PrintableStringRef", true, true},
    {"TeletexString", "TeletexStringRef", true, true},
    {"T61String", "TeletexStringRef", true, true},
    {"UniversalString", "UniversalString", false, true},
    {"UTF8String", "Utf8StringRef", true, true},
    {"VideotexString", "VideotexStringRef", true, true},
    {"VisibleString", "VisibleStringRef", true, true},
}};
constexpr std::array<RuntimeForm, 2> kTimeForms{
    {{"UTCTime", "UtcTime", false, true}, {"GeneralizedTime", "GeneralizedTime", false, true}}};
constexpr RuntimeForm kOwnedOctetString{"OCTET STRING", "OctetString", false, true};
// An open type may hold an OCTET STRING in segments just the same, as a ContentInfo's content does.
constexpr RuntimeForm kOwnedAny{"ANY", "OwnedAny", false, true};

std::optional<RuntimeForm> runtime_form(std::string_view keyword, WriterOptions options) {
  if (options.owned_octet_strings && keyword == kOwnedOctetString.keyword) return kOwnedOctetString;
  if (options.owned_octet_strings && keyword == kOwnedAny.keyword) return kOwnedAny;
  for (const RuntimeForm& form : kRuntimeForms) {
    if (form.keyword == keyword) return form;
  }
  for (const RuntimeForm& form : kTimeForms) {
    if (form.keyword == keyword) return form;
  }
  return std::nullopt;
}

// The keyword of the kinds that map straight to one runtime type.
std::optional<std::string_view> plain_keyword(const Type& type) {
  switch (type.kind) {
    case Type::Kind::Boolean: return "BOOLEAN";
    case Type::Kind::Null: return "NULL";
    case Type::Kind::OctetString: return "OCTET STRING";
    case Type::Kind::BitString: return "BIT STRING";
    case Type::Kind::ObjectIdentifier: return "OBJECT IDENTIFIER";
    case Type::Kind::Any: return "ANY";
    case Type::Kind::String: return type.keyword;
    default: return std::nullopt;
  }
}

std::string_view unsupported_name(const Type& type) {
  switch (type.kind) {
    case Type::Kind::Real: return "REAL";
    case Type::Kind::RelativeOid: return "RELATIVE-OID";
    default: return type.keyword;
  }
}

// Digits grouped by three from five on, as clippy's `unreadable_literal` asks.
std::string rust_number(std::int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ULL : static_cast<unsigned long long>(value));
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && digits.size() > 4 && (digits.size() - i) % 3 == 0) out += '_';
    out += digits[i];
  }
  return (value < 0 ? "-" : "") + out;
}

// The doc line of a component or an assignment: its ASN.1 name, and the constraints, which the
// Rust type does not check beyond the range of an integer primitive.
std::string doc_line(std::string_view indent, std::string_view name, const Type& type, std::string_view note = "") {
  std::string line = std::string(indent) + "/// `" + std::string(name) + "`" + std::string(note);
  for (std::size_t i = 0; i < type.constraints.size(); ++i) {
    line += (i == 0 ? " with the constraint `" : ", `") + type.constraints[i].text + "`";
  }
  return line + "\n";
}

// The doc line of a component; one the module leaves unnamed says which name the tool gave it.
std::string component_doc(const Component& component, std::string_view note) {
  std::string line = doc_line("    ", component.name, *component.type, note);
  if (component.unnamed) line.insert(line.size() - 1, ": unnamed in the module, named after its type");
  return line;
}

// `HEAD = VALUE;` on one line when it fits in 100 columns, else broken after the `=`, as rustfmt
// lays it out.
std::string binding(const std::string& head, const std::string& value) {
  const std::string line = head + " = " + value + ";";
  if (line.size() <= 100) return line + "\n";
  return head + " =\n    " + value + ";\n";
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// `key = "value"`, one entry of an `asn1` attribute, under the name that the derives read.
std::string attribute_entry(AttributeKey key, std::string_view value) {
  return std::string(key.name()) + " = " + quoted(value);
}
std::string attribute_entry(AttributeKey::Kind key, std::string_view value) {
  return attribute_entry(AttributeKey(key), value);
}

// `use prefix::{A, B};` as rustfmt lays it out: on one line when it fits in 100 columns, else one
// indented block filled up to that width.
std::string use_line(const std::string& prefix, const std::set<std::string>& names) {
  if (names.size() == 1) return "use " + prefix + "::" + *names.begin() + ";\n";
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  std::string line = "use " + prefix + "::{" + joined + "};";
  if (line.size() <= 100) return line + "\n";
  std::string out = "use " + prefix + "::{\n";
  std::string row;
  for (const std::string& name : names) {
    const std::string item = name + ",";
    if (!row.empty() && 4 + row.size() + 1 + item.size() > 100) {
      out += "    " + row + "\n";
      row.clear();
    }
    row += (row.empty() ? "" : " ") + item;
  }
  return out + "    " + row + "\n};\n";
}

// References followed one inside another when a type's lifetime or boxing is worked out, at most:
// a longer chain is an error, so that those walks stay within the stack.
constexpr int kMaxReferenceDepth = 256;

// The content octets that the runtime's `ObjectIdentifier` holds in a const.
constexpr std::size_t kConstOidOctets = 22;

// A byte string literal, `b"\x06\x05"`: one token, which rustfmt never breaks, however long.
std::string byte_string(const std::vector<std::uint8_t>& octets) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out = "b\"";
  for (const std::uint8_t octet : octets) out += std::string("\\x") + kDigits[octet >> 4] + kDigits[octet & 0xf];
  return out + "\"";
}

// `let NAME = CALL(ARGUMENTS);` as rustfmt lays it out in a function's body: on one line if it fits
// in 100 columns, else broken after the `=` if the value then fits; arguments wider than 60
// columns (rustfmt's `fn_call_width`) go one a line.
std::string let_line(const std::string& name, const std::string& call, const std::vector<std::string>& arguments) {
  constexpr std::size_t indent = 4;
  const std::string pad(indent, ' ');
  std::string joined;
  for (const std::string& argument : arguments) joined += (joined.empty() ? "" : ", ") + argument;
  const std::string value = call + "(" + joined + ")";
  const std::string line = pad + "let " + name + " = " + value + ";";
  const bool arguments_fit = joined.size() <= 60;
  if (arguments_fit && line.size() <= 100) return line + "\n";
  if (arguments_fit && indent + 4 + value.size() + 1 <= 100) {
    return pad + "let " + name + " =\n" + pad + "    " + value + ";\n";
  }
  std::string out = pad + "let " + name + " = " + call + "(\n";
  for (const std::string& argument : arguments) out += pad + "    " + argument + ",\n";
  return out + pad + ");\n";
}

// A struct literal as rustfmt lays it out `indent` columns in: on one line while its fields take
// at most 18 columns (rustfmt's `struct_lit_width`), else one field a line.
std::string struct_literal(std::size_t indent, const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& fields) {
  if (fields.empty()) return name + " {}";
  std::string joined;
  bool multiline = false;
  for (const auto& [field, value] : fields) {
    joined += (joined.empty() ? "" : ", ") + field + ": " + value;
    multiline = multiline || value.find('\n') != std::string::npos;
  }
  if (!multiline && joined.size() <= 18) return name + " { " + joined + " }";
  const std::string pad(indent + 4, ' ');
  std::string out = name + " {\n";
  for (const auto& [field, value] : fields) out += pad + field + ": " + value + ",\n";
  return out + std::string(indent, ' ') + "}";
}

// COMPONENTS OF within the type it includes, and so on, at most this deep.
constexpr int kMaxIncludeDepth = 16;

// A class, or an alias of one such as `BAG-TYPE ::= TYPE-IDENTIFIER`; an alias of an alias is
// not followed, so that a cycle of aliases ends.
bool names_class(const Resolver& resolver, const Module& module, const Type& type) {
  if (resolver.names_class_itself(module, type)) return true;
  if (type.kind != Type::Kind::Reference) return false;
  Result<Defined> defined = resolver.find(module, type.name, type.span);
  if (!defined.ok() || defined.value().assignment->kind != Assignment::Kind::Type) return false;
  return resolver.names_class_itself(*defined.value().module, *defined.value().assignment->type);
}

// The Rust name of every type assignment, given before any is written, since a type may be named
// before its assignment is reached. A class alias is written as no item, so it takes no name.
using TypeNames = std::map<const Assignment*, NameScope::Given>;

struct RustType {
  std::string text;
  bool borrows = false;
};

// One component with the tag it has after AUTOMATIC numbering.
struct Placed {
  const Component* component = nullptr;
  std::optional<WrittenTag> tag;
  InModule tagged;  // the type under the tag: the component's, or that of the tagged type it names
  // The type whose assignment writes the component's anonymous types: the one COMPONENTS OF brings
  // it from; nothing for the type's own components.
  std::optional<std::string> nested_owner;
};

class ModuleWriter {
 public:
  ModuleWriter(const Resolver& resolver, const Module& module, const TypeNames& type_names, NameScope module_scope,
               std::map<const Type*, bool>& borrow_memo, WriterOptions options)
      : resolver_(resolver),
        module_(module),
        borrow_memo_(borrow_memo),
        options_(options),
        type_names_(type_names),
        module_scope_(std::move(module_scope)) {}

  // `every_type`: the whole module is written, so a value that no const can hold is an error;
  // else only the types asked for are, and such a value is left out with them.
  void write_value(const Assignment& assignment, bool every_type, std::vector<Error>& errors) {
    every_type_ = every_type;
    Status status = value_item(assignment);
    if (!status.ok()) errors.push_back(std::move(status).error());
  }

  void write_type(const Assignment& assignment, std::vector<Error>& errors) {
    Status status = type_item(assignment);
    if (!status.ok()) errors.push_back(std::move(status).error());
    items_ += std::exchange(nested_, "");
  }

  bool empty() const { return consts_.empty() && items_.empty(); }

  std::string finish() const {
    // The names and shapes are the module's: alternatives such as `utf8String` and `bmpString`
    // share a word, a field may be named after its own type (`tbsCertificate`), a CHOICE holds
    // alternatives of any size (`GeneralName`'s `ORAddress`), and a SEQUENCE may hold many
    // BOOLEAN flags (`IssuingDistributionPoint`).
    std::string out = "//! The ASN.1 module `" + module_.name + "`, written by quarn-asn1.\n\n" +
                      "#![allow(\n    clippy::enum_variant_names,\n    clippy::large_enum_variant,\n"
                      "    clippy::struct_excessive_bools,\n    clippy::struct_field_names\n)]\n\n";
    // In rustfmt's order: `super` paths before the crates'.
    std::string uses;
    for (const auto& [stem, names] : foreign_uses_) uses += use_line("super::" + stem, names);
    if (!runtime_uses_.empty()) uses += use_line("quarn::asn1", runtime_uses_);
    if (!derives_.empty()) uses += use_line("quarn_derive", derives_);
    if (!uses.empty()) out += uses + "\n";
    std::string body = consts_ + items_;
    while (!body.empty() && body.back() == '\n') body.pop_back();
    return out + body + "\n";
  }

 private:
  Status value_item(const Assignment& assignment) {
    // An information object gives no const; the types that use its class read only the class.
    if (names_class(resolver_, module_, *assignment.type)) return success();
    const NameScope::Given given = const_names_.give(screaming_case(assignment.name), assignment.name, "_");
    const std::string& name = given.rust;
    QD_TRY_ASSIGN(const InModule type, resolver_.underlying({&module_, assignment.type.get()}));
    std::string rust_type;
    std::string value;
    switch (type.type->kind) {
      case Type::Kind::ObjectIdentifier: {
        rust_type = use_runtime("ObjectIdentifier");
        QD_TRY_ASSIGN(value, oid_constant(module_, *assignment.value));
        break;
      }
      case Type::Kind::Integer: {
        QD_TRY_ASSIGN(const std::int64_t number, resolver_.integer_value(module_, *assignment.value));
        rust_type = "i64";
        value = rust_number(number);
        break;
      }
      case Type::Kind::Boolean:
        if (assignment.value->kind != Value::Kind::Boolean) {
          return error_at("expected `TRUE` or `FALSE`", assignment.value->span);
        }
        rust_type = "bool";
        value = assignment.value->number != 0 ? "true" : "false";
        break;
      default:
        if (!every_type_) return success();
        return function_item(assignment);
    }
    consts_ += "/// `" + assignment.name + "`" + given.note + "\n" +
               binding("pub const " + name + ": " + rust_type, value) + "\n";
    return success();
  }

  // A value of another type is made by a function, as the runtime's types cannot all be built in
  // a const; it borrows only what the program holds.
  Status function_item(const Assignment& assignment) {
    const NameScope::Given name = function_names_.give(snake_case(assignment.name), assignment.name, "_");
    QD_TRY_ASSIGN(const RustType rust, value_type(module_, *assignment.type, assignment.span));
    QD_TRY_ASSIGN(const std::string body,
                  value_body({&module_, assignment.type.get()}, rust, module_, *assignment.value));
    std::string type = rust.text;
    for (std::size_t lifetime = type.find("'a"); lifetime != std::string::npos; lifetime = type.find("'a", lifetime)) {
      type.replace(lifetime, 2, "'static");
    }
    const std::string panics =
        body.find(".expect(") == std::string::npos
            ? ""
            : "///\n/// # Panics\n///\n/// Never: quarn-asn1 checked the value when it wrote it.\n";
    consts_ += "/// `" + assignment.name + "`" + name.note + "\n" + panics + "#[must_use]\npub fn " + name.rust +
               "() -> " + type + " {\n" + body + "}\n\n";
    return success();
  }

  Status type_item(const Assignment& assignment) {
    const Type& type = *assignment.type;
    current_ = &assignment;
    const NameScope::Given given = type_name(assignment);
    const std::string& name = given.rust;
    std::string doc = doc_line("", assignment.name, type, given.note);
    // `ALGORITHM ::= TYPE-IDENTIFIER` names a class, not a type.
    if (names_class(resolver_, module_, type)) return success();
    if (is_structure(type)) return struct_item(name, doc, type, type.tags);
    QD_TRY_ASSIGN(const bool carries_tag, carries_own_tag(module_, type));
    if (carries_tag) return tagged_reference_item(name, doc, type);
    if (!type.tags.empty()) {
      if (type.tags.size() > 1)
        return error_at("a type with more than one tag is not supported yet", type.tags[1].span);
      QD_TRY_ASSIGN(const bool explicit_, resolver_.explicit_tag({&module_, &type}, type.tags[0]));
      doc += "///\n/// Tagged `" + tag_notation(type.tags[0], explicit_) +
             "`: the components of this type carry the tag, the type alone is read and written without it.\n";
    }
    switch (type.kind) {
      case Type::Kind::Choice: return enum_item(name, doc, type);
      case Type::Kind::Enumerated: return enumerated_item(name, doc, type);
      case Type::Kind::Integer:
        if (!type.named.empty()) return enumerated_item(name, doc, type);
        break;
      default: break;
    }
    if (type.tags.empty()) QD_TRY(refuse_tagged_reference(type));
    QD_TRY_ASSIGN(const RustType rust, rust_type(type, name, ""));
    items_ += doc + binding("pub type " + name + (rust.borrows ? "<'a>" : ""), rust.text) + "\n";
    return success();
  }

  NameScope::Given type_name(const Assignment& assignment) const {
    const auto given = type_names_.find(&assignment);
    return given != type_names_.end() ? given->second : NameScope::Given{camel_case(assignment.name), ""};
  }

  static std::string tag_notation(const WrittenTag& tag, bool explicit_) {
    const std::string_view class_name = tag.tag_class == TagClassName::Application ? "APPLICATION "
                                        : tag.tag_class == TagClassName::Private   ? "PRIVATE "
                                        : tag.tag_class == TagClassName::Universal ? "UNIVERSAL "
                                                                                   : "";
    return "[" + std::string(class_name) + std::to_string(tag.number) + "] " + (explicit_ ? "EXPLICIT" : "IMPLICIT");
  }

  // A SEQUENCE or a SET: a struct, with a tag of its own if the type has one.
  static bool is_structure(const Type& type) {
    return type.kind == Type::Kind::Sequence || type.kind == Type::Kind::Set;
  }

  // Whether a tagged type is written as a SEQUENCE or SET with the tag as its own: one of them, or
  // a reference to an untagged one. Other tagged types move their tag to the components they type.
  Result<bool> carries_own_tag(const Module& module, const Type& type) const {
    if (type.tags.empty()) return false;
    if (is_structure(type)) return true;
    if (type.kind != Type::Kind::Reference) return false;
    QD_TRY_ASSIGN(const InModule inner, resolver_.underlying({&module, &type}));
    return is_structure(*inner.type) && inner.type->tags.empty();
  }

  // The tagged type that a reference names when its tag moves to the components it types.
  Result<std::optional<InModule>> tag_moving_target(const Module& module, const Type& type) const {
    if (type.kind != Type::Kind::Reference) return std::optional<InModule>();
    QD_TRY_ASSIGN(const Defined defined, resolver_.find(module, type.name, type.span));
    if (defined.assignment->kind != Assignment::Kind::Type) return std::optional<InModule>();
    const Type& target = *defined.assignment->type;
    QD_TRY_ASSIGN(const bool carries_tag, carries_own_tag(*defined.module, target));
    if (target.tags.empty() || carries_tag) return std::optional<InModule>();
    return std::optional<InModule>(InModule{defined.module, &target});
  }

  // Where no component takes the tag: an alias of a tagged type, the element of a collection.
  Status refuse_tagged_reference(const Type& type) const {
    QD_TRY_ASSIGN(const std::optional<InModule> target, tag_moving_target(module_, type));
    if (!target) return success();
    return error_at("a tagged type is supported only as the type of a component yet", type.span);
  }

  // A SEQUENCE or SET with an extension marker keeps the components of later versions, as they
  // came, and a CHOICE their alternatives; all hold them as the open type does.
  static bool holds_unlisted_as_any(const Module& module, const Type& type) {
    return (is_structure(type) || type.kind == Type::Kind::Choice) && (type.extensible || module.extensibility_implied);
  }

  // The field that keeps the unlisted components, named so that it meets no listed one.
  static std::string unlisted_components_field(NameScope& field_names) {
    return field_names.give(field_names.contains("extensions") ? "unlisted_components" : "extensions", "", "_").rust;
  }

  // `[APPLICATION 5] LDAPResult`: the SEQUENCE's components again, in a struct of this tag.
  Status tagged_reference_item(const std::string& name, const std::string& doc, const Type& type) {
    const Error unsupported =
        error_at("a tag on this type is supported only for SEQUENCE and SET yet", type.tags[0].span);
    if (type.kind != Type::Kind::Reference) return unsupported;
    QD_TRY_ASSIGN(const InModule inner, resolver_.underlying({&module_, &type}));
    if (!is_structure(*inner.type) || !inner.type->tags.empty()) return unsupported;
    if (inner.module != &module_) {
      return error_at("a tag on a SEQUENCE type of another module is not supported yet", type.tags[0].span);
    }
    // The anonymous types in the components are those of the SEQUENCE's own assignment, written
    // with it: eight PDUs of one `PDU` share its `error-status` enum.
    nested_owner_ = assignment_name_of(*inner.type);
    Status status = struct_item(name, doc, *inner.type, type.tags);
    nested_owner_.reset();
    return status;
  }

  // The Rust name of this module's assignment of `type`, after which its anonymous types are named.
  std::optional<std::string> assignment_name_of(const Type& type) const {
    for (const Assignment& assignment : module_.assignments) {
      if (assignment.type.get() == &type) return camel_case(assignment.name);
    }
    return std::nullopt;
  }

  // The components with their tags, COMPONENTS OF replaced by the root components of the type it
  // names, numbered [0], [1], ... in an AUTOMATIC TAGS module when none of the type's own has a tag
  // (X.680 25.3).
  Result<std::vector<Placed>> placed_components(const Type& type) const {
    std::vector<Placed> placed;
    QD_TRY(append_components(type, 0, std::nullopt, placed));
    bool any_tagged = false;
    for (const Component& component : type.components) {
      any_tagged = any_tagged || (component.kind == Component::Kind::Named && !component.type->tags.empty());
    }
    if (module_.tag_default == TagDefault::Automatic && !any_tagged) {
      for (std::size_t i = 0; i < placed.size(); ++i) {
        placed[i].tag = WrittenTag{TagClassName::ContextSpecific, static_cast<std::uint32_t>(i),
                                   TagModeWritten::Default, placed[i].component->span};
      }
    }
    return placed;
  }

  Status append_components(const Type& type, int depth, const std::optional<std::string>& owner,
                           std::vector<Placed>& placed) const {
    for (const Component& component : type.components) {
      if (component.kind == Component::Kind::ComponentsOf) {
        QD_TRY(append_included(component, depth, placed));
        continue;
      }
      if (depth > 0 && component.extension_addition) continue;
      if (component.type->tags.size() > 1) {
        return error_at("a type with more than one tag is not supported yet", component.type->tags[1].span);
      }
      QD_TRY_ASSIGN(const std::optional<InModule> target, tag_moving_target(module_, *component.type));
      if (target && !component.type->tags.empty()) {
        return error_at("a tag over a tagged type is not supported yet", component.type->tags[0].span);
      }
      if (target && target->type->tags.size() > 1) {
        return error_at("a type with more than one tag is not supported yet", target->type->tags[1].span);
      }
      if (target) {
        placed.push_back({&component, target->type->tags[0], *target, owner});
      } else {
        placed.push_back(
            {&component,
             component.type->tags.empty() ? std::nullopt : std::optional<WrittenTag>(component.type->tags[0]),
             InModule{&module_, component.type.get()}, owner});
      }
    }
    return success();
  }

  // The names in the included components are looked up in this module, so the type must be of it.
  Status append_included(const Component& component, int depth, std::vector<Placed>& placed) const {
    if (depth == kMaxIncludeDepth) {
      return error_at("COMPONENTS OF nested deeper than " + std::to_string(kMaxIncludeDepth) + " levels",
                      component.span);
    }
    QD_TRY_ASSIGN(const InModule included, resolver_.underlying({&module_, component.type.get()}));
    if (included.type->kind != Type::Kind::Sequence || !included.type->tags.empty()) {
      return error_at("COMPONENTS OF needs an untagged SEQUENCE type", component.type->span);
    }
    if (included.module != &module_) {
      return error_at("COMPONENTS OF a type of another module is not supported yet", component.type->span);
    }
    return append_components(*included.type, depth + 1, assignment_name_of(*included.type), placed);
  }

  // `context_specific = "0"`, `universal = "12"`: the derives' key of the tag's class, and its number.
  static std::string class_number_entry(const WrittenTag& tag) {
    const TagClass tag_class(tag.tag_class == TagClassName::Application       ? TagClass::Kind::Application
                             : tag.tag_class == TagClassName::ContextSpecific ? TagClass::Kind::ContextSpecific
                             : tag.tag_class == TagClassName::Private         ? TagClass::Kind::Private
                                                                              : TagClass::Kind::Universal);
    return attribute_entry(AttributeKey::of(tag_class), std::to_string(tag.number));
  }

  // The `asn1` entries of a tag: its class and number, and its mode where it differs from
  // `type_explicit`, the mode the type gives its fields.
  Result<std::vector<std::string>> tag_entries(const Placed& placed, bool type_explicit) const {
    std::vector<std::string> entries;
    if (!placed.tag) return entries;
    const WrittenTag& tag = *placed.tag;
    entries.push_back(class_number_entry(tag));
    QD_TRY_ASSIGN(const bool explicit_, resolver_.explicit_tag(placed.tagged, tag));
    if (explicit_ != type_explicit)
      entries.push_back(attribute_entry(AttributeKey::Kind::TagMode, explicit_ ? "EXPLICIT" : "IMPLICIT"));
    return entries;
  }

  // On one line when it fits in 100 columns and its entries in 70 (rustfmt's `attr_fn_like_width`),
  // else one entry a line, as rustfmt lays it out.
  static std::string attribute(const std::vector<std::string>& entries, std::string_view indent) {
    if (entries.empty()) return "";
    std::string joined;
    for (const std::string& entry : entries) joined += (joined.empty() ? "" : ", ") + entry;
    const std::string line = std::string(indent) + "#[asn1(" + joined + ")]";
    if (line.size() <= 100 && joined.size() <= 70) return line + "\n";
    std::string out = std::string(indent) + "#[asn1(\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      out += std::string(indent) + "    " + entries[i] + (i + 1 < entries.size() ? ",\n" : "\n");
    }
    return out + std::string(indent) + ")]\n";
  }

  Status struct_item(const std::string& name, const std::string& doc, const Type& type,
                     const std::vector<WrittenTag>& own_tags) {
    if (own_tags.size() > 1) return error_at("a type with more than one tag is not supported yet", own_tags[1].span);
    std::vector<std::string> type_entries;
    bool type_explicit = true;
    if (!own_tags.empty()) {
      const WrittenTag& tag = own_tags[0];
      type_entries.push_back(class_number_entry(tag));
      type_explicit = tag.mode == TagModeWritten::Explicit ||
                      (tag.mode == TagModeWritten::Default && module_.tag_default == TagDefault::Explicit);
      if (!type_explicit) type_entries.push_back(attribute_entry(AttributeKey::Kind::TagMode, "IMPLICIT"));
    }
    QD_TRY_ASSIGN(const std::vector<Placed> components, placed_components(type));
    NameScope field_names;
    std::string fields;
    std::string defaults;
    bool borrows = false;
    for (const Placed& placed : components) {
      const Component& component = *placed.component;
      const NameScope::Given field = field_names.give(snake_case(component.name), component.name, "_");
      if (type.kind == Type::Kind::Set && !placed.tag) QD_TRY(refuse_tagless_in_set(component));
      const std::optional<std::string> outer_owner = nested_owner_;
      if (placed.nested_owner) nested_owner_ = placed.nested_owner;
      Result<RustType> typed = rust_type(*component.type, name, component.name);
      nested_owner_ = outer_owner;
      QD_TRY_ASSIGN(RustType rust, std::move(typed));
      borrows = borrows || rust.borrows;
      QD_TRY_ASSIGN(const bool boxed, holds_itself(module_, *component.type));
      if (boxed) {
        if (component.default_) {
          return error_at("a DEFAULT on a component that holds its own type is not supported yet",
                          component.default_->span);
        }
        rust.text = "Box<" + rust.text + ">";
      }
      QD_TRY_ASSIGN(std::vector<std::string> entries, tag_entries(placed, type_explicit));
      if (component.default_) {
        const std::string function = default_function(name, component.name);
        QD_TRY_ASSIGN(const std::string body,
                      value_body(InModule{&module_, component.type.get()}, rust, module_, *component.default_));
        entries.push_back(attribute_entry(AttributeKey::Kind::Default, function));
        defaults += "fn " + function + (rust.borrows ? "<'a>" : "") + "() -> " + rust.text + " {\n" + body + "}\n\n";
      } else if (component.optional || component.extension_addition) {
        if (placed.tag) entries.push_back(attribute_entry(AttributeKey::Kind::Optional, "true"));
        rust.text = "Option<" + rust.text + ">";
      }
      fields += component_doc(component, field.note) + attribute(entries, "    ") + "    pub " + field.rust + ": " +
                rust.text + ",\n";
    }
    if (holds_unlisted_as_any(module_, type)) {
      const std::string field = unlisted_components_field(field_names);
      const RustType unlisted = open_type();
      fields += "    /// The components after the extension marker that the module does not list.\n" +
                attribute({attribute_entry(AttributeKey::Kind::Other, "true")}, "    ") + "    pub " + field +
                ": Vec<" + unlisted.text + ">,\n";
      borrows = borrows || unlisted.borrows;
    }
    const std::string derive = type.kind == Type::Kind::Set ? "Set" : "Sequence";
    derives_.insert(derive);
    items_ += doc + "#[derive(" + derive + ", Clone, Debug, PartialEq, Eq)]\n" + attribute(type_entries, "") +
              "pub struct " + name + (borrows ? "<'a>" : "") + " {\n" + fields + "}\n\n" + defaults;
    return success();
  }

  // A SET orders its components by their tags and tells them apart by them. An untagged CHOICE has
  // its alternatives' tags, but one that keeps unlisted alternatives, like an open type, takes
  // every tag. What the resolver cannot follow is left to the type's own translation to report.
  Status refuse_tagless_in_set(const Component& component) const {
    const Result<InModule> inner = resolver_.underlying({&module_, component.type.get()});
    if (!inner.ok()) return success();
    const Type& target = *inner.value().type;
    if (target.kind == Type::Kind::Choice && target.tags.empty() &&
        holds_unlisted_as_any(*inner.value().module, target)) {
      return error_at("an untagged extensible CHOICE in a SET takes every tag, so it has no place in the SET's order",
                      component.type->span);
    }
    if (target.kind == Type::Kind::Any) {
      return error_at("an untagged open type in a SET has no tag to order it by", component.type->span);
    }
    return success();
  }

  // A CHOICE takes the implicit mode as its own when one of its tagged alternatives is implicit, as
  // a module's default is written once; the type's mode leaves the untagged alternatives as they
  // are, and the explicit ones say so.
  Result<bool> choice_tag_mode_explicit(const std::vector<Placed>& alternatives) const {
    bool any_implicit = false;
    for (const Placed& placed : alternatives) {
      if (!placed.tag) continue;
      QD_TRY_ASSIGN(const bool explicit_, resolver_.explicit_tag(placed.tagged, *placed.tag));
      any_implicit = any_implicit || !explicit_;
    }
    return !any_implicit;
  }

  Status enum_item(const std::string& name, const std::string& doc, const Type& type) {
    QD_TRY_ASSIGN(const std::vector<Placed> alternatives, placed_components(type));
    if (alternatives.empty()) return error_at("a CHOICE needs at least one alternative", type.span);
    QD_TRY_ASSIGN(const bool type_explicit, choice_tag_mode_explicit(alternatives));
    NameScope variant_names;
    std::string variants;
    bool borrows = false;
    for (const Placed& placed : alternatives) {
      const Component& alternative = *placed.component;
      const NameScope::Given variant = variant_names.give(camel_case(alternative.name), alternative.name, "");
      QD_TRY_ASSIGN(RustType rust, rust_type(*alternative.type, name, alternative.name));
      borrows = borrows || rust.borrows;
      QD_TRY_ASSIGN(const bool boxed, holds_itself(module_, *alternative.type));
      if (boxed) rust.text = "Box<" + rust.text + ">";
      QD_TRY_ASSIGN(const std::vector<std::string> entries, tag_entries(placed, type_explicit));
      variants += component_doc(alternative, variant.note) + attribute(entries, "    ") + "    " + variant.rust + "(" +
                  rust.text + "),\n";
    }
    if (holds_unlisted_as_any(module_, type)) {
      const std::string variant =
          variant_names.give(variant_names.contains("Other") ? "UnlistedAlternative" : "Other", "", "").rust;
      const RustType unlisted = open_type();
      variants += "    /// An alternative after the extension marker that the module does not list.\n" +
                  attribute({attribute_entry(AttributeKey::Kind::Other, "true")}, "    ") + "    " + variant + "(" +
                  unlisted.text + "),\n";
      borrows = borrows || unlisted.borrows;
    }
    derives_.insert("Choice");
    items_ += doc + "#[derive(Choice, Clone, Debug, PartialEq, Eq)]\n" +
              (type_explicit ? "" : attribute({attribute_entry(AttributeKey::Kind::TagMode, "IMPLICIT")}, "")) +
              "pub enum " + name + (borrows ? "<'a>" : "") + " {\n" + variants + "}\n\n";
    return success();
  }

  struct EnumVariant {
    NamedNumber item;
    NameScope::Given name;
  };

  // The items, each with its number and its variant's name; ENUMERATED items without a number take
  // the smallest number no item has (X.680 20.3).
  static std::vector<EnumVariant> enum_variants(const Type& type, NameScope& names) {
    std::vector<NamedNumber> items = type.named;
    std::set<std::int64_t> used;
    for (const NamedNumber& item : items) {
      if (item.numbered) used.insert(item.value);
    }
    std::int64_t next = 0;
    for (NamedNumber& item : items) {
      if (item.numbered) continue;
      while (used.contains(next)) ++next;
      item.value = next;
      used.insert(next);
    }
    std::vector<EnumVariant> variants;
    for (NamedNumber& item : items) {
      NameScope::Given name = names.give(camel_case(item.name), item.name, "");
      variants.push_back({std::move(item), std::move(name)});
    }
    return variants;
  }

  // An INTEGER may hold any number, its named ones or not, and an extensible ENUMERATED the numbers
  // of later versions: both keep the unlisted ones in a variant `other`.
  bool keeps_unlisted(const Type& type) const {
    return type.kind == Type::Kind::Integer || type.extensible || module_.extensibility_implied;
  }

  Status enumerated_item(const std::string& name, const std::string& doc, const Type& type) {
    NameScope variant_names;
    std::string variants;
    std::int64_t largest = 0;
    for (const auto& [item, variant] : enum_variants(type, variant_names)) {
      if (item.value < 0) return error_at("negative named numbers are not supported yet", item.span);
      if (item.value > std::numeric_limits<std::uint32_t>::max()) {
        return error_at("named numbers above 4294967295 are not supported yet", item.span);
      }
      largest = std::max(largest, item.value);
      variants += "    /// `" + item.name + "`" + variant.note + "\n    " + variant.rust + " = " +
                  rust_number(item.value) + ",\n";
    }
    const bool unlisted = keeps_unlisted(type);
    // The unlisted numbers can be any the wire holds, so they take the widest `#[repr]`.
    const std::string repr = unlisted || largest > 0xffff ? "u32" : largest > 0xff ? "u16" : "u8";
    if (unlisted) {
      const std::string variant =
          variant_names.give(variant_names.contains("Other") ? "Unlisted" : "Other", "", "").rust;
      variants += "    /// A number that the module does not list.\n" +
                  attribute({attribute_entry(AttributeKey::Kind::Other, "true")}, "    ") + "    " + variant +
                  "(u32),\n";
    }
    derives_.insert("Enumerated");
    items_ += doc + "#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]\n" +
              (type.kind == Type::Kind::Integer ? attribute({attribute_entry(AttributeKey::Kind::Type, "INTEGER")}, "")
                                                : "") +
              "#[repr(" + repr + ")]\npub enum " + name + " {\n" + variants + "}\n\n";
    return success();
  }

  static std::string default_function(const std::string& rust_struct, const std::string& component) {
    return "default_" + snake_case(rust_struct) + "_" + snake_case(component);
  }

  // The body of a function that makes a value, 4 columns in: a `let` for each open type's value,
  // then the value's expression.
  Result<std::string> value_body(InModule type, const RustType& rust, const Module& value_module, const Value& value) {
    ValueBody body;
    QD_TRY_ASSIGN(const std::string expression, value_expression(type, rust, value_module, value, body, 4, 0));
    return body.lets + "    " + expression + "\n";
  }

  struct ValueBody {
    std::string lets;
    NameScope names;
  };

  // The Rust expression of a value laid out `indent` columns in: booleans, numbers of a primitive
  // or big integer, named numbers of a type written as an enum, OIDs, strings of bits and octets,
  // NULL, SEQUENCE values, empty SEQUENCE OF and SET OF values, and open types' values, which are
  // encoded here.
  // `rust` is the Rust type the value is of.
  Result<std::string> value_expression(InModule type, const RustType& rust, const Module& value_module,
                                       const Value& value, ValueBody& body, std::size_t indent, int depth) {
    if (depth == kMaxReferenceDepth) return error_at("values nested too deep", value.span);
    if (type.type->kind == Type::Kind::ClassField) {
      QD_TRY_ASSIGN(const Type* field_type, resolver_.class_field_type(*type.module, *type.type));
      if (field_type != nullptr) {
        return value_expression({type.module, field_type}, rust, value_module, value, body, indent, depth + 1);
      }
    }
    QD_TRY_ASSIGN(const InModule inner, resolver_.underlying(type));
    const Type& target = *inner.type;
    if (target.kind == Type::Kind::Boolean && value.kind == Value::Kind::Boolean) {
      return std::string(value.number != 0 ? "true" : "false");
    }
    if ((target.kind == Type::Kind::Enumerated || target.kind == Type::Kind::Integer) && !target.named.empty()) {
      NameScope variant_names;
      for (const auto& [item, variant] : enum_variants(target, variant_names)) {
        const bool match = value.kind == Value::Kind::Name
                               ? item.name == value.name
                               : value.kind == Value::Kind::Number && item.value == value.number;
        if (match) return without_lifetime(rust.text) + "::" + variant.rust;
      }
      return error_at("the DEFAULT value is none of the type's named numbers", value.span);
    }
    if (target.kind == Type::Kind::ObjectIdentifier) return oid_constant(value_module, value);
    if (target.kind == Type::Kind::Integer && value.kind == Value::Kind::Number) {
      if (!rust.borrows) return rust_number(value.number);
      // The field's type may be an alias, such as `BaseDistance`, of the runtime's big integer.
      QD_TRY_ASSIGN(const RustType integer, integer_type(target));
      return big_integer_value(integer, value);
    }
    if (target.kind == Type::Kind::Null && value.kind == Value::Kind::Null) return use_runtime("Null");
    if (target.kind == Type::Kind::BitString &&
        (value.kind == Value::Kind::Quoted || value.kind == Value::Kind::Braced)) {
      QD_TRY_ASSIGN(const std::vector<std::uint8_t> octets, bit_string_octets(target, value));
      return use_runtime("BitStringRef") + "::new(" + std::to_string(octets[0]) + ", " +
             byte_string({octets.begin() + 1, octets.end()}) + ").expect(\"the value is a valid BIT STRING\")";
    }
    if (target.kind == Type::Kind::OctetString && value.kind == Value::Kind::Quoted) {
      QD_TRY_ASSIGN(const std::vector<std::uint8_t> octets, octet_string_octets(value));
      const RustType octet_string = runtime_type(*runtime_form("OCTET STRING", options_));
      return without_lifetime(octet_string.text) + "::new(" + byte_string(octets) +
             ").expect(\"the value is a valid OCTET STRING\")";
    }
    const bool empty_braces = value.kind == Value::Kind::Braced && value.items.empty() && value.components.empty();
    if (target.kind == Type::Kind::SequenceOf && empty_braces) return std::string("Vec::new()");
    if (target.kind == Type::Kind::SetOf && empty_braces) return use_runtime("SetOf") + "::new()";
    if (target.kind == Type::Kind::Sequence && value.kind == Value::Kind::Braced && value.reads_as_components) {
      return struct_value(inner, value_module, value, body, indent, depth);
    }
    if ((target.kind == Type::Kind::Any || target.kind == Type::Kind::ClassField) && value.kind == Value::Kind::Open) {
      return open_value(type, value_module, value, body);
    }
    if (value.kind == Value::Kind::Name) {
      QD_TRY_ASSIGN(const Defined defined, resolver_.find(value_module, value.name, value.span));
      if (defined.assignment->kind == Assignment::Kind::Value && defined.assignment->value) {
        return value_expression(type, rust, *defined.module, *defined.assignment->value, body, indent, depth + 1);
      }
    }
    return error_at("values of this type are not supported yet", value.span);
  }

  static std::string without_lifetime(const std::string& rust) {
    const std::size_t generic = rust.find('<');
    return generic == std::string::npos ? rust : rust.substr(0, generic);
  }

  // The encoding of an open type's value, bound to a `let` so that the lines stay short.
  Result<std::string> open_value(InModule type, const Module& value_module, const Value& value, ValueBody& body) {
    QD_TRY_ASSIGN(const DerValue encoded, der_value(resolver_, type, value_module, value));
    const std::optional<UniversalTag> tag = encoded.runtime_tag();
    if (!tag) return error_at("an open type's value of this type is not supported yet", value.span);
    const std::string name = body.names.give("value", "value", "_").rust;
    body.lets += let_line(name, without_lifetime(open_type().text) + "::new",
                          {"quarn::Tag::" + std::string(tag->variant()), byte_string(encoded.content)});
    return name + ".expect(\"the value is a valid encoding\")";
  }

  // A struct literal; a component the value leaves out is `None`, or its DEFAULT.
  Result<std::string> struct_value(InModule type, const Module& value_module, const Value& value, ValueBody& body,
                                   std::size_t indent, int depth) {
    const Assignment* assignment = nullptr;
    for (const Assignment& candidate : type.module->assignments) {
      if (candidate.type.get() == type.type) assignment = &candidate;
    }
    if (assignment == nullptr) return error_at("a value of an anonymous SEQUENCE is not supported yet", value.span);
    const bool foreign = type.module != &module_;
    const std::string struct_name = type_name(*assignment).rust;
    if (foreign) foreign_uses_[snake_case(type.module->name)].insert(struct_name);
    QD_TRY_ASSIGN(const std::vector<Placed> components, value_components(type, value));
    std::vector<const Component*> named;
    for (const Placed& placed : components) named.push_back(placed.component);
    QD_TRY(check_component_names(named, value));
    NameScope field_names;
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t used = 0;
    for (const Placed& placed : components) {
      const Component& component = *placed.component;
      const std::string field = field_names.give(snake_case(component.name), component.name, "_").rust;
      const Value::Component* given = given_component(value, component.name);
      const bool optional = !component.default_ && (component.optional || component.extension_addition);
      if (given == nullptr) {
        // Another module's DEFAULT functions are private to it.
        if (component.default_ && foreign) {
          return error_at("a value that leaves out the DEFAULT component `" + component.name +
                              "` of another module's type is not supported yet",
                          value.span);
        }
        if (component.default_) {
          fields.emplace_back(field, default_function(struct_name, component.name) + "()");
        } else if (optional) {
          fields.emplace_back(field, "None");
        } else {
          return error_at("the value leaves out the component `" + component.name + "`", value.span);
        }
        continue;
      }
      ++used;
      QD_TRY_ASSIGN(const bool boxed, holds_itself(*type.module, *component.type));
      if (boxed) return error_at("a value of a type that holds itself is not supported yet", given->span);
      QD_TRY_ASSIGN(const RustType field_type, value_type(*type.module, *component.type, given->span));
      QD_TRY_ASSIGN(const std::string expression,
                    value_expression(InModule{type.module, component.type.get()}, field_type, value_module,
                                     given->value, body, indent + 4, depth + 1));
      fields.emplace_back(field, optional ? "Some(" + expression + ")" : expression);
    }
    if (used != value.components.size()) return error_at("the value gives a component twice", value.span);
    if (holds_unlisted_as_any(*type.module, *type.type)) {
      const std::string field = unlisted_components_field(field_names);
      fields.emplace_back(field, "Vec::new()");
    }
    return struct_literal(indent, struct_name, fields);
  }

  // The components that a SEQUENCE value of `type` lists: this module's placed as its struct
  // places them; another module's struct is written by that module, whose COMPONENTS OF this
  // writer does not follow.
  Result<std::vector<Placed>> value_components(InModule type, const Value& value) const {
    if (type.module == &module_) return placed_components(*type.type);
    std::vector<Placed> components;
    for (const Component& component : type.type->components) {
      if (component.kind == Component::Kind::ComponentsOf) {
        return error_at("a value of another module's type with COMPONENTS OF is not supported yet", value.span);
      }
      components.push_back({&component, std::nullopt, InModule{type.module, component.type.get()}, std::nullopt});
    }
    return components;
  }

  // The Rust type of a component's type where it is named, not written: anonymous types, which
  // `rust_type` writes as items, are not values this writer makes.
  Result<RustType> value_type(const Module& module, const Type& type, SpanRange span) {
    if (plain_keyword(type)) return rust_type(type, "", "");
    if (type.kind == Type::Kind::Reference) return reference_type(module, type);
    if (type.kind == Type::Kind::Integer && type.named.empty()) return integer_type(type);
    if (type.kind == Type::Kind::ClassField) {
      QD_TRY_ASSIGN(const Type* field_type, resolver_.class_field_type(module, type));
      if (field_type == nullptr) return open_type();
      return value_type(module, *field_type, span);
    }
    return error_at("a value of an anonymous type is not supported yet", span);
  }

  // `ObjectIdentifier::new("1.2.3")`, a const expression, for a value of an OBJECT IDENTIFIER.
  Result<std::string> oid_constant(const Module& value_module, const Value& value) const {
    QD_TRY_ASSIGN(const std::string dotted, resolver_.oid_value(value_module, value));
    if (oid_octets(dotted).size() > kConstOidOctets) {
      return error_at("an OBJECT IDENTIFIER of more than " + std::to_string(kConstOidOctets) +
                          " content octets cannot be a const yet",
                      value.span);
    }
    return use_runtime("ObjectIdentifier") + "::new(" + quoted(dotted) + ")";
  }

  // The runtime's big integers are built from their content octets: two's complement for IntRef,
  // the magnitude for UintRef.
  Result<std::string> big_integer_value(const RustType& rust, const Value& value) const {
    const bool unsigned_ = rust.text.starts_with("UintRef");
    if (unsigned_ && value.number < 0) return error_at("a negative DEFAULT of a non-negative INTEGER", value.span);
    std::vector<std::uint8_t> octets;
    std::int64_t rest = value.number;
    do {
      octets.insert(octets.begin(), static_cast<std::uint8_t>(rest & 0xff));
      rest >>= 8;
    } while (unsigned_ ? rest != 0
                       : !((rest == 0 && !(octets.front() & 0x80)) || (rest == -1 && (octets.front() & 0x80))));
    std::string list;
    for (const std::uint8_t octet : octets) list += (list.empty() ? "" : ", ") + std::to_string(octet);
    const std::string type = unsigned_ ? "UintRef" : "IntRef";
    return type + "::new(&[" + list + "]).expect(\"the DEFAULT is a valid INTEGER\")";
  }

  // The primitive for an INTEGER with a value range that fits one, else the runtime's big integer,
  // which the module then uses.
  Result<RustType> integer_type(const Type& type) const {
    QD_TRY_ASSIGN(const RustType rust, integer_form(type));
    if (rust.borrows) use_runtime(rust.text.substr(0, rust.text.find('<')));
    return rust;
  }

  // The same without using anything: asking whether a type of another module borrows must not
  // bring its runtime types into this module's `use` lines.
  Result<RustType> integer_form(const Type& type) const {
    for (const Constraint& constraint : type.constraints) {
      if (constraint.size || !constraint.range) continue;
      const ValueRange& range = *constraint.range;
      if (!range.lower) break;
      QD_TRY_ASSIGN(const std::int64_t lower, resolver_.integer_value(module_, *range.lower));
      if (!range.upper) {
        if (lower < 0) break;
        return RustType{"UintRef<'a>", true};
      }
      QD_TRY_ASSIGN(const std::int64_t upper, resolver_.integer_value(module_, *range.upper));
      if (range.upper->above_i64) {
        if (lower < 0) break;
        return RustType{"u64", false};
      }
      if (lower >= 0) {
        return RustType{upper <= 0xff ? "u8" : upper <= 0xffff ? "u16" : upper <= 0xffffffffLL ? "u32" : "u64", false};
      }
      const std::int64_t bound = std::max(-lower - 1, upper);
      return RustType{bound <= 0x7f ? "i8" : bound <= 0x7fff ? "i16" : bound <= 0x7fffffffLL ? "i32" : "i64", false};
    }
    return RustType{"IntRef<'a>", true};
  }

  std::string use_runtime(std::string_view name) const {
    runtime_uses_.insert(std::string(name));
    return std::string(name);
  }

  // The Rust type of a runtime form, named in the module's `use` lines where it is imported.
  RustType runtime_type(const RuntimeForm& form) const {
    const std::string rust = form.imported ? use_runtime(form.rust) : std::string(form.rust);
    return RustType{rust + (form.borrows ? "<'a>" : ""), form.borrows};
  }

  // What a parameter or a class's type field that the module leaves open stands for: `ANY`'s form.
  RustType open_type() const { return runtime_type(*runtime_form("ANY", options_)); }

  // The Rust type of a component's type (its own tag aside); anonymous structured types become
  // items named after their owner and component.
  Result<RustType> rust_type(const Type& type, const std::string& owner, const std::string& component) {
    if (const std::optional<std::string_view> keyword = plain_keyword(type)) {
      const std::optional<RuntimeForm> form = runtime_form(*keyword, options_);
      if (!form) return error_at("`" + type.keyword + "` has no runtime type yet", type.span);
      return runtime_type(*form);
    }
    // The element of a SEQUENCE OF assignment has no component to be named after.
    const std::string nested = nested_owner_.value_or(owner) + (component.empty() ? "Item" : camel_case(component));
    const std::string nested_doc = component.empty()
                                       ? "/// The element type of [`" + owner + "`].\n"
                                       : "/// The type in the component `" + component + "` of [`" + owner + "`].\n";
    switch (type.kind) {
      case Type::Kind::Integer:
        if (type.named.empty()) return integer_type(type);
        return nested_item(type, nested, nested_doc);
      case Type::Kind::Enumerated:
      case Type::Kind::Sequence:
      case Type::Kind::Set:
      case Type::Kind::Choice: return nested_item(type, nested, nested_doc);
      case Type::Kind::SequenceOf:
      case Type::Kind::SetOf: {
        if (!type.element->tags.empty()) {
          return error_at("a tag on the element of a SEQUENCE OF or SET OF is not supported yet",
                          type.element->tags[0].span);
        }
        QD_TRY(refuse_tagged_reference(*type.element));
        QD_TRY_ASSIGN(const RustType element, rust_type(*type.element, owner, component));
        const std::string collection = type.kind == Type::Kind::SequenceOf ? "Vec" : use_runtime("SetOf");
        return RustType{collection + "<" + element.text + ">", element.borrows};
      }
      case Type::Kind::Reference: return reference_type(module_, type);
      case Type::Kind::ClassField: {
        QD_TRY_ASSIGN(const Type* field_type, resolver_.class_field_type(module_, type));
        if (field_type == nullptr) return open_type();
        return rust_type(*field_type, owner, component);
      }
      default: return error_at("`" + std::string(unsupported_name(type)) + "` is not supported yet", type.span);
    }
  }

  // The anonymous type is written like an assignment of its own, after the type that holds it;
  // its tags stay with the component.
  Result<RustType> nested_item(const Type& type, const std::string& plain_name, const std::string& doc) {
    if (nested_owner_) {
      QD_TRY_ASSIGN(const bool lifetime, borrows(InModule{&module_, &type}, 0));
      return RustType{plain_name + (lifetime ? "<'a>" : ""), lifetime};
    }
    const std::string name = module_scope_.give(plain_name, plain_name, "").rust;
    std::string outer_items = std::exchange(items_, "");
    std::string outer_nested = std::exchange(nested_, "");
    Status status = success();
    switch (type.kind) {
      case Type::Kind::Sequence:
      case Type::Kind::Set: status = struct_item(name, doc, type, {}); break;
      case Type::Kind::Choice: status = enum_item(name, doc, type); break;
      default: status = enumerated_item(name, doc, type); break;
    }
    const std::string item = std::exchange(items_, std::move(outer_items));
    nested_ = std::move(outer_nested) + item + nested_;
    QD_TRY(status);
    QD_TRY_ASSIGN(const bool lifetime, borrows(InModule{&module_, &type}, 0));
    return RustType{name + (lifetime ? "<'a>" : ""), lifetime};
  }

  Result<RustType> reference_type(const Module& module, const Type& type) {
    QD_TRY(resolver_.underlying({&module, &type}));
    QD_TRY_ASSIGN(const Defined defined, resolver_.find(module, type.name, type.span));
    const std::string name = type_name(*defined.assignment).rust;
    if (defined.module != &module_) foreign_uses_[snake_case(defined.module->name)].insert(name);
    QD_TRY_ASSIGN(const bool lifetime, borrows(InModule{defined.module, defined.assignment->type.get()}, 0));
    return RustType{name + (lifetime ? "<'a>" : ""), lifetime};
  }

  // Whether a component of this type holds the assignment being written without a `Vec` between
  // them, so that the Rust type would hold itself: such a component is boxed.
  Result<bool> holds_itself(const Module& module, const Type& type) const {
    std::set<const Assignment*> seen;
    if (type.kind != Type::Kind::Reference) return false;
    return leads_back(module, type, seen, 0);
  }

  static Error too_deep(const Type& type) {
    return error_at("types that refer to each other deeper than " + std::to_string(kMaxReferenceDepth) +
                        " levels are not supported",
                    type.span);
  }

  Result<bool> leads_back(const Module& module, const Type& type, std::set<const Assignment*>& seen, int depth) const {
    switch (type.kind) {
      case Type::Kind::Reference: {
        Result<Defined> defined = resolver_.find(module, type.name, type.span);
        if (!defined.ok() || defined.value().assignment->kind != Assignment::Kind::Type) return false;
        if (defined.value().assignment == current_) return true;
        if (!seen.insert(defined.value().assignment).second) return false;
        if (depth == kMaxReferenceDepth) return too_deep(type);
        return leads_back(*defined.value().module, *defined.value().assignment->type, seen, depth + 1);
      }
      case Type::Kind::Sequence:
      case Type::Kind::Set:
      case Type::Kind::Choice:
        for (const Component& component : type.components) {
          if (!component.type) continue;
          QD_TRY_ASSIGN(const bool back, leads_back(module, *component.type, seen, depth));
          if (back) return true;
        }
        return false;
      default: return false;
    }
  }

  // Whether the Rust form of a type takes the input's lifetime; a type that reaches itself does
  // not through that path.
  Result<bool> borrows(InModule in, int depth) const {
    const Type& type = *in.type;
    if (type.kind == Type::Kind::ClassField) {
      Result<const Type*> field_type = resolver_.class_field_type(*in.module, type);
      if (!field_type.ok()) return true;
      if (field_type.value() == nullptr) return runtime_form("ANY", options_)->borrows;
      return borrows(InModule{in.module, field_type.value()}, depth);
    }
    if (const std::optional<std::string_view> keyword = plain_keyword(type)) {
      const std::optional<RuntimeForm> form = runtime_form(*keyword, options_);
      return form && form->borrows;
    }
    switch (type.kind) {
      case Type::Kind::Integer: {
        if (!type.named.empty()) return false;
        Result<RustType> rust = integer_form(type);
        return rust.ok() && rust.value().borrows;
      }
      case Type::Kind::Sequence:
      case Type::Kind::Set:
      case Type::Kind::Choice:
        if (holds_unlisted_as_any(*in.module, type) && runtime_form("ANY", options_)->borrows) return true;
        for (const Component& component : type.components) {
          if (!component.type) continue;
          QD_TRY_ASSIGN(const bool component_borrows, borrows(InModule{in.module, component.type.get()}, depth));
          if (component_borrows) return true;
        }
        return false;
      case Type::Kind::SequenceOf:
      case Type::Kind::SetOf: return borrows(InModule{in.module, type.element.get()}, depth);
      case Type::Kind::Reference: {
        Result<Defined> defined = resolver_.find(*in.module, type.name, type.span);
        if (!defined.ok() || defined.value().assignment->kind != Assignment::Kind::Type) return false;
        const Type* body = defined.value().assignment->type.get();
        if (const auto known = borrow_memo_.find(body); known != borrow_memo_.end()) return known->second;
        if (depth == kMaxReferenceDepth) return too_deep(type);
        borrow_memo_[body] = false;
        Result<bool> result = borrows(InModule{defined.value().module, body}, depth + 1);
        if (result.ok()) {
          borrow_memo_[body] = result.value();
        } else {
          borrow_memo_.erase(body);
        }
        return result;
      }
      default: return false;
    }
  }

  const Resolver& resolver_;
  const Module& module_;
  std::map<const Type*, bool>& borrow_memo_;
  const WriterOptions options_;
  mutable std::set<std::string> runtime_uses_;
  std::set<std::string> derives_;
  std::map<std::string, std::set<std::string>> foreign_uses_;
  const TypeNames& type_names_;
  NameScope module_scope_;  // the module's types and, as they are written, its anonymous ones
  NameScope const_names_;
  NameScope function_names_;
  std::string consts_;
  std::string items_;
  std::string nested_;                   // the anonymous types of the assignment being written
  const Assignment* current_ = nullptr;  // the type assignment being written
  // The type whose anonymous types the struct being written uses, as they are written with it.
  std::optional<std::string> nested_owner_;
  bool every_type_ = true;
};

}  // namespace

// Every type assignment that the roots reach through references, across the modules.
class Reachable {
 public:
  explicit Reachable(const Resolver& resolver) : resolver_(resolver) {}

  Status add_root(const std::string& name) {
    for (const Module& module : resolver_.modules()) {
      for (const Assignment& assignment : module.assignments) {
        if (assignment.kind == Assignment::Kind::Type && assignment.name == name) {
          visit(module, assignment);
          return success();
        }
      }
    }
    return error_at_call_site("no type `" + name + "` in the given modules");
  }

  bool contains(const Assignment& assignment) const { return seen_.contains(&assignment); }

 private:
  // Each assignment is entered once, so the walk ends; references wait in a list instead of
  // recursing, and the depth of one type is the parser's bound.
  void visit(const Module& module, const Assignment& assignment) {
    pending_.push_back({&module, &assignment});
    while (!pending_.empty()) {
      const Defined next = pending_.back();
      pending_.pop_back();
      if (seen_.insert(next.assignment).second) visit_type(*next.module, *next.assignment->type);
    }
  }

  void visit_type(const Module& module, const Type& type) {
    if (type.kind == Type::Kind::Reference) {
      Result<Defined> defined = resolver_.find(module, type.name, type.span);
      if (defined.ok() && defined.value().assignment->kind == Assignment::Kind::Type) {
        pending_.push_back(defined.value());
      }
    }
    for (const Component& component : type.components) visit_type(module, *component.type);
    if (type.element) visit_type(module, *type.element);
  }

  const Resolver& resolver_;
  std::set<const Assignment*> seen_;
  std::vector<Defined> pending_;
};

Written write_rust(const Resolver& resolver, const std::vector<std::string>& roots, WriterOptions options) {
  Written written;
  Reachable reachable(resolver);
  for (const std::string& root : roots) {
    Status status = reachable.add_root(root);
    if (!status.ok()) written.errors.push_back(std::move(status).error());
  }
  if (!written.errors.empty()) return written;
  TypeNames type_names;
  std::vector<NameScope> module_scopes(resolver.modules().size());
  for (std::size_t i = 0; i < resolver.modules().size(); ++i) {
    const Module& module = resolver.modules()[i];
    for (const Assignment& assignment : module.assignments) {
      if (assignment.kind != Assignment::Kind::Type || names_class(resolver, module, *assignment.type)) continue;
      type_names.emplace(&assignment, module_scopes[i].give(camel_case(assignment.name), assignment.name, ""));
    }
  }
  std::map<const Type*, bool> borrow_memo;
  for (std::size_t i = 0; i < resolver.modules().size(); ++i) {
    const Module& module = resolver.modules()[i];
    ModuleWriter writer(resolver, module, type_names, std::move(module_scopes[i]), borrow_memo, options);
    for (const Assignment& assignment : module.assignments) {
      if (assignment.kind == Assignment::Kind::Value) writer.write_value(assignment, roots.empty(), written.errors);
    }
    for (const Assignment& assignment : module.assignments) {
      const bool chosen = roots.empty() || reachable.contains(assignment);
      if (assignment.kind == Assignment::Kind::Type && chosen) writer.write_type(assignment, written.errors);
    }
    // A module of classes alone, such as an excerpt that gives another module its `ALGORITHM`,
    // has nothing to write.
    if (!writer.empty()) written.modules.push_back({snake_case(module.name), writer.finish()});
  }
  // A run that writes no file must say why, or the user is left with an empty directory.
  if (written.modules.empty() && written.errors.empty() && !resolver.modules().empty()) {
    written.errors.push_back(
        error_at("nothing to write: the modules given define no type and no value", resolver.modules().front().span));
  }
  return written;
}

}  // namespace qd::asn1
