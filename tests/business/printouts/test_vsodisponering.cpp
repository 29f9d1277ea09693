// The VSO profit disposal and the four VSO overviews: their sections as line records over
// results of the VSO computation and over single amounts, and the whole print choice of a VSO
// couple.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "base/prompt.h"
#include "business/core/vsoberegning.h"
#include "business/printouts/virkafsnit.h"
#include "business/printouts/viudvso.h"
#include "common/doculayout.h"
#include "virkprinttestutil.h"

namespace {

using TVsoSection = void (*)(const TVirkPrintData&, int, TLinPrintLinjer&);

// The disposal's sections in their order, the saved profit at the end without its zero line.
void SavedUltimo(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  AddSavedProfitUltimoSection(d, person, lines, false);
}
void SavedUltimoZeroLine(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  AddSavedProfitUltimoSection(d, person, lines, true);
}
const TVsoSection kDisposal[] = {
    AddVSOTaxableProfitSection, AddProfitDisposalSection,      AddTransfersSection,
    AddTransfersBeforeOrderSection, AddTransfersInOrderSection, AddRelevantWithdrawalSection,
    AddYearSavedProfitSection,  AddSavedProfitSection,         SavedUltimo,
    AddPersonalIncomeSection,   AddCapitalIncomeSection,       AddDeductionSection,
    AddTaxableIncomeSection,    AddBusinessIncomeSection,      AddTaxFreeWithdrawalSection,
    AddReservationSection,      AddBusinessTaxSection,         AddVSOCapitalReturnSection,
    AddInterestCorrection1Section, AddInterestCorrection2Section, AddIncomeLastYearSection};

class VSODisposal : public ::testing::Test, public TVirkPrintFixture {
protected:
  VSODisposal() : Prompt(std::make_shared<TScriptedPrompt>()), Scope(Prompt) {}

  std::string Run(TVsoSection f, bool noZero = true, int person = 1) {
    TVirkPrintData d{S, {noZero, true}};
    TLinPrintLinjer lines;
    f(d, person, lines);
    return Dump(lines);
  }
  // Every section of the disposal, a blank line after each that printed.
  std::string RunDisposal() {
    std::string ud;
    for (TVsoSection f : kDisposal) {
      const std::string s = Run(f);
      if (!s.empty()) ud += s + "\n";
    }
    return ud;
  }
  TVirkPersonRec& P(int p = 1) { return S.Person(p); }

  // A VSO business of person 1 with its result before interest.
  TVirkRecord& Drift(double resultat, uint8_t person = 1) { return TVirkFixture::Drift(person, resultat); }
  void Opdater() { TVirkFixture::Opdater(cOrdningVSO); }
  void Beregn(uint8_t last = 1) { ASSERT_TRUE(CalcVSOFull(S, 1, last)); }

  std::shared_ptr<TScriptedPrompt> Prompt;
  TPromptOverride Scope;
};

// ---- Over the VSO computation ----

TEST_F(VSODisposal, FourHundredThousandAllSaved) {
  Drift(400000);
  Opdater();
  Beregn();
  ExpectVirkGolden("vsodisp_400000.txt", RunDisposal());
}

TEST_F(VSODisposal, AWishOfOneHundredThousand) {
  Drift(400000);
  Opdater();
  P().OensketPersonligIndkomst = 100000;
  Beregn();
  ExpectVirkGolden("vsodisp_oensket.txt", RunDisposal());
}

TEST_F(VSODisposal, ALossAgainstSavedProfit) {
  Drift(-50000);
  P().OrdningSidsteAar = cOrdningVSO;
  P().OpsparetOverskudPrimo.V[6] = 75000;
  Opdater();
  Beregn();
  ExpectVirkGolden("vsodisp_underskud.txt", RunDisposal());
}

TEST_F(VSODisposal, APartialDisposal) {
  Drift(300000);
  TVirkRecord& solgt = Drift(100000);
  solgt.Afstaaet = 1;
  solgt.AfstaaetAndel = 100;
  solgt.KontantNettovederlag = 50000;
  P().OrdningSidsteAar = cOrdningVSO;
  P().OpsparetOverskudPrimo.V[6] = 75000;
  Opdater();
  P().VSOOplysninger.V[vsoAfkastgrundlagPrimo] = 200000;
  Beregn();
  EXPECT_GT(P().HaevetVedDelafstaaelse, 0);
  ExpectVirkGolden("vsodisp_delafstaaelse.txt", RunDisposal());
}

TEST_F(VSODisposal, TheComputedCasesHoldTogether) {
  Drift(400000);
  Opdater();
  P().OensketPersonligIndkomst = 100000;
  Beregn();
  // The disposal's lines add up to the year's taxable profit, as the computation has it.
  const std::string disp = Run(AddProfitDisposalSection);
  EXPECT_EQ(disp,
            "1|OVERSKUDSDISPONERING\n3|Personlig indkomst fra virksomhed|100.000\n"
            "4|Indkomst til virksomhedsbeskatning|300.000\n6|Årets skattepligtige overskud|400.000\n");
  EXPECT_EQ(Run(AddBusinessIncomeSection),
            "1|VIRKSOMHEDSINDKOMST\n6|Indkomst til virksomhedsbeskatning|300.000\n");
}

// 660 000 profit, a capital base of 700 000, 370 000 withdrawn and a wish of 346 959: the set-aside
// is stepped by 4 øre from the estimate 76 220 and stops at 76 219,60, the first amount at which the
// remaining profit rounds to the wish (76 219,25 solves it exactly, but any amount from 76 218,88
// to 76 219,62 gives the same income). Each sum over it prints as the sum of its printed lines, the
// transfers in the order with the remaining profit as the personal income has it.
TEST_F(VSODisposal, TheSumsOverAnIteratedSetAside) {
  struct {
    double Oensket, Genindskud, Hensat, Ultimo;
    const char* Linjer;
  } const cases[] = {
      {346959, 0, 76219.60, 76220,
       "1|OVERFØRSLER\n3|Hævninger i alt|370.000\n4|Hensat til senere faktisk hævning ultimo|76.220\n"
       "6|Overførsler i alt|446.220\n"
       "1|OVERFØRSLER I HÆVERÆKKEFØLGEN\n3|Kapitalafkast|28.000\n4|Resterende overskud|346.959\n"
       "6|Overførsler i hæverækkefølgen|374.959\n"
       "1|ÅRETS RELEVANTE HÆVNING\n3|Kontant hævning ifølge bogføring|370.000\n"
       "4|Hensat til senere faktisk hævning ultimo|76.220\n6|Årets relevante hævning|446.220\n"
       "1|ÅRETS OPSPAREDE OVERSKUD\n3|Årets skattepligtige overskud|660.000\n4|Årets relevante hævning|-446.220\n"
       "6|Årets opsparede overskud|213.780\n"
       "1|HENSÆTTELSE TIL SENERE FAKTISK HÆVNING ULTIMO\n3|Beregnet hensættelse til senere hævning ultimo|76.220\n"},
      {346959, 10000, 76219.60, 66220,
       "1|OVERFØRSLER\n3|Hævninger i alt|370.000\n3|Beløb anset for hævet og genindskudt|10.000\n"
       "4|Hensat til senere faktisk hævning ultimo|66.220\n6|Overførsler i alt|446.220\n"
       "1|OVERFØRSLER I HÆVERÆKKEFØLGEN\n3|Kapitalafkast|28.000\n4|Resterende overskud|346.959\n"
       "6|Overførsler i hæverækkefølgen|374.959\n"
       "1|ÅRETS RELEVANTE HÆVNING\n3|Kontant hævning ifølge bogføring|370.000\n"
       "3|Beløb anset for hævet og genindskudt|10.000\n4|Hensat til senere faktisk hævning ultimo|66.220\n"
       "6|Årets relevante hævning|446.220\n"
       "1|ÅRETS OPSPAREDE OVERSKUD\n3|Årets skattepligtige overskud|660.000\n4|Årets relevante hævning|-446.220\n"
       "6|Årets opsparede overskud|213.780\n"
       "1|HENSÆTTELSE TIL SENERE FAKTISK HÆVNING ULTIMO\n3|Beregnet hensættelse til senere hævning ultimo|76.220\n"
       "4|Ønsket hævning og genindskud i året|10.000\n"
       "6|Hensættelse til senere faktisk hævning ultimo herefter|66.220\n"},
      {346958, 0, 76218.84, 76219,
       "1|OVERFØRSLER\n3|Hævninger i alt|370.000\n4|Hensat til senere faktisk hævning ultimo|76.219\n"
       "6|Overførsler i alt|446.219\n"
       "1|OVERFØRSLER I HÆVERÆKKEFØLGEN\n3|Kapitalafkast|28.000\n4|Resterende overskud|346.958\n"
       "6|Overførsler i hæverækkefølgen|374.958\n"
       "1|ÅRETS RELEVANTE HÆVNING\n3|Kontant hævning ifølge bogføring|370.000\n"
       "4|Hensat til senere faktisk hævning ultimo|76.219\n6|Årets relevante hævning|446.219\n"
       "1|ÅRETS OPSPAREDE OVERSKUD\n3|Årets skattepligtige overskud|660.000\n4|Årets relevante hævning|-446.219\n"
       "6|Årets opsparede overskud|213.781\n"
       "1|HENSÆTTELSE TIL SENERE FAKTISK HÆVNING ULTIMO\n3|Beregnet hensættelse til senere hævning ultimo|76.219\n"},
  };
  Drift(660000);
  P().OrdningSidsteAar = cOrdningVSO;
  P().VSOOplysninger.V[vsoSkattemaessigtIndestaaende] = 700000;
  P().VSOOplysninger.V[vsoIndskudskontoUltimoSidsteAar] = 500000;
  P().VSOOplysninger.V[vsoHaevningerBogfoering] = 370000;
  Opdater();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Oensket + c.Genindskud);
    P().OensketPersonligIndkomst = c.Oensket;
    P().OensketHaevningGenindskud = c.Genindskud;
    Beregn();
    EXPECT_NEAR(P().BeregnetHensaettelseUltimo, c.Hensat, 1e-6);
    EXPECT_EQ(P().VSOOplysninger.Get(vsoHensatSenereHaevningUltimo), c.Ultimo);
    std::string ud;
    for (TVsoSection f : {AddTransfersSection, AddTransfersInOrderSection, AddRelevantWithdrawalSection,
                          AddYearSavedProfitSection, AddReservationSection})
      ud += Run(f);
    EXPECT_EQ(ud, c.Linjer);
  }
}

// ---- Over single amounts ----

TEST_F(VSODisposal, TheDisposalNeverFollowsTheZeroOption) {
  Virk(1, 100);
  const std::string tom = "1|OVERSKUDSDISPONERING\n6|Årets skattepligtige overskud|0\n";
  EXPECT_EQ(Run(AddProfitDisposalSection, true), tom);
  EXPECT_EQ(Run(AddProfitDisposalSection, false), tom);
  P().PersonligIndkomstVirksomhed = 1000;
  EXPECT_EQ(Run(AddProfitDisposalSection, false),
            "1|OVERSKUDSDISPONERING\n4|Personlig indkomst fra virksomhed|1.000\n6|Årets skattepligtige overskud|0\n");
  P().HaevetVedrAfstaaetOmdannet.V[cBeloeb7Sum] = 200;
  P().HaevetVedrAfstaaet.V[cBeloeb7Sum] = 300;
  EXPECT_EQ(Run(AddProfitDisposalSection),
            "1|OVERSKUDSDISPONERING\n3|Personlig indkomst fra virksomhed|1.000\n"
            "3|Hævet opsparet overskud vedr. afstået virksomhed i 2009|-200\n"
            "4|Hævet opsparet overskud vedr. afstået virksomhed i 2008|-300\n6|Årets skattepligtige overskud|0\n");
}

TEST_F(VSODisposal, TheRelevantWithdrawalIsTheTaxAndTheTransfersInTheOrder) {
  Virk(1, 100);
  P().VSOOplysninger.V[vsoHaevningerBogfoering] = 90000;
  P().BeregnetVirksomhedsskat = 25000;
  P().RelevantHaevningRest = 60000;
  P().TvangHensatFaktiskPrimo = 4000;
  EXPECT_EQ(Run(AddRelevantWithdrawalSection),
            "1|ÅRETS RELEVANTE HÆVNING\n3|Kontant hævning ifølge bogføring|90.000\n"
            "4|Hensat til senere faktisk hævning primo|-4.000\n6|Årets relevante hævning|85.000\n");
  P().AaretsSkattepligtigeOverskud = 100000;
  P().AaretsOpsparedeOverskud = 15000;
  EXPECT_EQ(Run(AddYearSavedProfitSection),
            "1|ÅRETS OPSPAREDE OVERSKUD\n3|Årets skattepligtige overskud|100.000\n"
            "4|Årets relevante hævning|-85.000\n6|Årets opsparede overskud|15.000\n");
}

// A printed total is the sum of its printed lines: 28 000,30 and 346 959,40 make 374 959,70, which
// prints 28.000 and 346.960 above 374.960, not 346.959. A remaining profit the computation has
// rounded to 346 959 under a total of 374 959,75, or a withdrawal of 45 øre the zero option leaves
// out, prints 374.959. Lines that add up to something else stay.
TEST_F(VSODisposal, APrintedTotalIsTheSumOfItsLines) {
  struct {
    double Kapitalafkast, Resterende, Haevning, Total;
    const char* Linjer;
  } const cases[] = {
      {28000.3, 346959.4, 0, 374959.7, "4|Resterende overskud|346.960\n6|Overførsler i hæverækkefølgen|374.960\n"},
      {28000, 346959, 0, 374959.75, "4|Resterende overskud|346.959\n6|Overførsler i hæverækkefølgen|374.959\n"},
      {28000, 346959.3, -0.45, 374959.75, "4|Resterende overskud|346.959\n6|Overførsler i hæverækkefølgen|374.959\n"},
      {28000.3, 346959.4, 0, 380000, "4|Resterende overskud|346.959\n6|Overførsler i hæverækkefølgen|380.000\n"},
  };
  Virk(1, 100);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Total);
    P().KapitalafkastPI = c.Kapitalafkast;
    P().ResterendeOverskud = c.Resterende;
    P().AaretsHaevning = c.Haevning;
    P().RelevantHaevningRest = c.Total;
    EXPECT_EQ(Run(AddTransfersInOrderSection),
              std::string("1|OVERFØRSLER I HÆVERÆKKEFØLGEN\n3|Kapitalafkast|28.000\n") + c.Linjer);
  }
}

// "ÅRETS OPSPAREDE OVERSKUD" reads the year's saved profit in whole kroner, the saved profit
// excluding business tax reads it as stored.
TEST_F(VSODisposal, ASavedProfitOfMinus40OereHasTwoTexts) {
  Virk(1, 100);
  P().AaretsOpsparedeOverskud = -0.40;
  EXPECT_EQ(Run(AddYearSavedProfitSection),
            "1|ÅRETS OPSPAREDE OVERSKUD\n3|Årets skattepligtige overskud|0\n4|Årets relevante hævning|0\n"
            "6|Årets opsparede overskud|0\n");
  EXPECT_EQ(Run(AddSavedProfitSection),
            "1|OPSPARET OVERSKUD EKSKL. VIRKSOMHEDSSKAT\n3|Opsparet overskud primo|0\n"
            "4|Hævet opsparet overskud|0\n6|Opsparet overskud ultimo ekskl. virksomhedsskat|0\n");
  P().AaretsOpsparedeOverskud = 0;
  EXPECT_NE(Run(AddSavedProfitSection).find("4|Årets opsparede overskud|0\n"), std::string::npos);
}

TEST_F(VSODisposal, TheSavedProfitByRate) {
  Virk(1, 100);
  TVirkPersonRec& p = P();
  p.OpsparetOverskudPrimoEkskl.V[0] = 1000;
  p.OpsparetOverskudPrimoEkskl.V[6] = 2000;
  p.OpsparetOverskudPrimoEkskl.V[cBeloeb7Sum] = 3000;
  p.AaretsOpsparedeOverskud = 500;
  p.OpsparetOverskudFortsaettende.V[6] = 2500;
  p.OpsparetOverskudFortsaettende.V[cBeloeb7Sum] = 2500;
  p.FortsaettendeTilBeskatning.V[0] = 1000;
  p.FortsaettendeTilBeskatning.V[cBeloeb7Sum] = 1000;
  EXPECT_EQ(Run(AddSavedProfitSection),
            "1|OPSPARET OVERSKUD EKSKL. VIRKSOMHEDSSKAT\n"
            "3|Opsparet overskud primo ekskl. 50% virksomhedsskat|1.000\n"
            "3|Opsparet overskud primo ekskl. 25% virksomhedsskat|2.000\n4|Årets opsparede overskud|500\n"
            "6|Opsparet overskud ultimo ekskl. virksomhedsskat|3.500\n");
  EXPECT_EQ(Run(SavedUltimo),
            "1|OPSPARET OVERSKUD ULTIMO EKSKL. VIRKSOMHEDSSKAT\n"
            "3|Opsparet overskud for fortsættende virksomhed (25%)|2.500\n"
            "3|Opsparet overskud til beskatning i 2010 (50%)|1.000\n");
}

TEST_F(VSODisposal, TheSavedProfitAtTheEndAndItsZeroLine) {
  Virk(1, 100);
  EXPECT_EQ(Run(SavedUltimo), "") << "nothing saved, nothing to be taxed in 2010";
  const std::string nul =
      "1|OPSPARET OVERSKUD ULTIMO EKSKL. VIRKSOMHEDSSKAT\n3|Opsparet overskud ultimo for fortsættende virksomhed|0\n";
  EXPECT_EQ(Run(SavedUltimoZeroLine), nul);
  P().FortsaettendeTilBeskatning.V[3] = 700;
  EXPECT_EQ(Run(SavedUltimo),
            "1|OPSPARET OVERSKUD ULTIMO EKSKL. VIRKSOMHEDSSKAT\n"
            "3|Opsparet overskud til beskatning i 2010 (32%)|700\n");
}

TEST_F(VSODisposal, TheInterestCorrectionsFollowTheOption) {
  Virk(1, 100);
  for (TVsoSection f : {AddInterestCorrection1Section, AddInterestCorrection2Section}) {
    EXPECT_EQ(Run(f, true), "");
    EXPECT_NE(Run(f, false), "");
  }
  TVirkPersonRec& p = P();
  p.SamletHaevning = 50000;
  p.AaretsOverskud = 30000;
  p.HaevetPaaIndskudskonto = 20000;
  p.Stk2AaretsIndskud = 8000;
  p.Stk2GrundlagRentekorrektion = 8000;
  p.Rentekorrektion11Stk2 = 320;
  EXPECT_EQ(Run(AddInterestCorrection2Section),
            "1|BEREGNING AF RENTEKORREKTION EFTER § 11 STK. 2\n3|Samlet hævning|50.000\n3|Årets overskud|-30.000\n"
            "3|Hævet opsparet overskud|0\n5|Hævet på indskudskonto|20.000\n3|Årets indskud|8.000\n"
            "5|Grundlag for beregning af rentekorrektion (4%)|8.000\n6|Rentekorrektion efter § 11 stk. 2|320\n");
  p.Rentekorrektion11Stk1 = 100;
  p.RentekorrektionBeregnet = 150;
  EXPECT_EQ(Run(AddInterestCorrection1Section),
            "1|BEREGNING AF RENTEKORREKTION EFTER § 11 STK. 1\n3|Negativ indskudskonto, primo|0\n"
            "3|Negativ indskudskonto, ultimo|0\n3|Negativt afkastgrundlag, primo|0\n"
            "3|Negativt afkastgrundlag, ultimo|0\n6|Grundlag for beregning af rentekorrektion|0\n"
            "3|Rentekorrektion beregnet til 4% heraf|150\n3|Begrænset til nettorenteudgifter|0\n"
            "6|Rentekorrektion efter § 11 stk. 1|100\n");
}

TEST_F(VSODisposal, TheCapitalReturn) {
  Virk(1, 100);
  TVirkPersonRec& p = P();
  p.AfkastgrundlagPrimoHerefter = 80000;
  p.KapitalafkastPeriode.Set("12/12");
  p.ForeloebigtKapitalafkast = 3200;
  p.BegraensetAaretsOverskud = 3200;
  p.BeregnetKapitalafkast = 3200;
  p.FaktiskOensketHaevetKapitalafkast = 3200;
  const std::string hoved =
      "1|BEREGNING AF KAPITALAFKAST\n3|Afkastgrundlag primo|80.000\n"
      "3|Foreløbigt kapitalafkast 4% heraf (forholdstal 12/12)|3.200\n3|Begrænset til årets overskud|3.200\n"
      "5|Beregnet kapitalafkast|3.200\n6|Faktisk ønsket hævet kapitalafkast|3.200\n";
  EXPECT_EQ(Run(AddVSOCapitalReturnSection), hoved) << "nothing taken to personal income";
  std::string alle = hoved;
  alle.insert(alle.find("6|Faktisk"), "3|Tvangshævning vedr. finansielle aktiver|0\n");
  EXPECT_EQ(Run(AddVSOCapitalReturnSection, false), alle + "3|Heraf overført til personlig indkomst|0\n");
  p.KapitalafkastOverfoertPI = 3200;
  p.KapitalafkastPI = 3200;
  EXPECT_EQ(Run(AddVSOCapitalReturnSection),
            hoved + "4|Heraf overført til personlig indkomst|3.200\n6|Kapitalafkast|3.200\n");
  // The base before the adjustments, then the adjustments and the base after them.
  p.ReguleringAfstaaelse = 20000;
  const std::string ud = Run(AddVSOCapitalReturnSection);
  EXPECT_EQ(ud.substr(0, ud.find("3|Foreløbigt")),
            "1|BEREGNING AF KAPITALAFKAST\n3|Afkastgrundlag primo|100.000\n"
            "4|Regulering ved afståelse af virksomhed|-20.000\n5|Afkastgrundlag primo herefter|80.000\n");
}

TEST_F(VSODisposal, TheSmallerSectionsShowWhatTheyHave) {
  Virk(1, 100);
  TVirkPersonRec& p = P();
  const struct {
    const char* Name;
    TVsoSection Section;
    std::string Lines;
  } tomme[] = {
      {"business income", AddBusinessIncomeSection, ""},
      {"tax-free withdrawals", AddTaxFreeWithdrawalSection, ""},
      {"income last year", AddIncomeLastYearSection, ""},
      {"reservation", AddReservationSection,
       "1|HENSÆTTELSE TIL SENERE FAKTISK HÆVNING ULTIMO\n3|Beregnet hensættelse til senere hævning ultimo|0\n"},
      {"taxable profit", AddVSOTaxableProfitSection,
       "1|ÅRETS SKATTEPLIGTIGE OVERSKUD\n4|Skattemæssigt resultat|0\n6|Årets skattepligtige overskud|0\n"},
  };
  for (const auto& c : tomme) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Run(c.Section), c.Lines);
  }
  p.OensketHaevningGenindskud = 5000;
  p.BeregnetHensaettelseUltimo = 12000;
  p.HensaettelseFaktiskUltimoHerefter = 17000;
  p.PersonligIndkomstSidsteAar = 9000;
  p.SkattefriAaretsVirksomhedsskat = 2500;
  p.SkattefriHaevningerIAlt = 2500;
  EXPECT_EQ(Run(AddReservationSection),
            "1|HENSÆTTELSE TIL SENERE FAKTISK HÆVNING ULTIMO\n3|Beregnet hensættelse til senere hævning ultimo|12.000\n"
            "4|Ønsket hævning og genindskud i året|5.000\n"
            "6|Hensættelse til senere faktisk hævning ultimo herefter|17.000\n");
  EXPECT_EQ(Run(AddIncomeLastYearSection), "1|PERSONLIG INDKOMST TIL BESKATNING SIDSTE ÅR\n"
                                           "6|Delvis skattefri virksomhedsomdannelse med totalophør|9.000\n");
  EXPECT_EQ(Run(AddTaxFreeWithdrawalSection),
            "1|SKATTEFRI HÆVNINGER\n4|Årets virksomhedsskat|2.500\n6|Skattefri hævninger i alt|2.500\n");
  EXPECT_EQ(Run(AddTaxFreeWithdrawalSection, false),
            "1|SKATTEFRI HÆVNINGER\n3|Hensat til senere faktisk hævning primo|0\n4|Årets virksomhedsskat|2.500\n"
            "6|Skattefri hævninger i alt|2.500\n");
  EXPECT_EQ(Run(AddTransfersSection),
            "1|OVERFØRSLER\n3|Hævninger i alt|0\n3|Beløb anset for hævet og genindskudt|5.000\n"
            "4|Hensat til senere faktisk hævning ultimo|17.000\n6|Overførsler i alt|0\n");
}

// ---- The overviews ----

TEST_F(VSODisposal, TheStartOfTheYearInTheResultSchedule) {
  Virk(1, 100);
  TVirkPersonRec& p = P();
  p.IndskudskontoPrimoResultat = 50000;
  p.AfkastgrundlagPrimoHerefter = 120000;
  const std::string slut =
      "3|Opsparet overskud primo|0\n";
  EXPECT_EQ(Run(AddInfoStartSection),
            "1|OPLYSNINGER VEDR. INDKOMSTÅRETS BEGYNDELSE\n3|Indskudskonto primo|50.000\n"
            "3|Kapitalafkastgrundlag primo|120.000\n" + slut);
  p.ReguleringOmdannelse = 10000;
  EXPECT_EQ(Run(AddInfoStartSection),
            "1|OPLYSNINGER VEDR. INDKOMSTÅRETS BEGYNDELSE\n3|Indskudskonto primo|50.000\n"
            "3|Kapitalafkastgrundlag primo efter regulering ved afståelse/omdannelse|120.000\n" + slut)
      << "the capital base's adjustment alone brings the suffix";
  p.ReguleringIndskudskonto = 15000;
  EXPECT_EQ(Run(AddInfoStartSection),
            "1|OPLYSNINGER VEDR. INDKOMSTÅRETS BEGYNDELSE\n3|Indskudskonto primo|50.000\n"
            "4|Regulering ved afståelse/omdannelse af virksomhed|-15.000\n6|Indskudskonto primo herefter|35.000\n"
            "3|Kapitalafkastgrundlag primo efter regulering ved afståelse/omdannelse|120.000\n" + slut);
}

TEST_F(VSODisposal, TheResultSchedulePrintsEveryListedLineWhateverTheOption) {
  Virk(1, 100);
  EXPECT_EQ(Run(AddInfoTaxableSection),
            "1|OPLYSNINGER VEDR. SKATTEPLIGTIG INDKOMST\n3|Skattepligtig indkomst før renter|0\n3|Renteindtægter|0\n"
            "3|Renteudgifter|0\n3|Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab|0\n"
            "3|Overført til medarbejdende ægtefælle|0\n3|Årets skattepligtige overskud|0\n3|Kapitalafkast|0\n"
            "3|Indkomst til virksomhedsbeskatning|0\n3|Hævet opsparet overskud|0\n"
            "3|Personlig indkomst fra virksomhed før rentekorrektion|0\n3|Rentekorrektion|0\n");
  EXPECT_EQ(Run(AddInfoTransfersSection),
            "1|OPLYSNINGER VEDR. ÅRETS OVERFØRSLER OG INDSKUD\n3|Årets overførsler|0\n"
            "3|Hensat til senere hævning ultimo|0\n3|Årets indskud|0\n3|Beløb hævet og genindskudt|0\n");
  EXPECT_EQ(Run(AddInfoOrderSection),
            "1|OPLYSNINGER VEDR. OVERFØRSELSRÆKKEFØLGEN\n3|Hensat til senere faktisk hævning primo|0\n");
  EXPECT_EQ(Run(AddInfoEndSection),
            "1|OPLYSNINGER VEDR. INDKOMSTÅRETS SLUTNING\n3|Opsparet overskud ultimo for fortsættende virksomhed|0\n"
            "3|Indskudskonto ultimo|0\n3|Mellemregningskonto ultimo|0\n3|Kapitalafkastgrundlag ultimo|0\n");
  // The rate groups stand as type 3 lines among the others.
  TVirkPersonRec& p = P();
  p.HaevetOpsparetOverskudInkl.V[6] = 4000;
  p.HaevetOpsparetOverskudInkl.V[cBeloeb7Sum] = 4000;
  p.HaevetVedrAfstaaet.V[0] = 1000;
  p.HaevetVedrAfstaaet.V[cBeloeb7Sum] = 1000;
  p.UnderskudModregnet.V[1] = 700;
  const std::string ud = Run(AddInfoTaxableSection);
  EXPECT_NE(ud.find("3|Overført til medarbejdende ægtefælle|0\n3|Underskud modregnet i opsparet overskud 38%|700\n"),
            std::string::npos)
      << ud;
  EXPECT_NE(ud.find("3|Hævet opsparet overskud inkl. 25% virksomhedsskat|4.000\n"
                    "3|Hævet opsparet overskud vedr. afstået virksomhed 2008 (50%)|1.000\n"
                    "3|Personlig indkomst fra virksomhed før rentekorrektion|0\n"),
            std::string::npos)
      << ud;
}

TEST_F(VSODisposal, TheOverviewSectionsOfTheirOwn) {
  Virk(1, 100);
  TVirkPersonRec& p = P();
  EXPECT_EQ(Run(AddDeficitSection), "") << "no deficit, none set off";
  p.AaretsUnderskud = 50000;
  p.HaevetVedUnderskudsmodregning = 37500;
  p.UnderskudIkkeModregnet = 12500;
  EXPECT_EQ(Run(AddDeficitSection), "1|UNDERSKUD\n3|Årets underskud|50.000\n"
                                    "4|Modregnet i opsparet overskud primo|-37.500\n6|Uudnyttet underskud|12.500\n");
  // The option hides the capital income of 40 øre; the printed total is the printed line.
  p.PersonligIndkomstVirksomhed = 1000.3;
  p.KapitalindkomstVirksomhed = 0.4;
  EXPECT_EQ(Run(AddIncomeBeforeAMSection),
            "1|INDKOMST FRA VIRKSOMHED TIL BESKATNING FØR AM-BIDRAG MV.\n4|Personlig indkomst|1.000\n"
            "6|Indkomst fra virksomhed til beskatning|1.000\n");
  EXPECT_EQ(Run(AddLossOffsetSection),
            "1|MODREGNING AF UNDERSKUD\n3|Resultat før modregning|0\n3|Opsparet overskud|0\n");
  p.OpsparetOverskudInkl.V[6] = 100000;
  p.UnderskudModregnet.V[6] = 50000;
  EXPECT_EQ(Run(AddLossOffsetSection),
            "1|MODREGNING AF UNDERSKUD\n3|Resultat før modregning|0\n"
            "3|Opsparet overskud inkl. virksomhedsskat 25%|100.000\n"
            "3|Underskud modregnet i opsparet overskud 25%|50.000\n");
  p.AaretsOpsparedeOverskudEkskl = 3000;
  p.HaevetOpsparetOverskudPct.V[0] = 200;
  p.OpsparetOverskudTilBeskatning.V[2] = 300;
  EXPECT_EQ(Run(AddSavedProfitScreenSection),
            "1|OPSPARET OVERSKUD EKSKL. VIRKSOMHEDSSKAT\n3|Årets opsparede overskud ekskl. virksomhedsskat|3.000\n"
            "3|Hævet opsparet overskud (50%)|200\n3|Opsparet overskud til beskatning i 2009 (34%)|300\n");
  EXPECT_EQ(Run(AddForcedWithdrawalSection), "1|TVANGSHÆVNING\n6|Tvangshævning i alt|0\n");
  p.VirksomhedsskatTeoretisk = 800;
  p.TvangshaevningIAlt = 800;
  EXPECT_EQ(Run(AddForcedWithdrawalSection),
            "1|TVANGSHÆVNING\n4|Virksomhedsskat (teoretisk)|800\n6|Tvangshævning i alt|800\n");
}

// ---- Composed ----

class VSOPrintChoice : public VSODisposal {
protected:
  // A couple, both on VSO: person 1 runs "Bager" with 400 000, person 2 "Frisør" with a loss
  // against saved profit; every box ticked for both.
  void ToPersoner() {
    Drift(400000).VirkNavnZedi.Set("Bager");
    Drift(-50000, 2).VirkNavnZedi.Set("Frisør");
    S.Virk(1).Hovedtal.V[htSkattemaessigtResultat] = 400000;
    S.Virk(2).Hovedtal.V[htSkattemaessigtResultat] = -50000;
    P(2).OrdningSidsteAar = cOrdningVSO;
    P(2).OpsparetOverskudPrimo.V[6] = 75000;
    Opdater();
    P(1).OensketPersonligIndkomst = 100000;
    Beregn(2);
    for (auto& valg : S.VirkKunde().PrintValg) std::fill(std::begin(valg), std::end(valg), 1);
  }
  // Each page's title and subtitle.
  std::vector<std::string> Sektioner() const {
    std::vector<std::string> ud;
    // A section longer than a page repeats its title box.
    for (const auto& p : Pages())
      if (p.size() >= 2 && (ud.empty() || ud.back() != p[0] + " / " + p[1])) ud.push_back(p[0] + " / " + p[1]);
    return ud;
  }
};

TEST_F(VSOPrintChoice, EveryBoxOfAVSOCoupleInTheOrderOfTheComposition) {
  ToPersoner();
  for (int v = 0; v < cVirkPrintValgAntal; ++v) EXPECT_TRUE(IsPrintChoiceAvailable(v, cOrdningVSO)) << v;
  PrintChosen();
  std::vector<std::string> want;
  const char* const perPerson[] = {"HOVEDTAL FRA RESULTAT OG BALANCE", "VSO OPLYSNINGER", "OVERSKUDSDISPONERING",
                                   "KONCENTRERET SUMSKEMA", "VIRKSOMHEDSSKATTEORDNINGEN - RESULTATSKEMA",
                                   "OVERSKUDSDISPONERING", "VSO OVERBLIK"};
  const char* const virk[] = {"Bager", "Frisør"};
  const char* const navn[] = {"Anne Hansen", "Bo Hansen"};
  for (int p = 0; p < 2; ++p) {
    want.push_back(std::string("STAMOPLYSNINGER / VIRKSOMHED : ") + virk[p]);
    for (const char* t : perPerson) want.push_back(std::string(t) + " / " + navn[p]);
  }
  EXPECT_EQ(Sektioner(), want);
  ExpectVirkGolden("vsoudskriftsvalg.txt", Printer.Canvas.Text());
}

// Laid out as the preview lays it out, every row of the couple's printouts lies inside the body
// of its page, and every page begins with a title box: its section's title and subtitle.
TEST_F(VSOPrintChoice, EveryPageOfAVSOCoupleBeginsWithItsTitleBox) {
  ToPersoner();
  const TDocuObj& docu = LayOutChosen();
  ASSERT_GT(docu.GetPageCount(), 14);
  ExpectLinesInsideBody(docu, "VSO couple");
  std::set<std::string> titles;
  for (int n = 1; n <= 22; ++n) titles.insert(GetSectionTitle(n));
  for (int32_t p = 0; p < docu.GetPageCount(); ++p) {
    const std::vector<std::string> head = BodyHead(docu, p, 2);
    ASSERT_EQ(head.size(), 2u) << "page " << p + 1;
    EXPECT_TRUE(titles.count(head[0])) << "page " << p + 1 << " begins with " << head[0];
    EXPECT_TRUE(head[1] == "Anne Hansen" || head[1] == "Bo Hansen" || head[1].rfind("VIRKSOMHED : ", 0) == 0)
        << "page " << p + 1 << ": " << head[1];
  }
}

}  // namespace
