#pragma once
// Engine errors: raised by checked references, lists and lookups, caught by the engine around
// every callback it makes (the rest of that callback is abandoned, the game goes on).
#include <stdexcept>
#include <string>
#include <vector>

namespace sw {

class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void raise(const std::string& cause);

// A list set in the scene. Every index is checked: outside the list (negative included) is an
// engine error, never undefined behaviour.
template <class T>
class List {
 public:
  List() = default;
  List(std::initializer_list<T> items) : items_(items) {}
  explicit List(std::vector<T> items) : items_(std::move(items)) {}
  List(const List&) = default;
  // Assignment keeps this field's label.
  List& operator=(const List& o) {
    items_ = o.items_;
    return *this;
  }

  T& operator[](int index) { return items_[checked(index)]; }
  const T& operator[](int index) const { return items_[checked(index)]; }
  int Count() const { return static_cast<int>(items_.size()); }
  int size() const { return Count(); }
  bool empty() const { return items_.empty(); }
  void push_back(T item) { items_.push_back(std::move(item)); }
  void clear() { items_.clear(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::vector<T>& items() { return items_; }
  const std::vector<T>& items() const { return items_; }

  // The field name, stamped by the reflection table so that errors name it.
  const char* label = nullptr;

 private:
  size_t checked(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= items_.size())
      raise("index " + std::to_string(index) + " outside " + (label ? label : "list") + " (" +
            std::to_string(items_.size()) + " items)");
    return static_cast<size_t>(index);
  }
  std::vector<T> items_;
};

}  // namespace sw
