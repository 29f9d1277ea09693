#include "business/printouts/viud569.h"

#include <cstddef>
#include <cstring>

#include "business/core/virksession.h"
#include "data/datkonto.h"

namespace {

// An aligned copy of the business's schedule (the record is packed).
struct TSkema {
  double A[cSkemaAntal];
  explicit TSkema(const TVirkRecord& v) { std::memcpy(A, v.SkemaBeloeb, sizeof A); }
  double K(int konto) const { return SkemaKonto(A, konto); }
};

struct TRaekke {
  const char* Tekst;
  const char* Fortegn;
  int Konto;
};

// A row's amount: its account, plus a second account or row for the three summed lines.
double RaekkeBeloeb(const TSkema& s, int konto) {
  switch (konto) {
    case 3370: return s.K(3370) + s.K(4020);
    case 2605: return s.K(4030) + s.K(2605);
    case 3605: return s.A[cSkemaMellemregningTilbagefoert] + s.K(3605);
    default: return s.K(konto);
  }
}

// Each row that passes Vis flushes the pending line as type 3 and becomes it.
template <class F>
void Kaede(const TSkema& s, const TRaekke* begin, const TRaekke* end, F vis, LinSkriv2Txt2TalType& buf,
           TLinPrintLinjer& lines, bool visNummer = true) {
  for (const TRaekke* r = begin; r != end; ++r) {
    const double b = RaekkeBeloeb(s, r->Konto);
    if (!vis(b)) continue;
    FlushLinSkriv2Txt2Tal(3, buf, lines);
    SetLinSkriv2Txt2Tal(r->Tekst, r->Fortegn, buf, visNummer ? r->Konto : 0, b);
  }
}

}  // namespace

double SkemaKonto(const double (&skema)[cSkemaAntal], int konto) {
  switch (konto) {
    case 2499: return skema[11];
    case 3499: return skema[26];
    case 2799: return skema[37];
    case 3799: return skema[49];
    default: break;
  }
  const TImportKonto* k = FindImportKonto(static_cast<uint16_t>(konto));
  const int start = static_cast<int>(offsetof(TVirkRecord, SkemaBeloeb));
  const int i = k && k->Art == TKontoArt::Beloeb ? (k->Byte - start) / 8 : -1;
  if (i < 0 || i >= cSkemaAntal || k->Byte < start)
    throw ERangeError("Konto " + std::to_string(konto) + " findes ikke i virksomhedsskemaet");
  return skema[i];
}

void AddScheduleResultSection(const TVirkPrintData& d, int virk, int, TLinPrintLinjer& lines) {
  static const TRaekke kRaekker[] = {
      {"Vareforbrug", "-", 2205},
      {"Produktionsløn", "-", 2210},
      {"Andre stykomkostninger", "-", 2240},
      {"Øvrig løn, gage m.m.", "-", 2300},
      {"Øvrige omkostninger", "-", 2370},
      {"Driftsøkonomiske afskrivninger", "-", 2380},
      {"Sekundære og ekstraordinære indtægter", "+", 2400},
      {"Sekundære og ekstraordinære udgifter", "-", 2405},
      {"Finansieringsindtægter", "+", 2430},
      {"Finansieringsudgifter", "-", 2435},
  };
  // These two print without their account number.
  static const TRaekke kUdenNummer[] = {
      {"Anden kapitalindkomst", "+", 2440},
      {"Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab", "+", 2445},
  };
  lines.clear();
  const TSkema s(d.Session.Virk(virk));
  LinSkriv2Txt2TalType buf;
  MakeLin(1, "RESULTATOPGØRELSE", AddLin(lines));
  MakeLin(7, "", AddLin(lines));
  MakeLin(1, "Regnskabsmæssige oplysninger", AddLin(lines));
  SetLinSkriv2Txt2Tal("Nettoomsætning", "+", buf, 2100, s.K(2100));
  auto vis = [&d](double b) { return d.ShowAmountLine(b); };
  Kaede(s, std::begin(kRaekker), std::end(kRaekker), vis, buf, lines);
  Kaede(s, std::begin(kUdenNummer), std::end(kUdenNummer), vis, buf, lines, false);
  FlushLinSkriv2Txt2Tal(4, buf, lines);
  MakeLin2Txt2Tal(6, "Driftsøkonomisk resultat", " ", AddLin(lines), 2499, s.K(2499));
}

void AddScheduleResultCorrectionSection(const TVirkPrintData& d, int virk, int, TLinPrintLinjer& lines) {
  static const TRaekke kRaekker[] = {
      {"Korr. nettoomsætning", "", 3100},
      {"Korr. vareforbrug", "", 3205},
      {"Korr. produktionsløn", "", 3210},
      {"Korr. andre stykomkostninger", "", 3240},
      {"Korr. øvrig løn, gage m.m.", "", 3300},
      {"Korr. øvrige omkostninger", "", 3370},
      {"Korr. sekundære og ekstraordinære indtægter", "", 3400},
      {"Korr. sekundære og ekstraordinære udgifter", "", 3405},
      {"Korr. finansieringsindtægter", "", 3430},
      {"Korr. finansieringsudgifter", "", 3435},
  };
  lines.clear();
  const TSkema s(d.Session.Virk(virk));
  LinSkriv2Txt2TalType buf;
  MakeLin(1, "Skattemæssige korrektioner", AddLin(lines));
  MakeLin2Txt2Tal(3, "Driftsøkonomiske afskrivninger tilbageført", "+", AddLin(lines), 0,
                  s.A[cSkemaAfskrivningerTilbagefoert]);
  SetLinSkriv2Txt2Tal("Skattemæssige afskrivninger", "-", buf, 3870, s.K(3870));
  // Corrections print only when they are not 0 kroner, whatever the zero option says.
  Kaede(s, std::begin(kRaekker), std::end(kRaekker), IsNonZeroAmount, buf, lines);
  FlushLinSkriv2Txt2Tal(4, buf, lines);
  MakeLin2Txt2Tal(6, "Skattemæssigt resultat", "", AddLin(lines), 3499, s.K(3499));
}

void AddScheduleBalanceSection(const TVirkPrintData& d, int virk, int, TLinPrintLinjer& lines) {
  static const TRaekke kAktiver[] = {
      {"Varebeholdning", "+", 2553},
      {"Igangværende arbejder", "+", 2554},
      {"Tilgodehavender for salg og tjenesteydelser", "+", 2565},
      {"Øvrige omsætningsaktiver", "+", 2585},
  };
  static const TRaekke kPassiver[] = {
      {"Kortfristet gæld i øvrigt", "-", 2605},
      {"Langfristet gæld", "-", 2612},
      {"Hensættelser", "-", 2625},
  };
  lines.clear();
  const TSkema s(d.Session.Virk(virk));
  auto vis = [&d](double b) { return d.ShowAmountLine(b); };
  LinSkriv2Txt2TalType buf;
  MakeLin(1, "BALANCE", AddLin(lines));
  MakeLin(7, "", AddLin(lines));
  MakeLin(1, "Aktiver", AddLin(lines));
  if (vis(s.K(2520))) SetLinSkriv2Txt2Tal("Anlægsaktiver", "+", buf, 2520, s.K(2520));
  Kaede(s, std::begin(kAktiver), std::end(kAktiver), vis, buf, lines);
  // The assets have no subtotal: the last is an ordinary line.
  FlushLinSkriv2Txt2Tal(3, buf, lines);
  MakeLin(1, "Passiver", AddLin(lines));
  if (vis(s.K(2600))) SetLinSkriv2Txt2Tal("Leverandører af varer og tjenesteydelser", "-", buf, 2600, s.K(2600));
  Kaede(s, std::begin(kPassiver), std::end(kPassiver), vis, buf, lines);
  FlushLinSkriv2Txt2Tal(4, buf, lines);
  MakeLin2Txt2Tal(6, "Egenkapital ultimo", " ", AddLin(lines), 2799, s.K(2799));
}

void AddScheduleBalanceCorrectionSection(const TVirkPrintData& d, int virk, int, TLinPrintLinjer& lines) {
  static const TRaekke kRaekker[] = {
      {"Korr. varebeholdning", "", 3553},
      {"Korr. igangværende arbejder", "", 3554},
      {"Korr. tilgodehavender for salg og tjenesteydelser", "", 3565},
      {"Korr. øvrige omsætningsaktiver", "", 3585},
      {"Korr. leverandører af varer og tjenesteydelser", "", 3600},
      {"Korr. kortfristet gæld i øvrigt", "", 3605},
      {"Korr. langfristet gæld", "", 3612},
      {"Korr. hensættelser", "", 3625},
  };
  lines.clear();
  const TSkema s(d.Session.Virk(virk));
  LinSkriv2Txt2TalType buf;
  MakeLin(1, "Skattemæssige korrektioner", AddLin(lines));
  MakeLin2Txt2Tal(3, "Anlægsaktiver tilbageført", "-", AddLin(lines), 0, s.A[cSkemaAnlaegTilbagefoert]);
  SetLinSkriv2Txt2Tal("Skattemæssige værdier af anlægsaktiver", "+", buf, 3886, s.K(3886));
  Kaede(s, std::begin(kRaekker), std::end(kRaekker), IsNonZeroAmount, buf, lines);
  FlushLinSkriv2Txt2Tal(4, buf, lines);
  MakeLin2Txt2Tal(6, "Skattemæssig egenkapital", " ", AddLin(lines), 3799, s.K(3799));
}

void PrintBusinessSchedule(TVirkBlockWriter& w, int virk, int person) {
  uint8_t start = 1;
  TLinPrintLinjer lines;
  for (auto section : {AddScheduleResultSection, AddScheduleResultCorrectionSection, AddScheduleBalanceSection,
                       AddScheduleBalanceCorrectionSection}) {
    section(w.Data, virk, person, lines);
    w.PrintLinBlock(6, virk, 0, start, lines, 7);
  }
}
