// The windows the tax module lends the conversion library: the import dialog
// hands back the user's choices, and the error list shows the import's log.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/tempenv.h"
#include "data/konvdll.h"
#include "kit/dialogs/udataind.h"
#include "kit/dialogs/uimperr.h"
#include "modalanswers.h"
#include "taxmodule/shell/konvvinduer.h"

namespace {

struct KonvVinduer : ::testing::Test {
  KonvVinduer() {
    Prompt = std::make_shared<TScriptedPrompt>();
    RegisterKonvHostVinduer();
  }
  ~KonvVinduer() override { KonvHostVinduer() = {}; }
  TTempDir Dir;
  std::shared_ptr<TScriptedPrompt> Prompt;
  TPromptOverride Scope{Prompt};
};

} // namespace

TEST_F(KonvVinduer, TheImportDialogHandsBackTheChoices) {
  WriteFileBytes(Dir.File("12345678.frr"), "2100,1\r\n");
  std::vector<TLoadVirk> liste(1);
  liste[0].SENr = "12345678";
  liste[0].VirkNavn = "Butik";
  TImportIndstillinger indst;
  {
    TModalAnswers answers;
    answers.On<TfDataInd>([&](TfDataInd &f) {
      SaveScreenshot(&f, "importer_virksomhedsdata");
      f.eExt->setText("FRR");
      f.eExtExit();
      f.eProcentdel->setText("40");
      f.SepChar->setText(";");
      f.SetModalResult(TModalResult::mrOk);
    });
    ASSERT_TRUE(KonvHostVinduer().VirkImport(liste, indst, Dir.Path.string()));
    EXPECT_EQ(liste[0].Procentdel, 40);
    EXPECT_EQ(liste[0].DatafilNavn, Dir.File("12345678.frr"));
    EXPECT_EQ(indst.Separatortegn, ";");
    EXPECT_EQ(indst.Extension, "FRR");
    EXPECT_TRUE(answers.Unexpected.empty());
  }

  // Cancel, and Yes to leaving without an import.
  Prompt->Answers = {TModalResult::mrYes};
  TModalAnswers annuller;
  annuller.On<TfDataInd>(
      [](TfDataInd &f) { f.SetModalResult(TModalResult::mrCancel); });
  EXPECT_FALSE(KonvHostVinduer().VirkImport(liste, indst, Dir.Path.string()));
}

TEST_F(KonvVinduer, TheErrorListShowsTheLog) {
  WriteFileBytes(Dir.File("VirkLoad.Log"), "Fejl: Ugyldigt kontonr: 1234\r\n");
  std::string vist;
  TModalAnswers answers;
  answers.On<TfImpErr>([&](TfImpErr &f) {
    vist = f.LogMemo->toPlainText().toStdString();
    f.SetModalResult(TModalResult::mrOk);
  });
  KonvHostVinduer().ImportFejl(Dir.File("VirkLoad.Log"));
  EXPECT_EQ(vist, "Fejl: Ugyldigt kontonr: 1234");
}
