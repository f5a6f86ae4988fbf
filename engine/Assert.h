#pragma once
// Debug checks, compiled out of release builds (NDEBUG), in the manner of physics engines'
// validate functions: a structure's Validate() returns what is wrong with it (empty when sound),
// tests call it in every build, and debug builds check it at the end of each step.
//
//   WL_ASSERT(index < count);                  // logs the condition and where, then aborts
//   WL_VALIDATE(World::Get().Validate());      // the same for a validate function's finding
#include <string>

namespace wl {

[[noreturn]] void AssertFailed(const char* what, const char* file, int line);

}  // namespace wl

#ifdef NDEBUG
#define WL_ASSERT(condition) static_cast<void>(0)
#define WL_VALIDATE(finding) static_cast<void>(0)
#else
#define WL_ASSERT(condition) ((condition) ? static_cast<void>(0) : ::wl::AssertFailed(#condition, __FILE__, __LINE__))
#define WL_VALIDATE(finding)                                                                                   \
  do {                                                                                                         \
    if (const std::string wl_validate_finding = (finding); !wl_validate_finding.empty())                      \
      ::wl::AssertFailed(wl_validate_finding.c_str(), __FILE__, __LINE__);                                     \
  } while (false)
#endif
