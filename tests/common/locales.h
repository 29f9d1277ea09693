// Number texts under both locales a process meets: the C library's own and a Danish desktop's
// (decimal comma), the whole C locale switched as LANG would switch it.
#pragma once

#include <clocale>
#include <gtest/gtest.h>
#include <string>

inline constexpr const char* cTestLocales[] = {"C.UTF-8", "da_DK.UTF-8"};

// Runs Test once under each of cTestLocales and leaves the locale as it found it.
template <class F>
void UnderEachLocale(F test) {
  struct TRestore {
    std::string Saved = std::setlocale(LC_ALL, nullptr);
    ~TRestore() { std::setlocale(LC_ALL, Saved.c_str()); }
  } restore;
  for (const char* locale : cTestLocales) {
    SCOPED_TRACE(locale);
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale << " is missing: scripts/deps.sh makes it";
    test();
  }
}
