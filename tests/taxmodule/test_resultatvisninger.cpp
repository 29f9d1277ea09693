// The views of the last computation: the row store, the column widths, the four views over a
// customer computed as the program computes it, and over result records set by hand.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <filesystem>

#include "base/numdate.h"
#include "data/gemkunde.h"
#include "data/ktotxtny.h"
#include "kit/widgets/entrygrid.h"
#include "kit/widgets/tabs.h"
#include "common/demopar.h"
#include "common/rammer.h"
#include "shellfixture.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxmodule/entry/indtastningsvinduer.h"
#include "taxmodule/printouts/kontotekstlinjer.h"
#include "taxmodule/results/resutil.h"
#include "taxmodule/results/resvisninger.h"
#include "taxmodule/results/usatser.h"
#include "udskriftblokke.h"

namespace {

// ---- The row store ----

struct TRaekkeCase {
  double V1, V2;
  bool Skjul, Neg;
  const char *Tekst1, *Tekst2;
  bool Skjult;
  double SumAendring1;
};

TEST(ResultatSider, AnAmountRowShowsRoundsHidesAndSumsByItsFlags) {
  const TRaekkeCase cases[] = {
      {0.4, -0.49, true, false, "0", "0", true, 0},
      {1, 0, true, false, "1", "0", false, 1},
      {250, 0, false, true, "-250", "0", false, -250},
      {0, 0, false, true, "0", "0", false, 0},
      {1234.5, -1234.5, false, false, "1.235", "-1.235", false, 1235},
  };
  for (const TRaekkeCase& c : cases) {
    TResultatSider s(1, [](int32_t) { return std::string("tekst"); });
    s.SetSums(10, 10);
    const int row = s.AddAmountRow(0, 1, Kilde(c.V1), Kilde(c.V2), c.Skjul, StyleNormal, c.Neg);
    SCOPED_TRACE(c.V1);
    EXPECT_EQ(s.CellText(0, row, 1), c.Tekst1);
    EXPECT_EQ(s.CellText(0, row, 2), c.Tekst2);
    EXPECT_EQ(s.Side(0).Raekker[row].Skjult, c.Skjult);
    EXPECT_EQ(s.GetSum(1) - 10, c.SumAendring1);
  }
}

TEST(ResultatSider, ARefillShowsARowThatAnEarlierFillHidAndEmptiesTheRowTextOnce) {
  TResultatSider s(1, [](int32_t nr) { return "tekst " + std::to_string(nr); });
  s.AddAmountRow(0, 7, Kilde(0), Kilde(0), true, StyleNormal);
  ASSERT_TRUE(s.Side(0).Raekker[1].Skjult);
  s.StartSide(0);
  s.NextRowText = "Egen tekst";
  s.AddAmountRow(0, 0, Kilde(0), {}, false, StyleSum);
  s.AddBlankRow(0);
  EXPECT_FALSE(s.Side(0).Raekker[1].Skjult);
  EXPECT_EQ(s.CellText(0, 1, 0), "Egen tekst");
  EXPECT_EQ(s.CellText(0, 2, 0), "");
  EXPECT_EQ(s.CellText(0, 2, 1), " ");
  EXPECT_EQ(s.CellText(0, 0, 2), "Person 2");

  TEntryGrid g(1, 3);
  s.VisSide(0, g);
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.Cell(1, 0).Color, clGray);
  EXPECT_EQ(g.Cell(1, 1).FontColor, clWhite);
  EXPECT_FALSE(g.CanActivate(1, 1));
}

TEST(ResultatSider, ADateRowShowsTheDayAndABlankWithoutAValue) {
  TResultatSider s(1, nullptr);
  const int row = s.AddDateRow(0, 366, EncodeDateNum(17, 6, 2009), 0, StyleNormal);
  EXPECT_EQ(s.CellText(0, row, 1), "17.06.2009");
  const int blank = s.AddDateRow(0, 366, 1, 1, StyleBlank);
  EXPECT_EQ(s.CellText(0, blank, 2), " ");
}

TEST(ResultatSider, TheTextColumnIsAsWideAsTheFormLeavesIt) {
  struct TCase {
    int Skjulte;
    bool Store;
    int Bredde, Base, Tekst;
  } const cases[] = {{1, false, 500, 368, 368}, {1, false, 600, 368, 468}, {0, true, 500, 318, 272},
                     {0, false, 500, 278, 278}};
  for (const TCase& c : cases) {
    EXPECT_EQ(BaseTextColumnWidth(c.Skjulte, c.Store), c.Base);
    EXPECT_EQ(CalcResultTextWidth(c.Bredde, c.Base, c.Store), c.Tekst);
  }
}

// ---- The views ----

class ResultatVisningTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterResultatVinduer();
    MakeForm();
  }
  void UseDriver() {
    Form->Beregningsdriver = [this](bool showRemark) {
      ++Beregninger;
      return Form->Beregning.RunZediBeregning(showRemark);
    };
  }
  // A driver that leaves the result records as the test set them.
  void UseStub() {
    Form->Beregningsdriver = [this](bool) {
      ++Beregninger;
      return true;
    };
  }
  TResultatRecords& Res() { return AllocResultatRecords(Form->Session); }
  template <class T>
  T& Open(const char* action) {
    QAction* a = Form->Handling(action);
    if (!a) throw std::runtime_error(action);
    a->trigger();
    auto* v = dynamic_cast<T*>(Form->AabentVindue(Art<T>()));
    if (!v) throw std::runtime_error(std::string(action) + " opened nothing");
    return *v;
  }
  template <class T>
  static TVindueArt Art() {
    if constexpr (std::is_same_v<T, TfIndkBeregnRes>) return TVindueArt::IndkBeregnRes;
    else if constexpr (std::is_same_v<T, TfSpecRes>) return TVindueArt::SpecRes;
    else if constexpr (std::is_same_v<T, TfVirkRes>) return TVindueArt::VirkRes;
    else return TVindueArt::UnderRes;
  }
  static std::string Cell(const TfResultatVisning& v, int side, int32_t tekst, int person) {
    const int row = v.FindRaekke(side, tekst);
    return row ? v.CellText(side, row, person) : "(ingen række " + std::to_string(tekst) + ")";
  }
  static std::string Kr(double v) { return FormatAmount(0, 0, true, RoundDecimals(0, v)); }
  // Every page of the view into the screenshot folder.
  static void Screenshots(TfResultatVisning& v, const std::string& navn) {
    v.resize(640, 720);
    for (int side = 0; side < v.NoteBook->count(); ++side) {
      v.NoteBook->setCurrentIndex(side);
      QApplication::processEvents();
      SaveScreenshot(&v, navn + "_" + std::to_string(side));
    }
    v.NoteBook->setCurrentIndex(0);
  }
  void Activate(QWidget& w) {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &e);
  }
  // A couple (or a single person) computed as the program computes, wages 462 000 and 398 500.
  // Type 1 is the final tax, 2 the preliminary tax (a new customer's).
  void MakeComputed(uint8_t civilstand, const std::string& navn, uint8_t type = 2) {
    UseDriver();
    MakeKunde(navn, 462000, civilstand);
    if (civilstand == 1) SetLoen(2, 398500);
    SetKundeBeregningstype(Form->Session.Kunde(), type);
    Form->SetDataChanged(true);
    ASSERT_TRUE(Form->SaveKunde());
  }
  int Beregninger = 0;
};

TEST_F(ResultatVisningTest, TheFinalTaxAndTheSpecificationShowTheComputationsFigures) {
  MakeComputed(1, "10002.9D1", 1);
  auto& o = Open<TfIndkBeregnRes>("actHovedtal");
  Screenshots(o, "oversigt_par_slutskat");
  const TResultatPar& r = Res().BResult;
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Cell(o, TfIndkBeregnRes::cSlutskat, 13033, p), Kr(r[p].Zazi));
    EXPECT_EQ(Cell(o, TfIndkBeregnRes::cSlutskat, 13034, p), Kr(-r[p].BetaltZedi));
    EXPECT_EQ(Cell(o, TfIndkBeregnRes::cSlutskat, 13035, p), Kr(r[p].Rest));
    EXPECT_EQ(Cell(o, TfIndkBeregnRes::cSlutskat, 13247, p), Kr(r[p].NettoEfterModr));
    EXPECT_EQ(Cell(o, TfIndkBeregnRes::cSlutskat, 13119, p), Kr(r[p].AMBidragIAlt));
    EXPECT_EQ(Cell(o, TfIndkBeregnRes::cIndkomst, 13097, p), Kr(Res().FoerBo[p].SkattepligtigIndkomst));
  }
  EXPECT_NE(r[1].Zazi, 0);
  EXPECT_FALSE(o.SideAktiv(TfIndkBeregnRes::cHelaar));
  EXPECT_FALSE(o.SideAktiv(TfIndkBeregnRes::cForskudsskat));

  auto& s = Open<TfSpecRes>("actSpec");
  Screenshots(s, "specifikation_par");
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(Cell(s, TfSpecRes::cIndkomstskat, 13267, p), Kr(r[p].BundZediFoerPF));
    EXPECT_EQ(Cell(s, TfSpecRes::cIndkomstskat, 13270, p), Kr(r[p].KomZediFoerPF));
    EXPECT_EQ(Cell(s, TfSpecRes::cIndkomstskat, 13276, p), Kr(-r[p].ZediVrdKommEgetR));
    EXPECT_EQ(Cell(s, TfSpecRes::cEjendomsvaerdiskat, 13191, p), Kr(r[p].EjenZedi));
  }
  auto& vr = Open<TfVirkRes>("actVirksomhed");
  Screenshots(vr, "virksomhed_par");
  auto& u = Open<TfUnderRes>("actUnderskud");
  Screenshots(u, "underskud_par");
}

TEST_F(ResultatVisningTest, ANewCoupleIsComputedForThePreliminaryTaxAndItsTaxCard) {
  MakeComputed(1, "10002.9D1");
  auto& o = Open<TfIndkBeregnRes>("actHovedtal");
  Screenshots(o, "oversigt_par");
  EXPECT_FALSE(o.SideAktiv(TfIndkBeregnRes::cSlutskat));
  const TResultatPar& r = Res().BResult;
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(Cell(o, TfIndkBeregnRes::cSkattekort, 13085, p), Kr(r[p].MdlFradr));
    EXPECT_EQ(Cell(o, TfIndkBeregnRes::cForskudsskat, 0, p), Kr(r[p].Zazi));
  }
  EXPECT_NE(r[2].MdlFradr, 0);
}

// The contribution bases show the sums record's copies of single fields, blocks 146 to 165 in
// block order, each under its own text.
TEST_F(ResultatVisningTest, TheContributionBasesShowEachCopiedFieldUnderItsText) {
  MakeComputed(2, "10001.9D1");
  UseStub();
  const int32_t tekster[] = {10126, 10127, 10128, 10129, 10130, 10131, 10132, 10141, 10169, 10133,
                             10134, 10135, 10136, 10137, 10142, 10143, 10144, 10170, 10171, 10172};
  for (int i = 0; i < 20; ++i) Form->Session.Sum1().Blok(146 + i).SetBel(1, 1, 1000 * (i + 1));
  Form->Beregnet = false;
  auto& o = Open<TfIndkBeregnRes>("actHovedtal");
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(Cell(o, TfIndkBeregnRes::cIndkomst, tekster[i], 1), Kr(1000 * (i + 1))) << tekster[i];
}

// "Virksomhedsbeløb" labels each row with the text of the field whose figure it shows (the
// entry windows' text, or the foreign-income row's for the foreign business fields), under
// either scheme: a row named after another field, or after a field number, is a fault.
TEST_F(ResultatVisningTest, EachBusinessAmountRowCarriesTheTextOfTheFieldItShows) {
  struct TCase {
    uint8_t Ordning;
    int Side;
    int32_t Raekke;
    const char* Felt;
    int Fortegn;
    const char* Tekst;  // null: the field's own text in the texts file
  } const cases[] = {
      {1, 0, 18003, "0473", -1, nullptr},
      {1, 0, 18004, "0237", 1, nullptr},
      {1, 0, 18005, "0246", 1, nullptr},
      {1, 0, 18007, "0213", 1, nullptr},
      {1, 0, 18008, "0488", -1, nullptr},
      {1, 0, 18108, "0296", 1, "Over-/underskud af udenlandsk virksomhed"},
      {1, 0, 18208, "0297", 1, "Nettorenteindtægt, udenlandsk virksomhed"},
      {1, 1, 18010, "0432", -1, nullptr},
      {1, 1, 18111, "0434", -1, nullptr},
      {1, 1, 18311, "0424", -1, nullptr},
      {1, 1, 18012, "0280", 1, nullptr},
      {1, 1, 18978, "0232", 1, nullptr},
      {1, 1, 18213, "0278", 1, nullptr},
      {1, 1, 18713, "0236", 1, nullptr},
      {1, 1, 18017, "0220", 1, nullptr},
      {1, 1, 18117, "0211", 1, nullptr},
      {1, 1, 18217, "0209", 1, nullptr},
      {1, 1, 18414, "0415", -1, "Kapitalafkast af udenlandsk virksomhed, virksomhedsordningen"},
      {1, 1, 18614, "0291", -1, "Indkomst til virksomhedsbeskatning, udenlandsk virksomhed"},
      {1, 2, 18020, "0432", 1, nullptr},
      {1, 2, 18120, "0431", -1, nullptr},
      {1, 2, 18021, "0280", -1, nullptr},
      {1, 2, 18221, "0292", -1, "Rentekorrektion, udenlandsk virksomhed"},
      {2, 2, 18901, "0237", 1, nullptr},
      {2, 2, 18902, "0246", 1, nullptr},
      {2, 2, 18903, "0213", 1, nullptr},
      {2, 2, 18904, "0488", -1, nullptr},
      {2, 2, 18905, "0297", 1, "Nettorenteindtægt, udenlandsk virksomhed"},
      {2, 2, 18320, "0440", 1, nullptr},
      {2, 1, 18110, "0440", -1, nullptr},
      {2, 1, 18211, "0445", -1, nullptr},
      {2, 1, 18015, "0230", 1, nullptr},
      {2, 1, 18415, "0205", 1, nullptr},
      {2, 1, 18514, "0418", -1, "Kapitalafkast af udenlandsk virksomhed, kapitalafkastordningen"},
      {2, 1, 18714, "0289", -1, "Konjunkturudligning, udenlandsk virksomhed"},
  };
  const std::string kto = GetKontoTekstFilePath();
  MakeComputed(2, "10001.9D1");
  UseStub();
  TIndRec& f = Form->Session.Kunde().RecInd;
  // Each field its own figure, so a row that shows another field's figure is seen.
  const auto beloeb = [](const TCase& c) { return 10.0 * std::stoi(c.Felt) + 7; };
  for (const TCase& c : cases) f.Belob(c.Felt).SetBel(1, 1, beloeb(c));
  for (uint8_t ordning : {1, 2}) {
    SCOPED_TRACE(int(ordning));
    f.Bytes("0184").Value[0] = ordning;
    Form->Beregnet = false;
    auto& v = Open<TfVirkRes>("actVirksomhed");
    for (const TCase& c : cases) {
      if (c.Ordning != ordning) continue;
      SCOPED_TRACE(c.Raekke);
      const int row = v.FindRaekke(c.Side, c.Raekke);
      ASSERT_NE(row, 0);
      const std::string egen = c.Tekst ? c.Tekst : GetKontoTekst(kto, std::stoi(c.Felt));
      EXPECT_EQ(v.CellText(c.Side, row, 0), egen);
      EXPECT_EQ(v.CellText(c.Side, row, 1), Kr(c.Fortegn * beloeb(c)));
    }
    EXPECT_EQ(v.CellText(1, 1, 0), "Indkomst i virksomhed (fra forrige side)");
    if (ordning == 1) Screenshots(v, "virksomhed_felttekster");
  }
}

TEST_F(ResultatVisningTest, ASingleCustomerHasThePerson2ColumnHiddenAndAWiderText) {
  MakeComputed(2, "10001.9D1");
  auto& o = Open<TfIndkBeregnRes>("actHovedtal");
  Screenshots(o, "oversigt_enlig");
  EXPECT_EQ(o.BaseTekstBredde(), BaseTextColumnWidth(1, StoreSkrifter()));
  for (int side = 0; side < 5; ++side) EXPECT_TRUE(o.Grid(side).IsColHidden(2));
  EXPECT_FALSE(o.Grid(0).IsColHidden(1));
}

TEST_F(ResultatVisningTest, AComputationRefillsTheOpenViewAndTwoActivationsComputeOnce) {
  MakeComputed(2, "10001.9D1");
  auto& o = Open<TfIndkBeregnRes>("actHovedtal");
  const int efterAabning = Beregninger;
  Activate(o);
  Activate(o);
  EXPECT_EQ(Beregninger, efterAabning);
  const std::string foer = Cell(o, TfIndkBeregnRes::cIndkomst, 13052, 1);
  SetLoen(1, 500000);
  ASSERT_TRUE(Form->Beregn(true));
  EXPECT_NE(Cell(o, TfIndkBeregnRes::cIndkomst, 13052, 1), foer);
  EXPECT_EQ(Cell(o, TfIndkBeregnRes::cIndkomst, 13052, 1), Kr(Res().FoerBo[1].PersonligIndkomst));
}

// New result views cascade below the strip, and "Arrangér vinduer" lays them there again, each
// frame a step below and right of the one before. Offscreen a window has no frame; under a window
// manager (kaskade_xvfb.sh) each has a title bar the next frame must leave in sight.
TEST_F(ResultatVisningTest, NewViewsCascadeWithEachTitleBarInSightAndArrangeLaysThemBelowTheStrip) {
  MakeComputed(2, "10001.9D1");
  Form->show();
  VentPaaStilleRamme(Form.get());
  auto ramme = [](const QWidget* w) { return w->frameGeometry(); };
  const QPoint underStrip(ramme(Form.get()).left(), ramme(Form.get()).bottom() + 1);
  QWidget* oversigt = &Open<TfIndkBeregnRes>("actHovedtal");
  VentPaaRamme(oversigt);
  ASSERT_TRUE(VentPaa([&] { return ramme(oversigt).topLeft() == underStrip; }))
      << VisRamme(Form.get()) << VisRamme(oversigt);
  const int trin = TfTQSDI::CascadeStep(*oversigt);
  RecordProperty("trin", trin);
  RecordProperty("platform", QGuiApplication::platformName().toStdString());
  QWidget* spec = &Open<TfSpecRes>("actSpec");
  VentPaaRamme(spec);
  EXPECT_TRUE(VentPaa([&] { return ramme(spec).topLeft() == underStrip + QPoint(trin, trin); }))
      << VisRamme(oversigt) << VisRamme(spec) << trin;
  // The first view's title bar ends where its window begins: the second frame starts no higher.
  EXPECT_GE(ramme(spec).top(), oversigt->geometry().top());

  oversigt->move(300, 400);
  spec->move(10, 600);
  VentPaa([&] { return ramme(oversigt).top() == 400 && ramme(spec).top() == 600; });
  Form->miArrange->trigger();
  std::vector<QWidget*> lagt = {oversigt, spec};
  // In the desktop's order of its windows: the one first is laid first.
  ASSERT_TRUE(VentPaa([&] {
    std::sort(lagt.begin(), lagt.end(), [&](QWidget* a, QWidget* b) { return ramme(a).top() < ramme(b).top(); });
    return ramme(lagt[0]).topLeft() == underStrip && ramme(lagt[1]).topLeft() == underStrip + QPoint(trin, trin);
  })) << VisRamme(Form.get()) << VisRamme(oversigt) << VisRamme(spec) << trin;
  SaveScreenshot(lagt[1], "kaskade_resultater");
}

// Each entry window opens at its own place directly below the strip, one over the other as they
// were designed; a result view goes a step down the cascade past the windows shown, to the first
// step none stands on.
TEST_F(ResultatVisningTest, EntryWindowsOpenBelowTheStripAndAResultViewStepsPastTheWindowsShown) {
  RegisterIndtastningsVinduer();
  MakeComputed(2, "10001.9D1");
  Form->show();
  VentPaaStilleRamme(Form.get());
  auto ramme = [](const QWidget* w) { return w->frameGeometry(); };
  auto aabn = [&](const char* handling, TVindueArt art) {
    Form->Handling(handling)->trigger();
    QWidget* w = Form->AabentVindue(art);
    if (w) VentPaaRamme(w);
    return w;
  };
  QWidget* pers = aabn("actPersInd", TVindueArt::PersInd);
  ASSERT_TRUE(pers);
  // Its own place: the frame's top two pixels up into the strip's foot.
  const QPoint foerste(ramme(Form.get()).left(), ramme(Form.get()).bottom() - 1);
  ASSERT_TRUE(VentPaa([&] { return ramme(pers).topLeft() == foerste; })) << VisRamme(Form.get()) << VisRamme(pers);
  const int trin = TfTQSDI::CascadeStep(*pers);
  RecordProperty("trin", trin);
  const QPoint ned(trin, trin);
  QWidget* kap = aabn("actKapInd", TVindueArt::KapInd);
  ASSERT_TRUE(kap);
  EXPECT_TRUE(VentPaa([&] { return ramme(kap).topLeft() == foerste; })) << VisRamme(pers) << VisRamme(kap);
  QWidget* oversigt = &Open<TfIndkBeregnRes>("actHovedtal");
  VentPaaRamme(oversigt);
  const QPoint underStrip(ramme(Form.get()).left(), ramme(Form.get()).bottom() + 1);
  EXPECT_TRUE(VentPaa([&] { return ramme(oversigt).topLeft() == underStrip + ned; })) << VisRamme(oversigt);
  EXPECT_GE(ramme(oversigt).top(), kap->geometry().top()) << "the entry windows' title bar in sight";
  QWidget* lign = aabn("actLignInd", TVindueArt::LignInd);
  ASSERT_TRUE(lign);
  EXPECT_TRUE(VentPaa([&] { return ramme(lign).topLeft() == foerste; })) << VisRamme(lign);
  SaveScreenshot(lign, "indtastning_under_strimlen");
}

// A new window stays inside the work area: on a screen too low for the designed height below the
// strip and the cascade's steps it ends at the foot, its bottom bar and buttons in sight; the
// rates view, as wide as the strip, keeps its title buttons in at the right edge.
TEST_F(ResultatVisningTest, NewWindowsStayInsideTheWorkAreaWithTheirFootAndTitleButtons) {
  RegisterIndtastningsVinduer();
  RegisterSatser();
  MakeComputed(2, "10001.9D1");
  Form->show();
  VentPaaStilleRamme(Form.get());
  const QRect work = WorkArea();
  for (const auto& [handling, art] : {std::pair{"actPersInd", TVindueArt::PersInd}, {"actKapInd", TVindueArt::KapInd},
                                      {"actAktiInd", TVindueArt::AktieInd}, {"actGrSats", TVindueArt::Satser}}) {
    Form->Handling(handling)->trigger();
    QWidget* w = Form->AabentVindue(art);
    ASSERT_TRUE(w) << handling;
    ASSERT_TRUE(VentPaaRamme(w)) << handling;
    EXPECT_LE(w->frameGeometry().bottom(), work.bottom()) << VisRamme(w) << work.height();
    EXPECT_LE(w->frameGeometry().right(), work.right()) << VisRamme(w) << work.width();
    EXPECT_GT(w->frameGeometry().top(), Form->frameGeometry().top()) << VisRamme(w);
  }
}

// "Arrangér vinduer" lays the windows in the screen's order, the active one first below the strip
// and the others from the top of the stack down, each brought to the front; the last, on top, is
// the active window afterwards, not one left under the others.
TEST_F(ResultatVisningTest, ArrangeLaysTheWindowsInTheScreensOrderAndActivatesTheOneOnTop) {
  RegisterIndtastningsVinduer();
  MakeComputed(2, "10001.9D1");
  Form->show();
  VentPaaStilleRamme(Form.get());
  std::vector<QWidget*> w;
  for (const auto& [handling, art] : {std::pair{"actPersInd", TVindueArt::PersInd}, {"actKapInd", TVindueArt::KapInd},
                                      {"actLignInd", TVindueArt::LignInd}}) {
    Form->Handling(handling)->trigger();
    w.push_back(Form->AabentVindue(art));
    ASSERT_TRUE(w.back()) << handling;
    ASSERT_TRUE(VentPaa([&] { return QApplication::activeWindow() == w.back(); })) << handling;
  }
  QWidget *pers = w[0], *kap = w[1], *lign = w[2];
  pers->activateWindow();
  ASSERT_TRUE(VentPaa([&] { return QApplication::activeWindow() == pers; }));
  Form->miArrange->trigger();
  const QRect strip = Form->frameGeometry();
  const QPoint base(strip.left(), strip.bottom() + 1);
  const int trin = TfTQSDI::CascadeStep(*pers);
  const std::vector<std::pair<QWidget*, QPoint>> lagt = {
      {pers, base}, {lign, base + QPoint(trin, trin)}, {kap, base + QPoint(2 * trin, 2 * trin)}};
  for (const auto& [v, at] : lagt)
    EXPECT_TRUE(VentPaa([&] { return v->frameGeometry().topLeft() == at; })) << VisRamme(v);
  EXPECT_TRUE(VentPaa([&] { return QApplication::activeWindow() == kap; }))
      << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
}

// "Udskriv..." (Ctrl+P) takes the entry windows' data in and closes them before it computes, but
// the open result views stay, refilled by that computation, behind the print choice.
TEST_F(ResultatVisningTest, PrintKeepsTheResultViewsOpenAndClosesTheEntryWindows) {
  RegisterIndtastningsVinduer();
  MakeComputed(2, "10001.9D1");
  QPointer<QWidget> o = &Open<TfIndkBeregnRes>("actHovedtal");
  QPointer<QWidget> spec = &Open<TfSpecRes>("actSpec");
  Form->Handling("actPersInd")->trigger();
  QPointer<QWidget> pers = Form->AabentVindue(TVindueArt::PersInd);
  ASSERT_FALSE(pers.isNull());
  int valg = 0, foer = Beregninger;
  VinduesFabrikker().Udskriftsvalg = [&](TMainForm& m) {
    ++valg;
    QWidget* w = m.AabentVindue(TVindueArt::PersInd);
    EXPECT_TRUE(!w || !w->isVisible()) << "closed before the print choice";
    EXPECT_EQ(m.AabentVindue(TVindueArt::IndkBeregnRes), o.data());
  };
  Form->EnableKundeMenus(true);
  Form->Handling("actUdskriv")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(valg, 1);
  EXPECT_GT(Beregninger, foer) << "the print computes";
  EXPECT_TRUE(pers.isNull() || !pers->isVisible());
  ASSERT_FALSE(o.isNull());
  ASSERT_FALSE(spec.isNull());
  EXPECT_TRUE(o->isVisible() && spec->isVisible());
  EXPECT_EQ(Form->AabentVindue(TVindueArt::IndkBeregnRes), o.data());
  EXPECT_EQ(Form->AabentVindue(TVindueArt::SpecRes), spec.data());
}

TEST_F(ResultatVisningTest, WithoutTheTextsFileNoViewOpens) {
  MakeComputed(2, "10001.9D1");
  std::filesystem::remove(Dir.Sandbox.Dir.File("program/KVSKAT09.KTO"));
  Form->Handling("actHovedtal")->trigger();
  EXPECT_EQ(Form->AabentVindue(TVindueArt::IndkBeregnRes), nullptr);
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_NE(Prompt->Messages.back().find("KVSKAT09.KTO"), std::string::npos);
}

template <class T>
T* OpenView(TMainForm& m, TVindueArt art) {
  return dynamic_cast<T*>(m.AabentVindue(art));
}

// Result records set by hand: a couple, a stub driver, and one case per view rule.
// The demo couple where person 1 has no wage and interest expenses of 200.000: his deficit goes
// to person 2. The giver's row says "til ægtefælle", the receiver's "fra ægtefælle", as the
// printouts say, and the column adds up to the taxable income.
TEST_F(ResultatVisningTest, TheDeficitMovedToTheSpouseStandsUnderToForTheGiverAndFromForTheReceiver) {
  UseDriver();
  MakeKunde("10002.9D1", 462000, 1);
  SaetDemoParData(Form->Session);
  SaetBeloeb(Form->Session, "1201", 1, 0);
  SaetBeloeb(Form->Session, "0481", 1, 200000);
  SetKundeBeregningstype(Form->Session.Kunde(), 1);
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  auto& o = Open<TfIndkBeregnRes>("actHovedtal");
  Screenshots(o, "oversigt_underskud_til_aegtefaelle");
  const int side = TfIndkBeregnRes::cIndkomst;
  const int fra = o.FindRaekke(side, 13058), til = o.FindRaekke(side, 13112);
  ASSERT_NE(fra, 0);
  ASSERT_NE(til, 0);
  EXPECT_FALSE(o.RaekkeSkjult(side, fra));
  EXPECT_FALSE(o.RaekkeSkjult(side, til));
  EXPECT_EQ(o.CellText(side, fra, 0), "Underskud overført fra ægtefælle");
  EXPECT_EQ(o.CellText(side, til, 0), "Underskud overført til ægtefælle");
  EXPECT_EQ(Cell(o, side, 13112, 1), "200.000");
  EXPECT_EQ(Cell(o, side, 13112, 2), "0");
  EXPECT_EQ(Cell(o, side, 13058, 1), "0");
  EXPECT_EQ(Cell(o, side, 13058, 2), "-200.000");
  // From the income before the deficit to the taxable income, person by person.
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    const int foer = o.FindRaekke(side, 18919), efter = o.FindRaekke(side, 13097);
    ASSERT_NE(foer, 0);
    double sum = udskriftblokke::Tal(o.CellText(side, foer, p));
    for (int r = foer + 1; r < efter; ++r)
      if (!o.RaekkeSkjult(side, r)) sum += udskriftblokke::Tal(o.CellText(side, r, p));
    EXPECT_EQ(Kr(sum), o.CellText(side, efter, p));
    EXPECT_EQ(o.CellText(side, efter, p), Kr(Res().FoerBo[p].SkattepligtigIndkomst));
  }
}

struct TVisCase {
  const char* Navn;
  std::function<void(TMainForm&, TResultatRecords&)> Saet;
  std::function<void(TMainForm&)> Tjek;
};

TEST_F(ResultatVisningTest, TheViewsRulesOnFiguresSetByHand) {
  auto delaar = [](TMainForm& m) {
    // Person 1 liable from 1 July only.
    m.Session.StamData().Rec.SkplStart[0] = EncodeDateNum(1, 7, 2009);
  };
  const TVisCase cases[] = {
      {"helår", [&](TMainForm& m, TResultatRecords& r) {
         delaar(m);
         r.FoerPeriode[1].PersonligIndkomst = 100000;
         r.FoerPeriode[1].Kapitalindkomst = 20000;
         r.FoerPeriode[1].LigningsFradrag = 5000;
       },
       [](TMainForm& m) {
         TfIndkBeregnRes* o = OpenView<TfIndkBeregnRes>(m, TVindueArt::IndkBeregnRes);
         ASSERT_TRUE(o);
         ASSERT_TRUE(o->SideAktiv(TfIndkBeregnRes::cHelaar));
         EXPECT_EQ(Cell(*o, TfIndkBeregnRes::cHelaar, 13054, 1), "-5.000");
         EXPECT_EQ(Cell(*o, TfIndkBeregnRes::cHelaar, 18919, 1), "115.000");
         // Nothing between the income and the taxable income of the period.
         EXPECT_EQ(o->FindRaekke(TfIndkBeregnRes::cIndkomst, 18919), 0);
       }},
      {"forskud", [](TMainForm& m, TResultatRecords&) { SetKundeBeregningstype(m.Session.Kunde(), 2); },
       [](TMainForm& m) {
         TfIndkBeregnRes* o = OpenView<TfIndkBeregnRes>(m, TVindueArt::IndkBeregnRes);
         ASSERT_TRUE(o);
         EXPECT_FALSE(o->SideAktiv(TfIndkBeregnRes::cSlutskat));
         EXPECT_TRUE(o->SideAktiv(TfIndkBeregnRes::cForskudsskat));
         EXPECT_TRUE(o->SideAktiv(TfIndkBeregnRes::cSkattekort));
       }},
      {"skattekort", [](TMainForm&, TResultatRecords& r) { r.BResult[1].SkattekortBeregnet = 1; },
       [](TMainForm& m) {
         TfIndkBeregnRes* o = OpenView<TfIndkBeregnRes>(m, TVindueArt::IndkBeregnRes);
         ASSERT_TRUE(o);
         const std::string t = o->SkattekortAdvarsel();
         EXPECT_EQ(t.substr(t.size() - 9), "person 2.");
       }},
      {"underskud 18919", [](TMainForm&, TResultatRecords& r) { r.FoerBo[2].UnderskudOverfoertHel = 3000; },
       [](TMainForm& m) {
         TfIndkBeregnRes* o = OpenView<TfIndkBeregnRes>(m, TVindueArt::IndkBeregnRes);
         ASSERT_TRUE(o);
         EXPECT_NE(o->FindRaekke(TfIndkBeregnRes::cIndkomst, 18919), 0);
         EXPECT_EQ(Cell(*o, TfIndkBeregnRes::cIndkomst, 13058, 2), "-3.000");
       }},
      // The debt relief used in personal income, between the losses and their sum; hidden at 0.
      {"gældssanering 13436", [](TMainForm&, TResultatRecords& r) { r.FoerBo[1].RstGldSanPiBrugt = 4000; },
       [](TMainForm& m) {
         TfIndkBeregnRes* o = OpenView<TfIndkBeregnRes>(m, TVindueArt::IndkBeregnRes);
         ASSERT_TRUE(o);
         const int side = TfIndkBeregnRes::cIndkomst;
         const int row = o->FindRaekke(side, 13436);
         ASSERT_NE(row, 0);
         EXPECT_EQ(Cell(*o, side, 13436, 1), "4.000");
         EXPECT_FALSE(o->RaekkeSkjult(side, row));
         EXPECT_GT(row, o->FindRaekke(side, 18958));
         EXPECT_LT(row, o->FindRaekke(side, 18959));
       }},
      {"helårsskat", [&](TMainForm& m, TResultatRecords& r) {
         delaar(m);
         r.FoerPeriode[1].BundZediFoerPF = 40000;
         r.FoerPeriode[1].KomZediFoerPF = 10000;
         r.FoerPeriode[1].ZediVrdKommEgetR = 2000;
       },
       [](TMainForm& m) {
         TfSpecRes* s = OpenView<TfSpecRes>(m, TVindueArt::SpecRes);
         ASSERT_TRUE(s);
         ASSERT_TRUE(s->SideAktiv(TfSpecRes::cIndkomstskatHelaar));
         EXPECT_EQ(Cell(*s, TfSpecRes::cIndkomstskatHelaar, 18921, 1), "48.000");
         // Hidden rows of zero on the whole-year page, a zero shown on page 0.
         EXPECT_TRUE(s->RaekkeSkjult(TfSpecRes::cIndkomstskatHelaar,
                                     s->FindRaekke(TfSpecRes::cIndkomstskatHelaar, 13470)));
         EXPECT_FALSE(s->RaekkeSkjult(TfSpecRes::cSpecifikation, s->FindRaekke(TfSpecRes::cSpecifikation, 13191)));
       }},
      // The late additions to the income tax, between the credit of earlier years' negative share
      // tax and what is carried forward; page 1 only.
      {"aktieskat 13234 13130",
       [](TMainForm&, TResultatRecords& r) {
         r.BResult[1].SenTillaeg4 = 1200;
         r.BResult[1].SenTillaeg2 = 800;
         r.BResult[2].SenTillaeg2 = -800;
       },
       [](TMainForm& m) {
         TfSpecRes* s = OpenView<TfSpecRes>(m, TVindueArt::SpecRes);
         ASSERT_TRUE(s);
         const int side = TfSpecRes::cIndkomstskat;
         EXPECT_EQ(s->CellText(side, s->FindRaekke(side, 13234), 0), "Skat af aktieindkomst fra tidligere år");
         EXPECT_EQ(s->CellText(side, s->FindRaekke(side, 13130), 0), "Skat af aktieindkomst overført fra ægtefælle");
         EXPECT_EQ(Cell(*s, side, 13234, 1), "1.200");
         EXPECT_EQ(Cell(*s, side, 13130, 1), "800");
         EXPECT_EQ(Cell(*s, side, 13130, 2), "-800");
         EXPECT_FALSE(s->RaekkeSkjult(side, s->FindRaekke(side, 13234)));
         EXPECT_GT(s->FindRaekke(side, 13234), s->FindRaekke(side, 10096));
         EXPECT_LT(s->FindRaekke(side, 13130), s->FindRaekke(side, 18967));
         EXPECT_EQ(s->FindRaekke(TfSpecRes::cIndkomstskatHelaar, 13234), 0);
         Screenshots(*s, "aktieskat_specifikation");
       }},
      {"tab", [](TMainForm& m, TResultatRecords&) {
         TFremfoertUnderskud& u = m.Beregning.Fremfoert;
         u.TidligereIAlt[1][0] = 50000;
         u.Gaeldssanering[1][0] = 10000;
         u.AnvendtIAar[1][0] = 15000;
       },
       [](TMainForm& m) {
         TfUnderRes* u = OpenView<TfUnderRes>(m, TVindueArt::UnderRes);
         ASSERT_TRUE(u);
         EXPECT_EQ(u->CellText(1, 2, 1), "-10.000");
         EXPECT_EQ(u->CellText(1, 3, 1), "-15.000");
         EXPECT_EQ(u->CellText(1, 4, 1), "25.000");
         EXPECT_TRUE(u->RaekkeSkjult(0, 2));
         EXPECT_EQ(u->CellText(1, 6, 0), "Fremførsel af underskud fra 2002-2008");
         EXPECT_EQ(u->CellText(2, 7, 0), "Fremførsel af aktieskat fra 2009");
       }},
  };
  UseStub();
  MakeKunde("10002.9D1", 300000, 1);
  const uint16_t start = Form->Session.StamData().Rec.SkplStart[0];
  for (const TVisCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    Form->CloseChildForms();
    QApplication::processEvents();
    TResultatRecords& r = Res();
    r.FoerPeriode.Clear();
    r.FoerBo.Clear();
    r.BResult.Clear();
    Form->Beregning.Fremfoert = {};
    SetKundeBeregningstype(Form->Session.Kunde(), 1);
    Form->Session.StamData().Rec.SkplStart[0] = start;
    c.Saet(*Form, r);
    Form->Beregning.InitBeregningFraStamdata();
    for (const char* a : {"actHovedtal", "actSpec", "actVirksomhed", "actUnderskud"}) Form->Handling(a)->trigger();
    c.Tjek(*Form);
    if (std::string(c.Navn) == "helår" || std::string(c.Navn) == "forskud")
      for (TVindueArt art : {TVindueArt::IndkBeregnRes, TVindueArt::SpecRes})
        if (auto* v = dynamic_cast<TfResultatVisning*>(Form->AabentVindue(art)))
          Screenshots(*v, std::string(c.Navn == std::string("helår") ? "delaar_" : "forskud_") + v->objectName().toStdString());
  }
}

}  // namespace
