// A module as written: its header, imports and assignments, each node with its place. Nothing is
// resolved here; names stay names until `resolve` looks them up.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "syntax/result.h"

namespace qd::asn1 {

enum class TagDefault { Explicit, Implicit, Automatic };

enum class TagClassName { Universal, Application, ContextSpecific, Private };

enum class TagModeWritten { Default, Explicit, Implicit };

struct WrittenTag {
  TagClassName tag_class = TagClassName::ContextSpecific;
  std::uint32_t number = 0;
  TagModeWritten mode = TagModeWritten::Default;
  SpanRange span;
};

struct Type;

// A number, `TRUE`/`FALSE`, a name, a braced list (OID components or named bits, or the components
// of a SEQUENCE value), an open type's `Type : value`, or a quoted string; the parser cannot tell
// which type a value is of.
struct Value {
  // Unparsed: braces around more than names and numbers, such as an information object.
  enum class Kind { Number, Boolean, Name, Braced, Quoted, Null, Open, Unparsed };
  struct Item {
    std::string name;                    // empty for a bare number
    std::optional<std::int64_t> number;  // `n` or `name(n)`
    SpanRange span;
  };

  struct Component;

  Kind kind = Kind::Number;
  std::int64_t number = 0;  // also the boolean, as 0 or 1
  bool above_i64 = false;   // an end of a range that only u64 holds; `number` is then i64's largest
  std::string name;         // Quoted: the string with its quotes and its `B` or `H`
  std::vector<Item> items;
  // `{ name value, ... }`: braces that read as a SEQUENCE's components, also where they read as
  // items too (`{ a b, c d }`); the type tells which reading holds.
  bool reads_as_components = false;
  std::vector<Component> components;
  // `Type : value`: the value of an open type, with the type it is of.
  std::shared_ptr<const Type> open_type;
  std::shared_ptr<const Value> open_value;
  SpanRange span;
};

struct Value::Component {
  std::string name;
  Value value;
  SpanRange span;  // the name
};

struct NamedNumber {
  std::string name;
  std::int64_t value = 0;
  bool numbered = false;  // ENUMERATED items may leave the number to their order
  SpanRange span;
};

// `(lower..upper)` or `(n)` as far as it is a plain range; the ends stay values to resolve.
struct ValueRange {
  std::optional<Value> lower;  // nothing for MIN
  std::optional<Value> upper;  // nothing for MAX
};

struct Constraint {
  std::string text;                 // as written, spaced as X.680 prints it: `SIZE (1..MAX)`
  bool size = false;                // SIZE (...)
  std::optional<ValueRange> range;  // nothing for a constraint that is not a plain range
  SpanRange span;
};

struct Component {
  enum class Kind { Named, ComponentsOf };
  Kind kind = Kind::Named;
  std::string name;
  std::unique_ptr<Type> type;
  bool optional = false;
  std::optional<Value> default_;
  bool extension_addition = false;  // after `...`, alone or in a `[[ ]]` group
  // Left without a name, as X.208 allowed; `name` is then the one the tool gives it, after its type.
  bool unnamed = false;
  SpanRange span;  // the name, or the type of an unnamed component
};

struct Type {
  enum class Kind {
    Boolean,
    Integer,
    Enumerated,
    Real,
    Null,
    BitString,
    OctetString,
    ObjectIdentifier,
    RelativeOid,
    Sequence,
    Set,
    Choice,
    SequenceOf,
    SetOf,
    Any,
    String,      // a character string or time type: `keyword` holds its name
    Reference,   // `name`, perhaps `module.name`
    ClassField,  // `CLASS.&field`: `name` holds the class, `keyword` the field
    Unsupported,
  };

  Kind kind = Kind::Null;
  std::vector<WrittenTag> tags;       // outermost first
  std::string keyword;                // String: the type's keyword; Unsupported: what the construct is
  std::string module;                 // Reference: the module named in `Module.Type`
  std::string name;                   // Reference: the type's name
  std::vector<NamedNumber> named;     // INTEGER, ENUMERATED, BIT STRING
  std::vector<Component> components;  // SEQUENCE, SET, CHOICE
  bool extensible = false;            // an extension marker among the components or items
  std::unique_ptr<Type> element;      // SEQUENCE OF, SET OF
  std::vector<Constraint> constraints;
  // ClassField: the object fields on the way to `keyword`, `&equality-match` in
  // `ATTRIBUTE.&equality-match.&AssertionType`, each of an object of the class it is declared with.
  std::vector<std::string> object_fields;
  SpanRange span;  // the type's keyword or reference
};

// A field of an information object class: `&Type` (a type field, an open type) or `&id OBJECT
// IDENTIFIER` (a value field of a fixed type); fields of other kinds keep no type.
struct ClassField {
  std::string name;  // with its `&`
  std::unique_ptr<Type> type;
};

struct Assignment {
  // Class and ObjectSet assignments are read so that the types which use them translate; they
  // give no Rust item of their own. A Macro is an X.208 MACRO, kept by name for the modules that
  // import it; the values written in a macro's notation are passed over.
  enum class Kind { Type, Value, Class, ObjectSet, Macro };
  Kind kind = Kind::Type;
  std::string name;
  std::unique_ptr<Type> type;  // the type, or the value's type
  std::optional<Value> value;
  std::vector<ClassField> fields;  // Class
  SpanRange span;                  // the name
};

struct Import {
  std::string module;
  std::vector<std::string> symbols;
  std::vector<SpanRange> spans;
  SpanRange module_span;
};

struct Module {
  std::string name;
  std::size_t file = 0;
  TagDefault tag_default = TagDefault::Explicit;
  bool extensibility_implied = false;
  std::vector<Import> imports;
  std::vector<Assignment> assignments;
  SpanRange span;
};

}  // namespace qd::asn1
