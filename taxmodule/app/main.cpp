// Kvskat09: the tax module. The single-instance guard runs first; then the installation check,
// the main window and the message loop.
#include <cstdio>
#include <memory>

#include "base/registry.h"
#include "base/exhook.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "platform/fileversion.h"
#include "platform/instanceguard.h"
#include "kit/widgets/application.h"
#include "kit/widgets/instancechannel.h"
#include "kit/widgets/logout.h"
#include "kit/widgets/msgdlg.h"
#include "kit/program/oneinstance.h"
#include "taxmodule/results/resvisninger.h"
#include "taxmodule/shell/skprsvar.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/shell/standarddialoger.h"
#include "taxmodule/shell/startvinduer.h"
#include "taxmodule/shell/systemvinduer.h"
#include "taxmodule/shell/testkoersel.h"
#include "taxmodule/system/uabout.h"
#include "taxmodule/exchange/aarsoverfoersel.h"
#include "taxmodule/exchange/indberetning.h"
#include "taxmodule/entry/indtastningsvinduer.h"
#include "taxmodule/foreign/uunderu1.h"
#include "taxmodule/shell/konvvinduer.h"
#include "taxmodule/estates/udoedind.h"
#include "taxmodule/entry/uejendom.h"
#include "taxmodule/exchange/uimport.h"
#include "taxmodule/exchange/uimportk.h"
#include "taxmodule/entry/ukvikind.h"
#include "taxmodule/results/unetto.h"
#include "taxmodule/results/uprint.h"
#include "taxmodule/results/uvisudsk.h"
#include "taxmodule/results/usatser.h"
#include "taxmodule/results/usimu.h"
#include "taxmodule/masterdata/ustamdlg.h"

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
  RegisterUdlandVinduer();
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
  RegisterAarsoverfoersel();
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
  } catch (const ERegistryException& e) {
    // The folders the start must store could not be stored: said, where it used to abort.
    ShowError(std::string(e.what()) + "\r\n\r\nSkattemodulet kan ikke starte, før indstillingerne kan gemmes.");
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
