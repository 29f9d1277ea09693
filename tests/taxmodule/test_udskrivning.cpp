// The dispatch, the print-all and the pick list's entries: which printouts a choice makes for
// whom, in which order and language, in how many print jobs, and what a failure does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "common/doculayout.h"
#include "common/pdftools.h"
#include "common/demopar.h"
#include "common/probeprintout.h"
#include "common/qtapp.h"
#include "common/topbundtekster.h"
#include "data/ejendom.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "data/sspcobj.h"
#include "data/zedikunde.h"
#include "print/prtfixed.h"
#include "print/prthefo.h"
#include "kit/printer/tqprint.h"
#include "tests/taxmodule/printouts/printtestutil.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxmodule/printouts/printvalg.h"
#include "taxmodule/printouts/udskrivning.h"
#include "taxmodule/results/udskriftform.h"
#include "taxmodule/results/uvisudsk.h"

namespace {

using U = TUdskrift;

struct TUdskrevet {
  U Art;
  int Person, Sprog;
  bool Grafik;
  bool operator==(const TUdskrevet&) const = default;
};
std::ostream& operator<<(std::ostream& o, const TUdskrevet& u) {
  return o << UdskriftDef(u.Art).Navn << " p" << u.Person << " s" << u.Sprog << (u.Grafik ? " g" : "");
}

void Indstilling(const char* sektion, const char* noegle, bool v) {
  bool warned = false, ok = false;
  WriteBoolSetting(true, 0, "", 1, sektion, noegle, true, "", "", "", v, warned, ok);
}

class Udskrivning : public ::testing::Test, public TPrintFixture {
protected:
  Udskrivning() : M(S, Printer, SkatUdskriftForm) {
    EnsureQtApp();
    S.SetZediKunde(std::make_unique<TPrvdZediKundeObj>());
    SkrivStandardTopBundTekster(Env.Dir);
    M.SettingsFolder = Env.Dir.Path.string() + "/";
    M.TekstMappe = Tekster;
    M.Beregning = &Beregning;
    // Each printout a probe document of one page; the log says what was made for whom.
    M.Bygger = [this](U art, const TUdskriftOpgave& o) {
      Log.push_back({art, o.Person, o.Sprog, o.Form.ProgPrint.GetEngineState().GraphicsOn});
      if (Fejl && *Fejl == art) throw Exception("Prøvefejl");
      if (Indlejret && *Indlejret == art) {
        Udskriv(M, U::TabUnder, o.Person, o.Sprog, false);
        EXPECT_TRUE(o.Form.ProgPrint.GetEngineState().FormPrintoutOn);
      }
      auto p = std::make_unique<TPrintGlobal>(S, PrintFormatsOf(o.Sprog), &o.Form.ProgPrint);
      o.Forbered(*p);
      BuildProbeSections(*p->HiPrint, 3);
      return p;
    };
    M.Vis = [this](TUdskriftForm&) { ++Viste; };
    Prompt = std::make_shared<TScriptedPrompt>();
    PromptOverride = std::make_unique<TPromptOverride>(Prompt);
    V.BlanketType[0] = V.BlanketType[1] = cBlanketSelvangivelse;
  }
  int Antal(const char* kald) const {
    return static_cast<int>(std::count(Printer.Log.begin(), Printer.Log.end(), kald));
  }
  void Ejendom(int person, bool dansk, double andel = 100, uint8_t registreret = 0) {
    const int n = AddEjendom(S, std::make_unique<TSSpcEjdObj>());
    TEjendomRec e{};
    GetEjendomRecord(S, n, e);
    e.Art = 2;
    e.IDanmark = dansk;
    e.Andel[person - 1] = andel;
    e.StemmerMedRegister = registreret;
    PutEjendomRecord(S, n, e);
  }
  void Felt(const char* nr, int person, double v, int kolonne = 1) {
    S.Kunde().RecInd.Belob(nr).At(person, kolonne).Bel = v;
  }
  void Fejlfri(bool udskriv = true) { UdskrivValgte(M, V, udskriv); }

  TFixedMetricPrinter Printer;
  TKundeBeregning Beregning{S};
  TUdskriftMiljoe M;
  TPrintValg V;
  std::vector<TUdskrevet> Log;
  std::optional<U> Fejl, Indlejret;
  int Viste = 0;
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::unique_ptr<TPromptOverride> PromptOverride;
};

TEST_F(Udskrivning, JointCaseWithADeceasedSpouse) {
  TBerParamRec& b = S.BerParam();
  b.UskiftetBo = 1;
  b.EfterlevendePerson = 2;
  b.AfdoedPerson = 1;
  Ejendom(2, true);
  Ejendom(1, false);
  Ejendom(2, false);
  Felt("0001", 1, 1000, 2);
  Felt("0001", 2, 1000, 2);
  V.P(1, pvSelvangivelse) = V.P(2, pvSelvangivelse) = true;
  Fejlfri();
  // The deceased's group: only the foreign appendices of both and the capital explanation.
  const std::vector<TUdskrevet> forventet = {
      {U::EjendomUdenlandske, 1, 0, true}, {U::EjendomUdenlandske, 2, 0, true}, {U::KapitalForklaring, 1, 0, true},
      {U::UdvidetSelvangivelse, 2, 0, true}, {U::HlpSkema, 2, 0, true}, {U::EjendomDanske, 2, 0, true},
      {U::EjendomUdenlandske, 2, 0, true}, {U::EjendomUdenlandske, 1, 0, true}, {U::KapitalForklaring, 2, 0, true}};
  EXPECT_EQ(Log, forventet);
  EXPECT_EQ(Antal("BeginDoc"), 9);
  EXPECT_EQ(Antal("EndDoc"), 9);
}

TEST_F(Udskrivning, TheFixedOrderOfACoupleWithEverythingChosen) {
  for (int p = 1; p <= 2; ++p)
    for (int i = 1; i <= 5; ++i) V.P(p, i) = true;
  V.Ejendomsskema[0] = V.Ejendomsskema[1] = true;
  V.Koncentreret = V.Detaljeret = V.Satser = V.DetaljerEjendomme = true;
  Ejendom(1, true);
  Felt("0892", 2, 500);
  Felt("2892", 2, 1);
  Felt("0424", 1, 700);
  Fejlfri(false);
  const std::vector<TUdskrevet> forventet = {
      {U::ForskudsSkema, 1, 0, true},         {U::ForskudsOpgoerelse, 1, 0, true},
      {U::UdvidetSelvangivelse, 1, 0, true},  {U::EjendomDanske, 1, 0, true},
      {U::UdlignOrdn, 1, 0, true},            {U::Aarsopgoerelse, 1, 0, true},
      {U::EjdSkema, 1, 0, true},              {U::ForskudsSkema, 2, 0, true},
      {U::ForskudsOpgoerelse, 2, 0, true},    {U::UdvidetSelvangivelse, 2, 0, true},
      {U::TabUnder, 2, 0, true},              {U::Aarsopgoerelse, 2, 0, true},
      {U::Koncentreret, 1, 0, true},          {U::Detaljeret, 1, 0, true},
      {U::DetaljeretEjendomme, 1, 0, true},   {U::Satser, 1, 0, true}};
  EXPECT_EQ(Log, forventet);
  EXPECT_EQ(Viste, 16);
  EXPECT_EQ(Antal("BeginDoc"), 0);
}

TEST_F(Udskrivning, OneJobWhenTheSettingSaysSo) {
  V.P(1, pvSelvangivelse) = V.P(1, pvAarsopgoerelse) = V.Satser = true;
  Indstilling("DefaultSetting", "Printing", false);
  Fejlfri();
  EXPECT_EQ(Log.size(), 3u);
  EXPECT_EQ(Antal("BeginDoc"), 1);
  EXPECT_EQ(Antal("EndDoc"), 1);
  EXPECT_EQ(Antal("NewPage"), 2);  // each printout after the first starts on a page of its own
  EXPECT_FALSE(Printer.Printing());

  Printer.Log.clear();
  Indstilling("DefaultSetting", "Printing", true);
  Fejlfri();
  EXPECT_EQ(Antal("BeginDoc"), 3);
  EXPECT_EQ(Antal("EndDoc"), 3);
}

TEST_F(Udskrivning, AFailureInTheSecondPrintoutIsToldOnceAndEndsTheRun) {
  V.P(1, pvSelvangivelse) = V.P(1, pvAarsopgoerelse) = V.Satser = true;
  for (bool etJob : {false, true}) {
    Log.clear();
    Printer.Log.clear();
    Prompt->Messages.clear();
    Indstilling("DefaultSetting", "Printing", !etJob);
    Fejl = U::Aarsopgoerelse;
    EXPECT_THROW(Fejlfri(), Exception);
    EXPECT_EQ(Log.size(), 2u) << etJob;  // the statement failed; the rates were not made
    EXPECT_EQ(Antal("BeginDoc"), 1);
    EXPECT_EQ(Antal("EndDoc"), 1);  // the first printout's pages are kept, also in one job
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_EQ(Prompt->Messages[0], "Der er opstået en fejl ved udskrivning.\nPrøvefejl");
    EXPECT_FALSE(M.EtJob);
  }
}

TEST_F(Udskrivning, EnglishExceptTheEstateFormsAndTheirSubSpecifications) {
  // Person 1 died; the divided estate has its own forms, person 2 the ordinary ones.
  TStamdataRec& st = S.StamData().Rec;
  st.DodSkifte = 1;
  st.DodPerson = 2;
  S.BerParam().SkiftetBo = 1;
  S.BerParam().AfdoedPerson = 1;
  V.BlanketType[0] = cBlanketDoedsbo;
  V.P(1, pvSelvangivelse) = V.P(1, pvAarsopgoerelse) = V.P(2, pvSelvangivelse) = true;
  V.Detaljeret = V.Satser = true;
  V.EngelskeTekster = true;
  const QLocale foer;
  Fejlfri(false);
  const std::vector<TUdskrevet> forventet = {
      {U::DoedSelvangivelse, 1, 0, true}, {U::DoedAarsopgoerelse, 1, 0, true},
      {U::UdvidetSelvangivelse, 2, 1, true},
      // The computations go to the person outside the estate; the rates printout stays with
      // person 1, the deceased under heading 1 and the survivor under 2.
      {U::Detaljeret, 2, 1, true}, {U::Satser, 1, 1, true}};
  EXPECT_EQ(Log, forventet);
  // The pick list moves them alike.
  Log.clear();
  VisPost(M, V, {"Detaljeret skatteberegning", U::Detaljeret, 1});
  VisPost(M, V, {"Satser og grænsebeløb", U::Satser, 1});
  EXPECT_EQ(Log, (std::vector<TUdskrevet>{{U::Detaljeret, 2, 1, true}, {U::Satser, 1, 1, true}}));
  Log.clear();
  Udskriv(M, U::Underspecifikationer, 2, 1, false);
  S.BerParam().SkiftetBo = 0;
  Udskriv(M, U::Underspecifikationer, 2, 1, false);
  EXPECT_EQ(Log, (std::vector<TUdskrevet>{{U::Underspecifikationer, 2, 0, true}, {U::Underspecifikationer, 2, 1, true}}));
  // Formats are the printouts' own: the program's stay as they were.
  EXPECT_EQ(QLocale().name(), foer.name());
  EXPECT_EQ(QLocale().decimalPoint(), foer.decimalPoint());
}

// The foreign-business return asks for foreign business income of the person in a country
// entry (the per-person flag of foreign business income the tax record keeps is that finding);
// a wage abroad under section 33 A gives the foreign-income return and not that one.
TEST_F(Udskrivning, TheForeignBusinessReturnOnlyWithForeignBusinessIncome) {
  struct {
    const char* name;
    bool land;
    int indk, virk;
  } cases[] = {{"33 A wage", false, 1, 0}, {"business income in a country entry", true, 0, 1}};
  V.P(1, pvSelvangivelse) = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log.clear();
    TUdlandKompRec rec;
    InitVirkBeregningRecord(rec);
    if (c.land) {
      rec.SetSektionFlag(5, 1, 1);
      rec.Land(5).SetBel(318, 1, 1, 40000);
    } else {
      rec.SetSektionFlag(1, 1, 1);
      rec.Blok33AFor(1).SetBel(51, 1, 1, 40000);
    }
    TPrvdZediKundeObj& z = S.ZediKunde();
    z.UdlandActive = true;
    z.UdlandObj = std::make_unique<TSUdlandObj>();
    const auto* b = reinterpret_cast<const uint8_t*>(&rec);
    z.UdlandObj->Record.assign(b, b + cUdlandKompRecSize);
    S.Kunde().SetKomponentMark(1);
    Fejlfri(false);
    auto printed = [&](U art) {
      return std::count_if(Log.begin(), Log.end(), [art](const TUdskrevet& u) { return u.Art == art && u.Person == 1; });
    };
    EXPECT_EQ(printed(U::UdenlandskIndk), c.indk);
    EXPECT_EQ(printed(U::UdenlandskVirkIndk), c.virk);
  }
}

TEST_F(Udskrivning, WithoutGraphicsOnlyThePrintoutsThatAlwaysDrawThem) {
  Indstilling("Print", "Grafik", false);
  V.P(1, pvSelvangivelse) = V.P(1, pvAarsopgoerelse) = V.Detaljeret = true;
  Fejlfri(false);
  EXPECT_EQ(Log, (std::vector<TUdskrevet>{{U::UdvidetSelvangivelse, 1, 0, false},
                                          {U::Aarsopgoerelse, 1, 0, true},
                                          {U::Detaljeret, 1, 0, true}}));
}

TEST_F(Udskrivning, ANestedPrintoutLeavesTheOuterOnesState) {
  Indstilling("Print", "Grafik", false);
  Indlejret = U::Aarsopgoerelse;
  Udskriv(M, U::Aarsopgoerelse, 1, 0, false);
  EXPECT_EQ(Log, (std::vector<TUdskrevet>{{U::Aarsopgoerelse, 1, 0, true}, {U::TabUnder, 1, 0, false}}));
  EXPECT_EQ(Viste, 2);
}

TEST_F(Udskrivning, ARealPrintoutPrintsAndEveryPrintoutHasItsBuilder) {
  M.Bygger = nullptr;
  SkrivFixtureTekster(Tekster, "04067", {1, 300});
  Felt("0424", 1, 700);
  Udskriv(M, U::UdlignOrdn, 1, 0, true);
  EXPECT_EQ(Antal("BeginDoc"), 1);
  EXPECT_EQ(Antal("EndDoc"), 1);

  // Every printout of the table has its builder.
  for (int i = 0; i < static_cast<int>(U::Antal); ++i)
    EXPECT_TRUE(UdskriftDef(static_cast<U>(i)).Byg) << UdskriftDef(static_cast<U>(i)).Navn;
}

// The preliminary assessment, the preliminary-income schedule and the property schedule print
// through their table entries with the shipped texts.
TEST_F(Udskrivning, ThePreliminaryPrintoutsPrintThroughTheirEntries) {
  M.Bygger = nullptr;
  M.TekstMappe = KV_TEXTS;
  Ejendom(1, true);
  for (U art : {U::ForskudsOpgoerelse, U::ForskudsSkema, U::EjdSkema}) {
    SCOPED_TRACE(UdskriftDef(art).Navn);
    Printer.Log.clear();
    Udskriv(M, art, 1, 0, true);
    EXPECT_EQ(Antal("BeginDoc"), 1);
    EXPECT_EQ(Antal("EndDoc"), 1);
  }
}

// ---- The pick list's entries ----

std::vector<std::string> Poster(const std::vector<TVisPost>& l) {
  std::vector<std::string> t;
  for (const TVisPost& p : l) t.push_back(p.Tekst);
  return t;
}

TEST_F(Udskrivning, PickListOfAMarriedCoupleWithEverythingChosen) {
  for (int p = 1; p <= 2; ++p)
    for (int i = 1; i <= 5; ++i) V.P(p, i) = true;
  V.Ejendomsskema[0] = V.Ejendomsskema[1] = true;
  V.Koncentreret = V.Detaljeret = V.Satser = V.DetaljerEjendomme = true;
  Ejendom(1, true);
  Ejendom(2, false);
  Felt("2892", 1, 1);
  Felt("0892", 1, 5000);
  Felt("0424", 2, 700);
  Felt("0001", 2, 1000, 2);
  const std::vector<std::string> forventet = {
      "Forskudsskema for person 1", "Forskudsskema for person 2", "Forskudsopgørelse for person 1",
      "Forskudsopgørelse for person 2", "Koncentreret skatteberegning", "Detaljeret skatteberegning",
      "Satser og grænsebeløb", "Forskudsskema Ejendomsværdiskat for person 1",
      "Forskudsskema Ejendomsværdiskat for person 2", "Detaljer om ejendomme", "Selvangivelse for person 1",
      "Bilag til selvangivelsen: Ejendomsværdiskat Danske ejendomme for person 1",
      "Bilag til selvangivelsen: Tab til fremførsel til senere indkomstår for person 1", "Selvangivelse for person 2",
      "Bilag til selvangivelsen: Udligningsordning for kunstnere for person 2",
      "Bilag til selvangivelsen: Ejendomsværdiskat Udenlandske ejendomme for person 2",
      "Kapitalforklaring for person 2", "Årsopgørelse for person 1", "Årsopgørelse for person 2"};
  const std::vector<TVisPost> liste = BygVisListe(M, V);
  EXPECT_EQ(Poster(liste), forventet);
  // Each entry keeps its printout and person.
  EXPECT_EQ(liste[13].Art, U::UdvidetSelvangivelse);
  EXPECT_EQ(liste[13].Person, 2);
  EXPECT_EQ(liste[9].Art, U::DetaljeretEjendomme);

  // Picking previews the entry's printout in the chosen language; twice is twice.
  V.EngelskeTekster = true;
  VisPost(M, V, liste[13]);
  VisPost(M, V, liste[13]);
  EXPECT_EQ(Log, (std::vector<TUdskrevet>{{U::UdvidetSelvangivelse, 2, 1, true}, {U::UdvidetSelvangivelse, 2, 1, true}}));
  EXPECT_EQ(Viste, 2);
}

// A property whose data agree with the authority's register needs neither the property-value
// schedule nor the appendix: person 1 owns one, person 2 one that does not agree; the details
// print either way.
TEST_F(Udskrivning, ARegisteredPropertyHasNoScheduleNorAppendix) {
  V.P(1, pvSelvangivelse) = V.P(2, pvSelvangivelse) = true;
  V.Ejendomsskema[0] = V.Ejendomsskema[1] = V.DetaljerEjendomme = true;
  Ejendom(1, true, 100, 1);
  Ejendom(2, true, 100, 0);
  Fejlfri(false);
  auto udskrevet = [&](U art, int person) {
    return std::find_if(Log.begin(), Log.end(), [&](const TUdskrevet& u) {
             return u.Art == art && u.Person == person;
           }) != Log.end();
  };
  const std::vector<std::string> liste = Poster(BygVisListe(M, V));
  auto vist = [&](const std::string& t) { return std::find(liste.begin(), liste.end(), t) != liste.end(); };
  for (const int p : {1, 2}) {
    SCOPED_TRACE(p);
    const bool skema = p == 2;
    const std::string nr = std::to_string(p);
    EXPECT_EQ(udskrevet(U::EjdSkema, p), skema);
    EXPECT_EQ(udskrevet(U::EjendomDanske, p), skema);
    EXPECT_EQ(vist("Forskudsskema Ejendomsværdiskat for person " + nr), skema);
    EXPECT_EQ(vist("Bilag til selvangivelsen: Ejendomsværdiskat Danske ejendomme for person " + nr), skema);
  }
  EXPECT_TRUE(udskrevet(U::DetaljeretEjendomme, 1));
  EXPECT_TRUE(vist("Detaljer om ejendomme"));
}

TEST_F(Udskrivning, PickListInTheJointCaseHasTheSurvivorsEntries) {
  TBerParamRec& b = S.BerParam();
  b.UskiftetBo = 1;
  b.EfterlevendePerson = 2;
  b.AfdoedPerson = 1;
  V.P(1, pvSelvangivelse) = V.P(2, pvSelvangivelse) = V.P(1, pvAarsopgoerelse) = V.P(2, pvAarsopgoerelse) = true;
  EXPECT_EQ(Poster(BygVisListe(M, V)),
            (std::vector<std::string>{"Selvangivelse for person 2",
                                      "Specifikation af Deres og Deres afdøde ægtefælles indkomst for person 2",
                                      "Årsopgørelse for person 2"}));
}

TEST_F(Udskrivning, PickListWithLimitedLiabilityHasNoLossesAppendix) {
  V.BlanketType[0] = cBlanketBegraenset;
  V.P(1, pvSelvangivelse) = true;
  Felt("2892", 1, 1);
  Felt("0892", 1, 5000);
  Felt("0424", 1, 700);
  EXPECT_EQ(Poster(BygVisListe(M, V)),
            (std::vector<std::string>{"Selvangivelse for begrænset skattepligtige for person 1",
                                      "Bilag til selvangivelsen: Udligningsordning for kunstnere for person 1"}));
}

TEST_F(Udskrivning, PickListWithEveryoneInADividedEstateHasNoCommonEntries) {
  TStamdataRec& st = S.StamData().Rec;
  st.CivilSt = 2;
  st.SkiftetBoArt = 1;
  st.DodSkifte = 1;
  st.DodPerson = 2;
  S.BerParam().SkiftetBo = 1;
  S.BerParam().AfdoedPerson = 1;
  V.BlanketType[0] = cBlanketDoedsbo;
  Ejendom(1, true);
  V.P(1, pvSelvangivelse) = V.P(1, pvAarsopgoerelse) = V.P(1, pvForskudsskema) = true;
  V.Koncentreret = V.Detaljeret = V.Satser = V.DetaljerEjendomme = true;
  const std::vector<TVisPost> l = BygVisListe(M, V);
  EXPECT_EQ(Poster(l), (std::vector<std::string>{"Selvangivelse for bobeskatningsperioden for person 1",
                                                  "Årsopgørelse for bobeskatningsperioden for person 1"}));
  EXPECT_EQ(l[0].Art, U::DoedSelvangivelse);
  EXPECT_EQ(l[1].Art, U::DoedAarsopgoerelse);
}

// ---- The dialog ----

TEST_F(Udskrivning, TheDialogPreviewsPicksAndStaysOpenUntilEscape) {
  V.P(1, pvSelvangivelse) = V.P(1, pvAarsopgoerelse) = V.Detaljeret = true;
  TfVisUdsk dlg(M, V);
  dlg.EnsureCreated();
  dlg.BygListe();
  ASSERT_EQ(dlg.PickList->count(), 3);
  EXPECT_EQ(dlg.PickList->currentRow(), 0);
  EXPECT_EQ(dlg.PickList->item(0)->text().toStdString(), "Detaljeret skatteberegning");
  EXPECT_EQ(dlg.HelpContext, 91900);
  int runde = 0;
  std::function<void()> naeste = [&] {
    if (!dlg.isVisible()) {
      QTimer::singleShot(10, naeste);
      return;
    }
    ++runde;
    SaveScreenshot(&dlg, "vis_udskrift");
    dlg.PickList->setCurrentRow(1);
    dlg.VisBtn->click();
    dlg.VisBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    // A failing printout is told with its message; the list stays.
    Fejl = U::Aarsopgoerelse;
    dlg.PickList->setCurrentRow(2);
    dlg.VisBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(dlg.PickList, &esc);
  };
  QTimer::singleShot(0, naeste);
  EXPECT_EQ(dlg.ShowModal(), TModalResult::mrCancel);
  EXPECT_EQ(runde, 1);
  EXPECT_EQ(Log, (std::vector<TUdskrevet>{{U::UdvidetSelvangivelse, 1, 0, true},
                                          {U::UdvidetSelvangivelse, 1, 0, true},
                                          {U::Aarsopgoerelse, 1, 0, true}}));
  EXPECT_EQ(Viste, 2);
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Prøvefejl"});
}

// ---- The demo couple, with real printouts, to one PDF ----

TEST_F(Udskrivning, TheDemoCouplesPrintAllIntoOnePdf) {
  SaetDemoPar(S);
  ASSERT_TRUE(Beregning.RunZediBeregning(false));
  for (int p = 1; p <= 2; ++p)
    for (int i = 1; i <= 5; ++i) V.P(p, i) = true;
  V.Koncentreret = V.Detaljeret = V.Satser = true;
  M.Bygger = nullptr;
  M.TekstMappe = KV_TEXTS;
  // The pages of each printout, laid out as the preview lays them out.
  int sider = 0;
  std::vector<U> lavet;
  TTQPrinter pdfPrinter;
  TUdskriftMiljoe pm(S, pdfPrinter, SkatUdskriftForm);
  pm.SettingsFolder = M.SettingsFolder;
  pm.TekstMappe = M.TekstMappe;
  pm.Beregning = M.Beregning;
  pm.Bygget = [&](U art, uint8_t, uint8_t, const TPrintGlobal&) { lavet.push_back(art); };
  pm.Vis = [&](TUdskriftForm& f) {
    f.ProgPrint.BuildForPreview();
    sider += f.ProgPrint.GetPageCount();
  };
  UdskrivValgte(pm, V, false);
  EXPECT_EQ(lavet, (std::vector<U>{U::ForskudsSkema, U::ForskudsOpgoerelse, U::UdvidetSelvangivelse, U::Aarsopgoerelse,
                                   U::ForskudsSkema, U::ForskudsOpgoerelse, U::UdvidetSelvangivelse, U::Aarsopgoerelse,
                                   U::Koncentreret, U::Detaljeret, U::Satser}));
  ASSERT_GT(sider, 0);

  const std::string pdf = Env.Dir.File("demo.pdf");
  pdfPrinter.SetOutputFileName(pdf);
  Indstilling("DefaultSetting", "Printing", false);
  UdskrivValgte(pm, V, true);
  EXPECT_FALSE(pdfPrinter.Printing());
  EXPECT_EQ(PdfPageCount(pdf), sider);
  SavePdfScreenshots(pdf, "udskriv_alle_demo");
  EXPECT_NE(PdfText(pdf).find("Lars Jensen"), std::string::npos);
}

// The demo couple with many properties: laid out as the preview lays them out, every row of
// every printout lies on the paper inside the body of its page, and every page after the first
// begins with the printout's title.
TEST_F(Udskrivning, EveryRowOfALongCustomersPrintoutsLiesInsideItsPage) {
  SaetDemoPar(S);
  TStamdataRec& st = S.StamData().Rec;
  st.FEfterLevTilEP[0] = st.FEfterLevTilEP[1] = 1;
  Beregning.RunZediBeregning(false);
  for (int i = 0; i < 12; ++i) {
    const int n = AddEjendom(S, std::make_unique<TSSpcEjdObj>());
    TEjendomRec e{};
    GetEjendomRecord(S, n, e);
    e.Art = 2;
    e.IDanmark = 1;
    e.Andel[i % 2] = 100;
    e.Vaerdi2001 = e.Vaerdi2002 = e.VaerdiOktober = 1000000 + 100000 * i;
    TakeEjendomStamdata(e, st, S.BerParam());
    PutEjendomRecord(S, n, e);
  }
  ASSERT_TRUE(Beregning.RunZediBeregning(false)) << ::testing::PrintToString(Prompt->Messages);
  for (int p = 1; p <= 2; ++p)
    for (int i = 1; i <= 5; ++i) V.P(p, i) = true;
  V.Koncentreret = V.Detaljeret = V.Satser = true;
  TTQPrinter printer;
  TUdskriftMiljoe pm(S, printer, SkatUdskriftForm);
  pm.SettingsFolder = M.SettingsFolder;
  pm.TekstMappe = KV_TEXTS;
  pm.Beregning = M.Beregning;
  std::string navn;
  int laidOut = 0;
  pm.Bygget = [&](U art, uint8_t person, uint8_t, const TPrintGlobal&) {
    navn = std::string(UdskriftDef(art).Navn) + " person " + std::to_string(person);
  };
  pm.Vis = [&](TUdskriftForm& f) {
    f.ProgPrint.BuildForPreview();
    ExpectLinesInsideBody(f.ProgPrint.GetDocument(), navn);
    // Every continuation page begins with the printout's title.
    const TDocuObj& docu = f.ProgPrint.GetDocument();
    ExpectContinuationHeadings(docu, BodyHead(docu, 0, 1), navn);
    ++laidOut;
  };
  UdskrivValgte(pm, V, false);
  EXPECT_GE(laidOut, 11);
}

// The demo couple with a house of 2 000 000 owned by person 1: the property details print the
// tax the computation stored (what kvcalc --print Ejendom1.EjdZediEjendom/1 shows).
TEST_F(Udskrivning, ThePropertyDetailsShowTheComputedTax) {
  SaetDemoPar(S);
  TStamdataRec& st = S.StamData().Rec;
  st.FEfterLevTilEP[0] = st.FEfterLevTilEP[1] = 1;  // "no", as the master data form stores it
  const int n = AddEjendom(S, std::make_unique<TSSpcEjdObj>());
  TEjendomRec e{};
  GetEjendomRecord(S, n, e);
  e.Art = 2;
  e.IDanmark = 1;
  e.Andel[0] = 100;
  e.Vaerdi2001 = e.Vaerdi2002 = e.VaerdiOktober = 2000000;
  // The master data the property was entered under, as the property form takes them.
  Beregning.RunZediBeregning(false);
  TakeEjendomStamdata(e, st, S.BerParam());
  PutEjendomRecord(S, n, e);
  ASSERT_TRUE(Beregning.RunZediBeregning(false));
  GetEjendomRecord(S, n, e);
  EXPECT_EQ(e.EjdZediEjendom[0], 20000);
  M.Bygger = nullptr;
  M.TekstMappe = KV_TEXTS;
  std::string listing;
  M.Bygget = [&](U, uint8_t, uint8_t, const TPrintGlobal& p) { listing = HiPrintListing(*p.HiPrint); };
  Udskriv(M, U::DetaljeretEjendomme, 1, 0, false);
  EXPECT_NE(listing.find("LineBelobK1 Ejendomsværdiskat af ejendommen|20.000\n"), std::string::npos) << listing;
}

// "Detaljer om ejendomme" of the demo couple as the preview lays it out: the first page carries
// the first property, not the page header alone; each later property starts a page of its own;
// a house prints its kind, its own number (or none) and the version text the detailed
// computation prints.
TEST_F(Udskrivning, ThePropertyDetailsPageByPage) {
  SaetDemoPar(S);
  TStamdataRec& st = S.StamData().Rec;
  st.FEfterLevTilEP[0] = st.FEfterLevTilEP[1] = 1;
  const struct {
    const char* Nr;
    uint8_t Art;
    double Andel1, Andel2;
    const char *Type, *Nummer;
  } huse[] = {
      {"", 2, 100, 0, "Helårshus", nullptr},
      {"1234", 4, 50, 50, "Ejerlejlighed, helårsbolig", "630 1234"},
  };
  Beregning.RunZediBeregning(false);
  for (const auto& h : huse) {
    const int n = AddEjendom(S, std::make_unique<TSSpcEjdObj>());
    TEjendomRec e{};
    GetEjendomRecord(S, n, e);
    e.Art = h.Art;
    e.IDanmark = 1;
    e.KommuneNr = 630;
    e.EjendomsNr.Set(h.Nr);
    e.Andel[0] = h.Andel1;
    e.Andel[1] = h.Andel2;
    e.Vaerdi2001 = e.Vaerdi2002 = e.VaerdiOktober = 2000000;
    TakeEjendomStamdata(e, st, S.BerParam());
    PutEjendomRecord(S, n, e);
  }
  ASSERT_TRUE(Beregning.RunZediBeregning(false));
  M.Bygger = nullptr;
  M.TekstMappe = KV_TEXTS;
  // The texts of each page's body, one line's texts joined by "|".
  std::vector<std::vector<std::string>> sider;
  M.Vis = [&](TUdskriftForm& f) {
    f.ProgPrint.BuildForPreview();
    const TDocuObj& docu = f.ProgPrint.GetDocument();
    for (int32_t side = 0; side < docu.GetPageCount(); ++side) {
      sider.emplace_back();
      const TPageObj& body = *docu.GetPage(side)->Page;
      for (int32_t l = 0; l < body.GetLineCount(); ++l) {
        std::string t;
        for (const std::string& x : LineTexts(*body.LineAt(l))) t += (t.empty() ? "" : "|") + x;
        if (!t.empty()) sider.back().push_back(t);
      }
    }
  };
  Udskriv(M, U::DetaljeretEjendomme, 1, 0, false);
  ASSERT_GE(sider.size(), 2u);
  const std::string titel = "Detaljer om ejendomme 2009";
  std::vector<size_t> starter;  // the pages a property begins on
  for (size_t p = 0; p < sider.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    ASSERT_GE(sider[p].size(), 2u) << "a page with its header and title alone";
    EXPECT_EQ(sider[p][0], titel);
    EXPECT_NE(sider[p][1], titel);
    for (const std::string& l : sider[p])
      if (l.rfind("Ejendomstype|", 0) == 0) starter.push_back(p);
  }
  ASSERT_EQ(starter.size(), 2u);
  EXPECT_EQ(starter[0], 0u);
  auto linje = [&](size_t side, const std::string& begynd) {
    for (size_t p = side; p < sider.size(); ++p)
      for (const std::string& l : sider[p])
        if (l.rfind(begynd, 0) == 0) return l;
    return std::string();
  };
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(huse[i].Type);
    EXPECT_EQ(linje(starter[i], "Ejendomstype|"), std::string("Ejendomstype|") + huse[i].Type);
    EXPECT_EQ(linje(starter[i], "Ejendomsnummer"),
              huse[i].Nummer ? std::string("Ejendomsnummer|") + huse[i].Nummer : "Ejendomsnummer");
    // The second property's group begins after the page break, under the title and the names of
    // whose printout it is.
    if (i == 1) {
      EXPECT_EQ(sider[starter[i]][1], "Lars Jensen og Anne Jensen");
      EXPECT_EQ(sider[starter[i]][2], "Lars Jensen");
    }
  }
  EXPECT_EQ(linje(0, "Programversion:"), "Programversion:|" + GetFileVersionBuildStr(""));
}

}  // namespace
