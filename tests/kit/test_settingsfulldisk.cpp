// The window places, the file and box histories and the start dialog's list on a full disk: all the keys of one save go in one
// replacement of the INI file or the registry store, so a failure at any file call leaves the file
// as it was.
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>
#include <string>

#include "base/regini.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "data/fuldtdrev.h"
#include "kit/controls/chistcbx.h"
#include "kit/controls/filehist.h"
#include "kit/dialogs/appstartdialog.h"
#include "kit/windows/ufbasedlg.h"
#include "platform/regstore.h"

#ifndef KV_NO_FILE_FAULTS

namespace {

class TPlacedForm : public TfOIBaseDialog {
public:
  TPlacedForm() {
    SetName("fProbe");
    SetBorderStyle(TBorderStyle::bsSizeable);
  }
};

constexpr TFileHistory::TPersistensType cIni = TFileHistory::ptIniFile, cReg = TFileHistory::ptRegistry;

// A history loaded from the INI file or the registry as they are.
TFileHistory* History(TFileHistory::TPersistensType kind, const std::string& ini, int count) {
  auto* h = new TFileHistory;
  h->HistoryCount = uint8_t(count);
  h->Persistens = kind;
  h->SetIniFileName(ini);
  h->SetIniSectionName("Seneste");
  return h;
}

THistoryCombo* Box(THistoryCombo::TPersistensType kind, const std::string& ini) {
  auto* box = new THistoryCombo(new TForm);
  box->Persistens = kind;
  box->SetIniFileName(ini);
  box->SetIniSectionName("Stier");
  return box;
}

TPlacedForm* Placed(TDialogPos::TPersistensType kind, const std::string& ini, int left) {
  TPlacedForm* f = CreateForm<TPlacedForm>();
  f->DialogPos->Persistens = kind;
  f->DialogPos->SetIniFileName(ini);  // restores the old place first
  f->SetBounds(left, left + 10, 300 + left, 200 + left);
  return f;
}

std::string Hive() { return RegStoreFile(TRegHive::CurrentUser); }

// A file beside the INI file. The registry form of the history lists only files that exist, so
// the old settings make them; the writers under test only name them, their file calls being
// the ones counted.
std::string Beside(const std::string& ini, const std::string& name) { return ini.substr(0, ini.rfind('/') + 1) + name; }
std::string Existing(const std::string& ini, const std::string& name) {
  WriteFileBytes(Beside(ini, name), "x");
  return Beside(ini, name);
}

// The forms, histories and boxes that save are kept: as they go they would save once more, and
// that second save, with the disk no longer failing, is not the one under test.
TEST(KitSettingsOnAFullDisk, EachWriterLeavesTheFileAsItWas) {
  EnsureQtApp();
  SetApplicationTitle("KV:Zazi 2009 Skattemodul");
  struct {
    const char* name;
    std::function<std::string(const std::string& ini)> old;  // stores the old settings, gives the file
    std::function<void(const std::string& ini)> write;
    bool silent = false;  // the writer keeps a failure to itself
  } cases[] = {
      {"a window's state, place and size in the INI file",
       [](const std::string& ini) {
         WriteFileBytes(ini, "[fProbe]\r\nFormState=0\r\nFormXPos=1\r\nFormYPos=2\r\nFormHeight=300\r\nFormWidth=400\r\n");
         return ini;
       },
       [](const std::string& ini) { Placed(TDialogPos::ptIniFile, ini, 10)->DialogPos->SaveAndDetach(); }},
      {"a window closed: its place goes or is lost, and nothing ends the program",
       [](const std::string& ini) {
         Placed(TDialogPos::ptRegistry, ini, 1)->DialogPos->SaveAndDetach();
         return Hive();
       },
       [](const std::string& ini) { delete Placed(TDialogPos::ptRegistry, ini, 10); },
       true},
      {"a window's state, place and size in the registry",
       [](const std::string& ini) {
         Placed(TDialogPos::ptRegistry, ini, 1)->DialogPos->SaveAndDetach();
         return Hive();
       },
       [](const std::string& ini) { Placed(TDialogPos::ptRegistry, ini, 10)->DialogPos->SaveAndDetach(); }},
      {"the INI history renumbered by a new file",
       [](const std::string& ini) {
         WriteFileBytes(ini, "[Seneste]\r\nFile1=/x/old1\r\nFile2=/x/old2\r\n");
         return ini;
       },
       [](const std::string& ini) {
         TFileHistory* h = History(cIni, ini, 4);
         h->AddFile("/x/new");
         h->SaveFileHistory();
       }},
      {"the registry history renumbered by a new file",
       [](const std::string& ini) {
         TFileHistory* h = History(cReg, ini, 4);
         Existing(ini, "new");
         h->AddFile(Existing(ini, "old2"));
         h->AddFile(Existing(ini, "old1"));
         h->SaveFileHistory();
         return Hive();
       },
       [](const std::string& ini) {
         TFileHistory* h = History(cReg, ini, 4);
         h->AddFile(Beside(ini, "new"));
         h->SaveFileHistory();
       }},
      {"an INI removal: the shortened list and the entries after it emptied",
       [](const std::string& ini) {
         WriteFileBytes(ini, "[Seneste]\r\nFile1=/x/a\r\nFile2=/x/b\r\nFile3=/x/c\r\nFile4=/x/d\r\n");
         return ini;
       },
       [](const std::string& ini) { History(cIni, ini, 2)->RemoveFile("/x/a"); }},
      {"a registry removal: the shortened list and the entries after it emptied",
       [](const std::string& ini) {
         TFileHistory* h = History(cReg, ini, 4);
         for (const char* n : {"d", "c", "b", "a"}) h->AddFile(Existing(ini, n));
         h->SaveFileHistory();
         return Hive();
       },
       [](const std::string& ini) { History(cReg, ini, 2)->RemoveFile(Beside(ini, "a")); }},
      {"an INI history box with a new text",
       [](const std::string& ini) {
         WriteFileBytes(ini, "[Stier]\r\n1=a\r\n2=b\r\n");
         return ini;
       },
       [](const std::string& ini) {
         THistoryCombo* box = Box(THistoryCombo::ptIniFile, ini);
         box->SetText("c");
         box->AddCurrentText();
         box->SaveHistory();
       }},
      {"a registry history box with a new text",
       [](const std::string& ini) {
         THistoryCombo* box = Box(THistoryCombo::ptRegistry, ini);
         for (const char* t : {"b", "a"}) {
           box->SetText(t);
           box->AddCurrentText();
         }
         box->SaveHistory();
         return Hive();
       },
       [](const std::string& ini) {
         THistoryCombo* box = Box(THistoryCombo::ptRegistry, ini);
         box->SetText("c");
         box->AddCurrentText();
         box->SaveHistory();
       }},
      {"the start dialog's list of last used files",
       [](const std::string& ini) {
         auto* d = new TAppStartDialog(new TForm);
         d->Year = "2009";
         d->LastUsedObj().SetFileCount(5);
         for (const char* n : {"1.9D1", "2.9D1", "3.9D1"}) Existing(ini, n);
         d->AddLastUsedFile(Beside(ini, "1.9D1"), "en");
         d->AddLastUsedFile(Beside(ini, "2.9D1"), "to");
         return Hive();
       },
       [](const std::string& ini) {
         auto* d = new TAppStartDialog(new TForm);
         d->Year = "2009";
         d->AddLastUsedFile(Beside(ini, "3.9D1"), "tre");
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSettingsSandbox box;
    const std::string ini = box.Dir.File("KV.INI");
    const std::string file = c.old(ini);
    ErSomFoerPaaFuldtDrev(file, ReadFileBytes(file), [&] { c.write(ini); }, c.silent);
  }
}

// A window's place that a full disk keeps out of the registry is told in words, not by the names
// of its values.
TEST(KitSettingsOnAFullDisk, AWindowsPlaceIsToldInWords) {
  EnsureQtApp();
  SetApplicationTitle("KV:Zazi 2009 Skattemodul");
  TSettingsSandbox box;
  const std::string ini = box.Dir.File("KV.INI");
  Placed(TDialogPos::ptRegistry, ini, 1)->DialogPos->SaveAndDetach();
  const std::string file = Hive(), foer = ReadFileBytes(file);
  const auto gem = [&] { Placed(TDialogPos::ptRegistry, ini, 10)->DialogPos->SaveAndDetach(); };
  const int antal = TaelFilKald(gem).Antal;
  int sagt = 0;
  for (int at = 1; at <= antal; ++at) {
    WriteFileBytes(file, foer);
    const int kode = KoerMedFilFejl(TFilFejl::Fejl, at, [&] {
      try {
        gem();
        _exit(0);
      } catch (const std::exception& e) {
        const std::string m = e.what();
        _exit(m.rfind("Vinduets placering og størrelse kunne ikke gemmes i " + file, 0) == 0 &&
                      m.find("Form") == std::string::npos
                  ? 1
                  : 2);
      }
    });
    EXPECT_NE(kode, 2) << at;
    sagt += kode == 1;
  }
  EXPECT_GT(sagt, 0);
}

}  // namespace

#endif
