/*
 * Holds the one table of component types, found by registered name or by C++ type. A lookup by
 * type first finds the name and then the entry under it, so add() fills both maps together. Type
 * names for messages come from the same table, with the compiler's own name as the fallback.
 */
#include "engine/reflection.h"

#include <cxxabi.h>

namespace sw {

void registerBuiltinTypes(TypeRegistry& registry);

const FieldInfo* ComponentType::field(const std::string& fieldName) const {
  for (auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const OpInfo* ComponentType::op(const std::string& opName) const {
  for (auto& o : ops)
    if (o.name == opName) return &o;
  return nullptr;
}

std::unique_ptr<Component> ComponentType::instantiate() const {
  auto component = create();
  for (auto& f : fields) f.stamp(*component);
  return component;
}

TypeRegistry& TypeRegistry::instance() {
  static TypeRegistry registry = [] {
    // Filled through the local r, because calling instance() here would re-enter the
    // initialisation of its own static.
    TypeRegistry r;
    registerBuiltinTypes(r);
    return r;
  }();
  return registry;
}

void TypeRegistry::add(ComponentType type) {
  byType_[type.type] = type.name;
  // Copied before the move below, which may leave type.name empty.
  auto name = type.name;
  byName_[name] = std::move(type);
}

const ComponentType* TypeRegistry::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

const ComponentType* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : find(it->second);
}

std::vector<const ComponentType*> TypeRegistry::all() const {
  std::vector<const ComponentType*> out;
  for (auto& [name, type] : byName_) out.push_back(&type);
  return out;
}

std::string componentTypeName(std::type_index type) {
  if (const ComponentType* t = TypeRegistry::instance().find(type)) return t->name;
  int status = 0;
  // The demangler allocates its result with malloc, so free must release it.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  std::string text = status == 0 && name ? name.get() : type.name();
  if (text.rfind("sw::", 0) == 0) text = text.substr(4);
  return text;
}

}  // namespace sw
