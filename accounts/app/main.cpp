// kvPr09: the accounts module, started by the tax module on its open customer and connected to
// it for the computation and screen requests. The single-instance guard runs first; a second
// start brings the first forward and ends.
#include <memory>

#include "accounts/prdialoger.h"
#include "accounts/sdimain.h"
#include "accounts/uaktiver.h"
#include "accounts/skattekanal.h"
#include "accounts/uandgael.h"
#include "accounts/uanpart.h"
#include "accounts/ubankmlm.h"
#include "accounts/uejd.h"
#include "accounts/uextal.h"
#include "accounts/uforbrug.h"
#include "accounts/uhenlag.h"
#include "accounts/ufralign.h"
#include "accounts/ufrapers.h"
#include "accounts/uindkudl.h"
#include "accounts/uindso.h"
#include "accounts/uindlon.h"
#include "accounts/ukontant.h"
#include "accounts/uprinstd.h"
#include "accounts/ueditdef.h"
#include "accounts/uprint.h"
#include "accounts/upriorit.h"
#include "accounts/uprliste.h"
#include "accounts/uskazedi.h"
#include "accounts/ustdvurd.h"
#include "accounts/usystemsetup.h"
#include "accounts/utekster.h"
#include "accounts/utilgode.h"
#include "accounts/uubeskat.h"
#include "accounts/uvaktie.h"
#include "accounts/uvirk.h"
#include "accounts/uvinvest.h"
#include "accounts/uvobli.h"
#include "accounts/uvpante.h"
#include "accounts/uwordprint.h"
#include "base/exhook.h"
#include "base/prompt.h"
#include "kit/modulprogram.h"
#include "platform/fileversion.h"
#include "platform/ui/application.h"
#include "platform/ui/msgdlg.h"

// 2.0.2 gives the version text 2.02, the module's own version the tax module accepts.
KV_FILE_VERSION(2, 0, 2, 2);

int main(int argc, char** argv) {
  InstallExceptionHooks();
  TQApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  SetPrompt(std::make_shared<TQtPrompt>());
  RegisterPRIndtastning();
  RegisterKontantForm();
  RegisterIndLonForm();
  RegisterIndSoForm();
  RegisterFraPersForm();
  RegisterFraLignForm();
  RegisterEjdForm();
  RegisterBankMlmForm();
  RegisterTilgodeForm();
  RegisterAndGaelForm();
  RegisterUbeskatForm();
  RegisterForbrugForm();
  RegisterPrioritetForm();
  RegisterVAktieForm();
  RegisterSkZediForms();
  RegisterExTalForm();
  RegisterVirkForm();
  RegisterHenlagForm();
  RegisterIndkUdlForm();
  RegisterVObliForm();
  RegisterVPanteForm();
  RegisterVInvestForm();
  RegisterAktiverForm();
  RegisterAnpartForm();
  RegisterPRDialoger();
  RegisterSystemSetup();
  RegisterPrinStd();
  RegisterStdVurd();
  RegisterTekster();
  RegisterWordOutput();
  RegisterPrintOutput();
  RegisterEditDef();
  return RunStartedModule<TMainForm>(args, cPRModulNavn, ForbindTilSkattemodul());
}
