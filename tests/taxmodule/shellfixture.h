// A program folder of the tax module in a temporary folder (settings file in file mode, the
// reference data, an empty data folder), its registry and Windows folder sandboxed, and the
// main window built on it with the municipality data loaded on the main thread.
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>

#include "base/prompt.h"
#include "base/regini.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "data/feltcelle.h"
#include "data/helaar.h"
#include "kit/widgets/instancechannel.h"
#include "taxmodule/shell/linkthread.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/shell/startvinduer.h"
#include "taxmodule/vinduer.h"

// The bytes of a file; empty when it cannot be read.
inline std::string FilBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The tool button of the main window's action.
inline QToolButton* Knap(TMainForm& m, const char* handling) {
  return qobject_cast<QToolButton*>(m.tbaSDI->widgetForAction(m.Handling(handling)));
}

// Ends the module the main window started (the business module, or the one whose instance name is
// Navn) as the desktop's logout does (it saves and ends) once it has listened for a second start
// for Ms: its customer is open by then. Foer runs just before, when Klar says the moment has come.
class TLogoutVedStart {
public:
  explicit TLogoutVedStart(TMainForm& m, const char* navn = "KVVIRK09", int ms = 1500,
                           std::function<void()> foer = {}, std::function<bool()> klar = {}) {
    QObject::connect(&Ur, &QTimer::timeout, [this, &m, navn, ms, foer = std::move(foer), klar = std::move(klar)] {
      if (m.StartetModul <= 0 || !std::filesystem::exists(InstanceSocketPath(navn))) return;
      if (klar && !klar()) return;
      if (!Oppe.isValid()) Oppe.start();
      if (Oppe.elapsed() < ms) return;
      if (foer) foer();
      kill(m.StartetModul, SIGTERM);
      ++Logouts;
      Oppe.invalidate();
    });
    Ur.start(50);
  }
  int Logouts = 0;

private:
  QTimer Ur;
  QElapsedTimer Oppe;
};

class TShellFolder {
public:
  TShellFolder() : Program(Sandbox.Dir.File("program/Kvskat09")), Runtime("XDG_RUNTIME_DIR", Sandbox.Dir.File("run")) {
    namespace fs = std::filesystem;
    fs::create_directories(Sandbox.Dir.Path / "program/Indstillinger");
    fs::create_directories(Sandbox.Dir.Path / "program/System");
    fs::create_directories(Sandbox.Dir.Path / "data/2009");
    fs::create_directories(Sandbox.Dir.Path / "run");
    fs::permissions(Sandbox.Dir.Path / "run", fs::perms::owner_all);
    fs::copy_file(std::string(KV_RESOURCES) + "/pbk2007.xml", Sandbox.Dir.Path / "program/System/pbk2007.xml");
    fs::copy_file(std::string(KV_TEXTS) + "/KVSKAT09.KTO", Sandbox.Dir.Path / "program/KVSKAT09.KTO");
    SetKundeliste(false);
  }
  // Customers through the customer list (year folders under the data root) or as files.
  void SetKundeliste(bool on) {
    WriteFileBytes(Sandbox.Dir.File("program/Indstillinger/KV.INI"),
                   "[PathSetting]\r\nTQSystem=" + Sandbox.Dir.File("program/System") +
                       "\r\nDefaultDataSti=" + Sandbox.Dir.File("data") +
                       "\r\nDefaultArkivSti=" + Sandbox.Dir.File("arkiv") +
                       "\r\n[Kundeliste]\r\nVaelgBrugKundeliste=0\r\nBrugKundeliste=" + (on ? "1" : "0") +
                       "\r\n");
  }
  std::string RootFile(const std::string& rel) const { return Sandbox.Dir.File("data/" + rel); }
  std::string DataFolder() const { return Sandbox.Dir.File("data/2009"); }
  std::string DataFile(const std::string& name) const { return DataFolder() + "/" + name; }

  TSettingsSandbox Sandbox;
  TProgramFileOverride Program;
  TEnvOverride Runtime;
};

// The windows of other units as a test supplies them; restored afterwards.
class TFabrikOverride {
public:
  TFabrikOverride() : Old(VinduesFabrikker()) {}
  ~TFabrikOverride() { VinduesFabrikker() = Old; }

private:
  TVinduesFabrikker Old;
};

class ShellTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    WriteCreateParseThread(false);
    // The menu-entry question is asked by the tests that are about it.
    bool warned = false, ok = true;
    WriteBoolSetting(true, 0, "", 1, "ProgramInfo", "AskForShortCutCreation", true, "", "", "", false,
                     warned, ok);
  }
  void TearDown() override { Form.reset(); }

  // The main window with Args; a computation driver that fails unless a test sets another.
  TMainForm& MakeForm(std::vector<std::string> args = {"/O=TST", "/0"}) {
    Form.reset();  // one main window at a time: the loaders it registers are the program's
    Form.reset(CreateForm<TMainForm>(nullptr, std::move(args)));
    Form->Shell.OperatorInitialer = "TST";
    return *Form;
  }

  // A customer made as a user would: new, master data entered, one wage amount, saved as Name.
  std::string MakeKunde(const std::string& name, double loen = 300000, uint8_t civilstand = 2) {
    TVinduesFabrikker& f = VinduesFabrikker();
    f.StamData = [civilstand](TStamdataRec& rec, bool& changed) {
      rec.CivilSt = civilstand;
      rec.Navn1.Set("Test Person");
      rec.KommuneNr[0] = rec.KommuneNr[1] = 101;
      changed = true;
      return true;
    };
    const std::string path = Dir.DataFile(name);
    f.GemKundeFil = [path](const std::string&, const std::string&, const std::string&) { return path; };
    Form->miNewClick();
    SetLoen(1, loen);
    Form->SetDataChanged(true);
    EXPECT_TRUE(Form->SaveKunde());
    return path;
  }

  // The program's own start dialog and its list of recently used customers.
  static void RegisterOwnStartDialog() {
    TVinduesFabrikker& f = VinduesFabrikker();
    f.VisStartDialog = nullptr;
    f.SkjulStartDialog = nullptr;
    f.SidstAnvendt = nullptr;
    RegisterStartVinduer();
  }

  void SetLoen(int person, double amount) {
    TFeltCelle& c = Form->Session.Kunde().RecInd.Belob("1201");
    c.SetBel(person, 1, amount);
    RecalcFeltCelle(Form->Session, c, 1201, 1, person);
  }
  double Loen(int person) { return Form->Session.Kunde().RecInd.Belob("1201").GetBel(person, 1); }

  // What an entry form does as it closes: its data into the customer file, the changed flag set.
  void EntryFormWrites(double amount) {
    SetLoen(1, amount);
    ASSERT_TRUE(SaveZediKunde(Form->Session, Form->KundeSti(), Form->Session.Kunde()));
    TMainForm::GlobalDataChanged() = true;
  }

  TShellFolder Dir;
  TFabrikOverride Fabrikker;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  std::unique_ptr<TMainForm> Form;
};
