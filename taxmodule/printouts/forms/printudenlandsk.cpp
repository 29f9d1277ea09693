// The appendices on foreign income and foreign business income.
#include "taxmodule/printouts/forms/printudenlandsk.h"

#include <cstring>

#include "base/numdate.h"
#include "data/kunderec.h"
#include "data/zedikunde.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/foreign/udlandfelter.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxmodule/printouts/virkoverfadapter.h"

void TPrintUdenlandsk::MakePrintout(uint8_t sprog) {
  Begynd(sprog);
  if (!Record) {
    Record = std::make_unique<TUdlandKompRec>();
    std::memset(Record.get(), 0, sizeof *Record);
    // The loader marks the tax record it is given; the printout gives it a copy.
    auto kunde = std::make_unique<TKundeRec>(S.Kunde());
    LoadVirkBeregningRecord(*Record, kunde->GetKomponentMark(), S.ZediKunde(), *kunde);
  }
  bool foerste = true;
  for (int enhed = 1; enhed <= cSidsteLandSektion; ++enhed) {
    if (enhed == 3 || !VisEnhed(enhed)) continue;
    Enhed = enhed;
    if (!foerste) NySide();
    foerste = false;
    AddPersonHoved();
    AddEnhed();
    AddUnderskrift(Fil, Sprog, "", 13);
  }
  EndPrintout();
}

void TPrintUdenlandsk::AddPersonHoved() {
  AddPersonBoks();
  AddAdresse();
  AddLuft();
}

double TPrintUdenlandsk::P(std::size_t ofs) const { return Record->Blok33AFor(Enhed).Bel(ofs, Person, 1); }
double TPrintUdenlandsk::B(std::size_t ofs) const { return Record->Land(Enhed).Bel(ofs, Person, 1); }

TPrintBlanket::TRubrik TPrintUdenlandsk::EnhedLinje() {
  std::string label, navn;
  GetIndkomstKilde(*Record, static_cast<uint8_t>(Enhed), label, navn);
  return {112, "401", "", "", cIngen, cIngen, {navn, "(" + label + ")"}};
}

std::string TPrintUdenlandsk::PeriodeTekst(bool slut) const {
  uint16_t d;
  if (PersonDel()) {
    const T33ABlok& b = Record->Blok33AFor(Enhed);
    d = slut ? b.PeriodeSlut(Person) : b.PeriodeStart(Person);
  } else {
    const TLandBlok& b = Record->Land(Enhed);
    d = slut ? b.PeriodeSlut(Person) : b.PeriodeStart(Person);
  }
  return DateNumToStr(d, std::string(1, Formats.DateSeparator), true);
}

// ---- Foreign business income ----

bool TPrintUdenlandskVirkIndk::VisEnhed(int enhed) const {
  return enhed >= cForsteLandSektion && HasLandIndkomst(*Record, enhed, Person);
}

void TPrintUdenlandskVirkIndk::AddEnhed() {
  AddAfsnit(111, {EnhedLinje()}, true);
  AddAfsnit(101, {Linje(16025, "460", "296", Belob(B(318)), 0), Linje(16026, "461", "297", Belob(B(350)), 0),
                  Linje(16027, "462", "496", Belob(B(382)), 0)});
  const uint8_t ordning = S.Kunde().RecInd.Bytes("0184").Value[Person - 1];
  const bool virkBeloeb = CheckPersonOgAegtefaelle(S.BerParam(), S.Kunde(), Person);
  if (ordning == 1 && virkBeloeb)
    AddAfsnit(102, {Linje(16046, "480", "415", Belob(B(734)), 0), Linje(16047, "481", "291", Belob(B(766)), 0),
                    Linje(16048, "482", "292", Belob(B(798)), 0)});
  if (ordning == 2 && virkBeloeb)
    AddAfsnit(103, {Linje(16046, "470", "418", Belob(B(734)), 0), Linje(16147, "471", "289", Belob(B(766)), 0)});
  AddAfsnit(105, {Linje(16104, "484", "561", Belob(B(1536)), 0), Linje(16105, "486", "591", Belob(B(1568)), 0)});
  AddAfsnit(108, {Linje(16100, "490", "671", Belob(B(1408)), 0), Linje(16101, "491", "672", Belob(B(1440)), 0),
                  Linje(16102, "492", "673", Belob(B(1472)), 0), Linje(16103, "493", "674", Belob(B(1504)), 0)});
  TLandBlok& blok = Record->Land(Enhed);
  const uint8_t art = SektionLempelsesArt(Enhed, blok);
  const std::string navn = art >= 1 && art <= 3 ? blok.LandNavn().Get() : std::string();
  bool print = false;
  std::string dato = CheckTekst(blok.Tekst11(Person).Get(), print, 0);
  if (dato.empty() || dato == "00000000" || dato == "-  -  -") dato = " ";
  AddAfsnit(104,
            {Linje(16055, "498", "589", Belob(B(958)), 0),
             {109, "499", "", "", cIngen, cIngen, {navn}},
             {16090, "", "", dato}},
            true);
}

// ---- Foreign income ----

bool TPrintUdenlandskIndk::VisEnhed(int enhed) const { return HasUdlandKompBeloeb(*Record, enhed, Person); }

void TPrintUdenlandskIndk::AddAfsnit101() {
  const bool virk = !PersonDel();
  const bool del1 = Enhed == 1;
  const std::string nul = "0";
  const double a16017 = virk ? B(68) : del1 ? P(51) : 0;
  const double a16018 = !virk && !del1 ? P(51) : 0;
  const double a16114 = virk ? B(1800) : P(539);
  const double a16126 = virk ? B(2088) + B(164) : P(731) + P(147);
  const double a16120 = virk ? B(1992) : P(699);
  const double a16129 = virk ? B(2184) + B(2248) : P(827) + P(923);
  const double a16159 = virk ? B(2440) : 0, a16160 = virk ? B(2472) : 0, a16161 = virk ? B(2504) : 0,
               a16162 = virk ? B(1022) : 0;
  const double dele14199[5] = {virk ? B(2280) : -P(507), virk ? B(1054) : 0, virk ? B(542) : 0,
                               virk ? -B(1672) : 0, virk ? B(414) : 0};
  double a14199 = 0;
  for (double d : dele14199) a14199 += d;

  bool indhold = !UdeladNul;
  for (double v : {a16017, a16018, a16114, a16126, a16120, a16129, a16159, a16160, a16161, a16162, a14199})
    indhold = indhold || v != 0;
  for (double v : dele14199) indhold = indhold || v != 0;
  if (virk) indhold = indhold || B(2344) != 0;

  auto tal = [&](bool harVaerdi, double v) { return harVaerdi ? Belob(v) : nul; };
  std::vector<TRubrik> linjer = {{16017, "411", "   ", tal(virk || del1, a16017), cIngen, 0}};
  // The first yes/no line answers whether the income is the person's own; never in part 2.
  if (!UdeladNul || (a16017 != 0 && (virk || del1)))
    linjer.push_back({14400, "411", "   ", a16017 == 0 || Enhed == 2 ? " " : GetBasisTekst(Sprog, virk ? 28 : 27)});
  linjer.push_back({16114, "   ", "   ", Belob(a16114), cIngen, 2});
  linjer.push_back({16126, "412", "   ", Belob(a16126), cIngen, 0});
  if (!UdeladNul || a16126 != 0)
    linjer.push_back({14400, "412", "   ", a16126 == 0 ? " " : GetBasisTekst(Sprog, del1 ? 27 : 28)});
  linjer.push_back({16018, "413", "   ", tal(!virk && !del1, a16018), cIngen, 0});
  linjer.push_back({16120, "   ", "   ", Belob(a16120), cIngen, 2});
  linjer.push_back({16129, "   ", "   ", Belob(a16129), cIngen, 2});
  linjer.push_back({16159, "414", "   ", tal(virk, a16159), cIngen, 0});
  linjer.push_back({16160, "415", "   ", tal(virk, a16160), cIngen, 0});
  linjer.push_back({16161, "416", "   ", tal(virk, a16161), cIngen, 0});
  linjer.push_back({16162, "417", "   ", tal(virk, a16162), cIngen, 0});
  linjer.push_back({14199, "418", "   ", Belob(a14199), cIngen, 0});
  AddAfsnit(101, linjer, indhold);
}

void TPrintUdenlandskIndk::AddEnhed() {
  const bool virk = !PersonDel();
  AddAfsnit(0, {{14010, "   ", "   ", ""}}, true, {});
  AddAfsnit(111, {EnhedLinje(), {113, "402", "", "", cIngen, cIngen, {PeriodeTekst(false), " - " + PeriodeTekst(true)}}},
            true);
  // The unit's two yes/no answers (insured in Denmark, wage paid by a Danish employer), shown
  // when the unit holds data of the person.
  auto svar = [&](int felt) {
    if (virk) {
      const TLandBlok& b = Record->Land(Enhed);
      return HasLandBeloeb(b, Person) ? GetJaNej(b.Byte(*FindLandJaNejOfs(felt), Person) != 0) : std::string(" ");
    }
    const T33ABlok& b = Record->Blok33AFor(Enhed);
    return Has33ABeloeb(b, Person) ? GetJaNej(b.Byte(*FindLoenJaNejOfs(felt), Person) != 0) : std::string(" ");
  };
  AddAfsnit(114, {{14001, "403", "   ", svar(virk ? 16146 : 16142)}, {14004, "404", "   ", svar(virk ? 16148 : 16144)}},
            true);
  AddAfsnit101();

  // Sections only a country unit fills; a person part shows them with "0" when zero amounts print.
  const bool visDel = virk || !UdeladNul;
  auto v = [&](std::size_t ofs) { return virk ? Belob(B(ofs)) : std::string("0"); };
  if (visDel)
    AddAfsnit(103, {Linje(16035, "430", "   ", v(446), 0), Linje(16036, "431", "   ", v(478), 0),
                    Linje(16092, "432", "   ", v(510), 0), Linje(16088, "433", "   ", v(1248), 0),
                    Linje(16038, "434", "   ", virk ? Belob(B(574) - B(606)) : "0", 0)});
  if (virk)
    AddAfsnit(104, {Linje(16044, "440", "  ", Belob(B(670)), 0), Linje(16071, "441", "  ", Belob(B(1150)), 0),
                    Linje(14398, "442", "  ", Belob(B(638) + B(1086) + B(1118) + B(702) - B(862)), 0)});
  else
    AddAfsnit(104, {Linje(16007, "440", "  ", Belob(P(243)), 0), Linje(16081, "441", "  ", Belob(P(403)), 0),
                    Linje(14398, "442", "  ", Belob(P(211) + P(339) + P(371) + P(275) - P(307)), 0)});
  // Field 570 under a unit whose income the last computation's relief found positive.
  if (KildeBeloeb(S.VirkOverf(), 0, Enhed, Person) > 0)
    AddLinje(Linje(1570, "", "570", FormatMatrixBelob(20001, S.Kunde().RecInd.Belob("0570"), Person, 1, 12, 0, false),
                   0));
  if (visDel) {
    AddAfsnit(102, {Linje(16157, "450", "313", v(2376), 0), Linje(16158, "451", "314", v(2408), 0),
                    Linje(16093, "452", "503", v(894), 0), Linje(16094, "454", "504", v(926), 0)});
    AddAfsnit(108, {Linje(16096, "490", "671", v(1280), 0), Linje(16098, "492", "673", v(1344), 0),
                    Linje(16099, "493", "674", v(1376), 0)});
    AddAfsnit(106, {Linje(16110, "495", "  ", v(1704), 0), Linje(16111, "495", "  ", v(1736), 0),
                    Linje(16119, "495", "  ", v(1960), 0), Linje(16112, "495", "  ", v(1768), 0),
                    Linje(16050, "495", "  ", v(830), 0), Linje(16057, "496", "  ", v(990), 0)});
  }
  AddAfsnit(107, {Linje(16115, "   ", "  ", Belob(virk ? B(1832) : P(571)), 2),
                  Linje(16116, "   ", "  ", Belob(virk ? B(1864) : P(603)), 2)});
  const TStamdataRec& st = Stamdata();
  uint16_t d, m, aar;
  DecodeDateNum(st.DoedDato[Person - 1], d, m, aar);
  const bool afdoed = st.DodPerson == Person + 1 || st.DodPerson == 4;
  if (st.DodSkifte == 1 && afdoed && aar < S.Kunde().IndkomstAar)
    AddAfsnit(110, {Linje(16117, "   ", "  ", Belob(virk ? B(1896) : P(635)), 0),
                    Linje(16118, "   ", "  ", Belob(virk ? B(1928) : P(667)), 0)});
}
