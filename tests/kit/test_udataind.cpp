// "Importér virksomhedsdata": the entries' checks, the file lookup on a new extension, leaving
// without OK, and the OK that runs the caller's import.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>

#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/dialogs/udataind.h"
#include "kit/windows/ctqbtn.h"

namespace {

struct DataIndTest : ::testing::Test {
  DataIndTest() {
    EnsureQtApp();
    Prompt = std::make_shared<TScriptedPrompt>();
    Scope = std::make_unique<TPromptOverride>(Prompt);
    for (const char* nr : {"11111111", "22222222"}) {
      TLoadVirk v;
      v.SENr = nr;
      v.VirkNavn = std::string("Virksomhed ") + nr;
      Liste.push_back(v);
    }
  }
  TfDataInd* Form() {
    auto* f = CreateForm<TfDataInd>(
        Liste, Indst, Dir.Path.string(),
        [this](const std::string& nr, const std::string& ext) { return Dir.File(nr + "." + ext); },
        [this](std::vector<TLoadVirk>& l, TImportIndstillinger& s) {
          Koersler.push_back(l);
          Brugt = s;
          return Svar;
        });
    f->show();
    return f;
  }
  TTempDir Dir;
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::unique_ptr<TPromptOverride> Scope;
  std::vector<TLoadVirk> Liste;
  TImportIndstillinger Indst;
  std::vector<std::vector<TLoadVirk>> Koersler;
  TImportIndstillinger Brugt;
  bool Svar = true;
};

TEST_F(DataIndTest, AShareOutsideTheRangeOrAMissingFileKeepsTheEntryShown) {
  TfDataInd* f = Form();
  EXPECT_EQ(f->windowTitle().toStdString(), "Importér virksomhedsdata");
  EXPECT_EQ(f->ActiveVirk->count(), 2);
  EXPECT_FALSE(f->PrevBtn->isEnabled());
  EXPECT_TRUE(f->NextBtn->isEnabled());
  SaveScreenshot(f, "dataind");
  f->eProcentdel->setText("250");
  f->NextBtnClick();
  EXPECT_EQ(f->Vist(), 0);
  EXPECT_EQ(f->ActiveVirk->currentIndex(), 0);
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Procentdelen skal antage en værdi mellem 0 og 100"}));
  f->eProcentdel->setText("40");
  f->eDatafilNavn->setText(QString::fromStdString(Dir.File("mangler.frr")));
  f->ActiveVirk->setCurrentIndex(1);
  EXPECT_EQ(f->Vist(), 0);
  EXPECT_EQ(Prompt->Messages.back(), "Datafilen findes ikke");
  // Not imported: neither checked nor stored beyond the box.
  f->chkImportVirk->setChecked(false);
  f->chkImportVirkClick();
  EXPECT_FALSE(f->eProcentdel->isEnabled());
  f->NextBtnClick();
  EXPECT_EQ(f->Vist(), 1);
  EXPECT_FALSE(Liste[0].ImportVirk);
  EXPECT_EQ(Liste[0].Procentdel, 40);
  EXPECT_EQ(f->lSEnr->text().toStdString(), "22222222");
  EXPECT_FALSE(f->NextBtn->isEnabled());
  delete f;
}

TEST_F(DataIndTest, ANewExtensionFindsEveryFileAgain) {
  WriteFileBytes(Dir.File("11111111.csv"), "");
  TfDataInd* f = Form();
  f->eDatafilNavn->setText(QString::fromStdString(Dir.File("valgt.frr")));
  f->eExt->setText("csv");
  f->eExtExit();
  EXPECT_EQ(Liste[0].DatafilNavn, Dir.File("11111111.csv"));
  EXPECT_EQ(Liste[1].DatafilNavn, Dir.File("22222222.csv"));
  EXPECT_EQ(f->eDatafilNavn->text().toStdString(), Dir.File("11111111.csv"));
  // "Søg" fills the file in.
  f->VaelgFil = [this](const std::string& t, const std::string& d, const std::string& x) {
    EXPECT_EQ(t, "Vælg datafil");
    EXPECT_EQ(d, Dir.Path.string());
    EXPECT_EQ(x, "Datafiler(*.csv)");
    return Dir.File("andet.csv");
  };
  f->SearchBtnClick();
  EXPECT_EQ(f->eDatafilNavn->text().toStdString(), Dir.File("andet.csv"));
  delete f;
}

TEST_F(DataIndTest, LeavingWithoutOkAsksAndOkRunsTheImportUntilItMayClose) {
  TfDataInd* f = Form();
  Prompt->Answers = {TModalResult::mrNo, TModalResult::mrYes};
  f->SetModalResult(TModalResult::mrCancel);
  EXPECT_FALSE(f->CloseQuery());
  EXPECT_EQ(Prompt->Questions.back(), "Ønskes skærmbilledet forladt uden indlæsning af virksomhedsdata?");
  EXPECT_TRUE(f->CloseQuery());
  EXPECT_TRUE(Koersler.empty());

  // OK with blank settings: the import gets them as the user left them; shares above 100 keep
  // the dialog open.
  f->SepChar->clear();
  f->eProcentdel->setText("60");
  Svar = false;
  f->SetModalResult(TModalResult::mrOk);
  EXPECT_FALSE(f->CloseQuery());
  EXPECT_EQ(f->ModalResult(), TModalResult::mrNone);
  ASSERT_EQ(Koersler.size(), 1u);
  EXPECT_EQ(Koersler[0][0].Procentdel, 60);
  EXPECT_EQ(Brugt.Separatortegn, "");
  Svar = true;
  f->SetModalResult(TModalResult::mrOk);
  EXPECT_TRUE(f->CloseQuery());
  EXPECT_EQ(Koersler.size(), 2u);
  delete f;
}

}  // namespace
