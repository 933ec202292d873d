/*
 * Follows names through a set of modules to the types, OID strings, integers, class fields and tag
 * modes they stand for. `new_` builds two maps per module, its own assignments and its imported
 * symbols, both indexed by the module's place in the vector. Every later lookup goes through
 * `find`, which returns the assignment together with its module, because the names inside it must
 * be read there. The resolver and its results point into the caller's vector, so that vector must
 * outlive them and keep its elements in place.
 */
#include "asn1/resolve.h"

#include <array>

namespace qd::asn1 {
namespace {

// References followed from one type or value to the next, at most: a cycle ends there too.
constexpr int kMaxResolveDepth = 64;

struct WellKnownArc {
  std::string_view name;
  std::string_view arc;
};

// The arcs that OIDs may start from without a number (X.660 A.2).
constexpr std::array<WellKnownArc, 5> kRootArcs{
    {{"itu-t", "0"}, {"ccitt", "0"}, {"iso", "1"}, {"joint-iso-itu-t", "2"}, {"joint-iso-ccitt", "2"}}};

// A built-in class has no declaration in the given modules to point to, so `class_field_type`
// returns the address of this object for `&id`. Its static lifetime keeps that pointer valid.
const Type kObjectIdentifierType = [] {
  Type type;
  type.kind = Type::Kind::ObjectIdentifier;
  return type;
}();

// Works by pointer difference, so `module` must be an element of this very vector: the third
// element gives 2, while a copy of it would give a meaningless index.
std::size_t index_of(const std::vector<Module>& modules, const Module& module) {
  return static_cast<std::size_t>(&module - modules.data());
}

}  // namespace

// Three passes, in this order: own assignments, imports as written, imports traced to their
// definition. Tracing may lead to a module later in the vector, so the first two passes must be
// complete for all modules before the third starts.
Result<Resolver> Resolver::new_(const std::vector<Module>& modules) {
  Resolver resolver(modules);
  std::map<std::string, const Module*> by_name;
  for (const Module& module : modules) {
    if (!by_name.emplace(module.name, &module).second) {
      return error_at("module `" + module.name + "` is given twice", module.span);
    }
    std::map<std::string, const Assignment*> own;
    for (const Assignment& assignment : module.assignments) {
      if (!own.emplace(assignment.name, &assignment).second) {
        return error_at("`" + assignment.name + "` is defined twice in module `" + module.name + "`", assignment.span);
      }
    }
    // Pushed once per module in vector order, which is what makes `own_[index_of(...)]` the right
    // map; `imported_` below relies on the same.
    resolver.own_.push_back(std::move(own));
  }
  // Each symbol as the IMPORTS name its module, which may itself import it from another.
  std::vector<std::map<std::string, const Module*>> written(modules.size());
  for (const Module& module : modules) {
    for (const Import& import : module.imports) {
      const auto from = by_name.find(import.module);
      if (from == by_name.end()) {
        return error_at("module `" + import.module + "` is not among the given modules", import.module_span);
      }
      // `emplace` keeps the first entry, so a symbol imported twice stays with the module named
      // first. The later import is still traced in the next pass and must lead to a definition
      // too.
      for (const std::string& symbol : import.symbols) written[index_of(modules, module)].emplace(symbol, from->second);
    }
  }
  for (const Module& module : modules) {
    std::map<std::string, const Module*> imported;
    for (const Import& import : module.imports) {
      for (std::size_t i = 0; i < import.symbols.size(); ++i) {
        // `at` finds the module because the pass above has already returned an error for an
        // unknown one. `spans` is read with the index of `symbols`, so the two must run in
        // parallel.
        QD_TRY_ASSIGN(const Module* defining, resolver.defining_module(written, *by_name.at(import.module),
                                                                       import.symbols[i], import.spans[i]));
        imported.emplace(import.symbols[i], defining);
      }
    }
    resolver.imported_.push_back(std::move(imported));
  }
  return resolver;
}

// A module may pass on what it imports: the symbol is followed from module to module, at most
// through every module once, to the one that defines it.
Result<const Module*> Resolver::defining_module(const std::vector<std::map<std::string, const Module*>>& written,
                                                const Module& named, const std::string& symbol, SpanRange span) const {
  const Module* from = &named;
  // With two modules that import `X` from each other, step 0 looks in the named one, step 1 in the
  // other, and the loop ends with the cycle error. A chain without a repeat cannot need more steps
  // than there are modules.
  for (std::size_t step = 0; step < modules_->size(); ++step) {
    const std::size_t index = index_of(*modules_, *from);
    if (own_[index].contains(symbol)) return from;
    const auto passed_on = written[index].find(symbol);
    if (passed_on == written[index].end()) {
      // Still at the named module, the import itself is wrong. Further along, the message gives
      // both the module asked for and the one where the trail stops.
      if (from == &named) return error_at("`" + symbol + "` is not defined in module `" + named.name + "`", span);
      return error_at("`" + symbol + "` is imported from module `" + named.name + "`, which takes it from `" +
                          from->name + "`, where it is not defined",
                      span);
    }
    from = passed_on->second;
  }
  return error_at("`" + symbol + "` is imported from module to module in a cycle and defined in none", span);
}

// The module's own assignments are searched first, so they win over an import of the same name.
Result<Defined> Resolver::find(const Module& from, const std::string& name, SpanRange span) const {
  const std::size_t index = index_of(*modules_, from);
  if (const auto own = own_[index].find(name); own != own_[index].end()) return Defined{&from, own->second};
  if (const auto imported = imported_[index].find(name); imported != imported_[index].end()) {
    const Module& module = *imported->second;
    // `at` cannot miss here: `defining_module` returns a module only when its own assignments
    // contain the symbol.
    return Defined{&module, own_[index_of(*modules_, module)].at(name)};
  }
  return error_at("`" + name + "` is not defined in module `" + from.name + "` nor imported", span);
}

// Tags on the type passed in do not stop the walk; only those on a type it arrives at do.
Result<InModule> Resolver::underlying(InModule type) const {
  for (int depth = 0; type.type->kind == Type::Kind::Reference; ++depth) {
    // Exactly 64 references can be followed; if the type reached then is still a reference, the
    // walk fails.
    if (depth == kMaxResolveDepth)
      return error_at("`" + type.type->name + "` is defined through itself or through more than " +
                          std::to_string(kMaxResolveDepth) + " references",
                      type.type->span);
    if (!type.type->module.empty()) {
      return error_at("references written `Module.Type` are not supported yet", type.type->span);
    }
    QD_TRY_ASSIGN(const Defined defined, find(*type.module, type.type->name, type.type->span));
    if (defined.assignment->kind != Assignment::Kind::Type) {
      return error_at("`" + type.type->name + "` is not a type", type.type->span);
    }
    const Type& target = *defined.assignment->type;
    // The result may itself be a reference: with `A ::= [1] B`, a reference to `A` yields the type
    // `[1] B`, not what `B` stands for. Callers that need an untagged type must look at `tags`.
    if (!target.tags.empty()) return InModule{defined.module, &target};
    // The module changes along with the type, since the next name is to be looked up where it is
    // written.
    type = InModule{defined.module, &target};
  }
  return type;
}

Result<bool> Resolver::explicit_tag(InModule tagged, const WrittenTag& tag) const {
  QD_TRY_ASSIGN(const InModule inner, underlying(tagged));
  // The tag at hand is the tagged type's own; a referenced type's tags are tags over the CHOICE.
  const bool untagged = inner.type == tagged.type || inner.type->tags.empty();
  // A class field is open when its name has a capital after the `&`: `&Type` is, `&id` is not. The
  // length test keeps the index within the name.
  const bool open_type = inner.type->kind == Type::Kind::Any ||
                         (inner.type->kind == Type::Kind::ClassField && inner.type->keyword.size() > 1 &&
                          inner.type->keyword[1] >= 'A' && inner.type->keyword[1] <= 'Z');
  const bool untagged_choice_or_open = untagged && (inner.type->kind == Type::Kind::Choice || open_type);
  if (tag.mode == TagModeWritten::Implicit) {
    if (untagged_choice_or_open) return error_at("a CHOICE or an open type cannot be tagged IMPLICIT", tag.span);
    return false;
  }
  // An untagged CHOICE or open type gets here only when its tag is not written IMPLICIT, so `[0]`
  // over a CHOICE is explicit even in a module whose default is implicit.
  if (tag.mode == TagModeWritten::Explicit || untagged_choice_or_open) return true;
  // The default comes from the module in which the tagged type is written, not from the one its
  // reference leads to. AUTOMATIC counts as implicit here.
  return tagged.module->tag_default == TagDefault::Explicit;
}

Result<std::string> Resolver::oid_value(const Module& from, const Value& value) const {
  return oid_value_at(from, value, 0);
}

// `depth` grows both for a value that is just a name and for a name in the first place of a braced
// list, so a cycle through either form ends.
Result<std::string> Resolver::oid_value_at(const Module& from, const Value& value, int depth) const {
  if (depth == kMaxResolveDepth)
    return error_at(
        "the value is defined through itself or through more than " + std::to_string(kMaxResolveDepth) + " references",
        value.span);
  if (value.kind == Value::Kind::Name) {
    QD_TRY_ASSIGN(const Defined defined, find(from, value.name, value.span));
    if (defined.assignment->kind != Assignment::Kind::Value) {
      return error_at("`" + value.name + "` is a type, not a value", value.span);
    }
    return oid_value_at(*defined.module, *defined.assignment->value, depth + 1);
  }
  if (value.kind != Value::Kind::Braced || value.items.empty()) {
    return error_at("expected an OBJECT IDENTIFIER value in braces", value.span);
  }
  std::string dotted;
  for (std::size_t i = 0; i < value.items.size(); ++i) {
    const Value::Item& item = value.items[i];
    std::string arc;
    // A number takes precedence over a name in the same item, so no lookup is made for it.
    if (item.number) {
      if (*item.number < 0) return error_at("an OBJECT IDENTIFIER arc cannot be negative", item.span);
      arc = std::to_string(*item.number);
    } else if (i == 0) {
      // The well-known arcs are tried before the module's values, so a value named `iso` does not
      // replace the arc 1 here.
      for (const WellKnownArc& root : kRootArcs) {
        if (root.name == item.name) arc = std::string(root.arc);
      }
      if (arc.empty()) {
        // Wrapping the name as a value reuses the lookup above. The result can be several arcs at
        // once: if `id-pkix` is 1.3.6.1.5.5.7, `{ id-pkix 1 }` first appends that whole string,
        // then `.1`.
        Value named;
        named.kind = Value::Kind::Name;
        named.name = item.name;
        named.span = item.span;
        QD_TRY_ASSIGN(arc, oid_value_at(from, named, depth + 1));
      }
    } else {
      return error_at("an arc after the first needs a number: `" + item.name + "(n)`", item.span);
    }
    dotted += (dotted.empty() ? "" : ".") + arc;
  }
  return dotted;
}

Result<std::int64_t> Resolver::integer_value(const Module& from, const Value& value) const {
  return integer_value_at(from, value, 0);
}

Result<std::int64_t> Resolver::integer_value_at(const Module& from, const Value& value, int depth) const {
  if (depth == kMaxResolveDepth)
    return error_at(
        "the value is defined through itself or through more than " + std::to_string(kMaxResolveDepth) + " references",
        value.span);
  if (value.kind == Value::Kind::Number) return value.number;
  if (value.kind != Value::Kind::Name) return error_at("expected an INTEGER value", value.span);
  QD_TRY_ASSIGN(const Defined defined, find(from, value.name, value.span));
  if (defined.assignment->kind != Assignment::Kind::Value) {
    return error_at("`" + value.name + "` is a type, not a value", value.span);
  }
  // The next step reads the value in its defining module, where a further name may mean something
  // else than in `from`.
  return integer_value_at(*defined.module, *defined.assignment->value, depth + 1);
}

// A name that cannot be found gives false and its error is dropped, so a caller that has to report
// it must do its own lookup.
bool Resolver::names_class_itself(const Module& module, const Type& type) const {
  if (type.kind != Type::Kind::Reference) return false;
  if (is_builtin_class(type.name)) return true;
  Result<Defined> defined = find(module, type.name, type.span);
  return defined.ok() && defined.value().assignment->kind == Assignment::Kind::Class;
}

Result<const Type*> Resolver::class_field_type(const Module& module, const Type& type) const {
  return class_field_type(module, type.name, type, 0);
}

// `step` counts the object fields passed on the way to the field; the last step is the field.
Result<const Type*> Resolver::class_field_type(const Module& module, const std::string& class_name, const Type& type,
                                               std::size_t step) const {
  // For `ATTRIBUTE.&equality-match.&AssertionType`, step 0 takes `&equality-match` from
  // `object_fields`, and step 1, past the end of that list, takes `&AssertionType` from `keyword`.
  const bool through_object = step < type.object_fields.size();
  const std::string& field = through_object ? type.object_fields[step] : type.keyword;
  const bool type_field = field.size() > 1 && field[1] >= 'A' && field[1] <= 'Z';
  if (is_builtin_class(class_name)) {
    if (through_object)
      return error_at("`" + field + "` is not an object field of class `" + class_name + "`", type.span);
    if (field == "&id") return &kObjectIdentifierType;
    // A null pointer in a successful result means an open type, so callers must test for it before
    // dereferencing.
    if (type_field) return static_cast<const Type*>(nullptr);
    return error_at("`" + field + "` is not a field of class `" + class_name + "`", type.span);
  }
  QD_TRY_ASSIGN(const Defined defined, find(module, class_name, type.span));
  const Assignment& assignment = *defined.assignment;
  // Only one alias is followed, as `names_class_itself` is false for an alias of an alias; that
  // case falls to the error below. `step` stays the same because no field has been passed.
  if (assignment.kind == Assignment::Kind::Type && names_class_itself(*defined.module, *assignment.type)) {
    return class_field_type(*defined.module, assignment.type->name, type, step);
  }
  if (defined.assignment->kind != Assignment::Kind::Class) {
    return error_at("`" + class_name + "` is not an information object class", type.span);
  }
  for (const ClassField& declared : defined.assignment->fields) {
    if (declared.name != field) continue;
    if (through_object) {
      // The class that the field is declared with, or an alias of one, is checked where it is read.
      if (!declared.type || declared.type->kind != Type::Kind::Reference) {
        return error_at("`" + field + "` is not an object field of class `" + class_name + "`", type.span);
      }
      // Each object field advances `step`, so classes whose fields refer to each other cannot make
      // this recursion endless.
      return class_field_type(*defined.module, declared.type->name, type, step + 1);
    }
    if (type_field) return static_cast<const Type*>(nullptr);
    if (!declared.type || (declared.type->kind == Type::Kind::Reference && defined.module != &module)) {
      return error_at("the type of the class field `" + field + "` is not supported yet", type.span);
    }
    return declared.type.get();
  }
  return error_at("`" + field + "` is not a field of class `" + class_name + "`", type.span);
}

}  // namespace qd::asn1
