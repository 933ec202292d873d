// Names across the given modules: each module's own assignments and what it imports, the type a
// reference stands for, the values of OIDs and numbers, and the tagging each tag gets.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "asn1/module.h"

namespace qd::asn1 {

// An assignment and the module that holds it, whose names its text uses.
struct Defined {
  const Module* module = nullptr;
  const Assignment* assignment = nullptr;
};

// A type and the module it is written in.
struct InModule {
  const Module* module = nullptr;
  const Type* type = nullptr;
};

class Resolver {
 public:
  // Checks what holds for the whole set: no name defined twice in a module, every import from a
  // given module that defines the symbol.
  static Result<Resolver> new_(const std::vector<Module>& modules);

  const std::vector<Module>& modules() const { return *modules_; }

  Result<Defined> find(const Module& from, const std::string& name, SpanRange span) const;
  // The type a reference leads to, through references without tags of their own; the type itself
  // when it is no reference.
  Result<InModule> underlying(InModule type) const;
  // Whether a tag over this type is explicit: as written, else by the module's default, and
  // always for a CHOICE or an open type (X.680 31.2.7).
  Result<bool> explicit_tag(InModule tagged, const WrittenTag& tag) const;

  // X.681's built-in classes, each with an `&id` OBJECT IDENTIFIER and a `&Type`.
  static bool is_builtin_class(std::string_view name) { return name == "TYPE-IDENTIFIER" || name == "ABSTRACT-SYNTAX"; }
  // A class itself: a built-in one or a CLASS assignment, not an alias of one.
  bool names_class_itself(const Module& module, const Type& type) const;
  // The type of `CLASS.&field`: nothing for a type field, which holds any type (an open type), or
  // the type a value field is declared with, which must be written in this module. A class alias
  // such as `BAG-TYPE ::= TYPE-IDENTIFIER` stands for the class it names; a field reached through
  // object fields, `ATTRIBUTE.&equality-match.&AssertionType`, is one of the class that the last
  // object field is declared with.
  Result<const Type*> class_field_type(const Module& module, const Type& type) const;

  // `{ id-pkix 1 }` as "1.3.6.1.5.5.7.1"; names stand for OID values or, in the first place, for
  // the well-known arcs.
  Result<std::string> oid_value(const Module& from, const Value& value) const;
  Result<std::int64_t> integer_value(const Module& from, const Value& value) const;

 private:
  explicit Resolver(const std::vector<Module>& modules) : modules_(&modules) {}

  Result<const Module*> defining_module(const std::vector<std::map<std::string, const Module*>>& written,
                                        const Module& named, const std::string& symbol, SpanRange span) const;
  Result<std::string> oid_value_at(const Module& from, const Value& value, int depth) const;
  Result<std::int64_t> integer_value_at(const Module& from, const Value& value, int depth) const;
  // With the class named `class_name`, which an alias replaces by the class it names.
  Result<const Type*> class_field_type(const Module& module, const std::string& class_name, const Type& type,
                                       std::size_t step) const;

  const std::vector<Module>* modules_;
  // Per module: its own assignments, and the imported names with the module they come from.
  std::vector<std::map<std::string, const Assignment*>> own_;
  std::vector<std::map<std::string, const Module*>> imported_;
};

}  // namespace qd::asn1
