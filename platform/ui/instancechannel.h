// Messages to the running instance of a program: the instance that holds the single-instance
// guard listens on a local socket beside the guard; a later start sends it one line and ends.
// Only this user's processes can reach the socket.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QLocalServer;

class TInstanceChannel : public QObject {
  Q_OBJECT
public:
  explicit TInstanceChannel(QObject* parent = nullptr);
  ~TInstanceChannel() override;

  // Listens under Name; call only while holding the guard of the same name (an old socket left
  // by an ended instance is removed first). False when the socket cannot be made.
  bool Listen(const std::string& name);
  // Each line that arrives, on the main thread.
  std::function<void(const std::string&)> OnMessage;

  // Whether an instance listens under Name.
  static bool Exists(const std::string& name, int timeoutMs = 1000);
  // Sends Message to the instance listening under Name and waits until it has taken it; false
  // when nobody listens or the time runs out.
  static bool Send(const std::string& name, const std::string& message, int timeoutMs = 2000);

private:
  QLocalServer* Server = nullptr;
};

// The socket's path for Name.
std::string InstanceSocketPath(const std::string& name);
