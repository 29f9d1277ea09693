// The wage form and the forms it opens, driven as the user would: the SK rules, the sums, the
// checks on closing, slip lines, the slip form's tabs and checks, benefits, jubilee,
// recaptured depreciation and the back-dated year.
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "accounts/core/records/bank.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/summaries/oplseddel.h"
#include "accounts/forms/uselect.h"
#include "accounts/income/uindafsk.h"
#include "accounts/income/uindfors.h"
#include "accounts/income/uindjubi.h"
#include "accounts/income/uindlon.h"
#include "accounts/income/uindopl.h"
#include "accounts/income/uindpers.h"
#include "base/numdate.h"
#include "kit/windows/ctqbtn.h"
#include "prformfixture.h"

namespace {

struct IndLon : PrFormTest {
  IndLon() {
    S.StamData.Navn1.Set("Mette");
    S.StamData.Navn2.Set("Lars");
    S.StamData.RegnskPerFra = EncodeDateNum(1, 1, 2009);
  }
  TPersonObj& P(int p = 1) { return S.Kunde().GetPerson(p); }
  TLonIndkObj& Lon(int r, int p = 1) { return *static_cast<TLonIndkObj*>(P(p).LonIndkomster->GetItem(r)); }
  TLonIndkObj& AddLon(uint16_t sk, double indkomst, int p = 1) {
    auto& l = P(p).LonIndkomster;
    if (l->GetCount() == 0) l->Add(std::make_unique<TLonIndkObj>());
    auto* r = new TLonIndkObj;
    r->SkNr = sk;
    r->SetIndkomst(1, indkomst);
    l->Add(r);
    return *r;
  }
  TfIndLon* ShowLon(int person = 1) {
    auto* f = CreateForm<TfIndLon>(nullptr, S, Forms, person);
    f->Registered = true;
    Open[cKindLonIndk] = f;
    f->show();
    f->Activate();
    return f;
  }
  // Types into cell (row, col) of the form's table and ends the edit.
  static void Type(TfTqPrInd* f, int row, int col, const QString& text) {
    ASSERT_TRUE(f->InputGrid.SetActiveCell(row, col)) << row << "," << col;
    TypeCell(f->InputTable1, text);
  }
  // Runs Step inside the next modal window that opens.
  template <class F>
  static void InModal(std::function<void(F&)> step) {
    QTimer::singleShot(0, [step] {
      auto* f = dynamic_cast<F*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      step(*f);
    });
  }
};

TEST_F(IndLon, TheSkRulesLockAndClearWhatALineMayNotHold) {
  using L = TfIndLon;
  struct TCase {
    uint16_t Sk;
    std::vector<int> Locked, Open;
  };
  const TCase cases[] = {
      {207, {L::ctAZedi, L::ctAMBidrag, L::ctSPBidrag, L::ctAZediEx, L::ctAMBidragEx}, {L::ctIndkomst}},
      {475, {L::ctAZedi, L::ctAZediEx, L::ctAMBidrag}, {L::ctIndkomst}},
      {304, {L::ctAMBidrag, L::ctSPBidrag, L::ctAMBidragEx}, {L::ctAZedi, L::ctAZediEx}},
      {202, {L::ctSPBidrag, L::ctSPBidragEx}, {L::ctAZedi, L::ctAMBidrag, L::ctAZediEx, L::ctAMBidragEx}},
      {311, {L::ctSPBidrag}, {L::ctAZedi, L::ctAMBidrag}},
      {334, {L::ctSPBidrag}, {L::ctAZedi, L::ctAMBidrag}},
  };
  S.StamData.FBegrSkpl = 1;  // 475 allowed
  S.StamData.Pgf48E[0] = 1;  // 334 allowed
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Sk);
    P().LonIndkomster = std::make_unique<TObjList>();
    TLonIndkObj& l = AddLon(0, 1000);
    for (int y = 1; y <= 2; ++y) {
      l.SetAZedi(y, 11);
      l.SetAMBidrag(y, 12);
      l.SetSPBidrag(y, 13);
    }
    QPointer<TfIndLon> f = ShowLon();
    Type(f, 1, L::ctSkNr, QString::number(c.Sk));
    EXPECT_EQ(Lon(1).SkNr, c.Sk);
    Type(f, 1, L::ctTekst, "ændring");  // the next change
    for (int col : c.Locked) {
      EXPECT_TRUE(f->InputGrid.Cell(1, col).Locked) << col;
      EXPECT_EQ(f->InputGrid.View(1, col).Back, clSilver) << col;
    }
    for (int col : c.Open) EXPECT_FALSE(f->InputGrid.Cell(1, col).Locked) << col;
    const bool udenAZedi = c.Sk == 207 || c.Sk == 475;
    const bool udenAM = c.Sk == 207 || c.Sk == 304 || c.Sk == 475;
    // A typed contribution the new number cannot hold goes with a word.
    const std::vector<std::string> told =
        udenAM ? std::vector<std::string>{"AM-bidrag 12 er nulstillet: SK " + std::to_string(c.Sk) + " er ikke AM-pligtig"}
               : std::vector<std::string>{};
    EXPECT_EQ(Script->Messages, told);
    Script->Messages.clear();
    EXPECT_EQ(Lon(1).GetAZedi(1), udenAZedi ? 0 : 11);
    EXPECT_EQ(Lon(1).GetAMBidrag(1), udenAM ? 0 : 12);
    EXPECT_EQ(Lon(1).GetSPBidrag(1), 0);  // this year's always
    EXPECT_EQ(Lon(1).GetSPBidrag(2), udenAM ? 0 : 13);
    ASSERT_TRUE(CloseForm(f));
  }
  EXPECT_TRUE(Script->Messages.empty());
}

// Person 2's list opens on its first line's text, as person 1's did, wherever person 1's cursor
// stood: a name typed at once lands in "Tekst", and its blank opens no SK picker.
TEST_F(IndLon, TheOtherPersonsListOpensOnItsFirstTextCell) {
  AddLon(202, 1000);
  QPointer<TfIndLon> f = ShowLon();
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndLon::ctSkNr));
  int pickers = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      ++pickers;
      m->close();
    }
  });
  watch.start(20);
  QTest::keyClick(f->PersonBtn, Qt::Key_P, Qt::AltModifier);
  if (f->CurrentPerson != 2) f->PersonBtnClick();
  ASSERT_EQ(f->CurrentPerson, 2);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 1);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfIndLon::ctTekst);
  TypeCell(f->InputTable1, "Løn Kommune");
  watch.stop();
  EXPECT_EQ(pickers, 0);
  EXPECT_EQ(Lon(1, 2).GetTekst(), "Løn Kommune");
  EXPECT_TRUE(Script->Messages.empty());
}

// The line that keeps the form from closing is named, with what to do.
TEST_F(IndLon, AnInvalidLineIsNamedWithItsText) {
  struct TCase {
    const char* Tekst;
    uint16_t Sk;
    const char* Besked;
  };
  for (const TCase& c : {TCase{"Honorar uden SK", 0, "Linje 2 'Honorar uden SK': vælg et SK-nummer"},
                         TCase{"Gammelt nummer", 999, "Linje 2 'Gammelt nummer': SK-nr. 999 kan ikke bruges her; vælg et SK-nummer"}}) {
    SCOPED_TRACE(c.Tekst);
    P().LonIndkomster = std::make_unique<TObjList>();
    AddLon(202, 1000).SetTekst("Løn");
    AddLon(c.Sk, 500).SetTekst(c.Tekst);
    QPointer<TfIndLon> f = ShowLon();
    bool canClose = true;
    f->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    ASSERT_FALSE(Script->Messages.empty());
    EXPECT_EQ(Script->Messages.front(), c.Besked);
    EXPECT_EQ(f->InputGrid.ActiveRow(), 2);
    EXPECT_EQ(f->InputGrid.ActiveCol(), TfIndLon::ctSkNr);
    Script->Messages.clear();
    Lon(2).SkNr = 202;
    ASSERT_TRUE(CloseForm(f));
  }
}

TEST_F(IndLon, NegativeIncomeOnlyOnSk317AndTheCheckedNumbersClearThisYear) {
  AddLon(317, 0);
  QPointer<TfIndLon> f = ShowLon();
  Type(f, 1, TfIndLon::ctIndkomst, "-5000");
  EXPECT_EQ(Lon(1).GetIndkomst(1), -5000);
  EXPECT_TRUE(Script->Messages.empty());
  Type(f, 1, TfIndLon::ctSkNr, "202");
  Type(f, 1, TfIndLon::ctTekst, "x");
  EXPECT_EQ(Script->Messages, (std::vector<std::string>(2, "Negative tal er kun tilladt ved SK-nr. 317.")));
  // 202 takes no negative input any more.
  Type(f, 1, TfIndLon::ctIndkomstEx, "-1");
  EXPECT_TRUE(f->InputGrid.Editing());
  f->InputGrid.StopEditing(false);
  Script->Messages.clear();
  struct TCase {
    uint16_t Sk;
    const char* Message;
  };
  for (const TCase& c : {TCase{334, "SK-nr. 334 må kun bruges ved forskerordningen."},
                         TCase{6204, "SK-nr. 6204 må kun bruges ved begrænset skattepligt."}}) {
    SCOPED_TRACE(c.Sk);
    Type(f, 1, TfIndLon::ctSkNr, QString::number(c.Sk));
    Type(f, 1, TfIndLon::ctIndkomst, "1000");
    Type(f, 1, TfIndLon::ctIndkomstEx, "700");
    EXPECT_EQ(Script->Messages.back(), c.Message);
    EXPECT_EQ(Lon(1).GetIndkomst(1), 0);
    EXPECT_EQ(Lon(1).GetIndkomst(2), 700);
    Script->Messages.clear();
  }
}

TEST_F(IndLon, AnInvalidSkNumberOnALineWithTextBlocksClosingAndTheSwitch) {
  QPointer<TfIndLon> f = ShowLon();
  Type(f, 1, TfIndLon::ctTekst, "Løn uden nummer");
  bool canClose = true;
  f->FormCloseQuery(canClose);
  EXPECT_FALSE(canClose);
  EXPECT_EQ(Script->Messages, std::vector<std::string>{"Linje 1 'Løn uden nummer': vælg et SK-nummer"});
  EXPECT_EQ(f->InputGrid.ActiveRow(), 1);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfIndLon::ctSkNr);
  f->PersonBtnClick();
  EXPECT_EQ(f->CurrentPerson, 1);
  EXPECT_EQ(Script->Messages.size(), 2u);
  // A line with nothing but an SK number is empty: it goes, and the switch gives Lars one line.
  Lon(1).SetTekst("");
  f->RefreshInput();
  Type(f, 1, TfIndLon::ctSkNr, "202");
  f->PersonBtnClick();
  EXPECT_EQ(f->CurrentPerson, 2);
  EXPECT_EQ(f->windowTitle(), "Personlig Indkomst Lars");
  EXPECT_EQ(P(1).LonIndkomster->GetCount(), 2);
  EXPECT_TRUE(Lon(1).IsEmpty());
  EXPECT_EQ(P(2).LonIndkomster->GetCount(), 2);
  EXPECT_EQ(f->RowLimit(), 2);
  EXPECT_EQ(Script->Messages.size(), 2u);
}

TEST_F(IndLon, TheSumsFollowTheKindsOrderAndLeaveLastYearOut) {
  AddLon(202, 100).SetAZedi(1, 30);
  AddLon(304, 7);
  AddLon(202, 50);
  AddLon(311, 0).SetIndkomst(2, 999);  // last year only
  QPointer<TfIndLon> f = ShowLon();
  ASSERT_EQ(f->SumGrid.RowCount(), 3);
  EXPECT_EQ(f->SumGrid.Number(1, 0), 202);
  EXPECT_EQ(f->SumGrid.Number(1, 2), 150);
  EXPECT_EQ(f->SumGrid.Number(1, 3), 30);
  EXPECT_EQ(f->SumGrid.Number(2, 0), 304);
  EXPECT_EQ(f->SumGrid.Text(2, 1), SkemaS10().GetTekst(304, true));
}

TEST_F(IndLon, ASlipLineIsReadOnlyAndGoesOnlyWithItsSlip) {
  AddLon(202, 100).OplSeddelNr = 2;
  Lon(1).SetTekst("Fra seddel");
  AddLon(202, 5).SetTekst("Tastet");
  QPointer<TfIndLon> f = ShowLon();
  for (int c = 0; c < 13; ++c) EXPECT_TRUE(f->InputGrid.Cell(1, c).Locked) << c;
  ASSERT_TRUE(f->InputGrid.SetActiveCell(2, 0));
  f->InputGrid.Command(ccUp);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 2);  // locked cells are never active
  // The button works on the active row: the slip line's message comes from the refusal.
  EXPECT_FALSE(f->CanDeleteItem(1));
  EXPECT_EQ(Script->Messages.back(), "Linien (Fra seddel) kan kun slettes fra Oplysningsseddel nr. 2");
  Script->Answers = {TModalResult::mrYes};
  f->DelAllBtnClick();
  ASSERT_EQ(P().LonIndkomster->GetCount(), 2);
  EXPECT_EQ(Lon(1).GetTekst(), "Fra seddel");
}

TEST_F(IndLon, TheWageFormIsTheMenusKindOneAndShowsTheBackDatedButtonOnlyForSuchAYear) {
  for (uint16_t fra : {EncodeDateNum(1, 7, 2008), EncodeDateNum(1, 1, 2009)}) {
    S.StamData.RegnskPerFra = fra;
    QPointer<TfIndLon> f = ShowLon();
    EXPECT_EQ(f->ForskudtBtn->isEnabled(), fra == EncodeDateNum(1, 7, 2008));
    EXPECT_EQ(f->windowTitle(), "Personlig Indkomst Mette");
    ASSERT_TRUE(CloseForm(f));
  }
}

// ---- The slip form ----

struct Opl : IndLon {
  // Runs the slip form from the wage form, Step inside it.
  void RunOpl(std::function<void(TfIndOpl&)> step) {
    QPointer<TfIndLon> f = ShowLon();
    InModal<TfIndOpl>(step);
    f->OplSeddelBtnClick();
    Parent = f;
  }
  void SetPoint(TfIndOpl& o, int row, int col, const QString& v) { Type(&o, row, col, v); }
  QPointer<TfIndLon> Parent;
};

TEST_F(Opl, APersonWithoutSlipsHasTabOneAndAnEmptySlipWritesNothing) {
  RunOpl([](TfIndOpl& o) {
    EXPECT_EQ(o.ActiveOpl->count(), 1);
    EXPECT_EQ(o.ActiveOpl->tabText(0), "1");
    EXPECT_EQ(o.windowTitle(), "Oplysningsseddel Mette");
    EXPECT_FALSE(o.PrevBtn->isEnabled());
    EXPECT_FALSE(o.NextBtn->isEnabled());
    o.NewBtnClick();
    EXPECT_EQ(o.ActiveOpl->count(), 2);
    o.OKBtn->click();
  });
  EXPECT_EQ(P().LonIndkomster->GetCount(), 2);
  EXPECT_TRUE(Lon(1).IsEmpty());
  EXPECT_EQ(HoejesteOplysningsseddelNr(S, 1), 1);
}

TEST_F(Opl, PointsTypedDownTheColumnsBecomeWageLinesThatTheWageFormShowsAndSums) {
  S.AutoEnter = true;
  RunOpl([this](TfIndOpl& o) {
    ASSERT_TRUE(o.InputGrid.SetActiveCell(1, TfIndOpl::ctDetteAar));
    TypeCell(o.InputTable1, "300000");
    TypeCell(o.InputTable1, "");  // point 14
    TypeCell(o.InputTable1, "");  // point 141
    TypeCell(o.InputTable1, "90000");
    TypeCell(o.InputTable1, "24000");
    EXPECT_EQ(o.InputGrid.ActiveRow(), 7);  // point 17 is skipped
    EXPECT_EQ(o.Seddel.Punkt(cOplRaekkeAMBidrag).Get(1), 24000);
    ASSERT_TRUE(o.InputGrid.SetActiveCell(TOplSeddel::Antal, TfIndOpl::ctDetteAar));
    QTest::keyClick(o.InputTable1, Qt::Key_Return);
    EXPECT_EQ(o.InputGrid.ActiveRow(), 1);
    EXPECT_EQ(o.InputGrid.ActiveCol(), TfIndOpl::ctSidsteAar);
    o.OKBtn->click();
  });
  ASSERT_EQ(P().LonIndkomster->GetCount(), 2);
  EXPECT_EQ(Lon(1).SkNr, 202);
  EXPECT_EQ(Lon(1).GetAZedi(1), 90000);
  EXPECT_EQ(Parent->SumGrid.Number(1, 2), 300000);
  EXPECT_EQ(Parent->SumGrid.Number(1, 4), 24000);
  EXPECT_EQ(Parent->RowLimit(), 2);
  EXPECT_TRUE(Parent->InputGrid.Cell(1, TfIndLon::ctIndkomst).Locked);
  EXPECT_EQ(Script->Messages, std::vector<std::string>{});
  auto file = FromFile();
  ASSERT_EQ(file->Kunde->GetPerson(1).LonIndkomster->GetCount(), 2);
  EXPECT_EQ(static_cast<const TLonIndkObj*>(file->Kunde->GetPerson(1).LonIndkomster->GetItem(1))->GetAZedi(1), 90000);
  if (const char* dir = std::getenv("KV_SCREENSHOTS")) Parent->grab().save(QString(dir) + "/indlon.png");
}

// Keys typed in the slip's header fields stay in them: the points keep their texts and amounts
// (the AM contribution of point 16 was once overwritten by a CVR number typed above it), Enter
// moves on through the header, and the header reaches the slip.
TEST_F(Opl, KeysTypedInTheHeaderFieldsStayThereAndLeaveThePointsAlone) {
  RunOpl([this](TfIndOpl& o) {
    SetPoint(o, cOplRaekkeAMBidrag, TfIndOpl::ctDetteAar, "36960");
    const std::string tekst13 = o.InputGrid.Text(1, TfIndOpl::ctTekst);
    for (const int row : {1, cOplRaekkeAMBidrag}) {
      SCOPED_TRACE(row);
      ASSERT_TRUE(o.InputGrid.SetActiveCell(row, row == 1 ? TfIndOpl::ctTekst : TfIndOpl::ctDetteAar));
      o.SENrField->clear();
      o.SENrField->setFocus();
      QTest::keyClicks(o.SENrField, "12345678");
      EXPECT_EQ(o.SENrField->text(), "12345678");
      QTest::keyClick(o.SENrField, Qt::Key_Return);
      EXPECT_EQ(o.focusWidget(), o.BilagNrField);
      o.BilagNrField->clear();
      QTest::keyClicks(o.BilagNrField, "17");
      EXPECT_EQ(o.BilagNrField->text(), "17");
      EXPECT_FALSE(o.InputGrid.Editing());
      EXPECT_EQ(o.InputGrid.Text(1, TfIndOpl::ctTekst), tekst13);
      EXPECT_EQ(o.InputGrid.Number(cOplRaekkeAMBidrag, TfIndOpl::ctDetteAar), 36960);
      EXPECT_EQ(o.Seddel.Punkt(cOplRaekkeAMBidrag).Get(1), 36960);
    }
    // A key from the slips' tabs still goes to the table.
    o.ActiveOpl->setFocus();
    ASSERT_TRUE(o.InputGrid.SetActiveCell(2, TfIndOpl::ctDetteAar));
    QTest::keyClicks(o.ActiveOpl, "5");
    EXPECT_TRUE(o.InputGrid.Editing());
    o.CommitEdit();
    EXPECT_EQ(o.InputGrid.Number(2, TfIndOpl::ctDetteAar), 5);
    o.OKBtn->click();
  });
  TOplSeddel seddel;
  TOplSeddelHoved hoved;
  HentOplysningsseddel(S, seddel, hoved, 1, 1);
  EXPECT_EQ(hoved.SENr, 12345678);
  EXPECT_EQ(hoved.BilagNr, 17);
}

TEST_F(Opl, NewAndDeleteMoveTheTabsAndAnEmptyNewSlipIsGoneAfterReopening) {
  for (uint16_t n = 1; n <= 3; ++n) {
    TOplSeddel s;
    InitOplysningspunkter(s);
    for (int r = 1; r <= TOplSeddel::Antal; ++r) s.Punkt(r).Kode = GetOplSedPkt(r);
    s.Punkt(1).Set(1, n * 100.0);
    TOplSeddelHoved h;
    GemOplysningsseddel(S, s, h, 1, n);
  }
  RunOpl([this](TfIndOpl& o) {
    EXPECT_EQ(o.ActiveOpl->count(), 3);
    o.NewBtnClick();
    EXPECT_EQ(o.ActiveOpl->tabText(3), "4");
    EXPECT_EQ(o.ShownNr(), 4);
    o.ActiveOpl->setCurrentIndex(1);
    EXPECT_EQ(o.Seddel.Punkt(1).Get(1), 200);
    Script->Answers = {TModalResult::mrYes};
    o.DelBtnClick();
    EXPECT_EQ(Script->Questions.back(), "Ønskes oplysningssedlen slettet?");
    EXPECT_EQ(o.ActiveOpl->count(), 3);
    EXPECT_EQ(o.ActiveOpl->currentIndex(), 1);
    EXPECT_EQ(o.Seddel.Punkt(1).Get(1), 300);
    if (const char* dir = std::getenv("KV_SCREENSHOTS")) o.grab().save(QString(dir) + "/indopl.png");
    o.OKBtn->click();
  });
  EXPECT_EQ(HoejesteOplysningsseddelNr(S, 1), 2);
  RunOpl([](TfIndOpl& o) {
    EXPECT_EQ(o.ActiveOpl->count(), 2);
    o.OKBtn->click();
  });
}

TEST_F(Opl, TheBenefitCheckKeepsTheFormOpenAtPoint19) {
  bool stayed = false;
  RunOpl([&](TfIndOpl& o) {
    SetPoint(o, 1, TfIndOpl::ctDetteAar, "40000");
    SetPoint(o, cOplRaekkeBil, TfIndOpl::ctDetteAar, "30000");
    SetPoint(o, cOplRaekkeKost, TfIndOpl::ctDetteAar, "20000");
    stayed = true;
    o.FormCloseQuery(stayed);
    stayed = !stayed;
    EXPECT_EQ(o.InputGrid.ActiveRow(), cOplRaekkeBil);
    EXPECT_EQ(o.InputGrid.ActiveCol(), TfIndOpl::ctDetteAar);
    SetPoint(o, cOplRaekkeKost, TfIndOpl::ctDetteAar, "0");
    o.OKBtn->click();
  });
  EXPECT_TRUE(stayed);
  ASSERT_FALSE(Script->Messages.empty());
  EXPECT_EQ(Script->Messages.front(), "Summen af personalegoder kan ikke overstige\r\nA-indkomst i oplysningspunkt 13");
}

TEST_F(Opl, CancelAfterAChangeAnsweredNoRestoresTheUntaxedIncome) {
  auto& u = S.Kunde().UbeskattetIndkomst;
  u->Add(std::make_unique<TUbeskattetObj>());
  auto* typed = new TUbeskattetObj;
  typed->SetTekst("Tastet");
  typed->SetBeloeb(1, 5);
  u->Add(typed);
  auto before = std::unique_ptr<TObjList>(static_cast<TObjList*>(u->CreateCopy().release()));
  Script->Answers = {TModalResult::mrNo};
  RunOpl([&](TfIndOpl& o) {
    SetPoint(o, 12, TfIndOpl::ctDetteAar, "700");
    EXPECT_EQ(S.Kunde().UbeskattetIndkomst->GetCount(), 3);
    o.CancelBtn->click();
  });
  EXPECT_EQ(Script->Questions.back(), "Data er ændret. Ønskes ændringerne gemt?");
  EXPECT_TRUE(S.Kunde().UbeskattetIndkomst->IsEqual(before.get()));
  EXPECT_TRUE(FromFile()->Kunde->UbeskattetIndkomst->IsEqual(before.get()));
}

TEST_F(Opl, ACarriedSlipsLastYearStaysLockedUntilUnlocked) {
  TOplSeddel s;
  InitOplysningspunkter(s);
  for (int r = 1; r <= TOplSeddel::Antal; ++r) s.Punkt(r).Kode = GetOplSedPkt(r);
  s.Punkt(1).Set(2, 100);
  TOplSeddelHoved h;
  GemOplysningsseddel(S, s, h, 1, 1);
  Lon(1).Overfoert = 1;
  for (uint8_t unlocked : {0, 1}) {
    SCOPED_TRACE(unlocked);
    S.Kunde().SidsteAarAaben = unlocked;
    RunOpl([&](TfIndOpl& o) {
      EXPECT_EQ(o.InputGrid.Cell(1, TfIndOpl::ctSidsteAar).Locked, unlocked == 0);
      EXPECT_FALSE(o.InputGrid.Cell(1, TfIndOpl::ctDetteAar).Locked);
      EXPECT_TRUE(o.InputGrid.Cell(cOplRaekkeAZedi, TfIndOpl::ctTekst).Locked);
      EXPECT_TRUE(o.InputGrid.Cell(cOplRaekkeSPBidrag, TfIndOpl::ctDetteAar).Locked);
      o.OKBtn->click();
    });
    delete Parent.data();
  }
}

// ---- Benefits, jubilee, depreciation ----

TEST_F(IndLon, BenefitSlipRowsAreSilverAndSletAltKeepsThem) {
  auto& g = P().PersGoder;
  g->Add(std::make_unique<TPersGoderObj>());
  auto* slip = new TPersGoderObj;
  slip->OplSeddelNr = 1;
  slip->SetTekst("Bil");
  slip->SetIndkomst(1, 30000);
  g->Add(slip);
  QPointer<TfIndLon> f = ShowLon();
  InModal<TfIndPers>([this](TfIndPers& p) {
    EXPECT_EQ(p.windowTitle(), "Personalegoder, A-indkomst medregnet i felt 202 Mette");
    EXPECT_EQ(p.InputGrid.View(1, TfIndPers::ctDetteAar).Back, clSilver);
    EXPECT_TRUE(p.InputGrid.Cell(1, TfIndPers::ctTekst).Locked);
    EXPECT_EQ(p.SumGrid.Text(1, 0), "I alt");
    EXPECT_EQ(p.SumGrid.Number(1, 1), 30000);
    Script->Answers = {TModalResult::mrYes};
    p.DelAllBtnClick();
    EXPECT_EQ(p.ListCount(), 2);
    // Only moving the cursor is no change: Annuller asks nothing.
    const size_t asked = Script->Questions.size();
    p.InputGrid.SetActiveCell(1, 0);
    p.CancelBtn->click();
    EXPECT_EQ(Script->Questions.size(), asked);
  });
  f->GoderBtnClick();
  EXPECT_EQ(P().PersGoder->GetCount(), 2);
}

TEST_F(IndLon, JubileeTypeRules) {
  QPointer<TfIndLon> f = ShowLon();
  InModal<TfIndJubi>([this](TfIndJubi& j) {
    EXPECT_EQ(j.InputGrid.Number(1, TfIndJubi::ctType), 2);  // a new row
    // The form keeps its one hint over the type column, where other forms name the pick list.
    for (int col : {TfIndJubi::ctType, TfIndJubi::ctIndkomst}) {
      j.InputTable1->OnMouseMove(1, col);
      EXPECT_EQ(j.InputTable1->toolTip().toStdString(), "<Pil ned> giver ny linie") << col;
    }
    Type(&j, 1, TfIndJubi::ctType, "3");
    EXPECT_TRUE(j.InputGrid.Cell(1, TfIndJubi::ctTingsgaver).Locked);
    EXPECT_TRUE(j.InputGrid.Cell(1, TfIndJubi::ctTingsgaverEx).Locked);
    Type(&j, 1, TfIndJubi::ctIndkomst, "1000");
    Type(&j, 1, TfIndJubi::ctIndkomstEx, "800");
    Type(&j, 1, TfIndJubi::ctTekst, "Gratiale");
    EXPECT_EQ(Script->Messages, std::vector<std::string>{"Type 3 må kun bruges ved forskerordningen."});
    auto& rec = *static_cast<TJubiIndkObj*>(P().JubiIndkomster->GetItem(1));
    EXPECT_EQ(rec.GetIndkomst(1), 0);
    EXPECT_EQ(rec.GetIndkomst(2), 800);
    // The type cell's button offers the choice and its OK stores the code.
    bool offered = false;
    WhenShown<TfSelect>([&offered](TfSelect& d) {
      offered = true;
      d.FormActivate();
      d.Grid.SetActiveCell(2, 0);
      d.SetModalResult(TModalResult::mrOk);
    });
    j.InputGrid.OnPickButton(1, TfIndJubi::ctType);
    EXPECT_TRUE(offered);
    EXPECT_EQ(rec.Type, 2);
    // A wrong type stays when its choice is left, and blocks closing; an empty row does not.
    rec.Type = 7;
    j.RefreshInput();
    bool canClose = true;
    j.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(Script->Messages.back(), "Ugyldig type");
    Script->Answers = {TModalResult::mrYes};
    j.DelAllBtnClick();
    static_cast<TJubiIndkObj*>(P().JubiIndkomster->GetItem(1))->Type = 0;
    canClose = true;
    j.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    j.OKBtn->click();
  });
  f->EngangBtnClick();
}

// A jubilee line from a slip keeps only its type open and is deleted only with its slip.
TEST_F(IndLon, JubileeSlipRowsKeepTheTypeOpenAndGoOnlyWithTheirSlip) {
  auto& l = P().JubiIndkomster;
  l->Add(std::make_unique<TJubiIndkObj>());
  auto* slip = new TJubiIndkObj;
  slip->OplSeddelNr = 3;
  slip->Type = 2;
  slip->SetTekst("Jubilæum");
  slip->SetIndkomst(1, 8000);
  l->Add(slip);
  QPointer<TfIndLon> f = ShowLon();
  InModal<TfIndJubi>([this](TfIndJubi& j) {
    EXPECT_FALSE(j.InputGrid.Cell(1, TfIndJubi::ctType).Locked);
    for (int c : {TfIndJubi::ctTekst, TfIndJubi::ctIndkomst, TfIndJubi::ctPension, TfIndJubi::ctIndkomstEx,
                  TfIndJubi::ctSENr, TfIndJubi::ctBilag})
      EXPECT_TRUE(j.InputGrid.Cell(1, c).Locked) << c;
    EXPECT_FALSE(j.CanDeleteItem(1));
    EXPECT_EQ(Script->Messages.back(), "Linien (Jubilæum) kan kun slettes fra Oplysningsseddel nr. 3");
    Script->Answers = {TModalResult::mrYes};
    j.DelAllBtnClick();
    EXPECT_EQ(j.ListCount(), 2);
    j.OKBtn->click();
  });
  f->EngangBtnClick();
  EXPECT_EQ(static_cast<TJubiIndkObj*>(P().JubiIndkomster->GetItem(1))->GetTekst(), "Jubilæum");
}

TEST_F(IndLon, RecapturedDepreciationSumsThisYearAndItsTaxablePart) {
  QPointer<TfIndLon> f = ShowLon();
  InModal<TfIndAfsk>([this](TfIndAfsk& a) {
    EXPECT_EQ(a.windowTitle(), "Genvundne afskrivninger, personlig indkomst Mette");
    Type(&a, 1, TfIndAfsk::ctDetteAar, "10000");
    QTest::keyClick(a.InputTable1, Qt::Key_Down);
    Type(&a, 2, TfIndAfsk::ctDetteAar, "2500");
    Type(&a, 2, TfIndAfsk::ctSidsteAar, "99999");
    EXPECT_EQ(a.SumGrid.Text(1, 0), "I alt");
    EXPECT_EQ(a.SumGrid.Number(1, 1), 12500);
    EXPECT_EQ(a.SumGrid.Number(1, 2), 11250);
    a.OKBtn->click();
  });
  f->AfskrivBtnClick();
  EXPECT_EQ(P().Afskrivninger->GetCount(), 3);
  EXPECT_EQ(static_cast<TAfskrivningObj*>(P().Afskrivninger->GetItem(2))->GetIndkomst(2), 99999);
}

// The back-dated form's voucher field keeps what is typed in it, and the record gets it.
TEST_F(IndLon, TheBackDatedFormsVoucherFieldKeepsItsKeys) {
  S.StamData.RegnskPerFra = EncodeDateNum(1, 7, 2008);
  P().ForskudtIndk = std::make_unique<TForskudtIndkObj>();
  QPointer<TfIndLon> f = ShowLon();
  InModal<TfIndFors>([](TfIndFors& b) {
    ASSERT_TRUE(b.InputGrid.SetActiveCell(1, TfIndFors::ctSidsteAar));
    b.BilagNrField->setFocus();
    b.BilagNrField->clear();
    QTest::keyClicks(b.BilagNrField, "42");
    EXPECT_EQ(b.BilagNrField->text(), "42");
    EXPECT_FALSE(b.InputGrid.Editing());
    EXPECT_EQ(b.InputGrid.Number(1, TfIndFors::ctSidsteAar), 0);
    QTest::keyClick(b.BilagNrField, Qt::Key_Return);
    EXPECT_EQ(b.focusWidget(), b.NoteCheckbox);
    // Offscreen the window is not active: the field's leaving is sent as the desktop would.
    QFocusEvent ud(QEvent::FocusOut);
    QApplication::sendEvent(b.BilagNrField, &ud);
    b.OKBtn->click();
  });
  f->ForskudtBtnClick();
  EXPECT_EQ(P().ForskudtIndk->Bilag, 42);
  ASSERT_TRUE(CloseForm(f));
}

// ---- The back-dated year ----

TEST_F(IndLon, BackDatedSharesAreCappedAndGiveTheSkAmounts) {
  struct TCase {
    uint16_t Fra;
    const char* Andel;
    double Gemt, DetteAar, Sk261;
  };
  const TCase cases[] = {
      {EncodeDateNum(1, 7, 2008), "120000", 120000, 180000, 180000},
      {EncodeDateNum(1, 1, 2009), "120000", 120000, 180000, 0},
      {EncodeDateNum(1, 7, 2008), "500000", 300000, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Andel);
    S.StamData.RegnskPerFra = c.Fra;
    P().LonIndkomster = std::make_unique<TObjList>();
    AddLon(202, 300000).SetAMBidrag(1, 24000);
    P().ForskudtIndk = std::make_unique<TForskudtIndkObj>();
    P().ForskudtIndk->AMBidrag = 4000;
    QPointer<TfIndLon> f = ShowLon();
    InModal<TfIndFors>([&](TfIndFors& b) {
      EXPECT_EQ(b.RowLimit(), 8);
      Type(&b, 1, TfIndFors::ctSidsteAar, c.Andel);
      EXPECT_EQ(b.InputGrid.Number(1, TfIndFors::ctIAlt), 300000);
      EXPECT_EQ(b.InputGrid.Number(1, TfIndFors::ctDetteAar), c.DetteAar);
      EXPECT_EQ(P().ForskudtIndk->Loenindkomst, c.Gemt);
      EXPECT_EQ(b.SumGrid.Number(1, 0), 261);
      EXPECT_EQ(b.SumGrid.Number(1, 2), c.Sk261);
      for (int col : {1, 2, 3}) EXPECT_EQ(b.InputGrid.Number(3, col), 0) << col;
      EXPECT_TRUE(b.InputGrid.Cell(3, TfIndFors::ctSidsteAar).Locked);
      const bool bagud = c.Fra == EncodeDateNum(1, 7, 2008);
      EXPECT_EQ(b.SumGrid.Number(4, 0), 917);
      EXPECT_EQ(b.SumGrid.Number(4, 2), bagud ? 4000 : 0);
      EXPECT_EQ(b.SumGrid.Number(5, 0), 918);
      EXPECT_EQ(b.SumGrid.Number(5, 2), bagud ? 20000 : 0);
      b.OKBtn->click();
    });
    f->ForskudtBtnClick();
    ASSERT_TRUE(CloseForm(f));
  }
}

}  // namespace
