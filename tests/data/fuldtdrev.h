// A settings writer on a full disk: the writer is run once to count its file calls, then once with
// each of them failing in turn, the file set back to its old bytes before every run. Each run
// either writes the file as the unfailed run did, or raises with the file's name and "disken er
// fuld" and leaves the file byte for byte as it was; at least one run must fail. A writer that
// is Silent about failures raises nothing, and each run leaves the file either as the unfailed run
// did or as it was.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <unistd.h>

#include "common/tempenv.h"
#include "filfejl.h"

#ifndef KV_NO_FILE_FAULTS

inline void ErSomFoerPaaFuldtDrev(const std::string& fil, const std::string& foer,
                                  const std::function<void()>& skriv, bool silent = false) {
  WriteFileBytes(fil, foer);
  const int antal = TaelFilKald(skriv).Antal;
  const std::string efter = ReadFileBytes(fil);
  ASSERT_NE(efter, foer);
  int fejlede = 0;
  for (int at = 1; at <= antal; ++at) {
    SCOPED_TRACE(at);
    WriteFileBytes(fil, foer);
    // 0: written; 1: refused with the file's name and the full disk; 2: refused otherwise; any
    // other code is a crash.
    int kode = KoerMedFilFejl(TFilFejl::Fejl, at, [&] {
      try {
        skriv();
        _exit(0);
      } catch (const std::exception& e) {
        const std::string m = e.what();
        _exit(m.find(fil) != std::string::npos && m.find("disken er fuld") != std::string::npos ? 1 : 2);
      }
    });
    ASSERT_TRUE(kode == 0 || kode == 1) << "exit code " << kode;
    if (kode == 0 && silent && ReadFileBytes(fil) != efter) kode = 1;
    if (kode == 0) {
      EXPECT_EQ(ReadFileBytes(fil), efter);
      continue;
    }
    ++fejlede;
    EXPECT_EQ(ReadFileBytes(fil), foer);
  }
  EXPECT_GT(fejlede, 0);
}

#endif
