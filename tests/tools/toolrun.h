// Helpers of the tool tests: a tool's run in-process, and a table of command lines with the exit
// code and the message each must give.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "common/tempenv.h"

struct TUdfald {
  int Kode;
  std::string Out, Err;
};

using TToolRun = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

inline TUdfald KoerTool(TToolRun run, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int kode = run(args, out, err);
  return {kode, out.str(), err.str()};
}

struct TToolCase {
  std::vector<std::string> Args;
  int Kode;
  const char* Err;  // found in the tool's stderr
};

// Each line's exit code and message; a line that fails prints nothing and leaves File as it was.
inline void CheckToolCases(TToolRun run, const std::string& file, std::span<const TToolCase> cases) {
  for (const auto& c : cases) {
    std::string linje;
    for (const std::string& a : c.Args) linje += a + " ";
    SCOPED_TRACE(linje);
    const std::string foer = ReadFileBytes(file);
    const TUdfald u = KoerTool(run, c.Args);
    EXPECT_EQ(u.Kode, c.Kode) << u.Err;
    EXPECT_NE(u.Err.find(c.Err), std::string::npos) << u.Err;
    if (c.Kode != 0) {
      EXPECT_TRUE(u.Out.empty());
      EXPECT_EQ(ReadFileBytes(file), foer);
    }
  }
}
