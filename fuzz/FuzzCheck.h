// SPDX-License-Identifier: MIT
#pragma once

// A broken property ends the fuzz run with the input that broke it. The
// message is put together only then: the checks run many times per input,
// and building a text for every check that holds would cost more than the
// check.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kestrane::fuzz {

// Prints what broke and, when given, the text it concerns; aborts.
[[noreturn]] inline void Fail(std::string_view what, std::string_view detail = {}) {
  std::fprintf(stderr, "conversion fuzzer: %.*s", static_cast<int>(what.size()), what.data());
  if (!detail.empty())
    std::fprintf(stderr, ": '%.*s'", static_cast<int>(detail.size()), detail.data());
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::abort();
}

inline void Check(bool condition, std::string_view what, std::string_view detail = {}) {
  if (!condition) Fail(what, detail);
}

}  // namespace kestrane::fuzz
