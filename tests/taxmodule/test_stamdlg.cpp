// The master data dialog, driven without a display: loading and collecting, the field exits, OK
// and the close question with their consequences, the rates, and the municipality numbers
// after the 2007 reform.
#include <gtest/gtest.h>
#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "data/kommunenr.h"
#include "data/nystamdata.h"
#include "data/postbykomlink.h"
#include "kit/controls/cjusted.h"
#include "kit/controls/postbykomcombo.h"
#include "kit/widgets/entryfield.h"
#include "kit/widgets/tabs.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/masterdata/unykomvalg.h"
#include "taxmodule/masterdata/uselvdefny.h"
#include "taxmodule/masterdata/ustamdlg.h"

namespace {

// The open customer as the dialog sees it; every consequence is written into Log.
class TFakeKunde : public IStamDataKunde {
public:
  TFakeKunde() {
    PrepareKundeSession(S);
    // The forms' yes/no bytes as a new customer has them.
    for (const char* f : {"2101", "2107", "2116", "2902"}) S.Kunde().RecInd.Bytes(f).Value[0] = S.Kunde().RecInd.Bytes(f).Value[1] = 1;
  }
  TStamdataRec& BlokRec() override { return S.StamData().Rec; }
  TKundeRec& Kunde() override { return S.Kunde(); }
  TPrvdZediKundeObj& ZediKunde() override { return S.ZediKunde(); }
  bool KundeAaben() override { return Aaben; }
  std::string KundeFilNavn() override { return Fil; }
  std::string KundeSti() override { return "/ingen/" + Fil; }
  void NulstilBeregnet() override {}
  void InitBeregning() override {
    if (Kast) throw ERangeError("opsætningen fejlede");
  }
  void ClearSkiftetBoMemory() override { Log.push_back("ClearSkiftetBoMemory"); }
  bool SkiftetBoExists() override { return false; }
  void LoadSkiftetBo() override { Log.push_back("LoadSkiftetBo"); }
  void ClearAfdoedPersonData(int p) override { Log.push_back("ClearAfdoedPersonData " + std::to_string(p)); }
  void ResetSkiftetBoPerson(int p) override { Log.push_back("ResetSkiftetBoPerson " + std::to_string(p)); }
  void ClearUdlandPerson(int) override {}
  bool CheckSkattefriBo() override { return SkattefriTom; }
  void ResetSkattefriBo() override { Log.push_back("ResetSkattefriBo"); }
  std::string SkattefriBoFelterTekst() override { return "· Felt"; }
  void ClearModulAfhaengighed() override { Log.push_back("ClearModulAfhaengighed"); }
  bool HarUdland() override { return Udland; }
  void ResetVirkBeregning() override { Log.push_back("ResetVirkBeregning"); }
  void GenberegnHelaar(uint8_t p) override { Log.push_back("GenberegnHelaar " + std::to_string(p)); }
  void NyKundeUaendret() override { Log.push_back("NyKundeUaendret"); }

  bool Har(const std::string& entry) const { return std::find(Log.begin(), Log.end(), entry) != Log.end(); }

  TKundeSession S;
  bool Aaben = true, Kast = false, Udland = false, SkattefriTom = true;
  std::string Fil = "K0000001.9D1";
  std::vector<std::string> Log;
};

std::unique_ptr<TPostByKomLink> LoadLink(uint16_t year) {
  auto l = std::make_unique<TPostByKomLink>();
  l->SetXMLFile(std::string(KV_RESOURCES) + "/pbk2007.xml");
  l->SetAppYear(year);
  l->ActivateLink();
  return l;
}

// A person's address in Aarhus with the year's rates.
void Aarhus(TStamdataRec& r, int p) {
  r.Adresse[p][0].Set("Vestergade " + std::to_string(p + 1));
  r.PostNr[p] = 8000;
  r.ByNavn[p].Set("Aarhus C");
  r.KommuneNavn[p].Set("Aarhus");
  r.KommuneNr[p] = 751;
  r.KommuneIndex[p] = KommuneNrToIndex(751);
  r.Satser[p] = {24.40, 0.876, 0};
  r.BegrPct[p] = cBegrPct2009;
  r.AutoKommune[p] = 1;
  r.Telefon[p].Set("8612345" + std::to_string(p));
}

TStamdataRec Enlig() {
  TStamdataRec r;
  InitStamdataDefaults(r, 0, 0, "2009", cBegrPct2009, "TST", "");
  r.CivilSt = 2;
  r.FSamlevAegte = 0;
  r.CprNr1 = StrToCpr("0101701234");
  r.Navn1.Set("Ane Enlig");
  // A single customer is stored without the same-address mark, person 2 as a copy of person 1.
  r.SammeAdresse = 0;
  Aarhus(r, 0);
  Aarhus(r, 1);
  r.KommuneIndex[1] = r.KommuneIndex[0];
  r.Adresse[1][0] = r.Adresse[0][0];
  r.Telefon[1] = r.Telefon[0];
  r.GlKommuneNr[0] = r.GlKommuneNr[1] = 999;
  return r;
}

TStamdataRec Gift() {
  TStamdataRec r = Enlig();
  r.CivilSt = 1;
  r.FSamlevAegte = 1;
  r.SammeAdresse = 0;
  r.CprNr2 = StrToCpr("0202721234");
  r.Navn2.Set("Bo Gift");
  r.TastSelv[1].Set("1234");
  Aarhus(r, 1);
  r.PostNr[1] = 2100;
  r.ByNavn[1].Set("København Ø");
  r.KommuneNavn[1].Set("København");
  r.KommuneNr[1] = 101;
  r.KommuneIndex[1] = KommuneNrToIndex(101);
  r.Satser[1] = {23.80, 0.876, 0};
  return r;
}

class StamDlgTest : public ::testing::Test {
protected:
  StamDlgTest() : Link1(LoadLink(2009)), Link2(LoadLink(2009)), Svar(std::make_shared<TScriptedPrompt>()),
                  PromptScope(Svar) {
    EnsureQtApp();
    D.reset(CreateForm<TfStamData>(nullptr, 2009, cBegrPct2009, Kunde, *Link1, *Link2));
  }
  ~StamDlgTest() override { D.reset(); }

  // Loads Rec into the block and the dialog and shows it, as the main window does.
  void Aabn(const TStamdataRec& rec) {
    Kunde.BlokRec() = rec;
    D->hide();
    D->SetStamdata(rec);
    D->show();
  }
  void Svar_(std::initializer_list<TModalResult> a) { Svar->Answers.assign(a); }
  bool Spurgt(const std::string& start) const {
    for (const std::string& q : Svar->Questions)
      if (q.rfind(start, 0) == 0) return true;
    return false;
  }
  bool Meddelt(const std::string& text) const {
    return std::find(Svar->Messages.begin(), Svar->Messages.end(), text) != Svar->Messages.end();
  }
  static std::string Cifre(const QLineEdit* e) {
    std::string r;
    for (QChar c : e->text())
      if (c.isDigit()) r += c.toLatin1();
    return r;
  }
  static bool Ens(const TStamdataRec& a, const TStamdataRec& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  TSettingsSandbox Sandbox;
  std::unique_ptr<TPostByKomLink> Link1, Link2;
  std::shared_ptr<TScriptedPrompt> Svar;
  TPromptOverride PromptScope;
  TFakeKunde Kunde;
  std::unique_ptr<TfStamData> D;
};

// ---- Loading and collecting ----

TEST_F(StamDlgTest, UnchangedRecordsCollectByteIdentical) {
  TStamdataRec doed = Gift();
  doed.DodPerson = 2;
  doed.DoedDato[0] = doed.SkplSlut[0] = EncodeDateNum(15, 6, 2009);
  doed.SkiftetBoArt = 1;
  doed.SkaeringsDato[0] = EncodeDateNum(31, 12, 2009);
  TStamdataRec begr = Enlig();
  begr.FBegrSkpl = 1;
  begr.BegrPct[0] = begr.BegrPct[1] = 30;
  begr.SkplStart[0] = EncodeDateNum(1, 4, 2009);
  begr.BegrDelAarOmregning[0] = 1;
  begr.Pgf48E[0] = 1;
  begr.Pgf48EArt[0] = 1;
  const struct {
    const char* name;
    TStamdataRec rec;
  } cases[] = {{"single", Enlig()}, {"married, own addresses", Gift()}, {"person 1 deceased", doed},
               {"limited liability, part year", begr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Aabn(c.rec);
    TStamdataRec ud = c.rec;
    D->GetStamdata(ud);
    EXPECT_TRUE(Ens(ud, c.rec));
    EXPECT_FALSE(D->StamdataChanged(ud));
  }
}

TEST_F(StamDlgTest, MarriedAfterSingleShowsItsOwnPerson2) {
  Aabn(Enlig());
  Aabn(Gift());
  EXPECT_EQ(D->edtNavn[1]->text().toStdString(), "Bo Gift");
  EXPECT_EQ(Cifre(D->edtCprnr[1]), "0202721234");
  EXPECT_TRUE(D->edtNavn[1]->isEnabled());
  EXPECT_EQ(D->cbxKommuneNr[1]->GetText(), "101");
}

TEST_F(StamDlgTest, SingleCollectedIntoMarriedStoresDefaultPerson2) {
  Aabn(Gift());
  D->rbUgift->setChecked(true);
  TStamdataRec ud = Gift();
  D->GetStamdata(ud);
  EXPECT_EQ(ud.CivilSt, 2);
  EXPECT_EQ(ud.CprNr2, StrToCpr("1010700000"));
  EXPECT_EQ(ud.Navn2.Get(), "");
  EXPECT_EQ(ud.Medlem[1], 1);
}

TEST_F(StamDlgTest, ChangeTestSeesEditsOnly) {
  Aabn(Gift());
  TStamdataRec ud = Gift();
  D->edtAdresse[1][2]->setText("3. sal");
  D->GetStamdata(ud);
  EXPECT_TRUE(D->StamdataChanged(ud));
}

// ---- Field exits ----

TEST_F(StamDlgTest, IdentityNumberExits) {
  const struct {
    const char* typed;
    std::vector<TModalResult> answers;
    const char* shown;
    bool question, error;
  } cases[] = {
      {"010203", {}, "0102030000", false, false},
      {"0102031", {TModalResult::mrYes}, "0102030000", true, false},
      {"0102031", {TModalResult::mrNo}, "0102031", true, false},
      {"0102", {}, "0102", false, true},
      {"320103", {}, "320103", false, true},
      {"0102031234", {}, "0102031234", false, false},
      {"3102031234", {}, "3102031234", false, true},
  };
  Aabn(Enlig());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Svar->Questions.clear();
    Svar->Messages.clear();
    Svar->Answers.assign(c.answers.begin(), c.answers.end());
    D->FeltFejl = false;
    D->edtCprnr[0]->setText(c.typed);
    D->edtCprnrP1Exit(1);
    EXPECT_EQ(Cifre(D->edtCprnr[0]), c.shown);
    EXPECT_EQ(Spurgt("Der er fejl i det indtastede CPR-nummer. \r\nØnsker du at afslutte CPR-nummer med '0000'?"),
              c.question);
    EXPECT_EQ(Meddelt("Fødselsdato-format er forkert (DDMMÅÅ)."), c.error);
    EXPECT_EQ(D->FeltFejl, c.error);
  }
}

TEST_F(StamDlgTest, DateExits) {
  Aabn(Enlig());
  const struct {
    TPictureField* field;
    const char* typed;
    const char* shown;
  } cases[] = {
      {D->DelAarSlut[0], "", "31.12.2009"},        {D->DelAarStart[0], "  .  .    ", "01.01.2009"},
      {D->RegnSlut, "01.03.", "01.03.2009"},       {D->DelAarSlut[0], "01.03.9", "01.03.2009"},
      {D->DelAarSlut[0], "01.03.09", "01.03.2009"}, {D->KirkeSkift[0], "5.4.2009", "5.4.2009"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    c.field->setText(c.typed);
    D->DelAar1StartExit(c.field);
    EXPECT_EQ(c.field->text().toStdString(), c.shown);
    EXPECT_FALSE(D->FeltFejl);
  }
}

TEST_F(StamDlgTest, WrongDateKeepsFocusAndRefusesOnePageChange) {
  Aabn(Enlig());
  D->DelAarSlut[0]->setText("31.02.2009");
  D->DelAar1StartExit(D->DelAarSlut[0]);
  ASSERT_EQ(Svar->Messages.size(), 1u);
  EXPECT_EQ(Svar->Messages[0].rfind("Dato eller datoformat er ikke korrekt.", 0), 0u);
  EXPECT_EQ(D->FokusFelt, D->DelAarSlut[0]);
  D->onbStamdata->setCurrentIndex(TfStamData::pgDoedsbo);
  EXPECT_EQ(D->onbStamdata->currentIndex(), TfStamData::pgAdresse);
  D->onbStamdata->setCurrentIndex(TfStamData::pgDoedsbo);
  EXPECT_EQ(D->onbStamdata->currentIndex(), TfStamData::pgDoedsbo);
}

TEST_F(StamDlgTest, EarlyRetirementCaptionFollowsThePensionAge) {
  const struct {
    const char* cpr;
    const char* caption;
    const char* age;
  } cases[] = {
      {"1506390000", "Efterlønsmodtager mv. før 67-årsdagen", "Alder: 70 år"},
      {"0107390000", "Efterlønsmodtager mv. før 65-årsdagen", "Alder: 70 år"},
      {"0107460000", "Efterlønsmodtager eller førtidspensionist", "Alder: 63 år"},
  };
  Aabn(Enlig());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cpr);
    D->edtCprnr[0]->setText(c.cpr);
    EXPECT_EQ(D->chkEfterloen[0]->text().toStdString(), c.caption);
    EXPECT_EQ(D->lblAlder[0]->text().toStdString(), c.age);
  }
}

// ---- OK and closing ----

TEST_F(StamDlgTest, RemarkAnswersDecideTheResult) {
  const struct {
    TModalResult answer;
    TModalResult result;
    bool kept;
  } cases[] = {{TModalResult::mrCancel, TModalResult::mrNone, false},
               {TModalResult::mrYes, TModalResult::mrOk, true},
               {TModalResult::mrNo, TModalResult::mrCancel, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    Aabn(Enlig());
    D->SetModalResult(TModalResult::mrNone);
    const TStamdataRec foer = Kunde.BlokRec();
    D->onbStamdata->setCurrentIndex(TfStamData::pgUdvidet);
    D->edtCprnr[0]->clear();
    Svar_({c.answer});
    D->TQOk1Click();
    EXPECT_TRUE(Spurgt("Fejl nr: 1004\r\n\n"));
    EXPECT_EQ(D->ModalResult(), c.result);
    EXPECT_TRUE(Ens(Kunde.BlokRec(), foer));
    EXPECT_EQ(D->RecordCopy().CprNr1 == 0, c.kept);
    if (c.answer == TModalResult::mrCancel) {
      EXPECT_EQ(D->onbStamdata->currentIndex(), TfStamData::pgAdresse);
      EXPECT_EQ(D->FokusFelt, D->edtCprnr[0]);
    }
    // A discard closes without the change question.
    if (c.answer == TModalResult::mrNo) {
      Svar->Questions.clear();
      EXPECT_TRUE(D->CloseQuery());
      EXPECT_TRUE(Svar->Questions.empty());
    }
  }
}

TEST_F(StamDlgTest, AnnullerAsksOnlyAfterAChange) {
  Aabn(Gift());
  D->SetModalResult(TModalResult::mrCancel);
  EXPECT_TRUE(D->CloseQuery());
  EXPECT_TRUE(Svar->Questions.empty());

  D->edtNavn[0]->setText("Ane Ændret");
  const TStamdataRec foer = Kunde.BlokRec();
  Svar_({TModalResult::mrCancel});
  D->SetModalResult(TModalResult::mrCancel);
  EXPECT_FALSE(D->CloseQuery());
  EXPECT_TRUE(Spurgt("Kundedata er ændret. Ønsker du at bevare ændringerne?"));
  Svar_({TModalResult::mrYes});
  D->SetModalResult(TModalResult::mrCancel);
  EXPECT_TRUE(D->CloseQuery());
  EXPECT_EQ(D->ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(D->RecordCopy().Navn1.Get(), "Ane Ændret");
  EXPECT_TRUE(Ens(Kunde.BlokRec(), foer));
}

TEST_F(StamDlgTest, BlockRecordComesBackWhenTheCollectionRaises) {
  Aabn(Gift());
  const TStamdataRec foer = Kunde.BlokRec();
  D->edtNavn[0]->setText("Et andet navn");
  Kunde.Kast = true;
  EXPECT_THROW(D->TQOk1Click(), ERangeError);
  EXPECT_TRUE(Ens(Kunde.BlokRec(), foer));
  EXPECT_EQ(D->RecordCopy().Navn1.Get(), "Ane Enlig");
}

TEST_F(StamDlgTest, DeceasedInDividedEstateAnsweredNoKeepsChoiceAndIncome) {
  Aabn(Gift());
  D->DodPersonRadio->Click(1);
  Svar_({TModalResult::mrNo});
  D->TQOk1Click();
  EXPECT_TRUE(Spurgt("Du har angivet at person 1 er afdød.\r\n\r\nDette vil slette alle indkomstdata for personen,"));
  EXPECT_FALSE(Kunde.Har("ClearAfdoedPersonData 1"));
  EXPECT_EQ(D->DodPersonRadio->ItemIndex(), 0);
  EXPECT_EQ(D->RecordCopy().DodPerson, 1);
  EXPECT_EQ(D->ModalResult(), TModalResult::mrOk);
}

TEST_F(StamDlgTest, LimitedLiabilityOnAsksAboutShareAndForeignIncome) {
  Aabn(Gift());
  Kunde.S.Kunde().RecInd.Belob("0501").SetBel(1, 1, 1000);
  Kunde.Udland = true;
  D->BegrSkplChk->setChecked(true);
  Svar_({TModalResult::mrYes});
  D->TQOk1Click();
  EXPECT_TRUE(Spurgt("Du har valgt begrænset skattepligt. Ønsker du at slette alle aktieindkomster og udenlandske "
                     "indkomster?"));
  EXPECT_EQ(Kunde.S.Kunde().RecInd.Belob("0501").GetBel(1, 1), 0);
  EXPECT_TRUE(Kunde.Har("ResetVirkBeregning"));
  EXPECT_TRUE(Kunde.Har("GenberegnHelaar 0"));
}

TEST_F(StamDlgTest, Person2EndDateRecomputesPerson2Only) {
  Aabn(Gift());
  D->DelAarSlut[1]->setText("30.06.2009");
  D->DelAar1StartExit(D->DelAarSlut[1]);
  D->TQOk1Click();
  EXPECT_EQ(D->ModalResult(), TModalResult::mrOk);
  EXPECT_TRUE(Kunde.Har("GenberegnHelaar 2"));
  EXPECT_FALSE(Kunde.Har("GenberegnHelaar 0"));
  EXPECT_FALSE(Kunde.Har("GenberegnHelaar 1"));
}

// ---- Rates and the default address ----

TEST_F(StamDlgTest, ChosenMunicipalityKeepsItsChurchRateExactly) {
  Aabn(Enlig());
  D->chkAutoKommune[0]->click();  // all municipalities, not only the postcode's
  ASSERT_TRUE(D->cbxKommuneNavn[0]->SelectValue("København"));
  TStamdataRec ud = Enlig();
  D->GetStamdata(ud);
  EXPECT_EQ(ud.KommuneNr[0], 101);
  EXPECT_EQ(ud.Satser[0].KirkePct, 0.876);
  EXPECT_EQ(ud.Satser[0].KommunePct, 23.80);
  EXPECT_EQ(D->lblKirkeSats[0]->text().toStdString(), " 0,876") << "shown as it is computed";
}

// OK with a postcode that does not lie in the chosen municipality asks, naming both: "Ja" keeps
// the municipality and its rate, "Nej" goes back to the municipality; the postcode's own asks nothing.
TEST_F(StamDlgTest, OkAsksWhenThePostcodeLiesOutsideTheChosenMunicipality) {
  const std::string spurgt = "Postnummer 8000 Aarhus C ligger ikke i den valgte kommune København (101).";
  const struct {
    const char* Name;
    const char* Kommune;
    TModalResult Svar;
    bool Spurgt;
    TModalResult Resultat;
  } cases[] = {
      {"the postcode's own", "Aarhus", TModalResult::mrYes, false, TModalResult::mrOk},
      {"another, kept", "København", TModalResult::mrYes, true, TModalResult::mrOk},
      {"another, not kept", "København", TModalResult::mrNo, true, TModalResult::mrNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Aabn(Enlig());
    D->chkAutoKommune[0]->click();  // all municipalities, not only the postcode's
    ASSERT_TRUE(D->cbxKommuneNavn[0]->SelectValue(c.Kommune));
    Svar->Questions.clear();
    Svar_({c.Svar});
    D->SetModalResult(TModalResult::mrNone);
    D->TQOk1Click();
    EXPECT_EQ(Spurgt(spurgt), c.Spurgt) << ::testing::PrintToString(Svar->Questions);
    EXPECT_EQ(D->ModalResult(), c.Resultat);
    if (c.Resultat == TModalResult::mrNone) EXPECT_EQ(D->onbStamdata->currentIndex(), 0);
  }
}

TEST_F(StamDlgTest, SelfDefinedRates) {
  Aabn(Enlig());
  // Unchanged: nothing is stored.
  D->VisSelvDef = [](TfSelvDefNy& s) {
    s.TQOk1Click();
    return s.ModalResult();
  };
  D->btnSelvDefClick(0);
  EXPECT_EQ(D->RecordCopy().SelvDef[0], 0);
  // A new municipal rate.
  D->VisSelvDef = [](TfSelvDefNy& s) {
    s.KommPct->setText("20,50");
    s.TQOk1Click();
    return s.ModalResult();
  };
  D->btnSelvDefClick(0);
  TStamdataRec ud = Enlig();
  D->GetStamdata(ud);
  EXPECT_EQ(ud.SelvDef[0], 1);
  EXPECT_EQ(ud.Satser[0].KommunePct, 20.5);
  EXPECT_EQ(ud.Satser[0].KirkePct, 0.876);  // left as shown: the exact rate, not the label's 0,88
  // A changed church rate is stored as typed.
  D->VisSelvDef = [](TfSelvDefNy& s) {
    s.KirkePct->setText("0,70");
    s.TQOk1Click();
    return s.ModalResult();
  };
  D->btnSelvDefClick(0);
  D->GetStamdata(ud);
  EXPECT_EQ(ud.Satser[0].KirkePct, 0.7);
  EXPECT_EQ(ud.Satser[0].KommunePct, 20.5);
}

TEST_F(StamDlgTest, RateDialogChecksItsFields) {
  std::unique_ptr<TfSelvDefNy> s(CreateForm<TfSelvDefNy>(nullptr));
  s->VisSatser(" 24,40", "  0,88", false, " 24,00");
  s->TQOk1Click();
  EXPECT_EQ(s->ModalResult(), TModalResult::mrCancel);
  s->SetModalResult(TModalResult::mrNone);
  s->KirkePct->setText("");
  s->TQOk1Click();
  EXPECT_EQ(s->ModalResult(), TModalResult::mrNone);
  EXPECT_TRUE(Meddelt("Kirke-skatteprocent skal altid udfyldes."));
  SaveScreenshot(s.get(), "definer_satser");
}

TEST_F(StamDlgTest, DefaultAddressNeedsAMunicipalityNumber) {
  Aabn(Enlig());
  D->cbxKommuneNr[0]->SetText("");
  D->GemKommBtnClick();
  EXPECT_TRUE(Meddelt("For at gemme skal både postnummer, by og kommune være indtastet."));
  EXPECT_EQ(ReadStrSetting(0, "", 1, "DefaultAdresse", "PostNr", "", "", "", false, "intet"), "intet");
  D->cbxKommuneNr[0]->SetText("751");
  Svar_({TModalResult::mrYes});
  D->GemKommBtnClick();
  EXPECT_EQ(ReadStrSetting(0, "", 1, "DefaultAdresse", "Kommune", "", "", "", false, "intet"), "751");
}

// Typing into a prefilled masked field takes the typed digits where the cursor stands, after a
// click into the field, as a masked field on the desktop does: the digit at the cursor is typed
// over and the picture's literal stepped over; at the end of a full field, or a letter in a digit
// place, nothing changes.
TEST_F(StamDlgTest, TypingIntoAPrefilledMaskedFieldReplacesAtTheCursor) {
  TStamdataRec rec = Enlig();
  rec.SkplStart[0] = EncodeDateNum(1, 3, 2009);
  const struct {
    const char* Navn;
    std::function<TPictureField*(TfStamData&)> Felt;
    int Hoejre;  // Right arrows after the click at the field's left edge; -1: End
    const char* Taster;
    const char* Derefter;
  } cases[] = {
      {"CPR, four digits from the start", [](TfStamData& d) { return d.edtCprnr[0]; }, 0, "3112", "311270-1234"},
      {"CPR, over the dash", [](TfStamData& d) { return d.edtCprnr[0]; }, 6, "98", "010170-9834"},
      {"CPR, past the end", [](TfStamData& d) { return d.edtCprnr[0]; }, -1, "5", "010170-1234"},
      {"CPR, a letter", [](TfStamData& d) { return d.edtCprnr[0]; }, 0, "x", "010170-1234"},
      {"date, the day", [](TfStamData& d) { return d.DelAarStart[0]; }, 0, "15", "15.03.2009"},
      {"date, the month over the point", [](TfStamData& d) { return d.DelAarStart[0]; }, 2, "07", "01.07.2009"},
  };
  Aabn(rec);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    D->SetStamdata(rec);
    TPictureField* f = c.Felt(*D);
    // The field's own page in front, as a user opens it.
    for (QWidget* w = f; w && w != D.get(); w = w->parentWidget())
      if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) stack->setCurrentWidget(w);
    // The window hidden and shown again is active once the desktop has said so.
    for (int i = 0; i < 100 && QApplication::activeWindow() != D.get(); ++i) {
      D->activateWindow();
      QTest::qWait(5);
    }
    ASSERT_EQ(QApplication::activeWindow(), D.get());
    ASSERT_TRUE(f->isVisible());
    ASSERT_TRUE(f->isEnabled());
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(3, f->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), f);
    if (c.Hoejre < 0) QTest::keyClick(f, Qt::Key_End);
    for (int i = 0; i < c.Hoejre; ++i) QTest::keyClick(f, Qt::Key_Right);
    QTest::keyClicks(f, c.Taster);
    EXPECT_EQ(f->text().toStdString(), c.Derefter);
  }
}

TEST_F(StamDlgTest, Screenshots) {
  Aabn(Enlig());
  const char* navne[] = {"adresse", "udvidet", "doedsbo"};
  for (int i = 0; i < 3; ++i) {
    D->onbStamdata->setCurrentIndex(i);
    SaveScreenshot(D.get(), std::string("stamdata_enlig_") + navne[i]);
  }
  Aabn(Gift());
  D->onbAdresse->setCurrentIndex(1);
  for (int i = 0; i < 3; ++i) {
    D->onbStamdata->setCurrentIndex(i);
    SaveScreenshot(D.get(), std::string("stamdata_gift_") + navne[i]);
  }
}

// ---- Municipality numbers after the 2007 reform ----

constexpr const char* cReformXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<PostByKommune>
  <Version versno="2009.1"/>
  <Postnumre>
    <Postnummer postnr="4000"><ByNavn>Roskilde</ByNavn><KommuneNr komnr="265"/></Postnummer>
  </Postnumre>
  <Kommuner>
    <Kommune komnr="265" startAar="2007"><KommuneNavn>Roskilde</KommuneNavn>
      <KomPct aarstal="2009" kommunePct="24.6" kirkePct="0.9"/></Kommune>
    <Kommune komnr="253" startAar="2007"><KommuneNavn>Greve</KommuneNavn>
      <KomPct aarstal="2009" kommunePct="23.6" kirkePct="0.8"/></Kommune>
    <Kommune komnr="461" startAar="2007"><KommuneNavn>Odense</KommuneNavn></Kommune>
    <Kommune komnr="263" nytnr="265" foersteAar="2007"><KommuneNavn>Gundsø</KommuneNavn></Kommune>
    <Kommune komnr="250"><KommuneNavn>Delt</KommuneNavn>
      <NytNr komnr="265" foersteAar="2007"/><NytNr komnr="253" foersteAar="2007"/>
    </Kommune>
  </Kommuner>
</PostByKommune>)";

class KommuneReformTest : public ::testing::Test {
protected:
  KommuneReformTest() {
    EnsureQtApp();
    Aar.SetAppYear(2009);
    Aar.ActivateFromBuffer(cReformXml, "reform.xml");
    Forrige.SetAppYear(2008);
    Forrige.ActivateFromBuffer(cReformXml, "reform.xml");
  }
  TStamdataRec Rec(uint8_t civil, bool sammeAdresse, int16_t gl1, int16_t gl2) {
    TStamdataRec r{};
    r.CivilSt = civil;
    r.SammeAdresse = sammeAdresse;
    r.GlKommuneNr[0] = gl1;
    r.GlKommuneNr[1] = gl2;
    return r;
  }
  TPostByKomLink Aar, Forrige;
};

TEST_F(KommuneReformTest, ConversionOfBothPersons) {
  const struct {
    const char* name;
    TStamdataRec rec;
    bool ok;  // the choice's answer
    int16_t nr1, nr2;
    int asked;
  } cases[] = {
      {"one successor, no dialog", Rec(2, true, 263, 0), true, 265, 265, 0},
      {"several successors ask", Rec(2, true, 250, 0), true, 253, 253, 1},
      {"single converts person 1 only", Rec(2, false, 263, 263), true, 265, 0, 0},
      {"same address takes person 1's", Rec(1, true, 250, 263), true, 253, 253, 1},
      {"own addresses convert each", Rec(3, false, 263, 250), true, 265, 253, 1},
      {"cancel leaves 0", Rec(1, false, 250, 0), false, 0, 0, 1},
      {"no old number, nothing", Rec(1, false, 0, 0), true, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TStamdataRec r = c.rec;
    int asked = 0;
    KonverterKommuneNr(r, Aar, [&](TStamdataRec& rec, int person) {
      ++asked;
      if (!c.ok) return false;
      TfNyKomValg dlg(nullptr, Aar, Forrige);
      dlg.VisKommuner(rec, person);
      dlg.GemValg(rec, person);
      return true;
    });
    EXPECT_EQ(r.KommuneNr[0], c.nr1);
    EXPECT_EQ(r.KommuneNr[1], c.nr2);
    EXPECT_EQ(asked, c.asked);
  }
}

TEST_F(KommuneReformTest, ChoiceListsStayInStep) {
  TStamdataRec r = Rec(1, false, 250, 0);
  r.Navn1.Set("Ane");
  TfNyKomValg dlg(nullptr, Aar, Forrige);
  dlg.VisKommuner(r, 1);
  EXPECT_EQ(dlg.gbKommuneValg->title().toStdString(), "Vælg beskatningskommune for person 1 (Ane) ");
  EXPECT_EQ(dlg.edtOldKomNr->text().toStdString(), "250");
  ASSERT_EQ(dlg.cbxNewKomNavn->count(), 2);
  ASSERT_EQ(dlg.cbxNewKomNr->count(), 2);
  for (int i = 0; i < 2; ++i) {
    dlg.cbxNewKomNavn->setCurrentIndex(i);
    dlg.cbxNewKomNavnChange();
    EXPECT_EQ(Aar.GetKommuneNr(dlg.cbxNewKomNavn->currentText().toStdString()),
              dlg.cbxNewKomNr->currentText().toInt());
    dlg.cbxNewKomNr->setCurrentIndex(1 - i);
    dlg.cbxNewKomNrChange();
    EXPECT_EQ(Aar.GetKommuneNr(dlg.cbxNewKomNavn->currentText().toStdString()),
              dlg.cbxNewKomNr->currentText().toInt());
  }
  dlg.show();
  SaveScreenshot(&dlg, "vaelg_beskatningskommune");
}

TEST_F(KommuneReformTest, OldNumberWithoutChangesOffersEmptyListsAndStoresZero) {
  TStamdataRec r = Rec(2, true, 777, 0);
  r.KommuneNr[0] = 999;
  TfNyKomValg dlg(nullptr, Aar, Forrige);
  dlg.VisKommuner(r, 1);
  EXPECT_EQ(dlg.cbxNewKomNavn->count(), 0);
  EXPECT_EQ(dlg.gbKommuneValg->title().toStdString(), "Vælg beskatningskommune");
  dlg.GemValg(r, 1);
  EXPECT_EQ(r.KommuneNr[0], 0);
}

// A postcode outside the municipality as the customer was stored tells nothing when the user only
// passes it; changed, it is told as it is left.
TEST_F(StamDlgTest, LeavingTheStoredPostcodeUntouchedTellsNothing) {
  TStamdataRec r = Enlig();
  r.PostNr[0] = 2100;
  r.ByNavn[0].Set("København Ø");
  r.AutoKommune[0] = 0;
  Aabn(r);
  D->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(D.get()));
  ASSERT_EQ(D->cbxKommuneNavn[0]->GetText(), "Aarhus");
  Svar->Questions.clear();
  for (const char* postnr : {"", "2150"}) {
    SCOPED_TRACE(*postnr ? postnr : "passed");
    D->cbxPostNr[0]->setFocus();
    QTest::qWait(20);
    ASSERT_TRUE(D->cbxPostNr[0]->hasFocus());
    if (*postnr) {
      D->cbxPostNr[0]->lineEdit()->selectAll();
      QTest::keyClicks(QApplication::focusWidget(), postnr);
    }
    Svar_({TModalResult::mrYes});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(Svar->Questions.size(), *postnr ? 1u : 0u) << ::testing::PrintToString(Svar->Questions);
  }
  ASSERT_EQ(Svar->Questions.size(), 1u);
  EXPECT_EQ(Svar->Questions[0].rfind("Postnummer 2150 ", 0), 0u) << Svar->Questions[0];
}

// ---- Furesø ----

constexpr const char* cFuresoeXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<PostByKommune>
  <Version versno="2009.1"/>
  <Postnumre>
    <Postnummer postnr="3500"><ByNavn>Værløse</ByNavn><KommuneNr komnr="190"/></Postnummer>
  </Postnumre>
  <Kommuner>
    <Kommune komnr="190" startAar="2007"><KommuneNavn>Furesø</KommuneNavn>
      <KomPct aarstal="2009" kommunePct="23.3" kirkePct="0.7"/></Kommune>
    <Kommune komnr="187" startAar="2007"><KommuneNavn>Værløse</KommuneNavn>
      <KomPct aarstal="2009" kommunePct="23.3" kirkePct="0.7"/></Kommune>
    <Kommune komnr="157" startAar="2007"><KommuneNavn>Farum</KommuneNavn>
      <KomPct aarstal="2009" kommunePct="23.3" kirkePct="0.7"/></Kommune>
  </Kommuner>
</PostByKommune>)";

// OK with Furesø keeps the dialog open without taking the values as confirmed: the Escape that
// follows still asks about what was typed, so the name is not dropped unasked.
TEST(StamDlgFuresoe, EscapeAfterTheFuresoeRefusalStillAsks) {
  EnsureQtApp();
  TSettingsSandbox sandbox;
  auto svar = std::make_shared<TScriptedPrompt>();
  TPromptOverride scope(svar);
  TPostByKomLink l1, l2;
  for (TPostByKomLink* l : {&l1, &l2}) {
    l->SetAppYear(2009);
    l->ActivateFromBuffer(cFuresoeXml, "furesoe.xml");
  }
  TFakeKunde kunde;
  std::unique_ptr<TfStamData> d(CreateForm<TfStamData>(nullptr, 2009, cBegrPct2009, kunde, l1, l2));
  TStamdataRec r = Enlig();
  r.PostNr[0] = r.PostNr[1] = 3500;
  r.ByNavn[0].Set("Værløse");
  r.KommuneNavn[0].Set("Furesø");
  r.KommuneNr[0] = r.KommuneNr[1] = 190;
  r.KommuneIndex[0] = r.KommuneIndex[1] = KommuneNrToIndex(190);
  kunde.BlokRec() = r;
  d->SetStamdata(r);
  d->show();
  d->edtNavn[0]->setText("Ane Ny");
  svar->Answers = {TModalResult::mrYes, TModalResult::mrYes};
  d->TQOk1Click();
  ASSERT_FALSE(svar->Messages.empty());
  EXPECT_EQ(svar->Messages.back(), "Der er valgt Furesø for person 1\n\rVælg enten Værløse eller Farum");
  EXPECT_NE(d->ModalResult(), TModalResult::mrOk);
  svar->Questions.clear();
  svar->Answers = {TModalResult::mrCancel};
  d->SetModalResult(TModalResult::mrCancel);
  EXPECT_FALSE(d->CloseQuery());
  EXPECT_EQ(svar->Questions, std::vector<std::string>{"Kundedata er ændret. Ønsker du at bevare ændringerne?"});
  d.reset();
}

}  // namespace
