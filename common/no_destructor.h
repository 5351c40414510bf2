// A value that is built in place and never destroyed: for process-wide tables that worker
// threads may still read while the process exits.
#ifndef ELVARIN_COMMON_NO_DESTRUCTOR_H_
#define ELVARIN_COMMON_NO_DESTRUCTOR_H_

#include <new>
#include <utility>

namespace elvarin {

template <typename T>
class NoDestructor {
 public:
  template <typename... Args>
  explicit NoDestructor(Args&&... args) {
    ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
  }
  NoDestructor(const NoDestructor&) = delete;
  NoDestructor& operator=(const NoDestructor&) = delete;
  ~NoDestructor() = default;  // the value is left alive on purpose

  const T& operator*() const { return *get(); }
  T& operator*() { return *get(); }
  const T* operator->() const { return get(); }
  T* operator->() { return get(); }
  const T* get() const { return std::launder(reinterpret_cast<const T*>(storage_)); }
  T* get() { return std::launder(reinterpret_cast<T*>(storage_)); }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace elvarin

#endif  // ELVARIN_COMMON_NO_DESTRUCTOR_H_
