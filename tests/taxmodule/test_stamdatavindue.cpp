// A customer made through the master data dialog in the running program: saved, reopened and
// computed with its municipality's rates.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/numdate.h"
#include "base/tpstring.h"
#include "data/doedsbo.h"
#include "kit/controls/postbykomcombo.h"
#include "kit/widgets/entryfield.h"
#include "shellfixture.h"
#include "taxmodule/exchange/uimportk.h"
#include "taxmodule/masterdata/ustamdlg.h"
#include "tools/kvcalc/kvcalcrun.h"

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

namespace {
// After Ms a master data dialog still open is closed by "Annuller", and Lukket is cleared.
void LukAabentEfter(int ms, bool& lukket) {
  QTimer::singleShot(ms, [&lukket] {
    if (TfStamData* d = StamDataDialog(); d && d->isVisible()) {
      lukket = false;
      d->TQCancel1->click();
    }
  });
}
}  // namespace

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
    LukAabentEfter(1000, lukket);
    Form->mRedigerkundeClick();
    EXPECT_TRUE(lukket);
    EXPECT_EQ(Prompt->Questions, std::vector<std::string>{});
  }
}

namespace {
// A prompt that takes the focus from the field while it tells or asks, as a box does, and logs
// what it is told in order: a text told while a question waits is indented under it.
class TBoksPrompt : public TScriptedPrompt {
public:
  void Message(const std::string& text, TMsgKind kind) override {
    Log.push_back(std::string(Venter ? "  " : "") + text);
    if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    TScriptedPrompt::Message(text, kind);
  }
  TModalResult Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                   TModalResult defaultAnswer) override {
    Log.push_back(text);
    ++Venter;
    if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    const TModalResult svar = TScriptedPrompt::Ask(text, kind, buttons, defaultAnswer);
    --Venter;
    return svar;
  }
  std::vector<std::string> Log;
  int Venter = 0;
};
}  // namespace

// Escape in "Stamdata" with a wrong CPR number just typed: the format error first, then, on its
// own, the question about keeping the changes; "Nej" closes and keeps nothing.
TEST_F(ShellTest, EscapeAfterACprChangeAsksOneThingAtATime) {
  MakeForm();
  MakeKunde("40003.9D1", 300000, 2);
  RegisterStamData();
  Form->LoadKunde("40003.9D1");
  auto boks = std::make_shared<TBoksPrompt>();
  boks->Answers = {TModalResult::mrNo};
  TPromptOverride scope(boks);
  const TStamdataRec foer = Form->Session.StamData().Rec;
  bool lukket = true;
  QTimer::singleShot(0, [] {
    TfStamData* d = StamDataDialog();
    ASSERT_NE(d, nullptr);
    d->activateWindow();
    d->edtCprnr[0]->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(d->edtCprnr[0]->hasFocus());
    d->edtCprnr[0]->setText("3207701235");
    QTest::keyClick(d->edtCprnr[0], Qt::Key_Escape);
  });
  LukAabentEfter(2000, lukket);
  Form->mRedigerkundeClick();
  EXPECT_TRUE(lukket);
  EXPECT_EQ(boks->Log, (std::vector<std::string>{"Fødselsdato-format er forkert (DDMMÅÅ).",
                                                  "Kundedata er ændret. Ønsker du at bevare ændringerne?"}));
  EXPECT_EQ(Form->Session.StamData().Rec.CprNr1, foer.CprNr1);
}

// "Stamdata" activated again, as it is when a box over it closes, keeps the focus in the field
// the user was in: a wrong CPR number there is not checked again and again by a focus that moves
// to the civil state on every activation.
TEST_F(ShellTest, TheMasterDataDialogActivatedAgainKeepsTheFocusInTheField) {
  MakeForm();
  MakeKunde("40004.9D1", 300000, 2);
  RegisterStamData();
  Form->LoadKunde("40004.9D1");
  QWidget* fokus = nullptr;
  QTimer::singleShot(0, [&fokus] {
    TfStamData* d = StamDataDialog();
    ASSERT_NE(d, nullptr);
    d->activateWindow();
    d->edtCprnr[0]->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(d->edtCprnr[0]->hasFocus());
    QWidget andet;
    andet.show();
    andet.activateWindow();
    QTest::qWait(50);
    andet.close();
    d->activateWindow();
    QTest::qWait(50);
    fokus = QApplication::focusWidget();
    EXPECT_EQ(fokus, d->edtCprnr[0]);
    d->TQCancel1->click();
  });
  Form->mRedigerkundeClick();
  EXPECT_NE(fokus, nullptr);
}

// A customer whose wage was typed before the death or the part year was chosen: the master data
// confirmed in the window and the same master data given to kvcalc give the same full-year
// columns and taxes, each file computed by the tool afterwards.
TEST_F(ShellTest, MasterDataOfTheWindowAndOfKvcalcComputeAlike) {
  struct TCase {
    const char* Navn;
    std::vector<std::string> Stamdata;
    std::function<void(TfStamData&)> Dialog;
  };
  const TCase cases[] = {
      {"undivided estate",
       {"DodPerson=2", "DodSkifte=2", "DoedDato/1=30.06.2009"},
       [](TfStamData& d) {
         d.DodPersonRadio->Click(1);
         d.BoetRadio->Click(1);
         d.DoedDato[0]->setText("30.06.2009");
       }},
      {"part year", {"SkplSlut/1=30.06.2009"}, [](TfStamData& d) { d.DelAarSlut[0]->setText("30.06.2009"); }},
  };
  auto kvcalc = [](std::vector<std::string> args) {
    std::ostringstream out, err;
    const int kode = RunKvcalc(args, out, err);
    EXPECT_EQ(kode, 0) << err.str();
    return out.str();
  };
  const std::vector<std::string> vis = {"--compute", "--print", "1201/1/2", "--print", "1201/2/2", "--print",
                                        "ZediIAlt/1", "--print", "ZediIAlt/2"};
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    // Files of their own: the window still holds the last case's customer.
    const std::string nr = std::to_string(60000 + 10 * ++n);
    const std::string vindue = Dir.DataFile(nr + "1.9D1"), tool = Dir.DataFile(nr + "2.9D1");
    std::filesystem::remove(vindue);
    std::filesystem::remove(tool);
    kvcalc({"--new", vindue, "--stamdata", "KommuneNr/1=101", "--stamdata", "KommuneNr/2=101", "--set",
            "1201/1=200.000", "--set", "1201/2=300.000"});
    std::filesystem::copy_file(vindue, tool);
    std::vector<std::string> args = {tool};
    for (const std::string& x : c.Stamdata) args.insert(args.end(), {"--stamdata", x});
    args.insert(args.end(), vis.begin(), vis.end());
    const std::string afTool = kvcalc(args);

    // The tool's runs first: the form's file readers are registered after them.
    MakeForm();
    Form->OpenKunde(vindue, true);
    ASSERT_TRUE(Form->KundeOk);
    RegisterStamData();
    QTimer::singleShot(0, [&c] {
      TfStamData* d = StamDataDialog();
      ASSERT_NE(d, nullptr);
      c.Dialog(*d);
      d->TQOk1->click();
    });
    Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes, TModalResult::mrYes};
    Form->mRedigerkundeClick();
    Form->SetDataChanged(true);
    ASSERT_TRUE(Form->SaveKunde());
    // A copy: the open customer's lock keeps the tool out of its file.
    const std::string kopi = Dir.DataFile(nr + "3.9D1");
    std::filesystem::copy_file(vindue, kopi, std::filesystem::copy_options::overwrite_existing);
    std::vector<std::string> laes = {kopi};
    laes.insert(laes.end(), vis.begin(), vis.end());
    EXPECT_EQ(kvcalc(laes), afTool);
    EXPECT_EQ(afTool.find("1201/1/2=200000"), std::string::npos) << afTool;
  }
}

namespace {
// Runs Steps in the master data dialog once it is shown (the main window may wait for the
// municipality data first).
void NaarStamdataVises(std::function<void(TfStamData&)> steps) {
  auto forsoeg = std::make_shared<int>(0);
  auto steg = std::make_shared<std::function<void()>>();
  *steg = [steps, forsoeg, steg] {
    TfStamData* d = StamDataDialog();
    if (!d || !d->isVisible()) {
      if (++*forsoeg < 300) QTimer::singleShot(10, *steg);
      return;
    }
    d->activateWindow();
    QTest::qWaitForWindowActive(d);
    steps(*d);
  };
  QTimer::singleShot(0, *steg);
}
}  // namespace

// The master data as the keyboard meets them: a new customer's ("Opret") and a customer's own
// ("Ret kundestamdata") open on person 1's CPR field, selected whole, and the digits typed at
// once replace the number there (a new customer's field is full of the default number).
TEST_F(ShellTest, MasterDataOpenOnPersonOnesCprField) {
  struct {
    const char* Navn;
    bool Ny;
  } const cases[] = {{"Opret", true}, {"Ret kundestamdata", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    MakeForm();
    if (!c.Ny) MakeKunde("40005.9D1", 300000, 1);
    RegisterStamData();
    if (!c.Ny) Form->LoadKunde("40005.9D1");
    std::string fokus, skrevet;
    NaarStamdataVises([&](TfStamData& dlg) {
      TfStamData* d = &dlg;
      QWidget* w = QApplication::focusWidget();
      fokus = w ? w->objectName().toStdString() : "(none)";
      if (w) QTest::keyClicks(w, "0101701234");
      skrevet = d->edtCprnr[0]->text().toStdString();
      Prompt->Answers = {TModalResult::mrNo};
      d->TQCancel1->click();
    });
    if (c.Ny) Form->miNewClick();
    else Form->mRedigerkundeClick();
    EXPECT_EQ(fokus, "edtCprnrP1");
    EXPECT_EQ(skrevet, "010170-1234");
  }
}

// A postcode typed outside the chosen municipality is told when the postcode is left, naming
// both ("Foreslå kommune" unticked, as a new customer has it): "Nej" takes the postcode's
// municipality with its rate, "Ja" keeps the chosen one and OK asks no more.
TEST_F(ShellTest, APostcodeOutsideTheMunicipalityIsToldWhenItIsLeft) {
  const std::string spurgt =
      "Postnummer 2100 København Ø ligger ikke i den valgte kommune Aarhus (751). Postnummeret ligger i "
      "København (101).\r\n\r\nSkal Aarhus (751) bevares som kommune, så der beregnes skat med dens satser?";
  struct {
    const char* Navn;
    TModalResult Svar;
    const char* Kommune;
    const char* Sats;
  } const cases[] = {{"Nej", TModalResult::mrNo, "København", "23,80"},
                     {"Ja", TModalResult::mrYes, "Aarhus", "24,40"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    MakeForm();
    RegisterStamData();
    std::vector<std::string> ved, efterOk;
    std::string kommune, sats;
    bool auto1 = true;
    NaarStamdataVises([&](TfStamData& dlg) {
      TfStamData* d = &dlg;
      auto1 = d->chkAutoKommune[0]->isChecked();
      ASSERT_EQ(d->cbxKommuneNavn[0]->GetText(), "Aarhus");
      d->cbxPostNr[0]->setFocus();
      QTest::qWait(20);
      ASSERT_TRUE(d->cbxPostNr[0]->hasFocus());
      d->cbxPostNr[0]->lineEdit()->selectAll();
      QTest::keyClicks(QApplication::focusWidget(), "2100");
      Prompt->Questions.clear();
      Prompt->Answers = {c.Svar};
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::qWait(20);
      ved = Prompt->Questions;
      kommune = d->cbxKommuneNavn[0]->GetText();
      sats = TrimBlanks(d->lblKommuneSats[0]->text().toStdString());
      Prompt->Questions.clear();
      d->edtNavn[0]->setText("Ny Kunde");
      d->edtCprnr[0]->setText("0101701234");
      d->rbUgift->click();
      Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes};
      d->TQOk1->click();
      efterOk = Prompt->Questions;
    });
    bool lukket = true;
    LukAabentEfter(2000, lukket);
    Form->miNewClick();
    EXPECT_FALSE(auto1) << "\"Foreslå kommune\" starts unticked";
    EXPECT_EQ(ved, std::vector<std::string>{spurgt});
    EXPECT_EQ(kommune, c.Kommune);
    EXPECT_EQ(sats, c.Sats);
    for (const std::string& q : efterOk) EXPECT_EQ(q.find("ligger ikke i den valgte kommune"), std::string::npos) << q;
  }
}
