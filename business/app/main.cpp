// Kvvirk09: the business module, started by the tax module on its open customer. The
// single-instance guard runs first; a second start brings the first forward and ends.
#include <memory>

#include "base/exhook.h"
#include "base/prompt.h"
#include "business/usimulering.h"
#include "business/ubasis.h"
#include "business/uejendom.h"
#include "business/uhovtal.h"
#include "business/ukaoind.h"
#include "business/udispkao.h"
#include "business/udispvso.h"
#include "business/udisppsl.h"
#include "business/us569ind.h"
#include "business/uvirkimport.h"
#include "business/uvistam.h"
#include "business/uvsoind.h"
#include "business/sdimain.h"
#include "business/uprint.h"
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

  // The windows the main window opens from its menus.
  RegisterUdskriftsvalg();
  RegisterVirkImport();
  RegisterHovedtal();
  RegisterEjendom();
  RegisterVSOInd();
  RegisterS569Ind();
  RegisterKAOind();
  RegisterDispVSO();
  RegisterDispKAO();
  RegisterDispPSL();
  RegisterBasis();
  RegisterViStam();
  RegisterSimulering();
  return RunStartedModule<TMainForm>(args, cVirkModulNavn);
}
