// The seafarers' income form: which cells each SK number leaves open and clears, the days at sea,
// the SK-number checks on closing and on the person switch, the sums per SK number, and the lists
// of both persons.
#include <QPushButton>
#include <QTimer>

#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/person.h"
#include "accounts/forms/usknr.h"
#include "accounts/income/uindso.h"
#include "prformfixture.h"

namespace {

// The days, this year's income, A-skat, AM-bidrag, SP-bidrag, and last year's.
struct TSoLinje {
  std::string Tekst;
  uint16_t SkNr = 0;
  double Dage = 0;
  std::array<double, 4> Aar1{}, Aar2{};
};

struct IndSo : PrFormTest {
  TObjList& List(int person = 1) { return *S.Kunde().GetPerson(static_cast<uint8_t>(person)).SoIndkomster; }
  TSoIndkObj& Rec(int i, int person = 1) { return *static_cast<TSoIndkObj*>(List(person).GetItem(i)); }
  void AddLines(const std::vector<TSoLinje>& lines, int person = 1) {
    TObjList& l = List(person);
    if (l.GetCount() == 0) l.Add(std::make_unique<TSoIndkObj>());
    for (const TSoLinje& s : lines) {
      auto k = std::make_unique<TSoIndkObj>();
      k->SetTekst(s.Tekst);
      k->SkNr = s.SkNr;
      k->AntalDage = s.Dage;
      for (int y = 1; y <= 2; ++y) {
        const auto& a = y == 1 ? s.Aar1 : s.Aar2;
        k->SetIndkomst(y, a[0]);
        k->SetAZedi(y, a[1]);
        k->SetAMBidrag(y, a[2]);
        k->SetSPBidrag(y, a[3]);
      }
      l.Add(std::move(k));
    }
  }
  TfIndSo* Open(int person = 1) { return Show<TfIndSo>(cKindIndSo, person); }
  const TSoIndkObj& FileRec(int i, int person = 1) {
    File = FromFile();
    return *static_cast<const TSoIndkObj*>(File->Kunde->GetPerson(static_cast<uint8_t>(person)).SoIndkomster->GetItem(i));
  }
  int Warnings(const std::string& start) const {
    int n = 0;
    for (const std::string& m : Script->Messages) n += m.rfind(start, 0) == 0;
    return n;
  }
  std::unique_ptr<TPrvdPRKundeObj> File;
};

const std::array<double, 4> kAlt{1000, 300, 80, 10};

TEST_F(IndSo, TheSkNumberDecidesWhichCellsAreOpenAndClearsTheOthers) {
  using F = TfIndSo;
  struct TCase {
    uint16_t SkNr;
    std::vector<int> Locked;  // besides the hidden deduction income
    // Kept amounts: days, then this year's and last year's four.
    double Dage;
    std::array<double, 4> Aar1, Aar2;
  };
  const TCase cases[] = {
      {200,
       {F::ctDage, F::ctAZedi1, F::ctAMBidrag1, F::ctSPBidrag1, F::ctAZedi2, F::ctAMBidrag2, F::ctSPBidrag2},
       0,
       {1000, 0, 0, 0},
       {1000, 0, 0, 0}},
      {267, {F::ctAMBidrag1, F::ctSPBidrag1, F::ctAMBidrag2, F::ctSPBidrag2}, 20, {1000, 300, 0, 0}, {1000, 300, 0, 0}},
      {506,
       {F::ctAZedi1, F::ctAMBidrag1, F::ctSPBidrag1, F::ctAZedi2, F::ctAMBidrag2, F::ctSPBidrag2},
       20,
       {1000, 0, 0, 0},
       {1000, 0, 0, 0}},
      // Last year's SP-bidrag is never typed, but what came is kept.
      {272, {F::ctSPBidrag1, F::ctSPBidrag2}, 20, {1000, 300, 80, 0}, {1000, 300, 80, 10}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.SkNr);
    AddLines({{"Hyre", c.SkNr, 20, kAlt, kAlt}});
    const int r = List().GetCount() - 1;
    QPointer<TfIndSo> f = Open();
    for (int col = F::ctTekst; col <= F::ctNote; ++col) {
      if (col == F::ctFradragsIndkomst) continue;
      const bool locked = std::find(c.Locked.begin(), c.Locked.end(), col) != c.Locked.end();
      EXPECT_EQ(f->InputGrid.CanActivate(r, col), !locked) << col;
      EXPECT_EQ(f->InputGrid.View(r, col).Back == clSilver, locked) << col;
    }
    // A change elsewhere saves the cleared record.
    ASSERT_TRUE(f->InputGrid.SetActiveCell(r, F::ctTekst));
    TypeCell(f->InputTable1, "Skib");
    const TSoIndkObj& k = FileRec(r);
    EXPECT_EQ(k.AntalDage, c.Dage);
    for (int y = 1; y <= 2; ++y) {
      SCOPED_TRACE(y);
      const auto& want = y == 1 ? c.Aar1 : c.Aar2;
      EXPECT_EQ(k.GetIndkomst(y), want[0]);
      EXPECT_EQ(k.GetAZedi(y), want[1]);
      EXPECT_EQ(k.GetAMBidrag(y), want[2]);
      EXPECT_EQ(k.GetSPBidrag(y), want[3]);
    }
    ASSERT_TRUE(CloseForm(f));
  }
}

TEST_F(IndSo, AGroupsLockClearsTheRowBeforeTheSaveWhetherPaintedOrNot) {
  AddLines({{"A", 272, 10, kAlt, kAlt}, {"B", 272, 10, kAlt, kAlt}});
  QPointer<TfIndSo> f = Open();
  // As a sort or a carry-over could leave it: a row of group 209 with days, never painted since.
  Rec(2).SkNr = 200;
  Rec(2).AntalDage = 50;
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctTekst));
  TypeCell(f->InputTable1, "C");
  EXPECT_EQ(FileRec(2).AntalDage, 0);
  EXPECT_EQ(FileRec(2).GetAZedi(1), 0);
}

TEST_F(IndSo, SK274WarnsAtEverySumRefreshAndBlocksClosing) {
  AddLines({{"Gammel", 274, 0, kAlt, {}}});
  QPointer<TfIndSo> f = Open();
  const std::string warning = "Sømandsindkomst:\r\n\r\nDer er fundet indkomst med SK-nr. 274.";
  const int atOpen = Warnings(warning);
  EXPECT_GE(atOpen, 1);
  f->RefreshSums();
  EXPECT_EQ(Warnings(warning), atOpen + 1);
  EXPECT_EQ(Script->Messages.back(),
            "Sømandsindkomst:\r\n\r\nDer er fundet indkomst med SK-nr. 274.\r\nDette SK-nr. skal erstattes med numrene "
            "506, 507 og 508,\r\nfør der kan foretages en korrekt skatteberegning.");
  // The number is no number of this list: the row is not counted.
  EXPECT_EQ(f->SumGrid.RowCount(), 2);
  EXPECT_EQ(f->SumGrid.Number(1, 2), 0);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctTekst));
  Script->Messages.clear();
  f->close();
  EXPECT_FALSE(f.isNull());
  EXPECT_EQ(Script->Messages.back(), "Linje 1 'Gammel': SK-nr. 274 kan ikke bruges her; vælg et SK-nummer");
  EXPECT_EQ(f->InputGrid.ActiveRow(), 1);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfIndSo::ctSkNr);
  Rec(1).SkNr = 506;
  EXPECT_TRUE(CloseForm(f));
}

TEST_F(IndSo, TooManyDaysAreToldOfOnLeavingTheCellOnceAndRefusedOnClosingAndSwitching) {
  AddLines({{"Hyre", 272, 0, kAlt, {}}});
  QPointer<TfIndSo> f = Open();
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctDage));
  TypeCell(f->InputTable1, "366");
  EXPECT_EQ(Script->Messages, std::vector<std::string>{"Antal dage skal være mellem 0 og 365"});
  EXPECT_EQ(Rec(1).AntalDage, 366);  // the value stays
  // Another edit in the same stay: no second message; entering the cell again: one more.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctDage));
  TypeCell(f->InputTable1, "367");
  EXPECT_EQ(Script->Messages.size(), 1u);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctTekst));
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctDage));
  TypeCell(f->InputTable1, "368");
  EXPECT_EQ(Script->Messages.size(), 2u);
  for (const char* how : {"close", "person"}) {
    SCOPED_TRACE(how);
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctTekst));
    Script->Messages.clear();
    if (std::string(how) == "close") f->close();
    else f->PersonBtnClick();
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(f->CurrentPerson, 1);
    EXPECT_EQ(Script->Messages, std::vector<std::string>{"Antal dage skal være mellem 0 og 365"});
    EXPECT_EQ(f->InputGrid.ActiveCol(), TfIndSo::ctDage);
  }
  Rec(1).AntalDage = 365;
  EXPECT_TRUE(CloseForm(f));
}

TEST_F(IndSo, SwitchingPersonWithABadRowStaysOnTheBadCell) {
  AddLines({{"God", 272, 0, kAlt, {}}, {"Ugyldig", 999, 0, kAlt, {}}});
  AddLines({{"Anden", 200, 0, {5, 0, 0, 0}, {}}}, 2);
  QPointer<TfIndSo> f = Open();
  EXPECT_EQ(f->PersonBtn->text(), "&Person 2");
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctTekst));
  f->PersonBtnClick();
  EXPECT_EQ(f->CurrentPerson, 1);
  EXPECT_EQ(Script->Messages.back(), "Linje 2 'Ugyldig': SK-nr. 999 kan ikke bruges her; vælg et SK-nummer");
  EXPECT_EQ(f->InputGrid.ActiveRow(), 2);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfIndSo::ctSkNr);
  Rec(2).SkNr = 508;
  f->PersonBtnClick();
  EXPECT_EQ(f->CurrentPerson, 2);
  EXPECT_EQ(f->PersonBtn->text(), "&Person 1");
  EXPECT_EQ(f->RowLimit(), 2);
  EXPECT_EQ(f->InputGrid.Text(1, TfIndSo::ctTekst), "Anden");
  EXPECT_EQ(f->SumGrid.Number(1, 0), 200);
}

TEST_F(IndSo, ACustomerOfOnePersonHasNoPersonButton) {
  for (uint8_t civil : {uint8_t{2}, uint8_t{1}}) {
    SCOPED_TRACE(civil);
    S.StamData.CivilSt = civil;
    QPointer<TfIndSo> f = Open();
    EXPECT_EQ(f->PersonBtn->isHidden(), civil == 2);
    EXPECT_EQ(f->PersonBtn->isEnabled(), civil != 2);
    ASSERT_TRUE(CloseForm(f));
  }
}

TEST_F(IndSo, APersonWithoutAmountsShowsOneEmptySumRow) {
  QPointer<TfIndSo> f = Open();
  EXPECT_EQ(f->SumGrid.RowCount(), 2);
  EXPECT_EQ(f->SumGrid.Text(0, 1), "Skatteberegningsfelt");
  EXPECT_EQ(f->SumGrid.Text(0, 5), "SP-bidrag");
  EXPECT_EQ(f->SumGrid.Text(1, 1), "");
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(f->SumGrid.Number(1, c), 0) << c;
  EXPECT_EQ(f->windowTitle().toStdString().rfind("Sømandsindkomst", 0), 0u);
}

TEST_F(IndSo, SumsFollowTheListsOrderAndDropNumbersWithoutAmounts) {
  AddLines({{"a", 200, 0, {100, 0, 0, 0}, {}},
            {"b", 272, 0, {1000, 300, 80, 0}, {}},
            {"c", 200, 0, {50, 0, 0, 0}, {}},
            {"d", 698, 0, {}, {7, 0, 0, 0}},  // last year only
            {"e", 267, 0, {10, 3, 0, 0}, {}}});
  QPointer<TfIndSo> f = Open();
  struct TRow {
    int SkNr;
    double Indkomst, AZedi, AMBidrag;
  };
  const TRow want[] = {{272, 1000, 300, 80}, {267, 10, 3, 0}, {200, 150, 0, 0}};
  ASSERT_EQ(f->SumGrid.RowCount(), 4);
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    const TRow& w = want[r - 1];
    EXPECT_EQ(f->SumGrid.Number(r, 0), w.SkNr);
    EXPECT_FALSE(f->SumGrid.Text(r, 1).empty());
    EXPECT_EQ(f->SumGrid.Number(r, 2), w.Indkomst);
    EXPECT_EQ(f->SumGrid.Number(r, 3), w.AZedi);
    EXPECT_EQ(f->SumGrid.Number(r, 4), w.AMBidrag);
  }
}

TEST_F(IndSo, F8MarksARowAndTheMarkIsSaved) {
  AddLines({{"Hyre", 272, 0, kAlt, {}}});
  QPointer<TfIndSo> f = Open();
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctIndkomst1));
  QTest::keyClick(f->InputTable1, Qt::Key_F8);
  EXPECT_EQ(FileRec(1).Markeret, 1);
  EXPECT_EQ(f->InputGrid.View(1, 0).Back, clNavy);
  EXPECT_EQ(f->InputGrid.View(1, 0).Fore, clWhite);
}

TEST_F(IndSo, ClosingTrimsTheEmptyRowsOfBothPersons) {
  AddLines({{"Hyre", 272, 0, kAlt, {}}});
  QPointer<TfIndSo> f = Open();
  f->PersonBtnClick();  // person 2 had nothing: a placeholder and one row
  ASSERT_EQ(f->CurrentPerson, 2);
  EXPECT_EQ(List(2).GetCount(), 2);
  f->PersonBtnClick();
  ASSERT_EQ(f->CurrentPerson, 1);
  ASSERT_TRUE(CloseForm(f));
  EXPECT_EQ(List(2).GetCount(), 0);
  EXPECT_EQ(List(1).GetCount(), 2);
  File = FromFile();
  EXPECT_EQ(File->Kunde->GetPerson(2).SoIndkomster->GetCount(), 0);
}

TEST_F(IndSo, AnSkNumberOutsideTheListOpensTheChoiceAndTheChoiceIsStored) {
  AddLines({{"Hyre", 272, 0, kAlt, {}}});
  QPointer<TfIndSo> f = Open();
  std::vector<std::pair<int16_t, int>> asked;
  f->VaelgSkNr = [&](int16_t nr, int kind) -> std::optional<int16_t> {
    asked.emplace_back(nr, kind);
    return int16_t{508};
  };
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctSkNr));
  TypeCell(f->InputTable1, "200");  // valid: no choice
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Rec(1).SkNr, 200);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctSkNr));
  TypeCell(f->InputTable1, "274");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::pair<int16_t, int>{274, cKindIndSo}));
  EXPECT_EQ(FileRec(1).SkNr, 508);
  // The pick-list key and the cell's button open it too.
  QTest::keyClick(f->InputTable1, Qt::Key_Space);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_TRUE(f->InputGrid.ClickCell(1, TfIndSo::ctSkNr, true));
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked.back().first, 508);
}

TEST_F(IndSo, TheRealPickerStoresTheChosenNumber) {
  AddLines({{"Hyre", 0, 0, kAlt, {}}});
  QPointer<TfIndSo> f = Open();
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfIndSo::ctSkNr));
  QTimer::singleShot(50, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<TfSkNr*>(w); d && d->isVisible()) {
        d->Grid.SetActiveCell(2, 0);  // 267, the second of the list
        d->SetModalResult(TModalResult::mrOk);
      }
  });
  QTest::keyClick(f->InputTable1, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Rec(1).SkNr, 267);
}

TEST_F(IndSo, Screenshot) {
  AddLines({{"M/S Jutlandia", 200, 0, {250000, 0, 0, 0}, {240000, 0, 0, 0}},
            {"DIS-hyre", 272, 120, {180000, 45000, 14400, 0}, {170000, 42000, 13600, 0}}});
  S.StamData.Navn1.Set("Anne Hansen");
  QPointer<TfIndSo> f = Open();
  f->resize(1000, 480);
  f->RefreshInput();
  SaveScreenshot(f, "indso");
}

}  // namespace
