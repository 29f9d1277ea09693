// Kvvirk09: the business module, started by the tax module on its open customer. The
// single-instance guard runs first; a second start brings the first forward and ends.
#include <QTimer>
#include <memory>

#include "base/exhook.h"
#include "base/prompt.h"
#include "business/uvirkimport.h"
#include "business/sdimain.h"
#include "business/uprint.h"
#include "kit/oneinstance.h"
#include "platform/fileversion.h"
#include "platform/instanceguard.h"
#include "platform/ui/application.h"
#include "platform/ui/instancechannel.h"
#include "platform/ui/logout.h"
#include "platform/ui/msgdlg.h"

// 2.0.2 gives the version text 2.02, the module's own version the tax module accepts.
KV_FILE_VERSION(2, 0, 2, 2);

int main(int argc, char** argv) {
  InstallExceptionHooks();
  TQApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  SetPrompt(std::make_shared<TQtPrompt>());

  std::unique_ptr<TInstanceGuard> guard;
  if (CheckOneInstance(args, guard, cVirkModulNavn, TSecondStart::BringForward)) return 0;

  // The windows the main window opens from its menus.
  RegisterUdskriftsvalg();
  RegisterVirkImport();
  std::unique_ptr<TMainForm> form(CreateForm<TMainForm>(nullptr, args));
  if (form->ExitCode) return form->ExitCode;
  form->PostQuit = [](int code) { QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); }); };
  auto channel = std::make_unique<TInstanceChannel>();
  channel->OnMessage = [&form](const std::string& name) {
    if (name == cBringForrest) form->BringForward();
  };
  channel->Listen(cVirkModulNavn);
  // The logout's save runs on the main thread; the guard and the channel go before the end,
  // the tax module's lock stays where it is.
  TLogoutSignal logout([&form] { form->Logout(); });
  // Help requests go through the main window's routing to the active entry window.
  TMainForm* main = form.get();
  Application().OnHelp = [main](THelpCommand command, long data, const std::string&) {
    bool callHelp = true;
    main->AppHelp(static_cast<uint16_t>(command), data, callHelp);
  };
  form->show();
  const int rc = app.exec();
  Application().OnHelp = nullptr;
  const int exitCode = form->ExitCode ? form->ExitCode : rc;
  channel.reset();
  guard.reset();
  form.reset();
  return exitCode;
}
