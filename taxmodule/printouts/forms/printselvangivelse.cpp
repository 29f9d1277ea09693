// The tax return printouts: the extended return and the return for limited tax liability.
#include "taxmodule/printouts/forms/printselvangivelse.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <tuple>

#include "base/numdate.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "data/sbemobj.h"
#include "data/zedikunde.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/printvalg.h"
#include "taxmodule/printouts/resultatadapter.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr int32_t cPersonFelt = 20001;

int ByteIndex(const char* nr) {
  for (int i = 0; i < cVirkByteAntal; ++i)
    if (std::string_view(kVirkByteFelter[i]) == nr) return i;
  throw ERangeError(std::string("Ingen regnskabsoplysning ") + nr);
}

int BelobIndex(const char* nr) {
  for (int i = 0; i < cVirkBelobAntal; ++i)
    if (std::string_view(kVirkBelobFelter[i]) == nr) return i;
  throw ERangeError(std::string("Ingen regnskabsoplysning ") + nr);
}

uint8_t BlokByte(const TVirkRegnskOplRec& b, const char* nr, int person) {
  return b.ByteFelter[ByteIndex(nr)].Value[person - 1];
}

// The three-digit field cell of a four-digit field code ("0641" -> "641").
std::string FeltCelle(const char* nr) { return std::string(nr).substr(1); }

}  // namespace

TPrintSelvangivelse::TPrintSelvangivelse(TKundeSession& s, const TPrintFormats& formats,
                                         const TKundeBeregning& beregning, std::string formFil, TProgPrint* progPrint)
    : TPrintBlanket(s, formats, std::move(formFil), progPrint), Beregning(beregning) {}

void TPrintSelvangivelse::Begynd(uint8_t sprog) {
  Sprog = sprog;
  LoadResultater(Beregning);
  Resultater = GetResultat(1, 1);
  TPrintBlanket::Begynd(sprog);
}

std::string TPrintSelvangivelse::Felt(const char* nr) const {
  return FormatMatrixBelob(cPersonFelt, S.Kunde().RecInd.Belob(nr), Person, 1, 12, 0, false);
}

std::string TPrintSelvangivelse::Beregnet(int blok) const {
  return FormatMatrixBelob(cPersonFelt, VirkBeloebBlok(S, blok), Person, 1, 12, 0, false);
}

std::string TPrintSelvangivelse::Resultat(int item) const {
  return FormatParBelob(cPersonFelt, Resultater[item].V, Person, 1, 12, 0, false);
}

uint8_t TPrintSelvangivelse::FeltByte(const char* nr) const {
  return S.Kunde().RecInd.Bytes(nr).Value[Person - 1];
}

bool TPrintSelvangivelse::HelAarsPligt() const {
  const TStamdataRec& st = S.StamData().Rec;
  const std::string aar = std::to_string(S.Kunde().IndkomstAar);
  return st.SkplSlut[Person - 1] >= StrToDateNum("31.12." + aar) &&
         StrToDateNum("01.01." + aar) >= st.SkplStart[Person - 1];
}

bool TPrintSelvangivelse::PersonOgAegtefaelle() const {
  return CheckPersonOgAegtefaelle(S.BerParam(), S.Kunde(), Person) || !UdeladNul;
}

void TPrintSelvangivelse::AddPersonHoved() {
  AddPersonBoks();
  AddAdresse();
}

void TPrintSelvangivelse::AddAfsnit112() {
  AddAfsnit(112, {Linje(261, "91", "261", Felt("0261"), 0), Linje(266, "  ", "266", Felt("0266"), 2),
                  Linje(7266, "  ", "   ", Felt("7266"), 2), Linje(917, "92", "917", Felt("0917"), 0),
                  Linje(918, "93", "918", Felt("0918"), 0)});
}

void TPrintSelvangivelse::AddAfsnit115() {
  AddAfsnit(115,
            {{20215, "141", "184", JaNej(FeltByte("0184") == 2)},
             {440, "142", "440", Felt("0440"), cIngen, 0},
             {445, "143", "445", Felt("0445"), cIngen, 0},
             {230, "144", "230", Felt("1230"), cIngen, 0}},
            true);
}

void TPrintSelvangivelse::AddAfsnit116(bool med431) {
  std::vector<TRubrik> linjer = {{20214, "147", "184", JaNej(FeltByte("0184") == 1)},
                                 {432, "148", "432", Felt("0432"), cIngen, 0}};
  if (med431) linjer.push_back({431, "   ", "431", Felt("0431"), cIngen, 2});
  for (const auto& [tekst, rubrik, felt] : {std::tuple{434, "149", "0434"}, std::tuple{280, "150", "0280"},
                                            std::tuple{275, "151", "0275"}, std::tuple{895, "152", "0895"}})
    linjer.push_back({tekst, rubrik, FeltCelle(felt), Felt(felt), cIngen, 0});
  AddAfsnit(116, linjer, true);
}

void TPrintSelvangivelse::AddAfsnit118(const std::string& rubrik1, const std::string& rubrik2) {
  const std::vector<std::string> hoved = {GetTekst(118) + ":", GetBasisTekst(Sprog, 3), " ", GetBasisTekst(Sprog, 5)};
  const TPrvdZediKundeObj& zedi = S.ZediKunde();
  if (HasEjerandelForPerson(zedi, Person, 0, 0)) {
    AddAfsnit(118,
              {{3013, rubrik1, "129", JaNej(HasEjerandelForPerson(zedi, Person, 0, 3))},
               {3014, rubrik2, "130", JaNej(HasEjerandelForPerson(zedi, Person, 0, 2))}},
              true, hoved);
  } else {
    AddAfsnit(118, {{3013, rubrik1, "129", " ", cIngen, 0}, {3014, rubrik2, "130", " ", cIngen, 0}}, true, hoved);
  }
}

void TPrintSelvangivelse::AddAfsnit123(bool medOmregning) {
  if (HelAarsPligt()) return;
  const TStamdataRec& st = S.StamData().Rec;
  const std::string sep(1, Formats.DateSeparator);
  std::vector<TRubrik> linjer = {{20231, " ", " ", DateNumToStr(st.SkplStart[Person - 1], sep, true)},
                                 {20232, " ", " ", DateNumToStr(st.SkplSlut[Person - 1], sep, true)}};
  if (medOmregning) {
    const TBerParamRec& bp = S.BerParam();
    if (IsPartYearToConvert(bp, st, Person)) linjer.push_back({151, "", "", JaNej(true)});
    if (IsPartYearEnteredAsHelaar(bp, st, Person)) {
      linjer.push_back({152, "", "", JaNej(true)});
      for (const char* f : {"0818", "0819", "0820", "0821"})
        linjer.push_back({std::stoi(f), "", FeltCelle(f), Felt(f), cIngen, 0});
    }
  }
  AddAfsnit(123, linjer, true,
            {GetTekst(123) + ":", GetBasisTekst(Sprog, 3), GetBasisTekst(Sprog, 7), GetBasisTekst(Sprog, 5)});
}

void TPrintSelvangivelse::AddAfsnitJaNej1023(int32_t nr) {
  // The amount goes into the label as it stands in the person's own cell.
  const double belob = S.Kunde().RecInd.Belob("1023").GetBel(Person, 1);
  std::string tal;
  if (belob > 0) tal = std::to_string(std::llround(belob));
  AddAfsnit(nr, {{1023, "71", "131", JaNej(belob > 0), cIngen, cIngen, {tal}}}, true);
}

void TPrintSelvangivelse::AddRegnskabsblokke() {
  bool har = false;
  const int n = GetVirkRegnskOplCount(S, har);
  if (n == 0) return;
  // The blocks are read into the printout's own copies; the session's record is left alone.
  std::vector<TVirkRegnskOplRec> blokke(n);
  std::vector<bool> taeller(n);
  int m = 0;
  for (int i = 1; i <= n; ++i) {
    GetVirkRegnskOplRecord(S, i, blokke[i - 1]);
    taeller[i - 1] = HasRegnskabsoplysninger(Person, blokke[i - 1]) ||
                     (HasRegnskabsoplysninger(3 - Person, blokke[i - 1]) && BeregningOpsaetning.FaellesMedAfdoed);
    if (taeller[i - 1]) ++m;
  }
  for (int i = 1; i <= n; ++i)
    if (taeller[i - 1] || (i == 1 && m == 0 && !UdeladNul)) AddRegnskabsoplysninger(blokke[i - 1]);
}

void TPrintSelvangivelse::AddRegnskabsoplysninger(const TVirkRegnskOplRec& blok) {
  auto flag = [&](const char* nr) { return JaNej(BlokByte(blok, nr, Person) != 0); };
  auto hoved = [&](int32_t nr) {
    return std::vector<std::string>{GetTekst(nr) + ":", GetBasisTekst(Sprog, 3), "", GetBasisTekst(Sprog, 5)};
  };
  auto belob = [&](const char* nr) {
    return FormatMatrixBelob(cPersonFelt, blok.BelobFelter[BelobIndex(nr)], Person, 1, 12, 0, false);
  };

  bool print = false;
  std::string nummer = CheckTekst((Person == 1 ? blok.CVR : blok.SE).Get(), print, 0);
  if (nummer.empty() || nummer == "00000000" || nummer == "00-00-00-00" || nummer == "-  -  -")
    nummer = HasRegnskabsoplysninger(Person, blok) ? GetPersonCprNr(Stamdata(), Person) : " ";
  const bool har603 = BlokByte(blok, "0603", Person) != 0;
  auto under603 = [&](const char* nr) { return har603 ? flag(nr) : std::string(); };
  AddAfsnit(130,
            {{602, "300", "602", nummer},
             {603, "301", "603", flag("0603")},
             {604, "302", "604", ""},
             {1604, "   ", "   ", under603("1604")},
             {2604, "   ", "   ", under603("2604")},
             {3604, "   ", "   ", under603("3604")}},
            true, hoved(130));

  const uint8_t valg607 = BlokByte(blok, "0607", Person);
  auto under607 = [&](const char* nr) { return valg607 == 2 ? flag(nr) : std::string(); };
  AddAfsnit(131,
            {{607, "303", "607", GetJaNejByte(valg607)},
             {608, "304", "608", ""},
             {1608, "   ", "   ", under607("1608")},
             {2608, "   ", "   ", under607("2608")},
             {3608, "   ", "   ", under607("3608")},
             {4608, "   ", "   ", under607("4608")},
             {609, "305", "609", ""},
             {1609, "   ", "   ", under607("1609")},
             {2609, "   ", "   ", under607("2609")},
             {612, "306", "612", ""},
             {1612, "   ", "   ", under607("1612")},
             {2612, "   ", "   ", under607("2612")},
             {3612, "   ", "   ", under607("3612")}},
            true, hoved(131));

  std::vector<TRubrik> a132;
  const std::pair<const char*, const char*> felter132[] = {
      {"320", "0641"}, {"321", "0643"}, {"322", "0645"}, {"323", "0647"}, {"324", "0648"}, {"325", "0652"},
      {"326", "0654"}, {"327", "0660"}, {"328", "0662"}, {"329", "0631"}, {"330", "0633"}, {"331", "0634"},
      {"332", "0635"}, {"333", "0666"}, {"334", "0667"}, {"335", "0669"}};
  for (const auto& [rubrik, f] : felter132) a132.push_back(Linje(std::stoi(f), rubrik, FeltCelle(f), belob(f), 0));
  AddAfsnit(132, a132);

  const bool positiv676 = blok.BelobFelter[BelobIndex("0676")].GetBel(Person, 1) > 0;
  auto under676 = [&](const char* nr) { return positiv676 ? flag(nr) : std::string(); };
  std::vector<TRubrik> a133 = {Linje(676, "350", "676", belob("0676"), 0),
                               {1676, "   ", "   ", under676("1676")},
                               {2676, "   ", "   ", under676("2676")},
                               {3676, "   ", "   ", under676("3676")},
                               {4676, "   ", "   ", under676("4676")}};
  const std::pair<const char*, const char*> felter133[] = {{"351", "0680"}, {"352", "0681"}, {"353", "0683"},
                                                           {"354", "0688"}, {"355", "0689"}, {"356", "0690"},
                                                           {"357", "0684"}, {"358", "0685"}, {"359", "0686"}};
  for (const auto& [rubrik, f] : felter133) a133.push_back(Linje(std::stoi(f), rubrik, FeltCelle(f), belob(f), 0));
  AddAfsnit(133, a133, positiv676);

  AddAfsnit(134, {{697, "380", "697", GetJaNejByte(BlokByte(blok, "0697", Person))}}, true, hoved(134));
}

// ---- The extended return ----

void TPrintUdvidetSelvangivelse::MakePrintout(uint8_t sprog) {
  Begynd(sprog);
  AddPersonHoved();

  AddAfsnit(101, {Linje(202, "11", "202", Felt("0202"), 0),
                  {210, "12", "210", Felt("0210"), 0, 0},
                  {260, "13", "260", Felt("0260"), 0, 2},
                  Linje(258, "  ", "258", Felt("0258"), 2),
                  Linje(259, "  ", "259", Felt("0259"), 2),
                  Linje(243, "14", "243", Felt("0243"), 0),
                  Linje(568, "  ", "568", Felt("0568"), 2),
                  Linje(569, "  ", "569", Felt("0569"), 2),
                  Linje(207, "15", "207", Felt("0207"), 0)});
  AddAfsnit(102, {Linje(204, "16", "204", Felt("5304"), 0), Linje(229, "17", "229", Felt("0229"), 0),
                  Linje(256, "18", "256", Felt("0256"), 0), Linje(212, "19", "212", Felt("0212"), 0),
                  Linje(250, "20", "250", Felt("0250"), 0), Linje(253, "  ", "253", Felt("0253"), 2)});
  AddAfsnit(103, {Linje(416, "21", "416", Felt("0416"), 0), Linje(433, "22", "433", Felt("0433"), 0),
                  Linje(477, "23", "477", Felt("0477"), 0), Linje(426, "27", "426", Felt("0426"), 0),
                  Linje(425, "29", "425", Felt("0425"), 0)});
  AddAfsnit(104, {Linje(233, "31", "233", Felt("0233"), 0), Linje(249, "33", "249", Felt("0249"), 0),
                  Linje(247, "34", "247", Felt("0247"), 0), Linje(217, "35", "217", Felt("0217"), 0),
                  Linje(254, "36", "254", Felt("0254"), 0), Linje(218, "37", "218", Felt("0218"), 0),
                  Linje(239, "38", "239", Felt("0239"), 0), Linje(214, "39", "214", Felt("0214"), 0)});
  AddAfsnit(105, {Linje(483, "41", "483", Felt("0483"), 0), Linje(481, "42", "481", Felt("0481"), 0),
                  Linje(489, "43", "489", Felt("0489"), 0), Linje(485, "44", "485", Felt("0485"), 0)});
  AddAfsnit(106, {Linje(417, "51", "417", Felt("0417"), 0), Linje(439, "52", "439", Felt("0439"), 0),
                  Linje(449, "53", "449", Felt("0449"), 0), Linje(419, "54", "419", Beregnet(169), 0),
                  Linje(411, "56", "411", Felt("0411"), 0), Linje(472, "57", "472", Felt("0472"), 0)});
  AddAfsnit(107, {Linje(501, "61", "501", Felt("0501"), 0), Linje(505, "62", "505", Felt("0505"), 0),
                  Linje(509, "63", "509", Beregnet(92), 0), Linje(310, "64", "310", Felt("0310"), 0),
                  Linje(316, "65", "316", Felt("0316"), 0)});
  AddAfsnit(108, {Linje(502, "66", "502", Felt("0502"), 0), Linje(312, "67", "312", Felt("0312"), 0)});
  AddAfsnit(125, {Linje(490, "70", "490", Beregnet(145), 0)});
  if (PersonOgAegtefaelle()) AddAfsnitJaNej1023(126);
  AddAfsnit112();
  if (PersonOgAegtefaelle()) {
    AddAfsnit(113, {Linje(221, "111", "221", Resultat(83), 0), Linje(435, "112", "435", Resultat(84), 0),
                    Linje(874, "   ", "874", Felt("0874"), 2), Linje(473, "113", "473", Felt("0473"), 0),
                    Linje(237, "114", "237", Felt("0237"), 0), Linje(246, "115", "246", Felt("0246"), 0),
                    Linje(213, "116", "213", Felt("0213"), 0), Linje(488, "117", "488", Felt("0488"), 0),
                    Linje(438, "118", "438", Felt("0438"), 0)});
    AddAfsnit(114,
              {{155, "125", "155", JaNej(FeltByte("0155") != 0)},
               {531, "132", "531", Felt("0531"), cIngen, 0},
               {331, "133", "331", Felt("0331"), cIngen, 0},
               {235, "134", "235", Felt("0235"), cIngen, 0},
               {593, "135", "593", Felt("0593"), cIngen, 0},
               {605, "136", "605", Felt("0605"), cIngen, 0},
               {215, "137", "215", Felt("0215"), cIngen, 0},
               {931, "138", "931", Felt("0931"), cIngen, 0},
               {825, "139", "825", Felt("0825"), cIngen, 0}},
              true);
    AddAfsnit115();
    AddAfsnit116(true);
  }
  AddAfsnit(117, {Linje(835, "162", "835", Felt("0835"), 0)});
  AddAfsnit118("166", "167");
  AddRegnskabsblokke();
  AddAfsnit(119,
            {Linje(717, "  ", "717", Felt("0717"), 2), Linje(741, "  ", "741", Felt("0741"), 2),
             Linje(743, "  ", "743", Felt("0743"), 2), Linje(720, "  ", "720", Felt("0720"), 2)},
            false, {GetTekst(119) + ":", GetBasisTekst(Sprog, 3), GetBasisTekst(Sprog, 6), GetBasisTekst(Sprog, 5)});
  AddAfsnit(120, {Linje(272, "", "272", Felt("0272"), 2), Linje(267, "", "267", Felt("0267"), 2),
                  Linje(506, "", "506", Felt("0506"), 2), Linje(508, "", "508", Felt("0508"), 2),
                  Linje(274, "", "274", Felt("0274"), 2)});
  // With flag 2116 the two lines show "0" and take no part in the content test.
  const bool flag2116 = FeltByte("2116") != 0;
  AddAfsnit(122, {flag2116 ? TRubrik{450, "", "450", "0", cIngen, 2} : Linje(450, "", "450", Felt("0450"), 2),
                  flag2116 ? TRubrik{453, "", "453", "0", cIngen, 2} : Linje(453, "", "453", Felt("0453"), 2),
                  Linje(519, "", "519", Felt("0519"), 2)});
  AddAfsnit123(true);
  AddUnderskrift(Fil, Sprog, "", 13);
  AddSumkontrol(Fil, Sprog, 9, 20092, 20091, "009", 1, -1, 12, 0);
  EndPrintout();
}

// ---- The return for limited tax liability ----

void TPrintBegraensetSelvangivelse::AddAegtefaelle() {
  const TStamdataRec& st = Stamdata();
  if (st.CivilSt != 1) return;
  const int anden = 3 - Person;
  // Fields 2107 and 2108 are person 1's in both persons' printouts.
  const TBytePlads& f2107 = S.Kunde().RecInd.Bytes("2107");
  const TBytePlads& f2108 = S.Kunde().RecInd.Bytes("2108");
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt", {GetTekst(126) + ":", " ", " ", " "});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatus", {GetTekst(161), GetPersonNavn(st, anden)});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatus", {GetTekst(162), GetPersonCprNr(st, anden)});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatus", {GetTekst(163), JaNej(f2107.Value[0] != 0)});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatus", {GetTekst(164), JaNej(f2108.Value[0] != 0)});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatus", {GetTekst(165), GetPersonKommuneNavn(st, anden)});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatusFod", {" ", " "});
  HiPrint->StopBlockProtect();
}

void TPrintBegraensetSelvangivelse::AddRepraesentant() {
  const TSReprObj* r = S.ZediKunde().KundeObj ? S.ZediKunde().KundeObj->ReprObj.get() : nullptr;
  auto tekst = [&](const std::unique_ptr<TObjShortString> TSReprObj::*felt) {
    bool print = false;
    return r != nullptr && r->*felt ? CheckTekst((r->*felt)->GetValue(), print, 0) : std::string();
  };
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt", {GetTekst(128) + ":", " ", " ", " "});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatus", {GetTekst(20117), tekst(&TSReprObj::ReprName)});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatus", {GetTekst(20118), tekst(&TSReprObj::ReprAdr1)});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatus", {GetTekst(20119), tekst(&TSReprObj::ReprAdr2)});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatus", {GetTekst(20120), tekst(&TSReprObj::ReprTlf)});
  HiPrint->AddSection(sk_Body, "cLineAegteskabeligStatusFod", {" ", " "});
  HiPrint->StopBlockProtect();
}

void TPrintBegraensetSelvangivelse::MakePrintout(uint8_t sprog) {
  Begynd(sprog);
  AddPersonHoved();

  AddAfsnit(101, {Linje(202, "11", "202", Felt("0202"), 0), Linje(260, "  ", "260", Felt("0260"), 2),
                  Linje(258, "  ", "258", Felt("0258"), 2), Linje(259, "  ", "259", Felt("0259"), 2),
                  Linje(243, "14", "243", Felt("0243"), 0), Linje(568, "  ", "568", Felt("0568"), 2),
                  Linje(569, "  ", "569", Felt("0569"), 2), Linje(207, "15", "207", Felt("0207"), 0)});
  // Line 204 is the summary's 5304 + 6204 + 7204 + 1025.
  AddAfsnit(102, {Linje(204, "16", "204", Resultat(88), 0), Linje(212, "  ", "212", Felt("0212"), 2),
                  Linje(250, "20", "250", Felt("0250"), 0), Linje(253, "  ", "253", Felt("0253"), 2)});
  AddAfsnit(103, {Linje(477, "23", "477", Felt("0477"), 0), Linje(475, "28", "475", Felt("0475"), 0),
                  Linje(425, "29", "425", Felt("0425"), 0)});
  AddAfsnit(104, {Linje(217, "35", "217", Felt("0217"), 0), Linje(254, "36", "254", Felt("0254"), 0),
                  Linje(218, "37", "218", Felt("0218"), 0), Linje(214, "39", "214", Felt("0214"), 0)});
  AddAfsnit(105, {Linje(483, "41", "483", Felt("0483"), 0), Linje(481, "42", "481", Felt("0481"), 0),
                  Linje(485, "44", "485", Felt("0485"), 0)});
  AddAfsnit(106, {Linje(417, "51", "417", Felt("0417"), 0), Linje(439, "52", "439", Felt("0439"), 0),
                  Linje(449, "53", "449", Felt("0449"), 0), Linje(419, "54", "419", Beregnet(169), 0),
                  Linje(427, "59", "427", Felt("0427"), 0)});

  // The country of residence: its own one-cell heading and the country line.
  {
    const std::string f754 = Felt("0754"), f559 = Felt("0559");
    bool indhold = false;
    CheckPrintRule(f754, indhold, 0);
    CheckPrintRule(f559, indhold, 0);
    if (indhold) {
      HiPrint->StartBlockProtect();
      AddLuft();
      HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt", {GetTekst(125)});
      HiPrint->AddSection(sk_Body, "LineBopael", {GetTekst(166) + ":", GetLandeTekst(FeltByte("2902"))});
      AddLinje(Linje(754, "  ", "   ", f754, 0));
      AddLinje(Linje(559, "66", "559", f559, 0));
      HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
      HiPrint->StopBlockProtect();
    }
  }
  const TStamdataRec& st = Stamdata();
  const bool omregning = st.FBegrSkpl != 0 && !HelAarsPligt();
  AddAfsnit(135,
            {omregning ? TRubrik{722, "69", "722", JaNej(st.BegrDelAarOmregning[Person - 1] != 0)}
                       : TRubrik{722, "69", "722", " ", cIngen, 0}},
            true, {GetTekst(135) + ":", GetBasisTekst(Sprog, 3), "", GetBasisTekst(Sprog, 5)});
  AddAfsnit118("166", "167");
  AddAfsnit123(false);
  AddAegtefaelle();
  AddRepraesentant();
  if (PersonOgAegtefaelle()) AddAfsnitJaNej1023(129);
  AddAfsnit112();
  if (PersonOgAegtefaelle()) {
    AddAfsnit(113,
              {{221, "111", "221", Resultat(83), cIngen, 0},
               {435, "112", "435", Resultat(84), cIngen, 0},
               {874, "   ", "874", Felt("0874"), cIngen, 2},
               {237, "114", "237", Felt("0237"), cIngen, 0},
               {213, "116", "213", Felt("0213"), cIngen, 0},
               {488, "117", "488", Felt("0488"), cIngen, 0},
               {438, "118", "438", Felt("0438"), cIngen, 0}},
              true);
    AddAfsnit(114,
              {{155, "125", "155", JaNej(FeltByte("0155") != 0)},
               {142, "126", "142", JaNej(FeltByte("0142") != 0)},
               {531, "132", "531", Felt("0531"), cIngen, 0},
               {331, "133", "331", Felt("0331"), cIngen, 0}},
              true);
    AddAfsnit115();
    AddAfsnit116(false);
  }
  AddAfsnit(124, {Linje(424, "156", "424", Felt("0424"), 0), Linje(220, "157", "220", Felt("1220"), 0),
                  Linje(422, "158", "422", Felt("0422"), 2), Linje(208, "159", "208", Felt("1208"), 2)});
  AddAfsnit(117, {Linje(835, "   ", "835", Felt("0835"), 2)});
  AddRegnskabsblokke();
  AddUnderskrift(Fil, Sprog, GetTekst(127), 13);
  EndPrintout();
}
