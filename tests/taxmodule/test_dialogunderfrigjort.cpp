// The tax module's dialogs and boxes over a window that is freed while they wait (the program's
// end, another window's close): each goes with its window, and what asked for it gets no answer,
// never a dialog freed twice.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "common/freedwindows.h"
#include "data/kundevalg.h"
#include "kit/widgets/forms.h"
#include "shellfixture.h"
#include "taxmodule/customers/ukundevalg.h"
#include "taxmodule/exchange/uimportk.h"
#include "taxmodule/shell/standarddialoger.h"
#include "taxmodule/customers/uloeblstdlg.h"
#include "taxmodule/system/uretstihenvisninger.h"

namespace {

// The program's own forms run modally over a window that is freed while they wait: each goes
// with its window, and the routine that ran it answers nothing and touches nothing of it after.
TEST_F(ShellTest, AFormOverAWindowFreedWhileItWaitsGoesWithItAndAnswersNothing) {
  const auto liste = [&] {
    return static_cast<QWidget*>(CreateForm<TfKundeValg>(nullptr, "ab", "KV:Zazi 2009", 1, '9', "2009",
                                                         Dir.RootFile(""), Dir.DataFolder(), "", "", false));
  };
  const auto plain = [] { return static_cast<QWidget*>(CreateForm<TForm>(nullptr)); };
  ExpectNoAnswerWhenFreedUnderTheDialog({
      {"the customer list's search", liste,
       [](QWidget* w) {
         static_cast<TfKundeValg*>(w)->Search();
         return std::string();
       }},
      {"the customer list's delete choice", liste,
       [](QWidget* w) {
         TSletValg valg = TSletValg::AlleAar;
         return static_cast<TfKundeValg*>(w)->Core().AskSletValg("Hansen", true, true, valg) ? std::string("answered")
                                                                                              : std::string();
       }},
      {"the serial numbers of a customer over its list", liste,
       [](QWidget* w) { return static_cast<TfKundeValg*>(w)->Core().ChooseLoebeNumre("Slet", true, {"1#a", "2#b"}); }},
      {"the serial numbers over another window", plain,
       [](QWidget* w) { return RunLoebLstDlg(w, "Vælg", false, {"1#a"}); }},
      {"the data-path check", plain,
       [](QWidget* w) {
         TDataPathAnswer svar;
         return VisRetStihenvisninger(TDataPathFields{}, svar, w) ? std::string("answered") : std::string();
       }},
  });
}

// The main window's own dialogs, the main window freed while each waits (the program's end).
TEST_F(ShellTest, AMainWindowsDialogGoesWithItWhenItIsFreedWhileItWaits) {
  const auto main = [&] {
    MakeForm();
    return static_cast<QWidget*>(Form.release());
  };
  ExpectNoAnswerWhenFreedUnderTheDialog({
      {"the editor", main,
       [](QWidget* w) {
         static_cast<TMainForm*>(w)->meEditorClick();
         return std::string();
       }},
      {"the firm's details", main,
       [](QWidget* w) {
         static_cast<TMainForm*>(w)->mFirmaOplClick();
         return std::string();
       }},
  });
}

TEST_F(ShellTest, ADialogOverAWindowFreedWhileItWaitsGoesWithItAndAnswersNothing) {
  // The program's own "Gem som" dialog; the test's other windows stay as the fixture has them.
  TFabrikOverride fabrikker;
  const TVinduesFabrikker test = VinduesFabrikker();
  VinduesFabrikker() = TVinduesFabrikker{};
  RegisterStandardDialoger();
  const auto gemSom = VinduesFabrikker().GemKundeFil;
  VinduesFabrikker() = test;
  const std::string folder = Dir.DataFolder() + "/";
  ExpectNoAnswerWhenFreedUnderTheDialog({
      {"\"Gem som\" over the main window",
       [&] {
         MakeForm();
         return static_cast<QWidget*>(Form.release());
       },
       [&](QWidget*) { return gemSom("Kundefil (*.9D1)|*.9D1", folder, "10001.9D1"); }},
      {"the import file",
       [] { return static_cast<QWidget*>(CreateForm<TfImportK>(nullptr)); },
       [&](QWidget* w) { return static_cast<TfImportK*>(w)->HentFil(folder); }},
      {"a folder of the path check",
       [] { return static_cast<QWidget*>(CreateForm<TfRetStihenvisninger>(nullptr)); },
       [&](QWidget* w) {
         std::string chosen = folder;
         return static_cast<TfRetStihenvisninger*>(w)->BrowseFolder(chosen) ? chosen : std::string();
       }},
      {"the customer list's Ja/Nej/Alle",
       [&] {
         return static_cast<QWidget*>(CreateForm<TfKundeValg>(nullptr, "ab", "KV:Zazi 2009", 1, '9', "2009",
                                                              Dir.RootFile(""), Dir.DataFolder(), "", "", false));
       },
       [](QWidget* w) {
         const TJaNejAlle a = static_cast<TfKundeValg*>(w)->Core().AskJaNejAlle("Skal kunden slettes?");
         return a == TJaNejAlle::Nej ? std::string() : std::string("answered");
       }},
  });
}

}  // namespace
