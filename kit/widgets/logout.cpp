// SIGTERM through a pipe to the main thread: the handler only writes a byte, which is all a
// signal handler may safely do.
#include "kit/widgets/logout.h"

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "kit/widgets/forms.h"

namespace {

int gPipe[2] = {-1, -1};
struct sigaction gOld {};

void OnTerm(int) {
  const int saved = errno;
  const char b = 1;
  [[maybe_unused]] const ssize_t n = write(gPipe[1], &b, 1);
  errno = saved;
}

}  // namespace

TLogoutSignal::TLogoutSignal(std::function<void()> onLogout, QObject* parent)
    : QObject(parent), OnLogout(std::move(onLogout)) {
  if (gPipe[0] >= 0 || pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction sa {};
  sa.sa_handler = OnTerm;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  if (sigaction(SIGTERM, &sa, &gOld) != 0) {
    close(gPipe[0]);
    close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
    return;
  }
  FInstalled = true;
  Notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
  connect(Notifier, &QSocketNotifier::activated, this, [this] {
    char buf[16];
    while (read(gPipe[0], buf, sizeof buf) > 0) {
    }
    if (OnLogout) OnLogout();
    // A modal window's own loop does not end with the application's: each open one is
    // cancelled, so that the quit the program asked for is reached.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TForm*>(w); f && f->IsModal()) f->SetModalResult(TModalResult::mrCancel);
  });
}

TLogoutSignal::~TLogoutSignal() {
  if (!FInstalled) return;
  sigaction(SIGTERM, &gOld, nullptr);
  delete Notifier;
  close(gPipe[0]);
  close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}
