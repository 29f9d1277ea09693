// The schedule, VSO information, KAO and PSL printouts as line records, and the VSO
// information composed for a person with two businesses.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "business/core/virkrec.h"
#include "business/printouts/viud569.h"
#include "business/printouts/viudkao.h"
#include "business/printouts/viudpsl.h"
#include "business/printouts/viudvso.h"
#include "virkprinttestutil.h"

namespace {

using TSection = void (*)(const TVirkPrintData&, int, int, TLinPrintLinjer&);
using TPersonSection = void (*)(const TVirkPrintData&, int, TLinPrintLinjer&);

class SchemePrintouts : public ::testing::Test, public TVirkPrintFixture {
protected:
  std::string Run(TSection f, int virk, int person = 1, TDump kind = TDump::Layout1, bool noZero = true) {
    TVirkPrintData d{S, {noZero, true}};
    TLinPrintLinjer lines;
    f(d, virk, person, lines);
    return Dump(lines, kind);
  }
  std::string Run(TPersonSection f, int person = 1, TDump kind = TDump::Layout1, bool noZero = true) {
    TVirkPrintData d{S, {noZero, true}};
    TLinPrintLinjer lines;
    f(d, person, lines);
    return Dump(lines, kind);
  }
  std::string Skema(TSection f, bool noZero = true) { return Run(f, 1, 1, TDump::Layout6, noZero); }

  // A schedule business worked by hand: result 221.000, tax result 218.500, equity 95.000,
  // tax equity 90.000.
  TVirkRecord& SkemaVirk() {
    TVirkRecord& v = Virk(1, 100);
    v.VirkNavnZedi.Set("Bager");
    v.HovedtalKilde = 2;
    const std::pair<int, double> a[] = {
        {0, 500000},   // 2100 net turnover
        {1, 200000},   // 2205 cost of goods
        {5, 50000},    // 2370 other costs
        {6, 30000},    // 2380 depreciation
        {60, 1000},    // 2440 other capital income
        {13, 35000},   // 3870 tax depreciation
        {15, 0.3},     // 3100: 0 kroner
        {20, 2000},    // 3370
        {21, 500},     // 4020, printed with 3370
        {27, 100000},  // 2520 fixed assets
        {28, 40000},   // 2553 stock
        {32, 30000},   // 2600 suppliers
        {33, 5000},    // 4030, printed with 2605
        {34, 10000},   // 2605
        {39, 90000},   // 3886 tax value of fixed assets
    };
    for (const auto& [i, b] : a) v.SetSkema(i, b);
    UpdateVirkSkemaStatus(S, S.Data().AntalVirk);
    return v;
  }
};

// ---- The business schedule ----

TEST_F(SchemePrintouts, TheScheduleOfAHandWorkedBusiness) {
  SkemaVirk();
  EXPECT_EQ(Skema(AddScheduleResultSection),
            "1|RESULTATOPGØRELSE\n7|\n1|Regnskabsmæssige oplysninger\n"
            "3|Nettoomsætning|+|2100|500.000\n3|Vareforbrug|-|2205|200.000\n3|Øvrige omkostninger|-|2370|50.000\n"
            "3|Driftsøkonomiske afskrivninger|-|2380|30.000\n4|Anden kapitalindkomst|+|0|1.000\n"
            "6|Driftsøkonomisk resultat| |2499|221.000\n");
  EXPECT_EQ(Skema(AddScheduleResultCorrectionSection),
            "1|Skattemæssige korrektioner\n3|Driftsøkonomiske afskrivninger tilbageført|+|0|30.000\n"
            "3|Skattemæssige afskrivninger|-|3870|35.000\n4|Korr. øvrige omkostninger||3370|2.500\n"
            "6|Skattemæssigt resultat||3499|218.500\n");
  EXPECT_EQ(Skema(AddScheduleBalanceSection),
            "1|BALANCE\n7|\n1|Aktiver\n3|Anlægsaktiver|+|2520|100.000\n3|Varebeholdning|+|2553|40.000\n"
            "1|Passiver\n3|Leverandører af varer og tjenesteydelser|-|2600|30.000\n"
            "4|Kortfristet gæld i øvrigt|-|2605|15.000\n6|Egenkapital ultimo| |2799|95.000\n");
  EXPECT_EQ(Skema(AddScheduleBalanceCorrectionSection),
            "1|Skattemæssige korrektioner\n3|Anlægsaktiver tilbageført|-|0|100.000\n"
            "3|Skattemæssige værdier af anlægsaktiver|+|3886|90.000\n"
            "4|Korr. kortfristet gæld i øvrigt||3605|5.000\n6|Skattemæssig egenkapital| |3799|90.000\n");
}

TEST_F(SchemePrintouts, ScheduleZeroLinesFollowTheOptionButCorrectionsNever) {
  SkemaVirk();
  const std::string alle = Skema(AddScheduleResultSection, false);
  EXPECT_NE(alle.find("3|Produktionsløn|-|2210|0\n"), std::string::npos) << alle;
  EXPECT_NE(alle.find("4|Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab|+|0|0\n"),
            std::string::npos)
      << alle;
  EXPECT_EQ(Skema(AddScheduleResultCorrectionSection, false), Skema(AddScheduleResultCorrectionSection))
      << "3100 holds 0.3: not a krone";
  EXPECT_EQ(Skema(AddScheduleBalanceCorrectionSection, false), Skema(AddScheduleBalanceCorrectionSection));
}

TEST_F(SchemePrintouts, AnEmptyScheduleKeepsItsFixedLines) {
  Virk(1, 100).HovedtalKilde = 2;
  EXPECT_EQ(Skema(AddScheduleResultSection),
            "1|RESULTATOPGØRELSE\n7|\n1|Regnskabsmæssige oplysninger\n4|Nettoomsætning|+|2100|0\n"
            "6|Driftsøkonomisk resultat| |2499|0\n");
  EXPECT_EQ(Skema(AddScheduleResultCorrectionSection),
            "1|Skattemæssige korrektioner\n3|Driftsøkonomiske afskrivninger tilbageført|+|0|0\n"
            "4|Skattemæssige afskrivninger|-|3870|0\n6|Skattemæssigt resultat||3499|0\n");
  EXPECT_EQ(Skema(AddScheduleBalanceSection),
            "1|BALANCE\n7|\n1|Aktiver\n1|Passiver\n6|Egenkapital ultimo| |2799|0\n");
  EXPECT_EQ(Skema(AddScheduleBalanceCorrectionSection),
            "1|Skattemæssige korrektioner\n3|Anlægsaktiver tilbageført|-|0|0\n"
            "4|Skattemæssige værdier af anlægsaktiver|+|3886|0\n6|Skattemæssig egenkapital| |3799|0\n");
}

TEST_F(SchemePrintouts, AScheduleLineWithoutFieldNumberPrintsFourBlanks) {
  SkemaVirk();
  Print([](TVirkBlockWriter& w) { PrintBusinessSchedule(w, 1, 1); });
  const auto pages = Pages();
  ASSERT_FALSE(pages.empty());
  const auto& p = pages[0];
  EXPECT_EQ(p[0], "VIRKSOMHEDSSKEMA");
  const auto it = std::find(p.begin(), p.end(), "Driftsøkonomiske afskrivninger tilbageført");
  ASSERT_NE(it, p.end());
  ASSERT_GT(std::distance(it, p.end()), 3);
  EXPECT_EQ(*(it + 1), "+");
  EXPECT_EQ(*(it + 2), "    ") << "the number column";
  EXPECT_EQ(*(it + 3), "30.000");
  EXPECT_NE(std::find(p.begin(), p.end(), "2100"), p.end());
}

// ---- VSO information ----

class VsoInformation : public SchemePrintouts {
protected:
  void SetUp() override {
    Virk(1, 100).HovedtalKilde = 1;
    UpdateVirkPersoner(S);
    TVirkPersonRec& p = S.Person(1);
    p.Ordning = cOrdningVSO;
    const std::pair<int, double> v[] = {
        {vsoSkattemaessigtIndestaaende, 100000}, {vsoMellemregningIndehaver, 10000},
        {vsoBeregningsgrundlag, 90000},          {vsoAfkastgrundlagPrimo, 90000},
        {vsoIndskudskontoUltimoSidsteAar, 80000}, {vsoIndskudsforpligtelseKonj, 5000},
        {vsoIndskudskontoPrimo, 85000},          {vsoIndskudskontoPrimoEfterRegulering, 85000},
        {vsoSkattemaessigtIndestaaendeUltimo, 130000}, {vsoAfkastgrundlagUltimo, 120000},
        {vsoHensatSenereHaevningUltimo, 20000},
    };
    for (const auto& [k, b] : v) p.VSOOplysninger.Set(k, b);
  }
};

TEST_F(VsoInformation, TheOpeningSectionsFollowLastYearsScheme) {
  const std::string grundlag =
      "1|BEREGNINGSGRUNDLAG FOR KAPITALAFKASTGRUNDLAG OG INDSKUDSKONTO\n3|Skattemæssigt indestående|100.000\n"
      "4|Mellemregning med indehaver|-10.000\n6|Beregningsgrundlag|90.000\n";
  const struct {
    const char* Name;
    uint8_t SidsteAar;
    std::string Base, CapitalPrimo, DepositPrimo;
  } cases[] = {
      {"VSO: the deposit lines under the capital base, the deposit from last year's", cOrdningVSO, "",
       "1|KAPITALAFKASTGRUNDLAG PRIMO\n3|Skattemæssigt indestående|100.000\n"
       "4|Mellemregning med indehaver|-10.000\n6|Afkastgrundlag primo|90.000\n",
       "1|INDSKUDSKONTO PRIMO\n4|Indskudskonto ultimo 2008|80.000\n6|Indskudskonto primo|85.000\n"},
      {"KAO: the deposit obligation negated", cOrdningKAO, grundlag,
       "1|KAPITALAFKASTGRUNDLAG PRIMO\n4|Beregningsgrundlag, jf. ovenfor|90.000\n6|Afkastgrundlag primo|90.000\n",
       "1|INDSKUDSKONTO PRIMO\n3|Beregningsgrundlag, jf. ovenfor|90.000\n"
       "4|Indskudsforpligtelse, konjunkturudligningskonto|-5.000\n6|Indskudskonto primo|85.000\n"},
      {"PSL: never the deposit obligation", cOrdningPSL, grundlag,
       "1|KAPITALAFKASTGRUNDLAG PRIMO\n4|Beregningsgrundlag, jf. ovenfor|90.000\n6|Afkastgrundlag primo|90.000\n",
       "1|INDSKUDSKONTO PRIMO\n4|Beregningsgrundlag, jf. ovenfor|90.000\n6|Indskudskonto primo|85.000\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    S.Person(1).OrdningSidsteAar = c.SidsteAar;
    EXPECT_EQ(Run(AddVSOBaseSection, 0), c.Base);
    EXPECT_EQ(Run(AddVSOCapitalBasePrimoSection, 0), c.CapitalPrimo);
    EXPECT_EQ(Run(AddVSODepositPrimoSection, 0), c.DepositPrimo);
  }
}

TEST_F(VsoInformation, AdjustmentsTurnTheOpeningBaseIntoASubtotal) {
  const struct {
    const char* Name;
    double A, C;
    std::string Lines;
  } cases[] = {
      {"none: the base is the total", 0, 0, "6|Afkastgrundlag primo|90.000\n"},
      {"disposal", 20000, 0,
       "5|Afkastgrundlag primo|90.000\n4|Regulering ved afståelse af virksomhed|-20.000\n"
       "6|Afkastgrundlag primo herefter|70.000\n"},
      {"conversion only: its line is the last before the total", 0, 15000,
       "5|Afkastgrundlag primo|90.000\n4|Regulering ved skattefri virksomhedsomdannelse|-15.000\n"
       "6|Afkastgrundlag primo herefter|75.000\n"},
      {"both", 20000, 15000,
       "5|Afkastgrundlag primo|90.000\n3|Regulering ved afståelse af virksomhed|-20.000\n"
       "4|Regulering ved skattefri virksomhedsomdannelse|-15.000\n6|Afkastgrundlag primo herefter|55.000\n"},
  };
  S.Person(1).OrdningSidsteAar = cOrdningPSL;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    S.Person(1).ReguleringAfstaaelse = c.A;
    S.Person(1).ReguleringOmdannelse = c.C;
    EXPECT_EQ(Run(AddVSOCapitalBasePrimoSection, 0),
              "1|KAPITALAFKASTGRUNDLAG PRIMO\n4|Beregningsgrundlag, jf. ovenfor|90.000\n" + c.Lines);
  }
}

TEST_F(VsoInformation, TheSpousesPartsCountFlaggedBusinessesForThePerson) {
  TVirkRecord& v = S.Virk(1);
  v.EjerandelPerson1 = 60;
  v.Hale.ReguleringAfstaaelseVirk = 10000;
  S.Person(1).VSOOplysninger.Set(vsoAfkastgrundlagPrimoAegtefaelle, 50000);
  EXPECT_EQ(Run(AddVSOCapitalBasePrimoSection, 0).find("ægtefælle\n"), std::string::npos)
      << "not flagged as disposed: the person's part has no spouse adjustment";
  const std::string virk = Run(AddVSOCapitalBasePrimoSection, 1);
  EXPECT_NE(virk.find("3|Regulering ved afståelse af virksomhed, ægtefælle|-4.000\n"), std::string::npos) << virk;
  S.Virk(1).Afstaaet = 1;
  const std::string person = Run(AddVSOCapitalBasePrimoSection, 0);
  EXPECT_NE(person.find("3|Afkastgrundlag primo ægtefælle|50.000\n3|Regulering ved afståelse af virksomhed, "
                        "ægtefælle|-4.000\n3|Afkastgrundlag primo herefter, ægtefælle|46.000\n"),
            std::string::npos)
      << person;
}

TEST_F(VsoInformation, TheClosingBaseIsTheStoredBaseLessTheReservedAmount) {
  EXPECT_EQ(Run(AddVSOCapitalBaseUltimoSection, 0),
            "1|KAPITALAFKASTGRUNDLAG ULTIMO\n3|Skattemæssigt indestående|130.000\n"
            "4|Hensat til senere hævning ultimo|-20.000\n6|Afkastgrundlag ultimo|100.000\n")
      << "key figures: the deposit variant; the lines add up to 110.000";
  S.Data().AntalVirk = 0;
  UpdateVirkPersoner(S);
  EXPECT_EQ(Run(AddVSOCapitalBaseUltimoSection, 0),
            "1|KAPITALAFKASTGRUNDLAG ULTIMO\n3|Regnskabsmæssigt indestående|0\n"
            "4|Hensat til senere hævning ultimo|-20.000\n6|Afkastgrundlag ultimo|100.000\n")
      << "no business: the schedule variant with zeros";
}

TEST_F(VsoInformation, TheScheduleVariantSumsThePersonsSchedules) {
  S.Data().AntalVirk = 0;
  for (int i = 0; i < 2; ++i) {
    SkemaVirk();
    S.Virk(i + 1).SetSkema(43, 1000);  // 3585, one of the texts with two blanks
  }
  UpdateVirkPersoner(S);
  S.Person(1).VSOOplysninger.Set(vsoHensatSenereHaevningUltimo, 0);
  EXPECT_EQ(Run(AddVSOCapitalBaseUltimoSection, 0),
            "1|KAPITALAFKASTGRUNDLAG ULTIMO\n3|Regnskabsmæssigt indestående|190.000\n"
            "3|Korr. anlægsaktiver|-20.000\n3|Korr.  øvrige omsætningsaktiver|2.000\n"
            "4|Korr.  kortfristet gæld i øvrigt|10.000\n6|Afkastgrundlag ultimo|120.000\n");
}

TEST_F(VsoInformation, TheYearsMovementsAndTheClosingDeposit) {
  TVirkPersonRec& p = S.Person(1);
  p.VSOOplysninger.Set(vsoHaevningerBogfoering, 40000);
  p.VSOOplysninger.Set(vsoPrivateAndele, 2000);
  p.VSOOplysninger.Set(vsoHaevningerIAlt, 42600);
  p.HovedtalSum.Set(htKontingentArbejdsgiver, 600);
  EXPECT_EQ(Run(AddVSOYearWithdrawalSection, 0),
            "1|ÅRETS HÆVNINGER\n3|Kontant hævning ifølge bogføring|40.000\n"
            "3|Kontingent til arbejdsgiverforening|600\n4|Private andele|2.000\n6|Hævninger i alt|42.600\n");
  p.IndskudskontoPrimoResultat = 85000;
  p.ReguleringIndskudskonto = 5000;
  p.AaretsIndskudResultat = 1000;
  p.AaretsHaevning = -42600;
  p.IndskudskontoUltimo = 38400;
  EXPECT_EQ(Run(AddVSODepositUltimoSection),
            "1|INDSKUDSKONTO ULTIMO\n3|Indskudskonto primo|85.000\n"
            "3|Regulering ved afståelse/omdannelse af virksomhed|-5.000\n3|Årets indskud|1.000\n"
            "4|Årets hævning|-42.600\n6|Indskudskonto ultimo|38.400\n");
  TBeloeb7 b{};
  EXPECT_FALSE(AnyNonZero7(b));
  b.Set(6, 0.6);
  EXPECT_TRUE(AnyNonZero7(b));
}

// ---- KAO and PSL ----

TEST_F(SchemePrintouts, TheKAOSpecificationCarriesTheStoredWorkingCapital) {
  Virk(1, 100);
  TVirkPersonRec& p = S.Person(1);
  EXPECT_EQ(Run(AddKAOSpecPrimoSection, 1, TDump::Layout5), "") << "no specification given";
  const double spec[cKAOSpecAntal] = {500000, 0, 20000, 0, 100, 50, 0, 200, 0, 3000};
  for (int k = 0; k < cKAOSpecAntal; ++k) p.KAOSpecPrimo.Set(k, spec[k]);
  p.KAOSpecPrimoAngivet = 1;
  const std::string ud = Run(AddKAOSpecPrimoSection, 1, TDump::Layout5);
  EXPECT_NE(ud.find("42|Nettoværdi af igangværende arbejde|0|0\n52||150|0\n53|Varekreditorer|-200|0\n"
                    "41|Øvrige aktiver|0|3.000\n61|Erhvervsmæssige aktiver ialt|0|523.000\n"),
            std::string::npos)
      << ud;
  const TKAOSpecSum sum = KAOSpecSums(TVirkPrintData{S, {}}, 1);
  EXPECT_EQ(sum.ArbejdskapitalPrimo, 150);
  EXPECT_EQ(sum.AktiverPrimo, 523000);
}

TEST_F(SchemePrintouts, TheReserveBlocksAndTheZeroOption) {
  Virk(1, 100);
  const struct {
    const char* Name;
    TPersonSection Section;
    bool NoZero;
    std::string Lines;
  } cases[] = {
      {"opening, option off", AddKonjReservePrimoSection, false,
       "1|KONJUNKTURUDLIGNINGSHENLÆGGELSE PRIMO\n3|Konjunkturudligningshenlæggelse primo|0\n"},
      {"opening, option on", AddKonjReservePrimoSection, true, ""},
      {"recognised, option off", AddKonjRecognisedSection, false,
       "1|INDTÆGTSFØRT KONJUNKTURUDLIGNINGSHENLÆGGELSE\n3|Indtægtsført konjunkturudligningshenlæggelse|0\n"},
      {"recognised, option on", AddKonjRecognisedSection, true, ""},
      {"at the end, always", AddKonjReserveUltimoSection, true,
       "1|KONJUNKTURUDLIGNINGSHENLÆGGELSE ULTIMO\n3|Konjunkturudligningshenlæggelse ultimo|0\n"},
      {"PSL, no reserve from KAO years", AddPSLRecognisedLastYearSection, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Run(c.Section, 1, TDump::Layout1, c.NoZero), c.Lines);
  }
  TVirkPersonRec& p = S.Person(1);
  p.KonjHenlUltimo[0] = 1000;
  p.KonjHenlUltimo[4] = 500;
  EXPECT_EQ(Run(AddKonjReserveUltimoSection),
            "1|KONJUNKTURUDLIGNINGSHENLÆGGELSE ULTIMO\n3|Konjunkturudligningshenlæggelse ultimo 34%|1.000\n"
            "3|Konjunkturudligningshenlæggelse ultimo 25%|500\n");
  p.KonjHenlPrimo.Set(0, 2000);
  p.KonjHenlPrimo.Set(3, 1000);
  EXPECT_EQ(Run(AddPSLRecognisedLastYearSection),
            "1|INDTÆGTSFØRT KONJUNKTURUDLIGNINGSHENLÆGGELSE TIL BESKATNING SIDSTE ÅR\n"
            "6|Indtægtsført konjunkturudligningshenlæggelse til beskatning 2008|3.000\n");
  EXPECT_EQ(Run(AddKonjReservePrimoSection),
            "1|KONJUNKTURUDLIGNINGSHENLÆGGELSE PRIMO\n3|Konjunkturudligningshenlæggelse primo 34%|2.000\n"
            "3|Konjunkturudligningshenlæggelse primo 28%|1.000\n");
}

TEST_F(SchemePrintouts, TheSpousesCapitalIncomeOnlyForAMarriedCoupleLivingTogether) {
  Virk(1, 100);
  Virk(2, 0);
  UpdateVirkPersoner(S);
  S.Person(1).KapitalindkomstUdenforVirk = 7000;
  S.Person(2).KapitalindkomstUdenforVirk = 3000;
  S.Person(2).HerafSkibsvirksomhed = 100;
  const std::string egen = "1|KAPITALINDKOMST UDEN FOR VIRKSOMHED\n3|Kapitalindkomst uden for virksomhed|7.000\n";
  EXPECT_EQ(Run(AddKAOCapitalIncomeOutsideSection),
            egen + "3|Kapitalindkomst uden for virksomhed ægtefælle|3.000\n"
                   "3|Heraf kapitalindkomst vedr. skibsvirksomhed ægtefælle|100\n");
  S.ErGift = false;
  S.ErSamboende = true;
  EXPECT_EQ(Run(AddKAOCapitalIncomeOutsideSection), egen) << "cohabitants";
}

TEST_F(SchemePrintouts, TheKAOCapitalReturnShowsTheComputedReturn) {
  Virk(1, 100);
  TVirkPersonRec& p = S.Person(1);
  p.KAOAfkastgrundlagPrimo = 100000;
  p.ForeloebigtKapitalafkast = 4000;
  p.KapitalafkastPeriode.Set("12/12");
  p.BegraensetAaretsOverskud = 3000;
  p.BeregnetKapitalafkast = 999;
  p.FaktiskOensketHaevetKapitalafkast = 3000;
  p.KapitalafkastOverfoertPI = 3000;
  p.KapitalafkastPI = 3000;
  EXPECT_EQ(Run(AddKAOCapitalReturnSection),
            "1|BEREGNING AF KAPITALAFKAST\n3|Afkastgrundlag primo|100.000\n"
            "3|Foreløbigt kapitalafkast 4% heraf (forholdstal 12/12)|4.000\n"
            "2|Begrænset til den største talmæssige værdi af:\n"
            "3|Årets positive personlige nettoindkomst fra virksomheden|3.000\n"
            "3|Årets negative nettokapitalindkomst|0\n5|Beregnet kapitalafkast|3.000\n"
            "4|Heraf overført til personlig indkomst|3.000\n6|Kapitalafkast|3.000\n");
  EXPECT_EQ(Run(AddKAOCapitalBasePrimoSection),
            "1|KAPITALAFKASTGRUNDLAG PRIMO\n4|Erhvervsmæssige aktiver|0\n6|Afkastgrundlag primo|100.000\n");
}

// ---- Composed ----

TEST_F(SchemePrintouts, AVSOPersonWithTwoBusinessesSpecifiedPerBusiness) {
  TVirkRecord& a = Virk(1, 100);
  a.VirkNavnZedi.Set("Bager");
  a.HovedtalKilde = 1;
  a.VirkVSOOplysninger.Set(vsoSkattemaessigtIndestaaende, 60000);
  a.VirkVSOOplysninger.Set(vsoBeregningsgrundlag, 60000);
  TVirkRecord& b = Virk(1, 100);
  b.VirkNavnZedi.Set("Kiosk");
  b.HovedtalKilde = 1;
  b.VirkVSOOplysninger.Set(vsoSkattemaessigtIndestaaende, 40000);
  b.VirkVSOOplysninger.Set(vsoBeregningsgrundlag, 40000);
  UpdateVirkPersoner(S);
  TVirkPersonRec& p = S.Person(1);
  p.Ordning = cOrdningVSO;
  p.OrdningSidsteAar = cOrdningPSL;
  p.VSOSpecificeret = 1;
  p.VSOOplysninger.Set(vsoSkattemaessigtIndestaaende, 100000);
  p.VSOOplysninger.Set(vsoBeregningsgrundlag, 100000);
  p.IndskudskontoUltimo = 100000;
  S.VirkKunde().PrintValg[0][pvVSO] = 1;
  S.VirkKunde().PrintVirk[0] = S.VirkKunde().PrintVirk[1] = 1;
  EXPECT_TRUE(IsPrintChoiceAvailable(pvVSO) && IsPrintChoiceAvailable(pvKAO) && IsPrintChoiceAvailable(pvS569));
  PrintChosen();
  std::vector<std::string> heads;
  for (const auto& page : Pages())
    for (const std::string& t : page)
      if (t == "VSO OPLYSNINGER" || t.rfind("VIRKSOMHED : ", 0) == 0 || t == "Anne Hansen" ||
          t == "BEREGNINGSGRUNDLAG FOR KAPITALAFKASTGRUNDLAG OG INDSKUDSKONTO" || t == "INDSKUDSKONTO ULTIMO")
        heads.push_back(t);
  const std::vector<std::string> want = {
      "VSO OPLYSNINGER", "VIRKSOMHED : Bager", "BEREGNINGSGRUNDLAG FOR KAPITALAFKASTGRUNDLAG OG INDSKUDSKONTO",
      "VSO OPLYSNINGER", "VIRKSOMHED : Kiosk", "BEREGNINGSGRUNDLAG FOR KAPITALAFKASTGRUNDLAG OG INDSKUDSKONTO",
      "VSO OPLYSNINGER", "Anne Hansen", "BEREGNINGSGRUNDLAG FOR KAPITALAFKASTGRUNDLAG OG INDSKUDSKONTO",
      "INDSKUDSKONTO ULTIMO"};
  EXPECT_EQ(heads, want);
  ExpectVirkGolden("vsooplysninger.txt", Printer.Canvas.Text());
}

}  // namespace
