#pragma once

// A broken property ends the fuzz run with the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kestrane::fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "conversion fuzzer: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Check(bool condition, const std::string& what) {
  if (!condition) Fail(what);
}

}  // namespace kestrane::fuzz
