// Kvskat09: the tax module. The single-instance guard runs first; then the installation check,
// the main window and the message loop.
#include <cstdio>
#include <memory>

#include "base/exhook.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "platform/fileversion.h"
#include "platform/instanceguard.h"
#include "platform/ui/application.h"
#include "platform/ui/instancechannel.h"
#include "platform/ui/logout.h"
#include "platform/ui/msgdlg.h"
#include "kit/oneinstance.h"
#include "taxmodule/resvisninger.h"
#include "taxmodule/skprsvar.h"
#include "taxmodule/sdimain.h"
#include "taxmodule/standarddialoger.h"
#include "taxmodule/startvinduer.h"
#include "taxmodule/systemvinduer.h"
#include "taxmodule/testkoersel.h"
#include "taxmodule/uabout.h"
#include "taxmodule/indberetning.h"
#include "taxmodule/indtastningsvinduer.h"
#include "taxmodule/konvvinduer.h"
#include "taxmodule/udoedind.h"
#include "taxmodule/uejendom.h"
#include "taxmodule/uimport.h"
#include "taxmodule/uimportk.h"
#include "taxmodule/ukvikind.h"
#include "taxmodule/unetto.h"
#include "taxmodule/uprint.h"
#include "taxmodule/uvisudsk.h"
#include "taxmodule/usatser.h"
#include "taxmodule/usimu.h"
#include "taxmodule/ustamdlg.h"

// 2.0.3 gives the version text 2.03, the number the conversion library must carry too.
KV_FILE_VERSION(2, 0, 3, 1);

namespace {

// Unattended: the default answer, and every text on the error output for the caller's log.
class TLogPrompt : public TUnattendedPrompt {
public:
  void Message(const std::string& text, TMsgKind kind) override {
    TUnattendedPrompt::Message(text, kind);
    std::fprintf(stderr, "Kvskat09: %s\n", text.c_str());
  }
  TModalResult Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                   TModalResult defaultAnswer) override {
    std::fprintf(stderr, "Kvskat09: %s\n", text.c_str());
    return TUnattendedPrompt::Ask(text, kind, buttons, defaultAnswer);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Every exception from here on carries its stack dump for the fault report.
  InstallExceptionHooks();
  TQApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  RTParamRec probe;
  TRunValues values;
  ParseCommandLine(args, probe, values);
  const bool batch = probe.ZValue >= 30 && probe.ZValue <= 34;
  if (batch) SetPrompt(std::make_shared<TLogPrompt>());
  else SetPrompt(std::make_shared<TQtPrompt>());

  std::unique_ptr<TInstanceGuard> guard;
  if (CheckOneInstance(args, guard)) return 0;
  if (!CheckInstallationNow(2009)) return 1;

  RegisterStandardDialoger();
  RegisterStartVinduer();
  RegisterStamData();
  RegisterSkiftetBoVinduer();
  RegisterIndtastningsVinduer();
  RegisterResultatVinduer();
  RegisterSatser();
  RegisterNettoloen();
  RegisterNettoloenUdskrift();
  RegisterSimulering();
  RegisterSkPrBlok();
  RegisterEjendomVinduer();
  RegisterKortIndtastning();
  RegisterKommaImport();
  RegisterIndberetning();
  RegisterOverfoerFraTidligereAar();
  // An unattended run lends the conversion library no windows.
  if (!batch) RegisterKonvHostVinduer();
  RegisterTestberegning();
  RegisterOmProgrammet();
  RegisterSystemVinduer();
  RegisterUdskriftsvalg();
  RegisterVisUdsk();
  TMainForm* form = nullptr;
  try {
    form = CreateForm<TMainForm>(nullptr, args);
  } catch (const EStartAfbrudt&) {
    return cBatchFejl;
  }
  TInstanceChannel channel;
  channel.OnBesked = [form](const TModulBesked& b, TKanalForbindelse& fra) { return form->ModulBesked(b, fra); };
  if (channel.Listen(InstanceName())) form->Kanal = &channel;
  // Help requests go through the main window's routing to the active window.
  Application().OnHelp = [form](THelpCommand command, long data, const std::string&) {
    bool called = false;
    form->HelpRouter(command, data, called);
  };
  // The desktop's logout saves and ends the program like a close that asks nothing.
  TLogoutSignal logout([form] { form->Logout(); });
  form->show();
  const int rc = app.exec();
  const int exitCode = form->ExitCode ? form->ExitCode : rc;
  Application().OnHelp = nullptr;
  delete form;
  return exitCode;
}
