#include "business/disposal/udispkao.h"

#include "base/numdate.h"
#include "business/core/kaoberegning.h"
#include "business/core/pslberegning.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"
#include "business/core/vsoberegning.h"
#include "business/shell/sdimain.h"

namespace {

enum : uint8_t { rIn = cVirkRowInput, rHead = cVirkRowHeading, rSum = cVirkRowComputed, rAmt = cVirkRowInfo };
using P = const TVirkPersonRec&;
using W = TVirkPersonRec&;

const std::vector<TDispRad>& Side0() {
  static const std::vector<TDispRad> r = std::vector<TDispRad>{
      {1090, rHead, 901, nullptr},
      {1091, rAmt, 901, [](P p) { return p.OverskudFoerRenterOgHenlaeggelse; }},
      {1092, rIn, 901, [](P p) { return p.HenlaeggelseKonjunktur; }, [](W p, double v) { p.HenlaeggelseKonjunktur = v; }},
      {10000, rHead, 902, nullptr},
      {1094, rAmt, 902, [](P p) { return p.SkattepligtigIndkomstFoerRenter; }},
      {900, rIn, 902, [](P p) { return p.OverfoertMedarbejdendeAegtefaelle; },
       [](W p, double v) { p.OverfoertMedarbejdendeAegtefaelle = v; }},
      {1100, rHead, 903, nullptr},
      {1101, rIn, 903, [](P p) { return p.IndtaegtsfoertKonj.V[0]; }, [](W p, double v) { p.IndtaegtsfoertKonj.V[0] = v; }},
      {1102, rIn, 903, [](P p) { return p.IndtaegtsfoertKonj.V[1]; }, [](W p, double v) { p.IndtaegtsfoertKonj.V[1] = v; }},
      {1103, rIn, 903, [](P p) { return p.IndtaegtsfoertKonj.V[2]; }, [](W p, double v) { p.IndtaegtsfoertKonj.V[2] = v; }},
      {1104, rIn, 903, [](P p) { return p.IndtaegtsfoertKonj.V[3]; }, [](W p, double v) { p.IndtaegtsfoertKonj.V[3] = v; }},
      {1121, rIn, 903, [](P p) { return p.IndtaegtsfoertKonj.V[4]; }, [](W p, double v) { p.IndtaegtsfoertKonj.V[4] = v; }},
      {1105, rHead, 903, nullptr},
      {1106, rAmt, 903, [](P p) { return p.KonjHenlUltimo[0]; }},
      {1107, rAmt, 903, [](P p) { return p.KonjHenlUltimo[1]; }},
      {1108, rAmt, 903, [](P p) { return p.KonjHenlUltimo[2]; }},
      {1109, rAmt, 903, [](P p) { return p.KonjHenlUltimo[3]; }},
      {1119, rAmt, 903, [](P p) { return p.KonjHenlUltimo[4]; }},
      {1110, rHead, 904, nullptr},
      {1113, rAmt, 904, [](P p) { return p.KAOAfkastgrundlagPrimo; }},
      {cDispForholdstalTekst, rAmt, 904, [](P p) { return p.KAOMaaneder / 12; }},
      {1115, rAmt, 904, [](P p) { return p.ForeloebigtKapitalafkast; }},
      {1116, rHead, 904, nullptr},
      {1111, rAmt, 904, [](P p) { return p.BegraensetAaretsOverskud; }},
      {1112, rAmt, 904, [](P p) { return p.AaretsNegativeNettokapitalindkomst; }},
      // In KAO the computed capital return.
      {1117, rSum, 904, [](P p) { return p.FaktiskOensketHaevetKapitalafkast; }},
      {1118, rIn, 904, [](P p) { return p.KapitalafkastOverfoertPI; }, [](W p, double v) { p.KapitalafkastOverfoertPI = v; }},
      {10001, rHead, 905, nullptr},
      {1001, rAmt, 905, [](P p) { return p.ResterendeOverskud; }},
      {1120, rAmt, 905, [](P p) { return p.IndtaegtsfoertKonjIAlt(); }},
  } + DispPersonligIndkomstRader(905) + std::vector<TDispRad>{
      {10002, rHead, 907, nullptr},
      {1011, rAmt, 907, [](P p) { return p.KapRenteindtaegter; }},
      {1012, rAmt, 907, [](P p) { return p.KapRenteudgifter; }},
      {1125, rAmt, 907, [](P p) { return p.KapitalafkastPI; }},
      {1126, rAmt, 907, [](P p) { return p.KapitalafkastFraAegtefaelle; }},
      {1016, rAmt, 907, [](P p) { return p.EkstraordinaerKapitalindkomst; }},
      {1013, rSum, 907, [](P p) { return p.KapitalindkomstVirksomhed; }},
  };
  return r;
}

const std::vector<TDispRad>& Side1() {
  static const std::vector<TDispRad> r = std::vector<TDispRad>{
      {10003, rHead, 2600, nullptr},
      {1014, rAmt, 2600, [](P p) { return p.KontingentArbejdsgiverforening(); }},
      {10005, rHead, 2600, nullptr},
      {1130, rAmt, 2600, [](P p) { return p.KonjZediHenlaeggelse; }},
      {1131, rAmt, 2600, [](P p) { return p.KonjZediIndtaegtsfoert.V[cBeloeb5Sum]; }},
  } + DispVirksomhedsskatRader(2600);
  return r;
}

// The change report: each amount with its label; a 34 % taking and the other entries count only
// when something was entered, the lower rates whenever they change.
struct TRapport {
  const char* Label;
  bool KunIndtastet;
};
const TRapport kRapport[TfDispKAO::cIndtastede] = {
    {"Henlæggelse til konjunkturudligning", true},
    {"Overført til medarbejdende ægtefælle", true},
    {"Indtægtsført konjunkturudligningshenlæggelse 34%", true},
    {"Indtægtsført konjunkturudligningshenlæggelse 32%", false},
    {"Indtægtsført konjunkturudligningshenlæggelse 30%", false},
    {"Indtægtsført konjunkturudligningshenlæggelse 28%", false},
    {"Indtægtsført konjunkturudligningshenlæggelse 25%", false},
    {"Kapitalafkast overført til personlig indkomst", true},
    {"Indkomst som medarbejdende ægtefælle", true},
};

std::array<double, TfDispKAO::cIndtastede> Indtastede(const TVirkPersonRec& p) {
  const TBeloeb5& k = p.IndtaegtsfoertKonj;
  return {p.HenlaeggelseKonjunktur, p.OverfoertMedarbejdendeAegtefaelle, k.V[0], k.V[1], k.V[2], k.V[3], k.V[4],
          p.KapitalafkastOverfoertPI, p.IndkomstMedarbejdendeAegtefaelle};
}

constexpr int32_t cTvungenRaekke = 1108;

}  // namespace

TfDispKAO::TfDispKAO(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson)
    : TfVirkDisp(main, TVirkIndtastArt::DispKAO, 12, firstPerson, lastPerson, "fDispKAO",
                 "Overskudsdisponering, kapitalafkastordningen", 500) {
  SaveEntered();
  PrepareKAOMedOrientering(Virk(), FirstPerson, LastPerson);
  CalcKAOMedTotaler(Virk(), FirstPerson, LastPerson, true);
  ReportChanges();
}

const std::vector<TDispRad>& TfDispKAO::Rader(int page) const { return page == 0 ? Side0() : Side1(); }

bool TfDispKAO::InputOpen(int32_t textNr, int person) const {
  const TVirkSession& s = Main.Virk;
  const TVirkPersonRec& pr = s.Person(person);
  const bool ophoert = OphoererTotalt(s, person);
  const TBeloeb5& primo = pr.KonjHenlPrimo;
  const TBeloeb5& taget = pr.IndtaegtsfoertKonj;
  // A rate's reserve can be taken only once every higher rate's reserve is taken in full.
  const auto sats = [&](int k) {
    if (ophoert || !(primo.V[k] > 0)) return false;
    for (int h = 0; h < k; ++h)
      if (taget.V[h] != primo.V[h]) return false;
    return true;
  };
  switch (textNr) {
    case 900: return IsBeregningTilladt(s) && pr.SkattepligtigIndkomstFoerRenter > 0;
    case 1010: return s.DoedsfaldIAaret;
    case 1092:
      if (ophoert) return false;
      for (int k = 0; k < cBeloeb5Antal; ++k)
        if (taget.V[k] > 0) return false;
      return true;
    case 1101: return sats(0);
    case 1102: return sats(1);
    case 1103: return sats(2);
    case 1104: return sats(3);
    case 1121: return sats(4);
    case 1118: return pr.FaktiskOensketHaevetKapitalafkast > 0;
    default: return false;
  }
}

void TfDispKAO::SaveEntered() {
  for (int p = FirstPerson; p <= LastPerson; ++p) FIndtastet[p] = Indtastede(Virk().Person(p));
}

void TfDispKAO::RecomputeKAO() {
  SaveEntered();
  CalcKAOMedTotaler(Virk(), FirstPerson, LastPerson, true);
  ReportChanges();
}

void TfDispKAO::ReportChanges() {
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    const std::array<double, cIndtastede> ny = Indtastede(Virk().Person(p));
    for (int i = 0; i < cIndtastede; ++i) {
      const double gemt = RoundByRule(rrHalfAwayFromZero, FIndtastet[p][i]);
      const double nu = RoundByRule(rrHalfAwayFromZero, ny[i]);
      if (nu != gemt && (!kRapport[i].KunIndtastet || gemt != 0))
        ShowAendring(kRapport[i].Label, p, ny[i], FIndtastet[p][i]);
    }
  }
}

bool TfDispKAO::AfterChecks(int& answer, int& page, int& col, int& row) {
  if (!TvungenIndtaegtsfoersel(Virk(), FirstPerson, LastPerson, true)) return true;
  // The forced taking told the operator; the dialog shows the new amounts and stays open.
  if (Grid.Editing()) Grid.StopEditing(false);
  Changed = true;
  answer = 3;
  col = FirstPerson;
  FindPageRow(cTvungenRaekke, page, row);
  LoadValues(0);
  Recalculate();
  return false;
}

void TfDispKAO::AfterAccept() {
  for (int p = FirstPerson; p <= LastPerson; ++p) CheckKonjHenlaeggelse25(Virk(), p);
}

void RegisterDispKAO() {
  VirkVinduer().DispKAO = [](TMainForm& m, uint8_t first, uint8_t last) {
    return TfVirkDisp::Execute(CreateForm<TfDispKAO>(m, first, last));
  };
}
