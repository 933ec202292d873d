/*
 * Turns the raw bytes of a fuzz input into the text of one Rust struct, enum or union with
 * attributes, generics and a body, so that mutations explore the derive's grammar instead of
 * random characters. The class draws small integers from the input, uses them to index tables of
 * fragments, and appends the fragments to a single output string from left to right. Nothing
 * written earlier is remembered, so names, keys and parameters can repeat or refer to something
 * undeclared. The same bytes give the same text, and the order of the draws decides what each byte
 * means: adding or moving one changes what a saved input produces.
 */
#include "derive_source.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <string_view>

namespace qd::fuzz {
namespace {

// Bounds the recursion of type() and expression(). The limit is needed for termination: once the
// input runs out every draw gives its lowest value, which picks the recursive branch in both.
// type() then ends as `Option<Option<Option<u8>>>` and expression() as `(((0)))`.
constexpr std::size_t kMaxDepth = 3;

// Values for each key: the valid ones first and most likely, then ones the key rejects.
constexpr std::array<std::string_view, 9> kTagNumbers = {
    R"("0")", R"("1")", R"("30")", R"("31")", R"("4294967295")", R"("-1")", R"("4294967296")", R"("x")", "0"};
constexpr std::array<std::string_view, 6> kFlags = {R"("true")", R"("false")", R"("yes")", "true", R"("")", R"("1")"};
constexpr std::array<std::string_view, 5> kTagModes = {R"("IMPLICIT")", R"("EXPLICIT")", R"("implicit")",
                                                       R"("AUTOMATIC")", "IMPLICIT"};
constexpr std::array<std::string_view, 19> kAsn1Types = {
    R"("UTF8String")",    R"("OCTET STRING")",   R"("BIT STRING")",      R"("IA5String")",       R"("PrintableString")",
    R"("TeletexString")", R"("VideotexString")", R"("UTCTime")",         R"("GeneralizedTime")", R"("BMPString")",
    R"("VisibleString")", R"("NumericString")",  R"("UniversalString")", R"("GeneralString")",   R"("INTEGER")",
    R"("ENUMERATED")",    R"("utf8string")",     R"("SEQUENCE")",        R"(r"UTF8String")"};
constexpr std::array<std::string_view, 8> kDefaults = {R"("Default::default")",
                                                       R"("default_version")",
                                                       R"("crate::defaults::one")",
                                                       R"("<u8 as Default>::default")",
                                                       R"("")",
                                                       R"("1 + 1")",
                                                       R"("a::")",
                                                       R"("Vec::<u8>::new")"};
// Can follow any key, whatever values that key has: mostly tokens that are not a single string
// literal, such as a byte string, a character or two literals side by side.
constexpr std::array<std::string_view, 8> kOddValues = {"1", R"(b"0")", R"('0')", R"("0" "1")", "-", "(1)", "x", ""};

// A key with its values, of which the first `valid` are ones that the key takes.
struct Key {
  std::string_view name;
  const std::string_view* values;
  // Bounds the index into `values`, which as a bare pointer has lost its array's length.
  std::size_t count;
  // Must lie between 1 and `count`: entry() draws an index up to `valid - 1`, which would wrap
  // around for zero.
  std::size_t valid;
};

// Takes the array's length from its type, so tables of different sizes fit in one array of keys.
// The result points into `values`, which must therefore outlive it, as the namespace-scope tables
// do.
template <std::size_t N>
constexpr Key key(std::string_view name, const std::array<std::string_view, N>& values, std::size_t valid) {
  return {name, values.data(), N, valid};
}

// The order matters: entry() leaves out the last two by position, so a new real key goes before
// `r#type`. Each number counts the accepted values at the front of its table and must change along
// with that table.
constexpr std::array<Key, 12> kKeys = {key("context_specific", kTagNumbers, 5),
                                       key("optional", kFlags, 2),
                                       key("default", kDefaults, 4),
                                       key("tag_mode", kTagModes, 2),
                                       key("type", kAsn1Types, 16),
                                       key("extensible", kFlags, 2),
                                       key("constructed", kFlags, 2),
                                       key("application", kTagNumbers, 5),
                                       key("private", kTagNumbers, 5),
                                       key("other", kFlags, 2),
                                       key("r#type", kAsn1Types, 16),
                                       key("tag", kTagNumbers, 5)};

// Names of items, fields and variants; the last ones are keywords only in later editions.
constexpr std::array<std::string_view, 13> kNames = {"a",       "b",     "value", "Inner", "V1",  "ß",  "r#type",
                                                     "r#match", "async", "await", "dyn",   "try", "gen"};
constexpr std::array<std::string_view, 20> kLeafTypes = {"u8",
                                                         "u16",
                                                         "u32",
                                                         "i64",
                                                         "bool",
                                                         "Any<'a>",
                                                         "ObjectIdentifier",
                                                         "String",
                                                         "&'a str",
                                                         "&'a [u8]",
                                                         "Vec<u8>",
                                                         "SetOf<u8>",
                                                         "Null",
                                                         "T",
                                                         "Self",
                                                         "UtcTime",
                                                         "[u8; 4]",
                                                         "(u8, bool)",
                                                         "::quarn::asn1::Any<'a>",
                                                         "<T as Tr>::Out"};
// A trailing space marks a wrapper that writes its own opening; type() puts the others before a
// `<`. Of the marked ones, only one starting with `C` gets a closing `>`.
constexpr std::array<std::string_view, 6> kWrappers = {"Option", "Vec", "Box", "SetOf", "Cow<'a, ", "&'a "};
// Repeated entries raise the odds: no visibility and `pub(crate)` each come up two times in eight.
constexpr std::array<std::string_view, 8> kVisibilities = {
    "", "", "pub ", "pub(crate) ", "pub(super) ", "pub(in crate::x) ", "pub(self) ", "pub(crate) "};
constexpr std::array<std::string_view, 8> kReprs = {"u8", "u16", "u32", "i32", "u64", "C", "u8, C", "transparent"};
constexpr std::array<std::string_view, 10> kAtoms = {"0",         "1",       "2u8", "0x1F",  "1_000",
                                                     "'a' as u8", "u8::MAX", "N",   "m!(1)", "b'x'"};
constexpr std::array<std::string_view, 17> kBinaryOps = {"+",  "-",  "*",  "/", "%", "&",  "|",  "^", "<<",
                                                         ">>", "==", "!=", "<", ">", "<=", ">=", "&&"};
// The last three use the `asn1` name in other forms than the `#[asn1(...)]` that asn1_attribute()
// writes. The doc comment brings its own newline because it would otherwise swallow what follows
// on its line.
constexpr std::array<std::string_view, 8> kOtherAttrs = {
    "#[doc = \"x\"]",           "/// doc\n", "#[allow(dead_code)]", "#[cfg(test)]",
    "#[serde(rename = \"x\")]", "#[asn1]",   "#[asn1 = \"x\"]",     "#[asn1::x(type = \"UTF8String\")]"};

class SourceWriter {
 public:
  // The provider reads from `data` without copying it, so the buffer must outlive the writer.
  SourceWriter(const std::uint8_t* data, std::size_t size) : in_(data, size) {}

  // Callable only on an rvalue, since it moves the text out and leaves the writer spent. Of
  // sixteen draws one gives a union, seven a struct and eight an enum. An empty input gives `union
  // a<>() where T: Clone ;`.
  std::string item() && {
    attributes(true);
    out_ += pick(kVisibilities);
    switch (in_.ConsumeIntegralInRange(0, 15)) {
      case 0: out_ += "union "; break;
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
      case 7: out_ += "struct "; break;
      default: out_ += "enum "; break;
    }
    // Reads the choice back from the text, so it must run before the name is appended.
    const bool is_enum = out_.ends_with("enum ");
    // Stops at the eighth name, `r#match`, so the item itself is never called `async` or another
    // of the later keywords; fields and variants can be.
    out_ += kNames[in_.ConsumeIntegralInRange<std::size_t>(0, 7)];
    generics();
    if (is_enum) {
      where_clause();
      list('{', '}', [this] { variant(); });
    } else {
      struct_body();
    }
    return std::move(out_);
  }

 private:
  template <std::size_t N>
  std::string_view pick(const std::array<std::string_view, N>& values) {
    return values[in_.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
  }
  std::size_t count(std::size_t max) { return in_.ConsumeIntegralInRange<std::size_t>(0, max); }

  template <class Element>
  void list(char open, char close, Element element, std::size_t max = 4) {
    out_ += open;
    const std::size_t n = count(max);
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) out_ += ", ";
      element();
    }
    // The check on `n` comes first, so an empty list gets no lone comma and uses no input for the
    // question.
    if (n > 0 && in_.ConsumeBool()) out_ += ',';
    out_ += close;
  }

  void attributes(bool on_type) {
    // One time in four up to three attributes, otherwise at most one, which keeps most items short
    // but still lets several attributes meet on one target.
    for (std::size_t n = in_.ConsumeIntegralInRange(0, 3) == 0 ? count(3) : count(1); n > 0; --n) {
      switch (in_.ConsumeIntegralInRange(0, 5)) {
        case 0: out_ += pick(kOtherAttrs); break;
        // Only a type gets a `repr`; on a field or variant this draw becomes one more `asn1`
        // attribute.
        case 1:
          if (on_type) {
            out_ += "#[repr(";
            out_ += pick(kReprs);
            out_ += ")]";
            break;
          }
          [[fallthrough]];
        default: asn1_attribute(); break;
      }
      out_ += '\n';
    }
  }

  void asn1_attribute() {
    out_ += "#[asn1";
    list(
        '(', ')', [this] { entry(); }, 3);
    out_ += ']';
  }

  void entry() {
    // The last two keys do not exist.
    const std::size_t known = in_.ConsumeIntegralInRange(0, 15) == 0 ? kKeys.size() : kKeys.size() - 2;
    // An unknown key needs the one-in-sixteen draw above and then two of twelve indexes, so about
    // one entry in 96 has one. Frequent unknown keys would make most inputs end in the same error.
    const Key& key = kKeys[in_.ConsumeIntegralInRange<std::size_t>(0, known - 1)];
    out_ += key.name;
    out_ += " = ";
    // Fourteen draws in sixteen take an accepted value, so an item with several entries still has
    // a fair chance of getting past attribute parsing. For `context_specific` the default case
    // picks among the first five values, case 1 among all nine.
    switch (in_.ConsumeIntegralInRange(0, 15)) {
      case 0: out_ += pick(kOddValues); return;
      case 1: out_ += key.values[in_.ConsumeIntegralInRange<std::size_t>(0, key.count - 1)]; return;
      default: out_ += key.values[in_.ConsumeIntegralInRange<std::size_t>(0, key.valid - 1)]; return;
    }
  }

  void generics() {
    if (in_.ConsumeBool()) return;
    list(
        '<', '>', [this] { generic_param(); }, 3);
  }

  // Parameters come in any order and may repeat, so `<T, 'a, T>` is possible.
  void generic_param() {
    switch (in_.ConsumeIntegralInRange(0, 7)) {
      case 0: out_ += "'a"; break;
      case 1: out_ += "'b: 'a"; break;
      case 2: out_ += "T"; break;
      case 3: out_ += "T: Clone + 'a"; break;
      case 4: out_ += "U = Vec<u8>"; break;
      case 5: out_ += "const N: usize"; break;
      case 6: out_ += "const M: u8 = { 1 << 2 }"; break;
      default: out_ += "#[cfg(x)] 'c"; break;
    }
  }

  void where_clause() {
    if (in_.ConsumeIntegralInRange(0, 3) != 0) return;
    out_ += " where ";
    const std::size_t n = 1 + count(2);
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) out_ += ", ";
      switch (in_.ConsumeIntegralInRange(0, 3)) {
        case 0: out_ += "T: Clone"; break;
        case 1: out_ += "'a: 'b"; break;
        case 2: out_ += "Vec<T>: Default + Sized"; break;
        default: out_ += "for<'x> F: Fn(&'x u8) -> bool"; break;
      }
    }
    out_ += ' ';
  }

  void type(std::size_t depth = 0) {
    if (depth >= kMaxDepth || in_.ConsumeIntegralInRange(0, 2) != 0) {
      out_ += pick(kLeafTypes);
      return;
    }
    const std::string_view wrapper = pick(kWrappers);
    out_ += wrapper;
    // With `u8` inside, `Cow<'a, ` becomes `Cow<'a, u8>` and `&'a ` becomes `&'a u8`, while
    // `Option` goes on below to `Option<u8>`.
    if (wrapper.ends_with(' ')) {
      type(depth + 1);
      if (wrapper.front() == 'C') out_ += '>';
      return;
    }
    out_ += '<';
    type(depth + 1);
    out_ += '>';
  }

  void named_fields() {
    list('{', '}', [this] {
      attributes(false);
      out_ += pick(kVisibilities);
      out_ += pick(kNames);
      out_ += ": ";
      type();
    });
  }

  void tuple_fields() {
    list(
        '(', ')',
        [this] {
          attributes(false);
          out_ += pick(kVisibilities);
          type();
        },
        2);
  }

  // Rust puts the where clause after the parentheses of a tuple struct but before the braces of a
  // struct with named fields. A union comes through here too, so it can get a tuple or unit body.
  void struct_body() {
    switch (in_.ConsumeIntegralInRange(0, 5)) {
      case 0:
        tuple_fields();
        where_clause();
        out_ += ';';
        break;
      case 1: out_ += ';'; break;
      default:
        where_clause();
        named_fields();
        break;
    }
  }

  void variant() {
    attributes(false);
    out_ += pick(kNames);
    switch (in_.ConsumeIntegralInRange(0, 5)) {
      case 0: named_fields(); break;
      case 1:
      case 2: tuple_fields(); break;
      case 3:
        out_ += " = ";
        expression();
        break;
      default: break;
    }
  }

  // Operands get no parentheses of their own, so the text may group differently from the calls: a
  // cast around `0 + 1` prints `0 + 1 as u8`, where the cast takes only the `1`. Each binary
  // operator doubles the branches, up to eight atoms at the depth limit.
  void expression(std::size_t depth = 0) {
    if (depth >= kMaxDepth) {
      out_ += pick(kAtoms);
      return;
    }
    switch (in_.ConsumeIntegralInRange(0, 7)) {
      case 0:
        out_ += '(';
        expression(depth + 1);
        out_ += ')';
        break;
      case 1:
        out_ += in_.ConsumeBool() ? '-' : '!';
        expression(depth + 1);
        break;
      case 2:
      case 3:
        expression(depth + 1);
        out_ += ' ';
        out_ += pick(kBinaryOps);
        out_ += ' ';
        expression(depth + 1);
        break;
      case 4:
        expression(depth + 1);
        out_ += " as u8";
        break;
      case 5:
        out_ += "const { ";
        expression(depth + 1);
        out_ += " }";
        break;
      default: out_ += pick(kAtoms); break;
    }
  }

  FuzzedDataProvider in_;
  std::string out_;
};

}  // namespace

std::string derive_source(const std::uint8_t* data, std::size_t size) { return SourceWriter(data, size).item(); }

}  // namespace qd::fuzz
