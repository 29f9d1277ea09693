// The two deduction forms of a person: the rules of limited tax liability, SK 426's last year, the
// SK-number checks, the sums per SK number and the capital mark; and the carried rows' last-year
// lock on these forms and the seafarers' form.
#include <QPushButton>

#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/person.h"
#include "accounts/income/ufralign.h"
#include "accounts/income/ufrapers.h"
#include "accounts/income/uindso.h"
#include "prformfixture.h"

namespace {

struct TFradragLinje {
  std::string Tekst;
  uint16_t SkNr = 0;
  double Aar1 = 0, Aar2 = 0;
};

struct Fradrag : PrFormTest {
  TObjList& List(int kind) {
    TPersonObj& p = S.Kunde().GetPerson(1);
    return kind == cKindFraPers ? *p.PersFradrag : *p.LignFradrag;
  }
  TFradrObj& Rec(int kind, int i) { return *static_cast<TFradrObj*>(List(kind).GetItem(i)); }
  void AddLines(int kind, const std::vector<TFradragLinje>& lines) {
    TObjList& l = List(kind);
    if (l.GetCount() == 0) l.Add(std::make_unique<TFradrObj>());
    for (const TFradragLinje& s : lines) {
      auto f = std::make_unique<TFradrObj>();
      f->SetTekst(s.Tekst);
      f->SkNr = s.SkNr;
      f->SetFradrag(1, s.Aar1);
      f->SetFradrag(2, s.Aar2);
      l.Add(std::move(f));
    }
  }
  TfFradragListe* Open(int kind) {
    if (kind == cKindFraPers) return Show<TfFraPers>(kind, 1);
    return Show<TfFraLign>(kind, 1);
  }
  const TFradrObj& FileRec(int kind, int i) {
    File = FromFile();
    TPersonObj& p = File->Kunde->GetPerson(1);
    return *static_cast<const TFradrObj*>((kind == cKindFraPers ? *p.PersFradrag : *p.LignFradrag).GetItem(i));
  }
  // A change in row 1's text: the form's checks, the save and the sums run.
  static void Change(TfFradragListe* f, const char* text = "x") {
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfFradragListe::ctTekst));
    TypeCell(f->InputTable1, text);
  }
  std::unique_ptr<TPrvdPRKundeObj> File;
};

const char* const k426 = "SK-nr. 426 må ikke bruges ved begrænset skattepligt.";
const char* const k412 = "SK-nr. 412 må ikke bruges ved begrænset skattepligt.\r\nBenyt 9412 i stedet.";
const char* const k427 = "SK-nr. 427 må kun bruges ved begrænset skattepligt.";
const char* const k9412 = "SK-nr. 9412 må kun bruges ved begrænset skattepligt.\r\nBenyt 412 i stedet.";

TEST_F(Fradrag, SkNumbersTheLiabilityForbidsAreClearedAtTheNextChangeWithAMessageOnlyWhenNotZero) {
  struct TCase {
    int Kind;
    uint16_t SkNr;
    bool Begraenset;
    const char* Message;  // none: the amount stays
  };
  const TCase cases[] = {
      {cKindFraPers, 426, true, k426},   {cKindFraPers, 426, false, nullptr},
      {cKindFraLign, 412, true, k412},   {cKindFraLign, 412, false, nullptr},
      {cKindFraLign, 427, false, k427},  {cKindFraLign, 427, true, nullptr},
      {cKindFraLign, 9412, false, k9412}, {cKindFraLign, 9412, true, nullptr},
      {cKindFraLign, 1439, true, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.SkNr) + (c.Begraenset ? " begrænset" : " fuld"));
    S.StamData.FBegrSkpl = 0;
    AddLines(c.Kind, {{"A", c.SkNr, 5000, 0}, {"B", c.SkNr, 0, 0}});
    QPointer<TfFradragListe> f = Open(c.Kind);
    // The liability is read when the checks run, not when the form opened.
    S.StamData.FBegrSkpl = c.Begraenset ? 1 : 0;
    Script->Messages.clear();
    Change(f);
    const int n = List(c.Kind).GetCount();
    ASSERT_EQ(n, 3);
    if (c.Message) {
      // Once: the second record's amount was 0 already.
      EXPECT_EQ(Script->Messages, std::vector<std::string>{c.Message});
      EXPECT_EQ(FileRec(c.Kind, 1).GetFradrag(1), 0);
    } else {
      EXPECT_TRUE(Script->Messages.empty());
      EXPECT_EQ(FileRec(c.Kind, 1).GetFradrag(1), 5000);
    }
    // And kept at 0: a second change says nothing more.
    Script->Messages.clear();
    Change(f, "y");
    EXPECT_TRUE(Script->Messages.empty());
    ASSERT_TRUE(CloseForm(f));
    List(c.Kind).Clear(true);
  }
}

TEST_F(Fradrag, SK426sLastYearAlwaysShowsZeroAndIsLocked) {
  AddLines(cKindFraPers, {{"Iværksætter", 426, 100, 7000}, {"Pension", 416, 100, 7000}});
  QPointer<TfFradragListe> f = Open(cKindFraPers);
  EXPECT_EQ(Rec(cKindFraPers, 1).GetFradrag(2), 0);
  EXPECT_EQ(f->InputGrid.Number(1, TfFradragListe::ctFradrag2), 0);
  EXPECT_FALSE(f->InputGrid.CanActivate(1, TfFradragListe::ctFradrag2));
  EXPECT_EQ(f->InputGrid.View(1, TfFradragListe::ctFradrag2).Back, clSilver);
  EXPECT_TRUE(f->InputGrid.CanActivate(2, TfFradragListe::ctFradrag2));
  EXPECT_EQ(Rec(cKindFraPers, 2).GetFradrag(2), 7000);
  // Changed to 426 later: cleared before the save.
  Rec(cKindFraPers, 2).SkNr = 426;
  Change(f);
  EXPECT_EQ(FileRec(cKindFraPers, 2).GetFradrag(2), 0);
}

TEST_F(Fradrag, SK344WarnsAtEveryRefreshAndBlocksClosing) {
  AddLines(cKindFraPers, {{"Gammel", 344, 800, 0}});
  QPointer<TfFradragListe> f = Open(cKindFraPers);
  const std::string warning =
      "Fradrag personlig indkomst:\r\n\r\nDer er fundet fradrag med SK-nr. 344.\r\nDette SK-nr. skal erstattes med "
      "numrene 546 og 547,\r\nfør der kan foretages en korrekt skatteberegning.";
  auto count = [&] { return std::count(Script->Messages.begin(), Script->Messages.end(), warning); };
  const auto atOpen = count();
  EXPECT_GE(atOpen, 1);
  f->RefreshSums();
  EXPECT_EQ(count(), atOpen + 1);
  Script->Messages.clear();
  f->close();
  ASSERT_FALSE(f.isNull());
  EXPECT_EQ(Script->Messages.back(), "Linje 1 'Gammel': SK-nr. 344 kan ikke bruges her; vælg et SK-nummer");
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfFradragListe::ctSkNr);
  Rec(cKindFraPers, 1).SkNr = 546;
  EXPECT_TRUE(CloseForm(f));
}

TEST_F(Fradrag, SumsHaveOneRowPerNumberInTheKindsOrderAndNoneForZero) {
  struct TCase {
    int Kind;
    std::vector<TFradragLinje> Lines;
    std::vector<std::pair<int, double>> Rows;
  };
  const TCase cases[] = {
      {cKindFraPers,
       {{"a", 425, 100, 0}, {"b", 416, 40, 0}, {"c", 425, 50, 0}, {"d", 433, 0, 900}, {"e", 9999, 5, 0}},
       {{416, 40}, {425, 150}}},
      {cKindFraLign,
       {{"a", 3490, 10, 0}, {"b", 1439, 20, 0}, {"c", 417, 0, 0}, {"d", 1439, 5, 0}},
       {{1439, 25}, {3490, 10}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    AddLines(c.Kind, c.Lines);
    QPointer<TfFradragListe> f = Open(c.Kind);
    ASSERT_EQ(f->SumGrid.RowCount(), static_cast<int>(c.Rows.size()) + 1);
    for (size_t i = 0; i < c.Rows.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      EXPECT_EQ(f->SumGrid.Number(r, 0), c.Rows[i].first);
      EXPECT_EQ(f->SumGrid.Number(r, 2), c.Rows[i].second);
      EXPECT_FALSE(f->SumGrid.Text(r, 1).empty());
      EXPECT_EQ(f->SumGrid.Text(r, 1).find(':'), std::string::npos);  // the short text
    }
    EXPECT_EQ(f->SumGrid.Text(0, 2), "Fradrag");
    f->Registered = false;  // the invalid 9999 row must not keep the form
    delete f.data();
  }
}

TEST_F(Fradrag, ARowWithOnlyANoteOrAVoucherMustHaveAValidSkNumber) {
  for (int kind : {cKindFraPers, cKindFraLign}) {
    for (bool note : {true, false}) {
      SCOPED_TRACE(std::to_string(kind) + (note ? " note" : " bilag"));
      AddLines(kind, {{"", 0, 0, 0}});
      if (note) Rec(kind, 1).HarNote = 1;
      else Rec(kind, 1).Bilag = 4;
      QPointer<TfFradragListe> f = Open(kind);
      Script->Messages.clear();
      f->close();
      ASSERT_FALSE(f.isNull());
      EXPECT_EQ(Script->Messages, std::vector<std::string>{"Linje 1: vælg et SK-nummer"});
      EXPECT_EQ(List(kind).GetCount(), 2);  // not trimmed away
      Rec(kind, 1).HarNote = 0;
      Rec(kind, 1).Bilag = 0;
      EXPECT_TRUE(CloseForm(f));
      EXPECT_EQ(List(kind).GetCount(), 0);
    }
  }
}

TEST_F(Fradrag, TheCapitalMarkIsSavedAtOnceAndLeavesTheSums) {
  AddLines(cKindFraLign, {{"Gave", 412, 2000, 0}});
  QPointer<TfFradragListe> f = Open(cKindFraLign);
  ASSERT_EQ(f->ctKapRegPriv, 4);
  EXPECT_EQ(f->InputHeaders[4], "Kap.\rReg/\rPriv");
  const double before = f->SumGrid.Number(1, 2);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, f->ctKapRegPriv));
  QTest::keyClick(f->InputTable1, Qt::Key_Space);
  EXPECT_EQ(FileRec(cKindFraLign, 1).KapRegPriv, 1);
  EXPECT_TRUE(f->InputGrid.Cell(1, f->ctKapRegPriv).Checked);
  EXPECT_EQ(f->SumGrid.Number(1, 2), before);
  EXPECT_EQ(FileRec(cKindFraLign, 1).GetFradrag(1), 2000);
  QTest::keyClick(f->InputTable1, Qt::Key_Space);
  EXPECT_EQ(FileRec(cKindFraLign, 1).KapRegPriv, 0);
}

TEST_F(Fradrag, TheFormsColumnsFollowTheirKind) {
  struct TCase {
    int Kind;
    const char* Title;
    int Cols, Note;
    const char* Header5;
  };
  const TCase cases[] = {{cKindFraPers, "Fradrag i personlig Indkomst", 8, 7, "Konto-nr."},
                         {cKindFraLign, "Ligningsmæssige fradrag", 9, 8, "CVR-nr./\rSE-nr./\rReg-nr."}};
  S.StamData.Navn1.Set("Anne Hansen");
  AddLines(cKindFraPers, {{"Ratepension", 416, 24000, 22000}, {"Iværksætterkonto", 426, 5000, 0}});
  AddLines(cKindFraLign, {{"Fagforening", 1439, 4200, 4000}, {"Befordring", 417, 9800, 9500}});
  Rec(cKindFraLign, 2).KapRegPriv = 1;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    QPointer<TfFradragListe> f = Open(c.Kind);
    EXPECT_EQ(f->InputGrid.ColCount(), c.Cols);
    EXPECT_EQ(f->ctNote, c.Note);
    EXPECT_EQ(f->InputHeaders[5], c.Header5);
    EXPECT_EQ(f->windowTitle().toStdString(), std::string(c.Title) + " Anne Hansen");
    EXPECT_EQ(f->GroupBox1->title().toStdString(), " Sum SK-numre ");
    SaveScreenshot(f, "fradrag" + std::to_string(c.Kind));
    ASSERT_TRUE(CloseForm(f));
  }
}

// A carried record's last-year amounts stay locked until last year is unlocked; a new record's
// are open, on each form.
TEST_F(Fradrag, ACarriedRowsLastYearIsLockedUntilUnlockedOnEveryForm) {
  struct TCase {
    int Kind;
    std::vector<int> LastYear;
  };
  const TCase cases[] = {
      {cKindFraPers, {TfFradragListe::ctFradrag2}},
      {cKindFraLign, {TfFradragListe::ctFradrag2}},
      {cKindIndSo, {TfIndSo::ctIndkomst2, TfIndSo::ctAZedi2, TfIndSo::ctAMBidrag2}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    S.Kunde().SidsteAarAaben = 0;
    TfPrSkListe* f = nullptr;
    if (c.Kind == cKindIndSo) {
      TObjList& l = *S.Kunde().GetPerson(1).SoIndkomster;
      l.Add(std::make_unique<TSoIndkObj>());
      for (int i = 0; i < 2; ++i) {
        auto k = std::make_unique<TSoIndkObj>();
        k->SkNr = 272;
        k->SetIndkomst(2, 10);
        l.Add(std::move(k));
      }
      static_cast<TSoIndkObj*>(l.GetItem(1))->Overfoert = 1;
      f = Show<TfIndSo>(c.Kind, 1);
    } else {
      AddLines(c.Kind, {{"Båret", 416, 0, 10}, {"Ny", 416, 0, 10}});
      if (c.Kind == cKindFraLign) Rec(c.Kind, 1).SkNr = Rec(c.Kind, 2).SkNr = 417;
      Rec(c.Kind, 1).Overfoert = 1;
      f = Open(c.Kind);
    }
    QPointer<TfPrSkListe> keep = f;
    for (int col : c.LastYear) {
      EXPECT_FALSE(f->InputGrid.CanActivate(1, col)) << col;
      EXPECT_TRUE(f->InputGrid.CanActivate(2, col)) << col;
    }
    S.Kunde().SidsteAarAaben = 1;
    f->RefreshInput();
    for (int col : c.LastYear) EXPECT_TRUE(f->InputGrid.CanActivate(1, col)) << col;
    ASSERT_TRUE(CloseForm(keep));
  }
}

}  // namespace
