// Kvvirk09: the business module, started by the tax module on its open customer. The
// single-instance guard runs first; a second start brings the first forward and ends.
#include <memory>

#include "base/exhook.h"
#include "base/prompt.h"
#include "business/results/usimulering.h"
#include "business/forms/ubasis.h"
#include "business/forms/uejendom.h"
#include "business/forms/uhovtal.h"
#include "business/forms/ukaoind.h"
#include "business/disposal/udispkao.h"
#include "business/disposal/udispvso.h"
#include "business/disposal/udisppsl.h"
#include "business/forms/us569ind.h"
#include "business/shell/uvirkimport.h"
#include "business/forms/uvistam.h"
#include "business/forms/uvsoind.h"
#include "business/shell/sdimain.h"
#include "business/shell/uprint.h"
#include "business/shell/virkprompt.h"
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
  SetPrompt(std::make_shared<TVirkPrompt>());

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
