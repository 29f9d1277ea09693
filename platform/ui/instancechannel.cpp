// The instance channel on QLocalServer: one line per connection, answered with "OK".
#include "platform/ui/instancechannel.h"

#include <QLocalServer>
#include <QLocalSocket>

#include "platform/instanceguard.h"

std::string InstanceSocketPath(const std::string& name) {
  std::string guard = InstanceGuardFile(name);
  return guard.substr(0, guard.size() - std::string(".instance").size()) + ".socket";
}

TInstanceChannel::TInstanceChannel(QObject* parent) : QObject(parent) {}

TInstanceChannel::~TInstanceChannel() {
  if (Server) Server->close();
}

bool TInstanceChannel::Listen(const std::string& name) {
  const QString path = QString::fromStdString(InstanceSocketPath(name));
  QLocalServer::removeServer(path);
  Server = new QLocalServer(this);
  Server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!Server->listen(path)) return false;
  connect(Server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* c = Server->nextPendingConnection()) {
      connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
      connect(c, &QLocalSocket::readyRead, this, [this, c] {
        while (c->canReadLine()) {
          QByteArray line = c->readLine();
          while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
          c->write("OK\n");
          c->flush();
          if (OnMessage) OnMessage(line.toStdString());
        }
      });
    }
  });
  return true;
}

bool TInstanceChannel::Exists(const std::string& name, int timeoutMs) {
  QLocalSocket s;
  s.connectToServer(QString::fromStdString(InstanceSocketPath(name)));
  const bool ok = s.waitForConnected(timeoutMs);
  s.abort();
  return ok;
}

bool TInstanceChannel::Send(const std::string& name, const std::string& message, int timeoutMs) {
  QLocalSocket s;
  s.connectToServer(QString::fromStdString(InstanceSocketPath(name)));
  if (!s.waitForConnected(timeoutMs)) return false;
  s.write(QByteArray::fromStdString(message + "\n"));
  if (!s.waitForBytesWritten(timeoutMs)) return false;
  // The answer tells that the line was taken, not only written.
  while (!s.canReadLine())
    if (!s.waitForReadyRead(timeoutMs)) return false;
  return s.readLine().startsWith("OK");
}
