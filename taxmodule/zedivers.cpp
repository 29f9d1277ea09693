// The tax module's answers to the version check.
#include "taxmodule/zedivers.h"

#include "base/progpaths.h"
#include "base/regini.h"
#include "taxmodule/updatekv.h"

std::string TZediVers::GetProgramVersion() { return GetFileVersionStr(""); }

uint8_t TZediVers::AskSchedule() {
  int32_t stored = ReadIntSetting(0, "", 1, "VersionKontrol", "Schedule", GetIniFileName(),
                                  "VersionKontrol", "Schedule", false, 0);
  if (stored < 0 || stored > 255) stored = 0;
  TfrmUpdateKV dlg;
  dlg.setData(stored);
  if (dlg.ShowModal() == TModalResult::mrOk && dlg.getData() >= 0) return static_cast<uint8_t>(dlg.getData());
  return static_cast<uint8_t>(stored);
}
