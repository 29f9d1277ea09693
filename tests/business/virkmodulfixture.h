// The business module's window in a sandbox: a program folder of its own with its settings
// file and system folder, the registry and the data folder in a temporary folder, a scripted
// prompt, a fixed clock, and customer files made with the data layer's own blocks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/modulstart.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "business/core/virkbesked.h"
#include "business/core/virkrec.h"
#include "business/shell/sdimain.h"
#include "tests/business/core/virktestutil.h"
#include "common/modulswitches.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "data/aabnkunde.h"
#include "data/feltmap.h"
#include "data/kundeloaders.h"
#include "data/nystamdata.h"
#include "data/privdata.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "data/virkkunde.h"
#include "data/zedikunde.h"
#include "data/zedinulstil.h"
#include "taxcalc/driver/kundeberegning.h"

namespace fs = std::filesystem;

// What a customer file holds before the module opens it.
struct TKundeIndhold {
  bool Stamdata = true;
  std::function<void(TStamdataRec&)> Stam;
  // The businesses of a VIRKKUNDE block (none: the file has no block).
  std::function<void(TVirkSession&)> Virk;
  std::function<void(TKundeSession&)> Zedi;
  // The block as it is written (a damaged file's block, past the records' limits).
  std::function<void(TPrvdVirkKundeObj&)> Blok;
  TKundeIndhold& UdenStamdata() {
    Stamdata = false;
    return *this;
  }
  TKundeIndhold& MedStam(std::function<void(TStamdataRec&)> f) {
    Stam = std::move(f);
    return *this;
  }
  TKundeIndhold& MedVirk(std::function<void(TVirkSession&)> f) {
    Virk = std::move(f);
    return *this;
  }
  TKundeIndhold& MedZedi(std::function<void(TKundeSession&)> f) {
    Zedi = std::move(f);
    return *this;
  }
  TKundeIndhold& MedBlok(std::function<void(TPrvdVirkKundeObj&)> f) {
    Blok = std::move(f);
    return *this;
  }
};

class VirkModulTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    fs::create_directories(Dir.Path / "program" / "Indstillinger");
    fs::create_directories(Dir.Path / "System");
    fs::create_directories(Dir.Path / "data" / "2009");
    fs::create_directories(Dir.Path / "run");
    fs::permissions(Dir.Path / "run", fs::perms::owner_all);
    WriteFileBytes(Dir.File("program/Indstillinger/KV.INI"),
                   "[PathSetting]\r\nTQSystem=" + Dir.File("System") + "\r\nDefaultDataSti=" + Dir.File("data") + "\r\n");
    Program = std::make_unique<TProgramFileOverride>(Dir.File("program/Kvvirk09"));
    Scope = std::make_unique<TPromptOverride>(Prompt);
    RunValues() = TRunValues();
  }
  void TearDown() override {
    Form.reset();
    FreeLoaderList();
    SetApplicationTitle(cTaxModuleTitle);
  }
  // The loaders of the customer file's blocks (the window makes its own list and frees it).
  static void Loaders() {
    CreateLoaderList();
    RegisterKundeLoaders();
    (new TVObjLoad())->Register();
  }

  std::string Kunde(const std::string& name = "10001.9D1") const { return Dir.File("data/2009/" + name); }

  // The switches the tax module passes for a customer of the data folder.
  std::vector<std::string> Switches(const std::string& name = "10001.9D1", const char* min = "2.00",
                                    const char* max = "2.09") const {
    return ModuleSwitches("Kvvirk09", Dir.File("data/2009"), name, min, max);
  }

  TMainForm& Start(const std::vector<std::string>& args) {
    Form.reset();
    RunValues() = TRunValues();
    Form.reset(CreateForm<TMainForm>(nullptr, args));
    Form->AskPerson2Metode = [this] {
      ++Person2Spurgt;
      return Person2Svar;
    };
    return *Form;
  }
  // Started and the customer opened as the first activation does.
  TMainForm& Open(const std::string& name = "10001.9D1") {
    Start(Switches(name));
    EXPECT_EQ(Form->ExitCode, 0);
    Form->OpenKunde(RTParam().KundeFil);
    return *Form;
  }

  void SetCheckLock(bool on) {
    WriteBoolRegSetting(0, cVirkTitel2009, 2, "Multiuser", "CheckLock", on);
  }

  // A customer file made by the data layer: master data, tax data and, when asked, a business
  // block.
  void MakeKunde(const TKundeIndhold& k, const std::string& name = "10001.9D1") {
    Loaders();
    TKundeSession z{cVirkProfil};
    PrepareKundeSession(z);
    z.SetStamData(std::make_unique<TPrvdStamdataObj>());
    TStamdataRec& st = z.StamData().Rec;
    InitStamdataDefaults(st, 0, 0, "2009", 0, "TST", "");
    st.CivilSt = 2;
    st.Navn1.Set("Anne Hansen");
    st.Navn2.Set("Bo Hansen");
    if (k.Stam) k.Stam(st);
    InitZediData(z, 0, 0, true, cZediKundeBeskrivelse);
    if (k.Zedi) k.Zedi(z);
    CopyRecordToFelter(z.ZediKunde(), z.Kunde());
    std::vector<TPrvdDataBlockObj*> blokke{&z.ZediKunde()};
    TPrvdVirkKundeObj virkBlok;
    TVirkSession v;
    if (k.Virk) {
      v.AllocVirkData();
      v.StamData().Rec = st;
      v.InitKontekstFraStamdata();
      InitCivilstandStatus(v);
      InitVirkKunde(v, true, st.Navn1.Get());
      k.Virk(v);
      v.StoreToBlock(virkBlok);
      if (k.Blok) k.Blok(virkBlok);
      blokke.push_back(&virkBlok);
    }
    const std::string path = Kunde(name);
    // A new file each time: the file of a case before may be one that no save writes into.
    std::filesystem::remove(path);
    ASSERT_TRUE(k.Stamdata ? SaveStamdataAfterBlocks(path, blokke, z.StamData()) : SaveBlocksToFile(path, blokke));
  }


  // The business block as the file holds it now.
  std::unique_ptr<TVirkSession> ReadVirk(const std::string& name = "10001.9D1") {
    Loaders();
    auto v = std::make_unique<TVirkSession>();
    v->AllocVirkData();
    std::unique_ptr<TPrvdVirkKundeObj> blok = LoadVirkKundeFromFile(Kunde(name));
    if (!blok) return nullptr;
    v->LoadFromBlock(*blok);
    return v;
  }

  // Every file of the registry folder with its bytes.
  std::map<std::string, std::string> RegistryFiles() const {
    std::map<std::string, std::string> m;
    std::error_code ec;
    if (!fs::exists(Sandbox.Dir.File("registry"), ec)) return m;
    for (const auto& e : fs::recursive_directory_iterator(Sandbox.Dir.File("registry")))
      if (e.is_regular_file()) m[e.path().string()] = ReadFileBytes(e.path().string());
    return m;
  }

  bool Told(const std::string& text) const {
    for (const std::string& m : Prompt->Messages)
      if (m == UnderscoreToNewline(text)) return true;
    return false;
  }

  TSettingsSandbox Sandbox;
  const TTempDir& Dir = Sandbox.Dir;
  TEnvOverride Runtime{"XDG_RUNTIME_DIR", Sandbox.Dir.File("run")};
  std::unique_ptr<TProgramFileOverride> Program;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  std::unique_ptr<TPromptOverride> Scope;
  TClockOverride Clock{40178.5};  // 31 December 2009, noon
  std::unique_ptr<TMainForm> Form;
  uint8_t Person2Svar = 2;
  int Person2Spurgt = 0;
};
