// ELVARIN_LIFETIMEBOUND marks a parameter (or, after the parameter list, the object itself)
// that a returned view points into: clang then warns when the view outlives a temporary
// passed there ("std::span s = morphs_of(checker.get_morph(w));"). g++ 12 does not know the
// attribute and warns on it, so the macro is empty there.
#ifndef ELVARIN_COMMON_LIFETIMEBOUND_H_
#define ELVARIN_COMMON_LIFETIMEBOUND_H_

#if defined(__clang__) && defined(__has_cpp_attribute)
#if __has_cpp_attribute(clang::lifetimebound)
#define ELVARIN_LIFETIMEBOUND [[clang::lifetimebound]]
#endif
#endif

#ifndef ELVARIN_LIFETIMEBOUND
#define ELVARIN_LIFETIMEBOUND
#endif

#endif  // ELVARIN_COMMON_LIFETIMEBOUND_H_
