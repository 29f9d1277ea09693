// The desktop's logout: it ends the session's programs with SIGTERM. The signal becomes a call
// on the main thread, inside whatever message loop runs then (a modal box's included), so the
// program can store its windows and save before it ends; an open modal window is cancelled
// after, so that the quit the program posts is reached. One object per process.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class TLogoutSignal : public QObject {
  Q_OBJECT
public:
  explicit TLogoutSignal(std::function<void()> onLogout, QObject* parent = nullptr);
  // Puts the former handling of SIGTERM back.
  ~TLogoutSignal() override;
  TLogoutSignal(const TLogoutSignal&) = delete;
  TLogoutSignal& operator=(const TLogoutSignal&) = delete;

  // False when the signal could not be taken over (it then ends the program as before).
  bool Installed() const { return FInstalled; }

private:
  std::function<void()> OnLogout;
  QSocketNotifier* Notifier = nullptr;
  bool FInstalled = false;
};
