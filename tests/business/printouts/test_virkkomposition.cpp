// The composition of the chosen printouts: the order of the sections per person and business,
// which businesses print, and the page break and repeated title box of every later section.
#include <gtest/gtest.h>

#include <algorithm>

#include "virkprinttestutil.h"

namespace {

class VirkComposition : public ::testing::Test, public TVirkPrintFixture {
protected:
  // A couple where person 1 runs "Bager" and person 2 "Frisør", both on VSO.
  void ToVirksomheder() {
    TVirkRecord& a = Virk(1, 100);
    a.VirkNavnZedi.Set("Bager");
    a.CvrSeNr.Set("12345678");
    a.HovedtalKilde = 1;
    a.ErhvervsdrivendeAdresse[0].Set("Anne Hansen");
    a.ErhvervsdrivendeAdresse[1].Set("Vejen 1");
    a.ErhvervsdrivendeAdresse[2].Set("8000 Aarhus C");
    a.RevisorAdresse[0].Set("Revisor A/S");
    a.Hovedtal.Set(htResultatFoerRenter, 400000);
    a.Hovedtal.Set(htRenteudgifter, 5000);
    a.Hovedtal.Set(htResultat, 395000);
    a.Hovedtal.Set(htSkattemaessigtResultat, 395000);
    a.Hovedtal.Set(htSkattemaessigtIndestaaende, 120000);
    TVirkRecord& b = Virk(2, 0);
    b.VirkNavnZedi.Set("Frisør");
    b.HovedtalKilde = 1;
    b.ErhvervsdrivendeAdresse[0].Set("Bo Hansen");
    b.Hovedtal.Set(htResultatFoerRenter, -12345.5);
    b.Hovedtal.Set(htSkattemaessigtResultat, -12345.5);
    b.Hovedtal.Set(htAndenKapitalindkomst, 700);
    UpdateVirkPersoner(S);
    SumPersonHovedtal(S);
    for (int p = 1; p <= 2; ++p) {
      S.Person(p).Ordning = cOrdningVSO;
      S.Person(p).OrdningSidsteAar = cOrdningVSO;
    }
  }
  void Vaelg(int person, std::initializer_list<int> valg) {
    for (int v : valg) S.VirkKunde().PrintValg[person - 1][v] = 1;
  }
  void Marker(std::initializer_list<int> virk) {
    std::fill(std::begin(S.VirkKunde().PrintVirk), std::end(S.VirkKunde().PrintVirk), 2);
    for (int v : virk) S.VirkKunde().PrintVirk[v - 1] = 1;
  }
  // Each page's title and subtitle: the first two texts of the page.
  std::vector<std::string> Sektioner() const {
    std::vector<std::string> ud;
    for (const auto& p : Pages())
      if (p.size() >= 2) ud.push_back(p[0] + " / " + p[1]);
    return ud;
  }
};

TEST_F(VirkComposition, ACoupleWithTwoBusinessesMatchesItsGolden) {
  ToVirksomheder();
  Vaelg(1, {pvStam, pvHoved});
  Vaelg(2, {pvStam, pvHoved});
  Marker({1, 2});
  PrintChosen();
  const std::vector<std::string> want = {
      "STAMOPLYSNINGER / VIRKSOMHED : Bager", "HOVEDTAL FRA RESULTAT OG BALANCE / Anne Hansen",
      "STAMOPLYSNINGER / VIRKSOMHED : Frisør", "HOVEDTAL FRA RESULTAT OG BALANCE / Bo Hansen"};
  EXPECT_EQ(Sektioner(), want);
  // The first section's box stands once on page 1 (the repeated head starts on page 2); every
  // later page opens with its own box as the repeated head.
  const auto pages = Pages();
  EXPECT_EQ(std::count(pages[0].begin(), pages[0].end(), "STAMOPLYSNINGER"), 1);
  ExpectVirkGolden("komposition.txt", Printer.Canvas.Text());
}

TEST_F(VirkComposition, WhichBusinessesPrint) {
  struct Case {
    const char* Name;
    bool Two;  // the couple's two businesses, else person 1's alone
    std::vector<int> Marked;
    std::vector<std::string> Sections;
  };
  const Case cases[] = {
      {"one business unmarked: master data, and only the person's totals", false, {},
       {"STAMOPLYSNINGER / VIRKSOMHED : Bager", "HOVEDTAL FRA RESULTAT OG BALANCE / Anne Hansen"}},
      {"two businesses of both persons, none marked: each person's master data", true, {},
       {"STAMOPLYSNINGER / VIRKSOMHED : Bager", "HOVEDTAL FRA RESULTAT OG BALANCE / Anne Hansen",
        "STAMOPLYSNINGER / VIRKSOMHED : Frisør", "HOVEDTAL FRA RESULTAT OG BALANCE / Bo Hansen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    S.Data().AntalVirk = 0;
    ToVirksomheder();
    if (!c.Two) {
      S.Data().AntalVirk = 1;
      UpdateVirkPersoner(S);
    }
    for (auto& p : S.VirkKunde().PrintValg) std::fill(std::begin(p), std::end(p), 0);
    Vaelg(1, {pvStam, pvHoved});
    Vaelg(2, {pvStam, pvHoved});
    Marker({});
    for (int v : c.Marked) S.VirkKunde().PrintVirk[v - 1] = 1;
    PrintChosen();
    EXPECT_EQ(Sektioner(), c.Sections);
  }
}

// A person with two businesses gets the marked one's key figures before the totals; the
// unmarked one's master data print only when it is marked.
TEST_F(VirkComposition, APersonsOwnBusinessesComeFirstInBusinessOrder) {
  ToVirksomheder();
  S.Virk(2).DriftPerson = 1;
  S.Virk(2).EjerandelPerson1 = 100;
  TVirkRecord& c = Virk(1, 100);
  c.VirkNavnZedi.Set("Kiosk");
  c.Hovedtal.Set(htResultatFoerRenter, 1);
  UpdateVirkPersoner(S);
  SumPersonHovedtal(S);
  Vaelg(1, {pvStam, pvHoved, pvKAO});
  Marker({1, 3});
  PrintChosen();
  const std::vector<std::string> want = {
      "STAMOPLYSNINGER / VIRKSOMHED : Bager",  "HOVEDTAL FRA RESULTAT OG BALANCE / VIRKSOMHED : Bager",
      "STAMOPLYSNINGER / VIRKSOMHED : Kiosk",  "HOVEDTAL FRA RESULTAT OG BALANCE / VIRKSOMHED : Kiosk",
      "HOVEDTAL FRA RESULTAT OG BALANCE / Anne Hansen"};
  EXPECT_EQ(Sektioner(), want);
}

// A choice whose scheme is not the person's prints nothing; a group registered for a choice is
// called in its place in the order.
TEST_F(VirkComposition, RegisteredGroupsTakeTheirPlace) {
  ToVirksomheder();
  Vaelg(1, {pvHoved, pvVSO, pvKAO, pvOverblikVSO});
  Marker({1});
  PrintChosen();
  EXPECT_EQ(Sektioner(), (std::vector<std::string>{"HOVEDTAL FRA RESULTAT OG BALANCE / Anne Hansen",
                                                   "VSO OPLYSNINGER / Anne Hansen", "VSO OVERBLIK / Anne Hansen"}));
  // Every printout of the print choice is there, the profit disposal of each scheme too.
  for (int v = 0; v < cVirkPrintValgAntal; ++v) EXPECT_TRUE(IsPrintChoiceAvailable(v)) << v;
  for (uint8_t o : {cOrdningVSO, cOrdningKAO, cOrdningPSL}) EXPECT_TRUE(IsPrintChoiceAvailable(pvOverdisp, o)) << o;

  std::vector<std::string> calls;
  TVirkPrintGroups& g = VirkPrintGroups();
  const TVirkPrintGroups saved = g;
  auto group = [&calls](const char* name) {
    return [&calls, name](TVirkBlockWriter&, int virk, int person) {
      calls.push_back(std::string(name) + " " + std::to_string(virk) + "/" + std::to_string(person));
    };
  };
  g.VSOInformation = group("vso");
  g.KAOInformation = group("kao");
  g.VSOOverview = group("overblik");
  PrintChosen();
  g = saved;
  EXPECT_EQ(calls, (std::vector<std::string>{"vso 0/1", "overblik 0/1"})) << "KAO is not person 1's scheme";
}

}  // namespace
