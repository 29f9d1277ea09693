// What the conversion library's tests share: a sandbox of settings, a program folder with its
// settings folder, a fixed clock, a scripted prompt, and the transfer log's bytes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/clock.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "common/tempenv.h"
#include "data/aabnkunde.h"
#include "data/kundesession.h"
#include "data/nystamdata.h"
#include "data/stamdata.h"
#include "data/zedinulstil.h"
#include "taxcalc/driver/kundeberegning.h"

// 15.12.2009 12:00:00
inline constexpr TDateTime cKonvTestTime = 40162.5;

inline void SetCommonSetting(const std::string& value, const std::string& text) {
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, "", 0, "DataPlaceringer", value, true, "", "", "", text, warned, ok);
}

inline std::string CommonSetting(const std::string& value) {
  return ReadStrSetting(0, "", 0, "DataPlaceringer", value, "", "", "", false, "");
}

struct TKonvSandbox {
  TKonvSandbox() {
    std::filesystem::create_directories(Sandbox.Dir.Path / "program/Indstillinger");
    std::filesystem::create_directories(Sandbox.Dir.Path / "log");
  }
  std::string File(const std::string& name) const { return Sandbox.Dir.File(name); }
  std::string LogFolder() const { return File("log"); }
  void WriteKvIni(const std::string& text) { WriteFileBytes(File("program/Indstillinger/KV.INI"), text); }

  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Override{Script};
  TClockOverride Clock{cKonvTestTime};
};

inline std::string GoldenFile(const std::string& name) {
  return ReadFileBytes(std::string(KV_FIXTURES) + "/konv/" + name);
}

// A new married couple's customer as the tax module makes one, in W's records.
inline void NyTestKunde(TKundeSession& w) {
  PrepareKundeSession(w);
  w.SetStamData(std::make_unique<TPrvdStamdataObj>());
  InitStamdataDefaults(w.StamData().Rec, 0, 0, "2009", 0, "TST", "");
  w.StamData().Rec.CivilSt = 1;
  InitZediData(w, 0, 0, true, cZediKundeBeskrivelse);
}
