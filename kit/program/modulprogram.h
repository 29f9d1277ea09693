// The program body of a module the tax module starts on its open customer (the accounts and the
// business module): the single-instance guard first (a second start brings the first forward
// and ends), the main window with its start checks (a refusal ends at once with its code), the
// line on which a second start asks for the front, and the desktop's logout, which the window
// answers by saving (a refused save kept in a file of its own) and ending with 0, or with its
// failure code when nothing could be kept.
#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/program/oneinstance.h"
#include "kit/support/helpfile.h"
#include "kit/widgets/application.h"
#include "kit/widgets/forms.h"
#include "kit/widgets/instancechannel.h"
#include "kit/widgets/logout.h"
#include "platform/instanceguard.h"

// F is the module's main window: made as F(owner, args, extra...), with ExitCode, PostQuit,
// Logout() and BringForward(), and AppHelp(command, data, callHelp) when it routes help.
template <class F, class... A>
int RunStartedModule(const std::vector<std::string>& args, const std::string& guardName, A&&... extra) {
  std::unique_ptr<TInstanceGuard> guard;
  if (CheckOneInstance(args, guard, guardName, TSecondStart::BringForward)) return 0;

  std::unique_ptr<F> form(CreateForm<F>(nullptr, args, std::forward<A>(extra)...));
  if (form->ExitCode) return form->ExitCode;
  form->PostQuit = [](int code) { QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); }); };
  auto channel = std::make_unique<TInstanceChannel>();
  F* f = form.get();
  channel->OnMessage = [f](const std::string& name) {
    if (name == cBringForrest) f->BringForward();
  };
  channel->Listen(guardName);
  // The logout's save runs on the main thread; the guard and the channel go before the end,
  // the tax module's lock stays where it is.
  TLogoutSignal logout([f] { f->Logout(); });
  // A main window that routes help requests to its active window gets them.
  if constexpr (requires(F& x, bool& callHelp) { x.AppHelp(uint16_t{}, 0L, callHelp); }) {
    Application().OnHelp = [f](THelpCommand command, long data, const std::string&) {
      bool callHelp = true;
      f->AppHelp(static_cast<uint16_t>(command), data, callHelp);
    };
  } else if constexpr (requires(F& x) { std::string(x.HelpFile); }) {
    // One that routes none opens its help file, or says that the help is not installed.
    Application().OnHelp = [f](THelpCommand, long data, const std::string&) {
      const std::string& file = f->HelpFile;
      OpenHelpFile(file, file.substr(0, file.rfind('/') + 1), data);
    };
  }
  form->show();
  const int rc = QCoreApplication::exec();
  Application().OnHelp = nullptr;
  const int exitCode = form->ExitCode ? form->ExitCode : rc;
  channel.reset();
  guard.reset();
  form.reset();
  return exitCode;
}
