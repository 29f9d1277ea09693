// The tax module's about box.
#include "taxmodule/system/uabout.h"

#include "base/progpaths.h"
#include "data/konvdll.h"
#include "taxmodule/vinduer.h"

void RegisterOmProgrammet() {
  VinduesFabrikker().OmProgrammet = [] {
    TfAbout about;
    about.Setup(RunValues().FirmaNavn, GetFileVersionBuildStr(""), KonvDLLVersion, ReadAboutKontakt());
    about.ShowModal();
  };
}
