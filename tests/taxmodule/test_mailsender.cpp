// The mail through the desktop's mail program: waited for in steps, given up after the limit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/tempenv.h"
#include "taxmodule/system/mailsender.h"

namespace {

TEST(MailSender, TheMailProgramIsWaitedForWithALimit) {
  TTempDir dir("kvmail");
  TEnvOverride path("PATH", dir.Path.string());  // the desktop's own mail program is never started
  using U = TMailSender::TUdfald;
  struct TCase {
    const char* Navn;
    const char* Script;  // nullptr: no mail program at all
    U Udfald;
  };
  const TCase cases[] = {
      {"takes the mail", "exit 0", U::Sendt},
      {"refuses it", "exit 1", U::IkkeStartet},
      {"does not answer", "exec /bin/sleep 3", U::SvarerIkke},
      {"none there", nullptr, U::IkkeStartet},
  };
  const std::string program = dir.File("xdg-email");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    std::filesystem::remove(program);
    if (c.Script) {
      std::ofstream(program) << "#!/bin/sh\n" << c.Script << "\n";
      std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    TMailSender mail;
    mail.SetSubject("KV:Zazi kundefil");
    mail.SetAttachment(dir.File("1234567.9D1"));
    mail.LimitMs = 300;
    int steps = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(mail.Send([&] { ++steps; }), c.Udfald);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    if (c.Udfald == U::SvarerIkke) {
      EXPECT_GT(steps, 2) << "the windows are served while it runs";
    }
  }
}

}  // namespace
