// The tax module's answers to the version check.
#include "taxmodule/system/zedivers.h"

#include "base/progpaths.h"
#include "base/regini.h"
#include "taxmodule/system/updatekv.h"

std::string TZediVers::GetProgramVersion() {
  uint16_t major, minor, release, build;
  // Without a version every published one would compare as older: no answer is no comparison.
  if (!GetBuildInfo("", major, minor, release, build)) throw Exception("Programfilens version kan ikke læses");
  return GetFileVersionStr("");
}

uint8_t TZediVers::AskSchedule() {
  int32_t stored = ReadIntSetting(0, "", 1, "VersionKontrol", "Schedule", GetIniFileName(),
                                  "VersionKontrol", "Schedule", false, 0);
  if (stored < 0 || stored > 255) stored = 0;
  TfrmUpdateKV dlg;
  dlg.setData(stored);
  if (dlg.ShowModal() == TModalResult::mrOk && dlg.getData() >= 0) return static_cast<uint8_t>(dlg.getData());
  return static_cast<uint8_t>(stored);
}
