// The accounts module's window in a sandbox: a program folder of its own with its settings
// file and system folder, the registry and the data folder in a temporary folder, a scripted
// prompt, a fixed clock, customer files made with the data layer's own blocks, and a channel
// that plays the tax module.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/shell/sdimain.h"
#include "accounts/shell/skattekanal.h"
#include "accounts/vinduer.h"
#include "base/clock.h"
#include "base/modulstart.h"
#include "base/progpaths.h"
#include "base/regini.h"
#include "base/prompt.h"
#include "common/modulswitches.h"
#include "common/previewagain.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "data/aabnkunde.h"
#include "data/feltmap.h"
#include "data/kundeloaders.h"
#include "data/nystamdata.h"
#include "data/privdata.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "base/strmdsk.h"
#include "platform/lockfile.h"
#include "data/skprobj.h"
#include "data/stamdata.h"
#include "data/zedikunde.h"
#include "data/zedinulstil.h"
#include "kit/dialogs/chintdlg.h"
#include "taxcalc/driver/kundeberegning.h"

namespace fs = std::filesystem;


// The tax module's end of the connection: what was sent and posted, and a hand that answers.
class TTestKanal : public TSkatteKanal {
public:
  std::vector<std::pair<std::string, uint32_t>> Sends, Posts;
  bool Forbundet = true;
  // Plays the tax module inside a send (its answers go through Svar); none: no answer.
  std::function<void(TTestKanal&, uint32_t wParam)> VedSend;
  bool Send(const std::string& navn, uint32_t wParam) override {
    Sends.emplace_back(navn, wParam);
    if (!Forbundet) return false;
    if (VedSend) VedSend(*this, wParam);
    return true;
  }
  bool Post(const std::string& navn, uint32_t wParam) override {
    Posts.emplace_back(navn, wParam);
    return Forbundet;
  }
  void Luk() override { Forbundet = false; }
  void Svar(const std::string& navn, uint32_t wParam) {
    if (OnBesked) OnBesked(TModulBesked{TBeskedArt::Send, 0, wParam, navn});
  }
  void Afbryd() {
    Forbundet = false;
    if (OnAfbrudt) OnAfbrudt();
  }
};

class PRModulTest : public ::testing::Test {
public:
  void SetUp() override {
    EnsureQtApp();
    fs::create_directories(Dir.Path / "program" / "Indstillinger");
    fs::create_directories(Dir.Path / "System");
    fs::create_directories(Dir.Path / "data" / "2009");
    fs::create_directories(Dir.Path / "run");
    fs::permissions(Dir.Path / "run", fs::perms::owner_all);
    WriteFileBytes(Dir.File("program/Indstillinger/KV.INI"),
                   "[PathSetting]\r\nTQSystem=" + Dir.File("System") + "\r\nDefaultDataSti=" + Dir.File("data") + "\r\n");
    Program = std::make_unique<TProgramFileOverride>(Dir.File("program/kvPr09"));
    Scope = std::make_unique<TPromptOverride>(Prompt);
    RunValues() = TRunValues();
    Registry = PRVinduesFabrikker();
  }
  void TearDown() override {
    Form.reset();
    PRVinduesFabrikker() = Registry;
    SetApplicationTitle(cTaxModuleTitle);
  }

  std::string Kunde(const std::string& name = "10001.9D1") const { return Dir.File("data/2009/" + name); }

  // The switches the tax module passes for a customer of the data folder.
  std::vector<std::string> Switches(const std::string& name = "10001.9D1", const char* min = "2.00",
                                    const char* max = "2.09") const {
    return ModuleSwitches("kvPr09", Dir.File("data/2009"), name, min, max);
  }

  TMainForm& Start(const std::vector<std::string>& args) {
    Form.reset();
    RunValues() = TRunValues();
    auto k = std::make_unique<TTestKanal>();
    Kanal = k.get();
    Form.reset(CreateForm<TMainForm>(nullptr, args, std::move(k)));
    // An input tip that shows is closed at once; the tips' own tests look at it.
    if (Form->Hint1) Form->Hint1->OnDialogShown = [](TfHintDialog& d) { d.btnOK->click(); };
    Form->AskPerson = [this](const std::string&, const std::string&) {
      ++PersonSpurgt;
      return PersonSvar;
    };
    return *Form;
  }
  // Started and the customer opened as the first activation does.
  TMainForm& Open(const std::string& name = "10001.9D1") {
    Start(Switches(name));
    EXPECT_EQ(Form->ExitCode, 0);
    Form->InitValgtKunde(RTParam().KundeFil);
    // That was the first activation: a later show does not open the customer again.
    Form->FirstActivation = false;
    return *Form;
  }

  // A customer file: master data (a couple by default) and tax data, then what Extra adds.
  void MakeKunde(const std::function<void(TStamdataRec&)>& stam = nullptr, const std::string& name = "10001.9D1",
                 const std::function<void(TKundeSession&)>& zedi = nullptr) {
    TPrvdLoaderScope loaders;
    RegisterAlleKundeLoaders();
    TKundeSession z;
    PrepareKundeSession(z);
    z.SetStamData(std::make_unique<TPrvdStamdataObj>());
    TStamdataRec& st = z.StamData().Rec;
    InitStamdataDefaults(st, 0, 0, "2009", 0, "TST", "");
    st.CivilSt = 1;
    st.Navn1.Set("Anne Hansen");
    st.Navn2.Set("Bo Hansen");
    if (stam) stam(st);
    InitZediData(z, 0, 0, true, cZediKundeBeskrivelse);
    if (zedi) zedi(z);
    CopyRecordToFelter(z.ZediKunde(), z.Kunde());
    // A new file each time: the file of a case before may be one that no save writes into.
    std::filesystem::remove(Kunde(name));
    ASSERT_TRUE(SaveStamdataAfterBlocks(Kunde(name), {&z.ZediKunde()}, z.StamData()));
  }
  // The accounts block as the file holds it now; null without one.
  std::unique_ptr<TPrvdPRKundeObj> ReadPR(const std::string& name = "10001.9D1") {
    (new TRObjLoad())->Register();
    return LoadPRKundeFromFile(Kunde(name));
  }
  // A result block in the customer file as the tax module writes it.
  void WriteResult(const std::function<void(TSkPrRecord&)>& fill) {
    TPrvdSkPrObj blok;
    TSkPrRecord r;
    InitSkPrRecord(r);
    fill(r);
    blok.SkPr().SetRecord(r);
    ASSERT_TRUE(WriteSkPrBlock(Form->PR.KundeFil, blok));
  }

  // The customer with an accounts block whose header gives it Version.
  void MakeWithPRVersion(int16_t version) {
    MakeKunde();
    TPrvdLoaderScope loaders;
    RegisterAlleKundeLoaders();
    TPRKundeSession s;
    s.KundeFil = Kunde();
    s.OperatoerInitialer = "OLD";
    SavePRKunde(s);
    TStrmDskObj h;
    h.RewriteHeaderStr(s.KundeFil, SetHeaderKindVersion(h.ReadFileHeaderStr(s.KundeFil), BlockKindPr, version));
  }
  std::string VersionAfvist(int version) const {
    return Kunde() + ": PR-data er fundet i version " + std::to_string(version) +
           ", og understøttes ikke af denne version af Regnskabsmodulet.\rIndlæs en tidligere version af "
           "Regnskabsmodulet for at læse denne kunde. \r\rRegnskabsmodulet lukkes ned";
  }

  bool Told(const std::string& text) const {
    for (const std::string& m : Prompt->Messages)
      if (m == text) return true;
    return false;
  }

  TSettingsSandbox Sandbox;
  const TTempDir& Dir = Sandbox.Dir;
  TEnvOverride Runtime{"XDG_RUNTIME_DIR", Sandbox.Dir.File("run")};
  std::unique_ptr<TProgramFileOverride> Program;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  std::unique_ptr<TPromptOverride> Scope;
  TClockOverride Clock{40178.5};  // 31 December 2009, noon
  TPRVinduesFabrikker Registry;
  std::unique_ptr<TMainForm> Form;
  TTestKanal* Kanal = nullptr;
  std::unique_ptr<TLockFile> OtherLock;
  uint8_t PersonSvar = 2;
  int PersonSpurgt = 0;
};
