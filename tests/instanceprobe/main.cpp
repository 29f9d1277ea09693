// instanceprobe NAME FILE: takes the single-instance guard NAME and listens under it; writes
// "READY" to FILE once it listens, then the first message it receives, and ends. Ends with 2 when
// the guard is held by another, 3 when nothing arrives within ten seconds.
#include <QCoreApplication>
#include <QTimer>
#include <fstream>
#include <string>

#include "kit/widgets/instancechannel.h"
#include "platform/instanceguard.h"

int main(int argc, char** argv) {
  if (argc != 3) return 1;
  QCoreApplication app(argc, argv);
  const std::string name = argv[1], file = argv[2];
  TInstanceGuard guard;
  if (!guard.Acquire(name)) return 2;
  TInstanceChannel channel;
  channel.OnMessage = [&](const std::string& message) {
    std::ofstream(file, std::ios::app) << message << "\n";
    QTimer::singleShot(0, &app, [&] { app.exit(0); });
  };
  if (!channel.Listen(name)) return 4;
  std::ofstream(file) << "READY\n";
  QTimer::singleShot(10000, &app, [&] { app.exit(3); });
  return app.exec();
}
