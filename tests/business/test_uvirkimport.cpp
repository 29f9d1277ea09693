// "&Importér virksomhedsdata fra kommafil..." in the business module: the dialog over the open
// customer, the save of a kept import before its comma file goes, and the log after a refusal.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "business/shell/uvirkimport.h"
#include "kit/dialogs/udataind.h"
#include "kit/dialogs/uimperr.h"
#include "taxmodule/modalanswers.h"
#include "virkmodulfixture.h"

TEST_F(VirkModulTest, AKeptImportIsSavedBeforeItsCommaFileGoes) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    TVirkRecord& r = AddNamedVirk(v, 1, 100);
    r.CvrSeNr.Set("12345678");
  }));
  Open();
  const std::string komma = Dir.File("data/2009/12345678.frr");
  WriteFileBytes(komma, "2100,1000\r\n");
  TModalAnswers answers;
  answers.On<TfDataInd>([](TfDataInd& f) {
    f.eProcentdel->setText("50");
    f.SetModalResult(TModalResult::mrOk);
  });
  ImporterVirksomhedsdata(*Form);
  EXPECT_TRUE(answers.Unexpected.empty());
  const auto v = ReadVirk();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Virk(1).Skema(0), 500);
  EXPECT_EQ(v->Virk(1).HovedtalKilde, 2);
  EXPECT_FALSE(fs::exists(komma));
  EXPECT_TRUE(Told("Importen blev korrekt udført"));
  // The import log lies in the per-user folder.
  EXPECT_TRUE(fs::exists(AddBackSlash(Form->SettingsFolder) + "VirkLoad.Log"));
}

TEST_F(VirkModulTest, ARefusedLineShowsTheLogAndSavesNothing) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100).CvrSeNr.Set("12345678"); }));
  Open();
  const std::string komma = Dir.File("data/2009/12345678.frr");
  WriteFileBytes(komma, "2100,1000\r\n1234,5\r\n");
  const std::string foer = ReadFileBytes(Kunde());
  std::string log;
  TModalAnswers answers;
  answers.On<TfDataInd>([](TfDataInd& f) { f.SetModalResult(TModalResult::mrOk); });
  answers.On<TfImpErr>([&](TfImpErr& f) {
    log = f.LogMemo->toPlainText().toStdString();
    f.SetModalResult(TModalResult::mrOk);
  });
  ImporterVirksomhedsdata(*Form);
  EXPECT_NE(log.find("Fejl: Ugyldigt kontonr: 1234"), std::string::npos) << log;
  EXPECT_EQ(ReadFileBytes(Kunde()), foer);
  EXPECT_TRUE(fs::exists(komma));
  EXPECT_EQ(Form->Virk.Virk(1).Skema(0), 0);
}
