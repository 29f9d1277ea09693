// kvPr09: the accounts module, started by the tax module on its open customer and connected to
// it for the computation and screen requests. The single-instance guard runs first; a second
// start brings the first forward and ends.
#include <memory>

#include "accounts/shell/prdialoger.h"
#include "accounts/shell/sdimain.h"
#include "accounts/balance/uaktiver.h"
#include "accounts/shell/skattekanal.h"
#include "accounts/balance/uandgael.h"
#include "accounts/balance/uanpart.h"
#include "accounts/balance/ubankmlm.h"
#include "accounts/property/uejd.h"
#include "accounts/balance/uextal.h"
#include "accounts/balance/uforbrug.h"
#include "accounts/balance/uhenlag.h"
#include "accounts/income/ufralign.h"
#include "accounts/income/ufrapers.h"
#include "accounts/balance/uindkudl.h"
#include "accounts/income/uindso.h"
#include "accounts/income/uindlon.h"
#include "accounts/balance/ukontant.h"
#include "accounts/settings/uprinstd.h"
#include "accounts/output/ueditdef.h"
#include "accounts/output/uprint.h"
#include "accounts/output/uudbilag.h"
#include "accounts/output/uudsk.h"
#include "accounts/property/upriorit.h"
#include "accounts/forms/uprliste.h"
#include "accounts/balance/uskazedi.h"
#include "accounts/settings/ustdvurd.h"
#include "accounts/settings/usystemsetup.h"
#include "accounts/output/utekster.h"
#include "accounts/balance/utilgode.h"
#include "accounts/balance/uubeskat.h"
#include "accounts/securities/uvaktie.h"
#include "accounts/balance/uvirk.h"
#include "accounts/securities/uvinvest.h"
#include "accounts/securities/uvobli.h"
#include "accounts/securities/uvpante.h"
#include "accounts/output/uwordprint.h"
#include "base/exhook.h"
#include "base/prompt.h"
#include "kit/program/modulprogram.h"
#include "platform/fileversion.h"
#include "kit/widgets/application.h"
#include "kit/widgets/msgdlg.h"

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
  RegisterSKAnnex();
  RegisterBilagsliste();
  RegisterSystemSetup();
  RegisterPrinStd();
  RegisterStdVurd();
  RegisterTekster();
  RegisterWordOutput();
  RegisterPrintOutput();
  RegisterEditDef();
  return RunStartedModule<TMainForm>(args, cPRModulNavn, ForbindTilSkattemodul());
}
