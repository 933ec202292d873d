/*
 * Turns one file's tokens into `Module` trees by recursive descent, with the cursor `pos_` as the
 * state that the reading methods share. `parse_module` reads a header and then loops over
 * assignments, which call down into `parse_type` and `parse_value`; these call each other for
 * defaults and open values. Notation the trees have no place for, such as OIDs of modules, object
 * sets and macro bodies, is stepped over by counting braces or by looking for a closing word.
 * Where the grammar is ambiguous a method saves `pos_`, tries one reading and goes back to it.
 * What earlier text settled is kept beside the cursor: the module's tag default, its macros and an
 * assignment's parameters.
 */
#include "asn1/parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace qd::asn1 {
namespace {

// ASN.1 tells type and module names from value and component names by the case of the first
// letter, and many choices below rest on that. An empty name is neither upper nor lower.
bool starts_upper(std::string_view name) { return !name.empty() && name[0] >= 'A' && name[0] <= 'Z'; }
bool starts_lower(std::string_view name) { return !name.empty() && name[0] >= 'a' && name[0] <= 'z'; }

// The character string and time types, as their keywords.
constexpr std::array<std::string_view, 20> kStringKeywords{
    "BMPString",       "GeneralString", "GraphicString",   "IA5String",        "ISO646String", "NumericString",
    "PrintableString", "TeletexString", "T61String",       "UniversalString",  "UTF8String",   "VideotexString",
    "VisibleString",   "UTCTime",       "GeneralizedTime", "ObjectDescriptor", "DATE",         "TIME-OF-DAY",
    "DATE-TIME",       "DURATION"};

// Types the parser knows and the writer has no runtime form for, named as the error names them.
struct UnsupportedType {
  std::string_view first;
  std::string_view second;  // empty for a one-word type
  std::string_view construct;
};
// Both words are compared with a token's whole text, so `TIME` does not match the single token
// `TIME-OF-DAY`, which belongs to the string keywords above.
constexpr std::array<UnsupportedType, 5> kUnsupportedTypes{{{"EXTERNAL", "", "EXTERNAL"},
                                                            {"EMBEDDED", "PDV", "EMBEDDED PDV"},
                                                            {"CHARACTER", "STRING", "CHARACTER STRING"},
                                                            {"TIME", "", "TIME"},
                                                            {"OID-IRI", "", "OID-IRI"}}};

// A `parse_` method starts with the cursor on the first token of its construct and on success
// leaves it just behind the last one. On failure the cursor stays wherever reading stopped, so a
// caller that wants to try something else must save `pos_` first and put it back.
class Asn1Parser {
 public:
  Asn1Parser(const std::vector<Asn1Token>& tokens, std::size_t file) : tokens_(tokens), file_(file) {}

  // The loop body runs before the test for the end, so a file without a module is an error, not an
  // empty list. The first error ends the run, and the modules read before it are dropped.
  Result<std::vector<Module>> run() {
    std::vector<Module> modules;
    do {
      QD_TRY_ASSIGN(Module module, parse_module());
      modules.push_back(std::move(module));
    } while (peek().kind != TokenKind::End);
    return modules;
  }

 private:
  // Looking past the last token gives the last token again, so lookahead needs no bounds check of
  // its own. This relies on the list not being empty and on its closing `End` token.
  const Asn1Token& peek(std::size_t ahead = 0) const {
    const std::size_t at = pos_ + ahead;
    return at < tokens_.size() ? tokens_[at] : tokens_.back();
  }
  // The cursor stops on the last token and does not pass it. A loop that skips tokens must
  // therefore test for `End` itself, or it would take the same token forever.
  const Asn1Token& take() {
    const Asn1Token& token = peek();
    if (pos_ + 1 < tokens_.size()) ++pos_;
    return token;
  }
  SpanRange here() const { return {peek().span, peek().span}; }
  // From `first` to the token taken last, which is the one before the cursor. Call it after the
  // construct has been read; called earlier, it would end too soon.
  SpanRange since(Span first) const { return {first, tokens_[pos_ == 0 ? 0 : pos_ - 1].span}; }

  // `is` matches names and punctuation marks alone, so a quoted string with the same text is not
  // taken for a keyword. Tokens such as `::=` and `...` have kinds of their own and go through
  // `consume_kind`.
  bool consume(std::string_view word) {
    if (!peek().is(word)) return false;
    take();
    return true;
  }
  bool consume_kind(TokenKind kind) {
    if (peek().kind != kind) return false;
    take();
    return true;
  }

  // Describes the token at the cursor without taking it, so call it while the cursor is still on
  // the token that does not fit.
  Error expected(std::string_view what) const {
    const Asn1Token& token = peek();
    const std::string found =
        token.kind == TokenKind::End ? "the end of the file" : "`" + std::string(token.text) + "`";
    return error_at("expected " + std::string(what) + ", found " + found, here());
  }

  Status expect(std::string_view word) {
    if (consume(word)) return success();
    return expected("`" + std::string(word) + "`");
  }
  Status expect_kind(TokenKind kind, std::string_view what) {
    if (consume_kind(kind)) return success();
    return expected(what);
  }

  // Reserved words are `Name` tokens too, so this accepts `END` or `BEGIN` as readily as an
  // identifier; callers that care test for those words first. The result is a view of the token's
  // text, which the tree nodes copy into strings.
  Result<std::string_view> parse_name(std::string_view what) {
    if (peek().kind != TokenKind::Name) return expected(what);
    return take().text;
  }

  Result<std::int64_t> parse_number() {
    const bool negative = consume("-");
    if (peek().kind != TokenKind::Number) return expected("a number");
    const std::string_view digits = peek().text;
    std::int64_t value = 0;
    // The digits are read without their sign, so the value is at most i64's largest and negating
    // it below cannot overflow. Both checks are needed: one for a number too large, the other for
    // digits not read to their end.
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (fault != std::errc() || end != digits.data() + digits.size()) {
      return error_at("number out of range", here());
    }
    // Taken after the checks, so that a number out of range is reported at its own token.
    take();
    return negative ? -value : value;
  }

  // Module header (X.680 13.1): name, optional OID, DEFINITIONS, tag default, extensibility.
  Result<Module> parse_module() {
    Module module;
    module.file = file_;
    const Span first = peek().span;
    if (!starts_upper(peek().text) || peek().kind != TokenKind::Name) return expected("a module name");
    module.name = std::string(take().text);
    module.span = since(first);
    if (peek().is("{")) QD_TRY(skip_braces());
    QD_TRY(expect("DEFINITIONS"));
    if (consume("EXPLICIT")) {
      module.tag_default = TagDefault::Explicit;
      QD_TRY(expect("TAGS"));
    } else if (consume("IMPLICIT")) {
      module.tag_default = TagDefault::Implicit;
      QD_TRY(expect("TAGS"));
    } else if (consume("AUTOMATIC")) {
      module.tag_default = TagDefault::Automatic;
      QD_TRY(expect("TAGS"));
    }
    if (consume("EXTENSIBILITY")) {
      QD_TRY(expect("IMPLIED"));
      module.extensibility_implied = true;
    }
    QD_TRY(expect_kind(TokenKind::Assign, "`::=`"));
    QD_TRY(expect("BEGIN"));
    // What a module exports is not recorded: the list is passed over to its `;`, whatever it
    // holds.
    if (consume("EXPORTS")) QD_TRY(skip_to_semicolon());
    if (consume("IMPORTS")) QD_TRY(parse_imports(module));
    // Must be set before the first assignment is read, since `is_own_universal_tag` asks for it
    // while types are being parsed.
    tag_default_ = module.tag_default;
    // Macros belong to one module. Names left from the module before in the same file would make
    // its macros known here without an import.
    macros_.clear();
    for (const Import& import : module.imports) {
      for (const std::string& symbol : import.symbols) {
        // A type named in capitals, such as `ID`, matches as well. `x ID ::= 5` still reads as a
        // plain value, because `at_macro_value` also wants a name as the third token and finds
        // `::=`.
        if (is_macro_name(symbol)) macros_.push_back(symbol);
      }
    }
    // `END` is tested first because it is a `Name` token in capitals, which `parse_assignment`
    // would take for the name of a type.
    while (!consume("END")) {
      // Has to come before `parse_assignment`, which would read the macro's name as a type
      // reference and then fail on the notation where it wants `::=`.
      if (at_macro_value()) {
        QD_TRY(skip_macro_value());
        continue;
      }
      QD_TRY_ASSIGN(Assignment assignment, parse_assignment());
      module.assignments.push_back(std::move(assignment));
    }
    return module;
  }

  Status skip_to_semicolon() {
    while (!consume(";")) {
      if (peek().kind == TokenKind::End) return expected("`;`");
      take();
    }
    return success();
  }

  // Balanced braces from the `{` at the cursor; used for OIDs of modules, which name nothing.
  Status skip_braces() {
    // The cursor must be on the `{`: the first pass raises the depth to 1, and the loop ends
    // behind the brace that brings it back to 0. For `{ a { b } }` the depth goes 1, 2, 1, 0.
    int depth = 0;
    do {
      if (peek().kind == TokenKind::End) return expected("`}`");
      if (peek().is("{")) ++depth;
      if (peek().is("}")) --depth;
      take();
    } while (depth > 0);
    return success();
  }

  // IMPORTS symbols FROM Module [OID] ... ; a parameterised symbol is written `Name{}`.
  Status parse_imports(Module& module) {
    // An empty list, `IMPORTS ;`, ends here at once and leaves the module without imports.
    while (!consume(";")) {
      Import import;
      do {
        // Noted before the name is taken, as `here` reads the token at the cursor. `spans` and
        // `symbols` grow together, so an index in one fits the other.
        const SpanRange span = here();
        QD_TRY_ASSIGN(const std::string_view symbol, parse_name("a symbol to import"));
        if (peek().is("{") && peek(1).is("}")) {
          take();
          take();
        }
        import.symbols.emplace_back(symbol);
        import.spans.push_back(span);
      } while (consume(","));
      QD_TRY(expect("FROM"));
      import.module_span = here();
      QD_TRY_ASSIGN(const std::string_view from, parse_name("a module name"));
      import.module = std::string(from);
      // The module's assigned identifier: an OID, or a value reference that no `,` or `FROM`
      // follows, as one would a symbol of the next list.
      if (peek().is("{")) {
        QD_TRY(skip_braces());
      } else if (peek().kind == TokenKind::Name && starts_lower(peek().text) && !peek(1).is(",") &&
                 !peek(1).is("FROM")) {
        // In `FROM A id-a B FROM C` the name `id-a` is followed by `B`, so it identifies module A
        // and is dropped. In `FROM A b, D FROM C` a comma follows `b`, so it stays for the next
        // round as a symbol imported from C.
        take();
      }
      module.imports.push_back(std::move(import));
    }
    return success();
  }

  // X.208 writes a macro's name in capitals, digits and hyphens only.
  static bool is_macro_name(std::string_view name) {
    return starts_upper(name) && std::all_of(name.begin(), name.end(), [](char c) {
             return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
           });
  }

  // `name MACRO-NAME notation ::= value`: a value reference, then a macro of this module or one
  // imported, then the words of its notation where a plain value assignment has its `::=` or a
  // constraint.
  bool at_macro_value() const {
    return peek().kind == TokenKind::Name && starts_lower(peek().text) && peek(1).kind == TokenKind::Name &&
           std::find(macros_.begin(), macros_.end(), peek(1).text) != macros_.end() && peek(2).kind == TokenKind::Name;
  }

  // The notation is the macro's own grammar, which gives the value no type the writer knows; it is
  // read to its `::=`, over the braces it holds, and the value after it, so that the module's
  // types around it translate.
  Status skip_macro_value() {
    int depth = 0;
    // A `::=` inside braces belongs to the notation and does not end it; the one at depth 0 does.
    while (depth > 0 || peek().kind != TokenKind::Assign) {
      if (peek().kind == TokenKind::End) return expected("`::=`");
      if (peek().is("{")) ++depth;
      if (peek().is("}")) --depth;
      take();
    }
    take();
    // Parsed to move the cursor behind the value, such as `{ ifEntry 1 }`; the result itself is
    // dropped. A value that cannot be read still fails the module.
    QD_TRY(parse_value(0));
    return success();
  }

  // `NAME MACRO ::= BEGIN ... END`: the body is a grammar of its own, kept by name only.
  Status skip_macro_body() {
    QD_TRY(expect_kind(TokenKind::Assign, "`::=`"));
    QD_TRY(expect("BEGIN"));
    // The body ends at the first `END`, with no count of nested `BEGIN`s.
    while (!consume("END")) {
      if (peek().kind == TokenKind::End) return expected("`END`");
      take();
    }
    return success();
  }

  // The case of the name splits types, classes, object sets and macros from values. For an
  // upper-case name the tokens after it decide: `MACRO`, a word before `::=`, `CLASS` behind
  // `::=`, or else a type.
  Result<Assignment> parse_assignment() {
    Assignment assignment;
    const SpanRange span = here();
    QD_TRY_ASSIGN(const std::string_view name, parse_name("an assignment or `END`"));
    assignment.name = std::string(name);
    assignment.span = span;
    if (starts_upper(name)) {
      if (peek().is("{")) {
        // The parameters must be known before the body is read, because `parse_reference` turns a
        // reference to one of them into an open type.
        QD_TRY_ASSIGN(dummies_, parse_parameters());
      }
      if (consume("MACRO")) {
        assignment.kind = Assignment::Kind::Macro;
        QD_TRY(skip_macro_body());
        // From here on `at_macro_value` recognises values written in this macro's notation.
        macros_.push_back(assignment.name);
        return assignment;
      }
      if (!consume_kind(TokenKind::Assign)) {
        // `Name OTHER ::= { ... }`, with a word between the name and the `::=`, is a set governed
        // by that word. Its name is kept and the contents of the braces are skipped.
        if (peek().kind != TokenKind::Name) return expected("`::=`");
        take();
        QD_TRY(expect_kind(TokenKind::Assign, "`::=`"));
        if (!peek().is("{")) return expected("`{`");
        QD_TRY(skip_braces());
        assignment.kind = Assignment::Kind::ObjectSet;
        return assignment;
      }
      if (consume("CLASS")) {
        assignment.kind = Assignment::Kind::Class;
        QD_TRY(parse_class(assignment));
        return assignment;
      }
      QD_TRY_ASSIGN(assignment.type, parse_type(0));
      // A later type with the same name as one of these parameters has to stay a plain reference,
      // so the list is emptied once the body is read.
      dummies_.clear();
      return assignment;
    }
    if (!starts_lower(name)) return error_at("expected an assignment or `END`", span);
    if (peek().is("{")) return error_at("parameterised values are not supported yet", span);
    assignment.kind = Assignment::Kind::Value;
    QD_TRY_ASSIGN(assignment.type, parse_type(0));
    QD_TRY(expect_kind(TokenKind::Assign, "`::=`"));
    QD_TRY_ASSIGN(assignment.value, parse_value(0));
    return assignment;
  }

  // `{ Governor : Dummy, Dummy }`: the names the body uses for its parameters, each a name that a
  // `,` or the closing brace follows.
  Result<std::vector<std::string>> parse_parameters() {
    std::vector<std::string> dummies;
    int depth = 0;
    do {
      if (peek().kind == TokenKind::End) return expected("`}`");
      if (peek().is("{")) ++depth;
      if (peek().is("}")) --depth;
      // In `{ ATTRIBUTE:Set, Type }` the name `ATTRIBUTE` is followed by `:` and left out, `Set`
      // by a comma and `Type` by the closing brace, which gives `Set` and `Type`. Names in nested
      // braces stand at a greater depth and are not parameters.
      if (depth == 1 && peek().kind == TokenKind::Name && (peek(1).is(",") || peek(1).is("}"))) {
        dummies.emplace_back(peek().text);
      }
      take();
    } while (depth > 0);
    return dummies;
  }

  // CLASS { &Type, &id OBJECT IDENTIFIER UNIQUE, ... } [WITH SYNTAX { ... }]: the fields' names,
  // and the types of the value fields whose type reads as one.
  Status parse_class(Assignment& assignment) {
    QD_TRY(expect("{"));
    while (!consume("}")) {
      if (peek().kind != TokenKind::FieldReference) return expected("a field of the class");
      ClassField field;
      field.name = std::string(take().text);
      // A lower-case letter after the `&` marks a value field, whose type may follow. A field such
      // as `&Type` names a type itself and keeps none.
      if (field.name.size() > 1 && starts_lower(field.name.substr(1)) && peek().kind == TokenKind::Name) {
        const std::size_t start = pos_;
        Result<std::unique_ptr<Type>> type = parse_type(1);
        if (type.ok()) {
          field.type = std::move(type).value();
        } else {
          // A type that cannot be read is no error for the class: the field stays without one, and
          // the cursor goes back so that `skip_to_field_end` counts the brackets from their start.
          pos_ = start;
        }
      }
      // Passes over what follows the type, such as `UNIQUE` or `OPTIONAL`. For `&id OBJECT
      // IDENTIFIER UNIQUE,` the type takes two words, this takes `UNIQUE`, and the cursor stops on
      // the comma.
      QD_TRY(skip_to_field_end());
      assignment.fields.push_back(std::move(field));
      consume(",");
    }
    if (consume("WITH")) {
      QD_TRY(expect("SYNTAX"));
      if (!peek().is("{")) return expected("`{`");
      QD_TRY(skip_braces());
    }
    return success();
  }

  // To the `,` or `}` that ends a field of a class, over what is nested in it.
  Status skip_to_field_end() {
    int depth = 0;
    // A `,` or `}` ends the field at depth 0 alone, so commas inside a nested type or default are
    // stepped over.
    while (depth > 0 || !(peek().is(",") || peek().is("}"))) {
      if (peek().kind == TokenKind::End) return expected("`}`");
      if (peek().is("{") || peek().is("(")) ++depth;
      if (peek().is("}") || peek().is(")")) --depth;
      take();
    }
    return success();
  }

  // Tags, the type itself, then its constraints.
  Result<std::unique_ptr<Type>> parse_type(int depth) {
    // Checked before a token is read. Components and list elements pass `depth + 1`, so deep
    // nesting ends in an error instead of using up the stack.
    if (depth >= kMaxTypeDepth) {
      return error_at("types nested deeper than " + std::to_string(kMaxTypeDepth) + " levels", here());
    }
    auto type = std::make_unique<Type>();
    while (peek().is("[")) {
      QD_TRY_ASSIGN(WrittenTag tag, parse_tag());
      type->tags.push_back(tag);
    }
    type->span = here();
    QD_TRY(parse_type_body(*type, depth));
    // Can be decided only now, as it needs the kind that the body gave. Tags are listed outermost
    // first, so the last one sits next to the type: `[0] [UNIVERSAL 16] IMPLICIT SEQUENCE {...}`
    // keeps `[0]` and loses the other.
    if (!type->tags.empty() && is_own_universal_tag(type->tags.back(), *type)) type->tags.pop_back();
    while (peek().is("(")) {
      QD_TRY_ASSIGN(Constraint constraint, parse_constraint());
      type->constraints.push_back(std::move(constraint));
    }
    return type;
  }

  // `[UNIVERSAL 2] IMPLICIT INTEGER` is INTEGER itself: the implicit tag replaces the type's tag
  // with the same one.
  bool is_own_universal_tag(const WrittenTag& tag, const Type& type) const {
    if (tag.tag_class != TagClassName::Universal) return false;
    // A tag without a written mode follows the module's default, and `AUTOMATIC` counts as
    // implicit here. CHOICE is left out because it has no tag of its own to replace, so a tag on
    // it is explicit.
    const bool implicit = tag.mode == TagModeWritten::Implicit ||
                          (tag.mode == TagModeWritten::Default && tag_default_ != TagDefault::Explicit &&
                           type.kind != Type::Kind::Choice);
    const std::optional<std::uint32_t> own = universal_number(type.kind);
    // A type without a number gives an empty optional, which equals no tag number. String types
    // have no entry in the table below, so a universal tag on one of them is kept.
    return implicit && own == tag.number;
  }

  // The universal tag numbers of the types that have one of their own (X.680 8.4).
  static std::optional<std::uint32_t> universal_number(Type::Kind kind) {
    switch (kind) {
      case Type::Kind::Boolean: return 1;
      case Type::Kind::Integer: return 2;
      case Type::Kind::BitString: return 3;
      case Type::Kind::OctetString: return 4;
      case Type::Kind::Null: return 5;
      case Type::Kind::ObjectIdentifier: return 6;
      case Type::Kind::Real: return 9;
      case Type::Kind::Enumerated: return 10;
      case Type::Kind::RelativeOid: return 13;
      case Type::Kind::Sequence:
      case Type::Kind::SequenceOf: return 16;
      case Type::Kind::Set:
      case Type::Kind::SetOf: return 17;
      default: return std::nullopt;
    }
  }

  // [ [UNIVERSAL | APPLICATION | PRIVATE] number ] [IMPLICIT | EXPLICIT]
  Result<WrittenTag> parse_tag() {
    const Span first = peek().span;
    // The caller has seen the `[`, so it is taken without a check.
    take();
    WrittenTag tag;
    if (consume("UNIVERSAL")) {
      tag.tag_class = TagClassName::Universal;
    } else if (consume("APPLICATION")) {
      tag.tag_class = TagClassName::Application;
    } else if (consume("PRIVATE")) {
      tag.tag_class = TagClassName::Private;
    }
    if (peek().kind == TokenKind::Name) return error_at("tag numbers given by a value are not supported yet", here());
    QD_TRY_ASSIGN(const std::int64_t number, parse_number());
    // The number is held in 64 bits until it is known to fit: 4294967296 is refused here, where a
    // plain cast to 32 bits would make it 0.
    if (number < 0 || number > 0xffffffffLL) return error_at("tag number out of range", since(first));
    tag.number = static_cast<std::uint32_t>(number);
    QD_TRY(expect("]"));
    if (consume("IMPLICIT")) {
      tag.mode = TagModeWritten::Implicit;
    } else if (consume("EXPLICIT")) {
      tag.mode = TagModeWritten::Explicit;
    }
    tag.span = since(first);
    return tag;
  }

  Status parse_type_body(Type& type, int depth) {
    const Asn1Token& token = peek();
    if (token.kind != TokenKind::Name) return expected("a type");
    for (const UnsupportedType& unsupported : kUnsupportedTypes) {
      // A two-word type needs its second word. `CHARACTER` with anything but `STRING` behind it
      // falls through to the end and is read as a reference to a type of that name.
      if (token.text == unsupported.first && (unsupported.second.empty() || peek(1).is(unsupported.second))) {
        type.kind = Type::Kind::Unsupported;
        type.keyword = std::string(unsupported.construct);
        take();
        if (!unsupported.second.empty()) take();
        return success();
      }
    }
    for (const std::string_view keyword : kStringKeywords) {
      if (token.text == keyword) {
        type.kind = Type::Kind::String;
        type.keyword = std::string(keyword);
        take();
        return success();
      }
    }
    if (consume("BOOLEAN")) return set_kind(type, Type::Kind::Boolean);
    if (consume("NULL")) return set_kind(type, Type::Kind::Null);
    if (consume("REAL")) return set_kind(type, Type::Kind::Real);
    if (consume("RELATIVE-OID")) return set_kind(type, Type::Kind::RelativeOid);
    if (consume("INTEGER")) {
      type.kind = Type::Kind::Integer;
      return peek().is("{") ? parse_named_numbers(type, false) : success();
    }
    if (consume("ENUMERATED")) {
      type.kind = Type::Kind::Enumerated;
      return parse_named_numbers(type, true);
    }
    if (consume("BIT")) {
      QD_TRY(expect("STRING"));
      type.kind = Type::Kind::BitString;
      return peek().is("{") ? parse_named_numbers(type, false) : success();
    }
    if (consume("OCTET")) {
      QD_TRY(expect("STRING"));
      return set_kind(type, Type::Kind::OctetString);
    }
    if (consume("OBJECT")) {
      QD_TRY(expect("IDENTIFIER"));
      return set_kind(type, Type::Kind::ObjectIdentifier);
    }
    if (consume("ANY")) {
      type.kind = Type::Kind::Any;
      if (consume("DEFINED")) {
        QD_TRY(expect("BY"));
        if (peek().kind != TokenKind::Name) return expected("the name of a component");
        // The component that decides the type is checked to be a name but not kept; the tree has a
        // bare `Any`.
        take();
      }
      return success();
    }
    if (consume("CHOICE")) {
      type.kind = Type::Kind::Choice;
      return parse_components(type, depth);
    }
    if (peek().is("SEQUENCE") || peek().is("SET")) return parse_sequence_or_set(type, depth);
    // Has to come last: the keywords above are upper-case names as well and would all pass for
    // type references.
    return parse_reference(type);
  }

  static Status set_kind(Type& type, Type::Kind kind) {
    type.kind = kind;
    return success();
  }

  // SEQUENCE { ... }, SEQUENCE OF T, SEQUENCE SIZE (...) OF T, SEQUENCE (SIZE (...)) OF T; SET alike.
  Status parse_sequence_or_set(Type& type, int depth) {
    const bool sequence = take().is("SEQUENCE");
    if (peek().is("{")) {
      type.kind = sequence ? Type::Kind::Sequence : Type::Kind::Set;
      return parse_components(type, depth);
    }
    type.kind = sequence ? Type::Kind::SequenceOf : Type::Kind::SetOf;
    if (peek().is("SIZE") || peek().is("(")) {
      // This constraint is the list's. One behind the element type is read by the nested
      // `parse_type`: in `SEQUENCE SIZE (1..4) OF INTEGER (0..9)` the list gets `SIZE (1..4)` and
      // the INTEGER gets `(0..9)`.
      QD_TRY_ASSIGN(Constraint constraint, parse_constraint());
      type.constraints.push_back(std::move(constraint));
    }
    QD_TRY(expect("OF"));
    // The element may carry a name, as in `SEQUENCE OF item Item`; it is dropped, as the tree has
    // no place for it.
    if (peek().kind == TokenKind::Name && starts_lower(peek().text) && !peek(1).is(".")) take();
    QD_TRY_ASSIGN(type.element, parse_type(depth + 1));
    return success();
  }

  // A type reference, `Module.Type`, or a construct of information objects.
  Status parse_reference(Type& type) {
    const SpanRange span = here();
    if (!starts_upper(peek().text)) return expected("a type");
    type.kind = Type::Kind::Reference;
    type.name = std::string(take().text);
    // A parameter of a parameterised type stands for any type: an open type.
    if (std::find(dummies_.begin(), dummies_.end(), type.name) != dummies_.end()) type.kind = Type::Kind::Any;
    if (consume(".")) {
      if (peek().kind == TokenKind::FieldReference) {
        type.kind = Type::Kind::ClassField;
        type.keyword = std::string(take().text);
        while (peek().is(".") && peek(1).kind == TokenKind::FieldReference) {
          take();
          // Each further field pushes the one before it into `object_fields`, so `keyword` ends as
          // the last. For `ATTRIBUTE.&equality-match.&AssertionType` it is first
          // `&equality-match`, which then moves to the list as `&AssertionType` takes its place.
          type.object_fields.push_back(std::exchange(type.keyword, std::string(take().text)));
        }
        type.span = since(span.first);
        return success();
      }
      // The name read first was the module's, now that a plain name and not a field follows the
      // dot.
      type.module = std::move(type.name);
      QD_TRY_ASSIGN(const std::string_view name, parse_name("a type name"));
      type.name = std::string(name);
    }
    // The actual parameters name information object sets, which the types do not depend on.
    if (peek().is("{")) QD_TRY(skip_braces());
    type.span = since(span.first);
    return success();
  }

  // { name(n), ... } for INTEGER and BIT STRING; ENUMERATED items may go without a number and
  // take an extension marker.
  Status parse_named_numbers(Type& type, bool enumerated) {
    QD_TRY(expect("{"));
    do {
      if (enumerated && consume_kind(TokenKind::Ellipsis)) {
        type.extensible = true;
        // The exception value behind `!` is read and dropped. The `continue` goes to the loop's
        // own condition, so a comma after the marker leads to the next item, and without one the
        // closing brace must follow.
        if (consume("!")) QD_TRY(parse_value(0));
        continue;
      }
      NamedNumber named;
      named.span = here();
      QD_TRY_ASSIGN(const std::string_view name, parse_name("a named number"));
      named.name = std::string(name);
      if (consume("(")) {
        if (peek().kind == TokenKind::Name)
          return error_at("named numbers given by a value are not supported yet", here());
        QD_TRY_ASSIGN(named.value, parse_number());
        // Tells a written 0 from a number that was left out, as `value` is 0 in both cases.
        named.numbered = true;
        QD_TRY(expect(")"));
      } else if (!enumerated) {
        return expected("`(`");
      }
      type.named.push_back(std::move(named));
    } while (consume(","));
    return expect("}");
  }

  // { components } of SEQUENCE, SET and CHOICE, with extension markers and `[[ ]]` groups.
  Status parse_components(Type& type, int depth) {
    QD_TRY(expect("{"));
    if (consume("}")) return success();
    bool in_additions = false;
    do {
      if (consume_kind(TokenKind::Ellipsis)) {
        type.extensible = true;
        // A second `...` closes the additions. In `{ a, ..., b, ..., c }` the flag is false for
        // `a`, true for `b` and false again for `c`.
        in_additions = !in_additions;
        if (consume("!")) QD_TRY(parse_value(0));
        continue;
      }
      if (consume_kind(TokenKind::VersionOpen)) {
        // A group may open with its version number, as in `[[ 2: a A ]]`; the number and its colon
        // are dropped.
        if (peek().kind == TokenKind::Number && peek(1).is(":")) {
          take();
          take();
        }
        do {
          QD_TRY_ASSIGN(Component component, parse_component(depth));
          // Set whatever `in_additions` says, because a version group is itself an addition.
          component.extension_addition = true;
          type.components.push_back(std::move(component));
        } while (consume(","));
        QD_TRY(expect_kind(TokenKind::VersionClose, "`]]`"));
        continue;
      }
      QD_TRY_ASSIGN(Component component, parse_component(depth));
      component.extension_addition = in_additions;
      type.components.push_back(std::move(component));
    } while (consume(","));
    return expect("}");
  }

  Result<Component> parse_component(int depth) {
    Component component;
    component.span = here();
    if (consume("COMPONENTS")) {
      QD_TRY(expect("OF"));
      component.kind = Component::Kind::ComponentsOf;
      QD_TRY_ASSIGN(component.type, parse_type(depth + 1));
      return component;
    }
    if (peek().kind != TokenKind::Name) return expected("a component name");
    if (starts_lower(peek().text)) {
      component.name = std::string(take().text);
      QD_TRY_ASSIGN(component.type, parse_type(depth + 1));
    } else {
      // An upper-case word where a name should be may be a type left without a name. The type is
      // read first, since the name is made from it.
      const std::size_t start = pos_;
      QD_TRY_ASSIGN(component.type, parse_type(depth + 1));
      const std::optional<std::string> name = name_after_type(*component.type);
      if (!name || !component.type->module.empty()) {
        // Back to the first token of the type, so that the error points at the place where the
        // name is wanting. This also covers a type written with its module, which is given no
        // name.
        pos_ = start;
        return expected("a component name");
      }
      component.name = *name;
      component.unnamed = true;
      component.span = component.type->span;
    }
    if (consume("OPTIONAL")) {
      component.optional = true;
    } else if (consume("DEFAULT")) {
      QD_TRY_ASSIGN(component.default_, parse_value(0));
    }
    return component;
  }

  // An unnamed component is named after its type, as an identifier: `CHOICE` is `choice`,
  // `ObjectName` is `objectName`. Nothing for the other types, which X.208 lets go unnamed too but
  // modules in use do not leave so.
  static std::optional<std::string> name_after_type(const Type& type) {
    switch (type.kind) {
      case Type::Kind::Reference: {
        std::string name = type.name;
        // Turns an ASCII capital into its small letter. The name is never empty here, and one
        // without a module begins with a capital, as `parse_reference` checked.
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        return name;
      }
      case Type::Kind::Choice: return "choice";
      case Type::Kind::Sequence:
      case Type::Kind::SequenceOf: return "sequence";
      case Type::Kind::Set:
      case Type::Kind::SetOf: return "set";
      default: return std::nullopt;
    }
  }

  // `SIZE (...)` or `(...)`, skipped as a whole; a plain range in it is kept.
  Result<Constraint> parse_constraint() {
    const Span first = peek().span;
    // `text_of` and `read_range` go over the same tokens again by index once the cursor has passed
    // them, so the start has to be kept.
    const std::size_t begin = pos_;
    consume("SIZE");
    if (!peek().is("(")) return expected("`(`");
    int depth = 0;
    do {
      if (peek().kind == TokenKind::End) return expected("`)`");
      if (peek().is("(")) ++depth;
      if (peek().is(")")) --depth;
      take();
    } while (depth > 0);
    Constraint constraint;
    constraint.span = since(first);
    constraint.text = text_of(begin, pos_);
    // Reports no error: a constraint it cannot read as a plain range keeps its text and has no
    // `range`.
    read_range(begin, pos_, constraint);
    return constraint;
  }

  // The tokens [begin, end) spaced as the RFCs print constraints: `SIZE (1..MAX)`, `({Set}{@id})`.
  std::string text_of(std::size_t begin, std::size_t end) const {
    std::string text;
    for (std::size_t i = begin; i < end; ++i) {
      const Asn1Token& token = tokens_[i];
      const Asn1Token& before = tokens_[i == begin ? i : i - 1];
      // A token is tight when no space goes before it. In `SIZE (1..MAX)` the `(` follows a word
      // and gets its space, while `1`, `..`, `MAX` and `)` are each covered by a rule here.
      const bool tight = i == begin || before.is("(") || before.is("{") || before.is("@") ||
                         before.kind == TokenKind::Range || (before.is("-") && token.kind == TokenKind::Number) ||
                         token.is(")") || token.is("}") || token.is(",") || token.kind == TokenKind::Range ||
                         (token.is("{") && before.is("}"));
      if (!tight) text += ' ';
      text += token.text;
    }
    return text;
  }

  // Tokens [begin, end) of a constraint: `(a..b)`, `(a)`, `SIZE (a..b)`, `(SIZE (a..b))`.
  void read_range(std::size_t begin, std::size_t end, Constraint& constraint) const {
    // Drops the outer parentheses of `(SIZE (1..4))`, which leaves `SIZE (1..4)`, the form the
    // next step expects. More than three tokens are required so that both ends can be dropped.
    if (end - begin > 3 && tokens_[begin].is("(") && tokens_[begin + 1].is("SIZE")) {
      ++begin;
      --end;
    }
    if (tokens_[begin].is("SIZE")) {
      // Set before the range is tried, so a size such as `SIZE (1 | 3)` is still marked as one
      // although it gets no range.
      constraint.size = true;
      ++begin;
    }
    // From here `end - 1` is the index of the closing parenthesis. The shortest form that passes
    // has three tokens, as in `(5)`.
    if (end - begin < 3 || !tokens_[begin].is("(") || !tokens_[end - 1].is(")")) return;
    std::size_t at = begin + 1;
    ValueRange range;
    if (!read_end(at, end - 1, "MIN", range.lower)) return;
    if (at == end - 1) {
      // A single value is a range with equal ends: `(5)` becomes 5 to 5.
      range.upper = range.lower;
      constraint.range = range;
      return;
    }
    if (tokens_[at].kind != TokenKind::Range) return;
    ++at;
    // Something left before the `)`, as in `(1..5, ...)`, means this is no plain range, and
    // `range` stays empty.
    if (!read_end(at, end - 1, "MAX", range.upper) || at != end - 1) return;
    constraint.range = range;
  }

  // One end of a range: the open word (MIN or MAX), a number, `-` number or a value reference.
  bool read_end(std::size_t& at, std::size_t end, std::string_view open, std::optional<Value>& out) const {
    if (at >= end) return false;
    const Asn1Token& token = tokens_[at];
    if (token.is(open)) {
      // `out` is left empty, which stands for an open end. `at` moves on success alone, here and
      // in the branches below.
      ++at;
      return true;
    }
    Value value;
    value.span = {token.span, token.span};
    bool negative = false;
    std::size_t digits_at = at;
    if (token.is("-")) {
      negative = true;
      ++digits_at;
    }
    if (digits_at < end && tokens_[digits_at].kind == TokenKind::Number) {
      const std::string_view digits = tokens_[digits_at].text;
      std::int64_t number = 0;
      const auto [ptr, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
      if (fault == std::errc::result_out_of_range && !negative && fits_u64(digits)) {
        // `Counter64`'s `(0..18446744073709551615)`, which u64 holds.
        number = std::numeric_limits<std::int64_t>::max();
        // For 18446744073709551615 `number` becomes 9223372036854775807, so code that uses an end
        // of a range must look at this flag before it trusts the number.
        value.above_i64 = true;
      } else if (fault != std::errc() || ptr != digits.data() + digits.size()) {
        return false;
      }
      value.number = negative ? -number : number;
      at = digits_at + 1;
      out = value;
      return true;
    }
    if (!negative && token.kind == TokenKind::Name && starts_lower(token.text)) {
      value.kind = Value::Kind::Name;
      value.name = std::string(token.text);
      ++at;
      out = value;
      return true;
    }
    return false;
  }

  // Reads the digits again as unsigned: 18446744073709551615 fits and 18446744073709551616 does
  // not, which leaves that constraint without a range.
  static bool fits_u64(std::string_view digits) {
    std::uint64_t number = 0;
    const auto [ptr, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return fault == std::errc() && ptr == digits.data() + digits.size();
  }

  // `depth`: the braces the value is in, bounded as types are.
  Result<Value> parse_value(int depth) {
    if (depth >= kMaxTypeDepth) {
      return error_at("values nested deeper than " + std::to_string(kMaxTypeDepth) + " levels", here());
    }
    Value value;
    value.span = here();
    const Asn1Token& token = peek();
    if (token.kind == TokenKind::Number || token.is("-")) {
      // `kind` is already `Number` by default. A number beyond i64 is an error here, unlike in a
      // constraint, where `read_end` allows for u64.
      QD_TRY_ASSIGN(value.number, parse_number());
      value.span = since(value.span.first);
      return value;
    }
    if (token.kind == TokenKind::CString || token.kind == TokenKind::BString || token.kind == TokenKind::HString) {
      value.kind = Value::Kind::Quoted;
      value.name = std::string(take().text);
      return value;
    }
    if (token.is("{")) return parse_braced_value(std::move(value), depth);
    if (token.kind != TokenKind::Name) return expected("a value");
    if (token.is("TRUE") || token.is("FALSE")) {
      value.kind = Value::Kind::Boolean;
      value.number = token.is("TRUE") ? 1 : 0;
    } else if (token.is("NULL")) {
      value.kind = Value::Kind::Null;
    } else {
      value.kind = Value::Kind::Name;
      value.name = std::string(token.text);
    }
    take();
    return value;
  }

  // { a b(1) 2 } for an OID, { a, b } for named bits: names, numbers and `name(number)`; the
  // components of a SEQUENCE value, { a 1, b { 2 } }; other braces, such as an information object's,
  // are passed over as Unparsed.
  Result<Value> parse_braced_value(Value value, int depth) {
    const std::size_t start = pos_;
    // Both attempts get their own copy of `value` and start at the same `{`. An error from either
    // one is dropped, since the other reading may still hold.
    Result<Value> components = parse_component_values(value, depth);
    const std::size_t components_end = pos_;
    pos_ = start;
    Result<Value> plain = parse_plain_braces(value);
    if (plain.ok()) {
      // Both readings fit `{ a b, c d }`: the items a, b, c, d and the components a = b, c = d.
      // They end at the same `}`, as plain braces hold no others, so the cursor is right for both.
      // `{ a b(1) 2 }` fits the items alone.
      if (components.ok()) {
        plain.value().reads_as_components = true;
        plain.value().components = std::move(components).value().components;
      }
      return plain;
    }
    if (components.ok()) {
      // The plain attempt moved the cursor and failed, as on the inner brace of `{ a 1, b { 2 }
      // }`. It is put back to where the components ended.
      pos_ = components_end;
      return components;
    }
    pos_ = start;
    QD_TRY(skip_braces());
    value.kind = Value::Kind::Unparsed;
    value.span = since(value.span.first);
    return value;
  }

  // { name value, ... }, each value perhaps an open type's `Type : value`.
  Result<Value> parse_component_values(Value value, int depth) {
    value.kind = Value::Kind::Braced;
    value.reads_as_components = true;
    take();
    while (!consume("}")) {
      // The comma is required between components, so `{ a 1 b 2 }` does not read as a SEQUENCE
      // value.
      if (!value.components.empty()) QD_TRY(expect(","));
      Value::Component component;
      component.span = here();
      if (peek().kind != TokenKind::Name || !starts_lower(peek().text)) return expected("a component name");
      component.name = std::string(take().text);
      QD_TRY_ASSIGN(component.value, parse_component_value(depth + 1));
      value.components.push_back(std::move(component));
    }
    value.span = since(value.span.first);
    return value;
  }

  Result<Value> parse_component_value(int depth) {
    const std::size_t start = pos_;
    // An upper-case word may begin an open type's value, `INTEGER : 5`, or be a value itself, such
    // as `TRUE`. `TRUE` reads as a type reference at first, but no `:` follows, so the cursor goes
    // back and `parse_value` reads it.
    if (peek().kind == TokenKind::Name && starts_upper(peek().text)) {
      Result<std::unique_ptr<Type>> type = parse_type(depth);
      if (type.ok() && consume(":")) {
        Value value;
        value.kind = Value::Kind::Open;
        value.open_type = std::move(type).value();
        QD_TRY_ASSIGN(Value inner, parse_value(depth));
        value.span = since(tokens_[start].span);
        value.open_value = std::make_shared<const Value>(std::move(inner));
        return value;
      }
      pos_ = start;
    }
    return parse_value(depth);
  }

  // Takes names and numbers alone and fails on a nested brace or an upper-case word, which lets
  // `parse_braced_value` use another reading. A bare number leaves the item's name empty, and a
  // bare name leaves its number unset.
  Result<Value> parse_plain_braces(Value value) {
    value.kind = Value::Kind::Braced;
    take();
    while (!consume("}")) {
      Value::Item item;
      item.span = here();
      if (peek().kind == TokenKind::Number) {
        QD_TRY_ASSIGN(item.number, parse_number());
      } else if (peek().kind == TokenKind::Name && starts_lower(peek().text)) {
        item.name = std::string(take().text);
        if (consume("(")) {
          QD_TRY_ASSIGN(item.number, parse_number());
          QD_TRY(expect(")"));
        }
      } else {
        return expected("a name or a number in braces");
      }
      item.span = since(item.span.first);
      value.items.push_back(std::move(item));
      // The comma is optional because one loop serves both OIDs, written without commas, and named
      // bits, written with them.
      consume(",");
    }
    value.span = since(value.span.first);
    return value;
  }

  // A reference, not a copy: the caller's tokens must outlive the parser.
  const std::vector<Asn1Token>& tokens_;
  std::size_t file_;
  // The index of the next token. Putting it back is all that a second try needs, as the methods
  // for types and values do not change the members below.
  std::size_t pos_ = 0;
  std::vector<std::string> dummies_;  // the parameters of the assignment being read
  std::vector<std::string> macros_;   // the macros that the module being read defines or imports
  TagDefault tag_default_ = TagDefault::Explicit;
};

}  // namespace

// `tokens` must hold at least the closing `End` token, since `peek` falls back on the last one.
// `file` does not affect the parsing; it is copied into each module.
Result<std::vector<Module>> parse_modules(const std::vector<Asn1Token>& tokens, std::size_t file) {
  return Asn1Parser(tokens, file).run();
}

}  // namespace qd::asn1
