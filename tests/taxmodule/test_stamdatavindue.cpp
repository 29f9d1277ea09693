// A customer made through the master data dialog in the running program: saved, reopened and
// computed with its municipality's rates.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "base/numdate.h"
#include "data/doedsbo.h"
#include "kit/controls/postbykomcombo.h"
#include "kit/widgets/entryfield.h"
#include "shellfixture.h"
#include "taxmodule/exchange/uimportk.h"
#include "taxmodule/masterdata/ustamdlg.h"

TEST_F(ShellTest, NewCustomerThroughTheMasterDataDialog) {
  MakeForm();
  RegisterStamData();
  const std::string path = Dir.DataFile("40001.9D1");
  VinduesFabrikker().GemKundeFil = [path](const std::string&, const std::string&, const std::string&) {
    return path;
  };
  bool vist = false;
  QTimer::singleShot(0, [&vist] {
    TfStamData* d = StamDataDialog();
    ASSERT_NE(d, nullptr);
    vist = d->isVisible();
    d->edtNavn[0]->setText("Ny Kunde");
    d->edtCprnr[0]->setText("0101701234");
    d->rbUgift->click();
    d->edtAdresse[0][0]->setText("Vestergade 1");
    d->cbxPostNr[0]->SelectValue("8000");
    d->cbxKommuneNavn[0]->SelectValue("Aarhus");
    d->TQOk1->click();
  });
  // The single status throws the default person 2 away.
  Prompt->Answers = {TModalResult::mrYes};
  Form->miNewClick();
  EXPECT_TRUE(vist);
  ASSERT_TRUE(Form->KundeOk);
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());

  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  const TStamdataRec& st = Form->Session.StamData().Rec;
  EXPECT_EQ(st.Navn1.Get(), "Ny Kunde");
  EXPECT_EQ(st.CprNr1, StrToCpr("0101701234"));
  EXPECT_EQ(st.CivilSt, 2);
  EXPECT_EQ(st.PostNr[0], 8000);
  EXPECT_EQ(st.KommuneNr[0], 751);
  EXPECT_EQ(st.Adresse[0][0].Get(), "Vestergade 1");
  Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  EXPECT_TRUE(Form->Beregn(true));
  EXPECT_DOUBLE_EQ(Form->Session.StamData().Rec.Satser[0].KommunePct, 24.40);
  EXPECT_DOUBLE_EQ(Form->Session.StamData().Rec.Satser[0].KirkePct, 0.876);
}

// Annuller in the master data of a new customer that nothing was typed into asks nothing, from
// the dialog or the main window; a name typed is asked about.
TEST_F(ShellTest, CancellingAnUntouchedNewCustomerAsksNothing) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "a name typed" : "untouched");
    MakeForm();
    RegisterStamData();
    Prompt->Questions.clear();
    Prompt->Answers = {TModalResult::mrNo, TModalResult::mrNo};
    QTimer::singleShot(0, [typed] {
      TfStamData* d = StamDataDialog();
      ASSERT_NE(d, nullptr);
      if (typed) d->edtNavn[0]->setText("Ny Kunde");
      d->TQCancel1->click();
    });
    Form->miNewClick();
    EXPECT_FALSE(Form->KundeOk);
    if (typed) {
      EXPECT_FALSE(Prompt->Questions.empty());
    } else {
      EXPECT_EQ(Prompt->Questions, std::vector<std::string>{});
    }
  }
}

// Choosing a tax-exempt estate for a customer whose estate block holds such amounts asks, and Yes
// clears them in the file.
TEST_F(ShellTest, TaxExemptEstateClearsTheEstateFieldsInTheFile) {
  MakeForm();
  const std::string path = MakeKunde("50001.9D1");
  Form->SkiftetBo.LoadSkiftetBo(path);
  TDoedsboRec rec{};
  GetDoedsboRecord(Form->SkiftetBo.Aktuelt(), 1, rec);
  rec.SetFelt(25165, 1000);
  ASSERT_TRUE(SaveDoedsboRecord(path, Form->SkiftetBo.Aktuelt(), 1, rec));
  RegisterStamData();
  QTimer::singleShot(0, [] {
    TfStamData* d = StamDataDialog();
    d->DodPersonRadio->Click(1);
    d->skiftetBoArtRadio->Click(1);
    d->TQCancel1->click();
  });
  Prompt->Answers = {TModalResult::mrYes, TModalResult::mrNo};
  Form->mRedigerkundeClick();
  ASSERT_GE(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0].rfind("Følgende felter nulstilles ved skattefritaget bo: \r\n\r\n· ", 0), 0u);
  std::unique_ptr<TPrvdDoedsboObj> blok = LoadDoedsboFromFile(path);
  ASSERT_TRUE(blok);
  TDoedsboRec efter{};
  GetDoedsboRecord(*blok, 1, efter);
  EXPECT_EQ(efter.Felt(25165), 0);
}

// After a comma import of the master data, "Ret kundestamdata" closed with "Annuller" and nothing
// changed asks nothing: what the import wrote reads back from the dialog as it stands.
TEST_F(ShellTest, AnnullerAfterACommaImportAsksNothing) {
  MakeForm();
  RegisterKommaImport();
  MakeKunde("40002.9D1", 300000, 1);
  RegisterStamData();
  const std::string ini = Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI");
  WriteFileBytes(ini, ReadFileBytes(ini) + "[AutoImport]\r\nImportZedi=1\r\n");
  WriteFileBytes(Dir.DataFile("40002.cs1"),
                 "CIVILSTAND,Gift\r\nPERSON,1\r\nNAVN,Lars Jensen\r\nCPR,120375-1008\r\nADRESSE_1,Vestergade 1\r\n"
                 "POSTNR,8000\r\nKOMMUNENR,751\r\nTLF,12345678\r\nBEREGN,Slutskat\r\n0211,1234\r\n"
                 "PERSON,2\r\nNAVN,Anne Jensen\r\nCPR,0101701234\r\nPOSTNR,8000\r\nKOMMUNENR,751\r\n");
  Form->LoadKunde("40002.9D1");
  ASSERT_EQ(Form->Session.Kunde().RecInd.Belob("0211").GetBel(1, 1), 1234) << ::testing::PrintToString(Prompt->Messages);
  const TStamdataRec foer = Form->Session.StamData().Rec;
  Prompt->Questions.clear();
  bool vist = false;
  QTimer::singleShot(0, [&vist] {
    TfStamData* d = StamDataDialog();
    ASSERT_NE(d, nullptr);
    vist = d->isVisible();
    d->TQCancel1->click();
  });
  Form->mRedigerkundeClick();
  EXPECT_TRUE(vist);
  EXPECT_EQ(Prompt->Questions, std::vector<std::string>{});
  EXPECT_EQ(std::memcmp(&Form->Session.StamData().Rec, &foer, sizeof foer), 0) << "Annuller keeps the record";
}

// Escape in "Ret kundestamdata" presses Annuller: with nothing changed the dialog closes and asks
// nothing, whichever page is shown.
TEST_F(ShellTest, EscapeClosesTheMasterDataDialogAsAnnullerDoes) {
  MakeForm();
  MakeKunde("40002.9D1", 300000, 1);
  RegisterStamData();
  Form->LoadKunde("40002.9D1");
  for (int side = 0; side < 3; ++side) {
    SCOPED_TRACE(side);
    Prompt->Questions.clear();
    bool lukket = true;
    QTimer::singleShot(0, [side] {
      TfStamData* d = StamDataDialog();
      ASSERT_NE(d, nullptr);
      d->onbStamdata->setCurrentIndex(side);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Escape);
    });
    // A dialog that Escape left open is closed by its button, and the test fails.
    QTimer::singleShot(1000, [&lukket] {
      if (TfStamData* d = StamDataDialog(); d && d->isVisible()) {
        lukket = false;
        d->TQCancel1->click();
      }
    });
    Form->mRedigerkundeClick();
    EXPECT_TRUE(lukket);
    EXPECT_EQ(Prompt->Questions, std::vector<std::string>{});
  }
}
