// The program Kvvirk09 as a process: a second start brings the running one forward and ends.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <sys/wait.h>

#include "kit/program/oneinstance.h"
#include "kit/widgets/instancechannel.h"
#include "platform/instanceguard.h"
#include "platform/process.h"
#include "virkmodulfixture.h"

TEST_F(VirkModulTest, SecondStartBringsTheFirstForwardAndEnds) {
  // This process plays the running module: it holds the guard and listens beside it.
  TInstanceGuard guard;
  ASSERT_TRUE(guard.Acquire(cVirkModulNavn));
  TInstanceChannel kanal;
  std::vector<std::string> beskeder;
  kanal.OnMessage = [&](const std::string& navn) { beskeder.push_back(navn); };
  ASSERT_TRUE(kanal.Listen(cVirkModulNavn));
  MakeKunde(TKundeIndhold());
  const std::string kunde = ReadFileBytes(Kunde());
  std::vector<std::string> args = Switches();
  args.insert(args.begin(), KV_VIRKPROGRAM);
  const pid_t pid = PlatformSpawnProcess(args, {});
  ASSERT_GT(pid, 0);
  int code = -1;
  QElapsedTimer t;
  t.start();
  while (!PlatformProcessEnded(pid, &code) && t.elapsed() < 20000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(code, 0);
  for (int i = 0; i < 20 && beskeder.empty(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(beskeder, std::vector<std::string>{cBringForrest});
  EXPECT_EQ(ReadFileBytes(Kunde()), kunde);
}
