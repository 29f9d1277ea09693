#include "business/disposal/udispvso.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <cstdlib>

#include "base/numdate.h"
#include "base/prompt.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"
#include "business/core/vsoberegning.h"
#include "business/forms/ukaoind.h"
#include "business/shell/sdimain.h"
#include "kit/widgets/entrytable.h"

namespace {

enum : uint8_t { rIn = cVirkRowInput, rHead = cVirkRowHeading, rSum = cVirkRowComputed, rAmt = cVirkRowInfo };
using P = const TVirkPersonRec&;
using W = TVirkPersonRec&;

// The months of the capital return period: the two digits before "/12".
double PeriodeMaaneder(P p) { return std::atoi(p.KapitalafkastPeriode.Get().substr(0, 2).c_str()); }

const std::vector<TDispRad>& Side0() {
  static const std::vector<TDispRad> r = {
      {1200, rAmt, 0, [](P p) { return p.Haevning; }},
      {1201, rAmt, 0, [](P p) { return p.Overskud; }},
      {10000, rHead, 801, nullptr},
      {1000, rAmt, 801, [](P p) { return p.SkattepligtigIndkomstFoerRenter; }},
      {900, rIn, 801, [](P p) { return p.OverfoertMedarbejdendeAegtefaelle; }, [](W p, double v) { p.OverfoertMedarbejdendeAegtefaelle = v; }},
      {1209, rHead, 802, nullptr},
      {1210, rAmt, 802, [](P p) { return p.ResultatFoerModregning; }},
      {1211, rAmt, 802, [](P p) { return p.OpsparetOverskudInkl.V[0]; }},
      {1212, rAmt, 802, [](P p) { return p.OpsparetOverskudInkl.V[1]; }},
      {1213, rAmt, 802, [](P p) { return p.OpsparetOverskudInkl.V[2]; }},
      {1214, rAmt, 802, [](P p) { return p.OpsparetOverskudInkl.V[3]; }},
      {1215, rAmt, 802, [](P p) { return p.OpsparetOverskudInkl.V[4]; }},
      {1216, rAmt, 802, [](P p) { return p.OpsparetOverskudInkl.V[5]; }},
      {1217, rAmt, 802, [](P p) { return p.OpsparetOverskudInkl.V[6]; }},
      {1218, rAmt, 802, [](P p) { return p.UnderskudModregnet.V[0]; }},
      {1219, rAmt, 802, [](P p) { return p.UnderskudModregnet.V[1]; }},
      {1220, rAmt, 802, [](P p) { return p.UnderskudModregnet.V[2]; }},
      {1221, rAmt, 802, [](P p) { return p.UnderskudModregnet.V[3]; }},
      {1222, rAmt, 802, [](P p) { return p.UnderskudModregnet.V[4]; }},
      {1223, rAmt, 802, [](P p) { return p.UnderskudModregnet.V[5]; }},
      {1224, rAmt, 802, [](P p) { return p.UnderskudModregnet.V[6]; }},
      {1225, rHead, 807, nullptr},
      {1113, rAmt, 807, [](P p) { return p.AfkastgrundlagPrimoHerefter; }},
      {cDispForholdstalTekst, rAmt, 807, [](P p) { return PeriodeMaaneder(p) / 12; }},
      {1115, rAmt, 807, [](P p) { return p.ForeloebigtKapitalafkast; }},
      {1226, rAmt, 807, [](P p) { return p.BegraensetAaretsOverskud; }},
      {1117, rSum, 807, [](P p) { return p.BeregnetKapitalafkast; }},
      {1227, rAmt, 807, [](P p) { return p.TvangshaevningFinansielleAktiver; }},
      {1228, rIn, 807, [](P p) { return p.FaktiskOensketHaevetKapitalafkast; }, [](W p, double v) { p.FaktiskOensketHaevetKapitalafkast = v; }},
      {1118, rIn, 807, [](P p) { return p.KapitalafkastOverfoertPI; }, [](W p, double v) { p.KapitalafkastOverfoertPI = v; }},
      {1230, rHead, 803, nullptr},
      {1231, rAmt, 803, [](P p) { return p.MinimumPersonligIndkomst; }},
      {1232, rAmt, 803, [](P p) { return p.HensaettelseUltimoHerfor; }},
      {1233, rAmt, 803, [](P p) { return p.MaksimumPersonligIndkomst; }},
      {1232, rAmt, 803, [](P p) { return p.HensaettelseUltimoHerforMaksimum; }},
      {1235, rIn, 803, [](P p) { return p.OensketPersonligIndkomst; }, [](W p, double v) { p.OensketPersonligIndkomst = v; }},
      {1236, rAmt, 803, [](P p) { return p.BeregnetHensaettelseUltimo; }},
      {1237, rIn, 803, [](P p) { return p.OensketHaevningGenindskud; }, [](W p, double v) { p.OensketHaevningGenindskud = v; }},
      {1238, rSum, 803, [](P p) { return p.HensaettelseFaktiskUltimoHerefter; }},
      {1240, rHead, 0, nullptr},
      {1241, rAmt, 0, [](P p) { return p.AaretsOpsparedeOverskudEkskl; }},
      {1242, rAmt, 0, [](P p) { return p.HaevetOpsparetOverskudPct.V[0]; }},
      {1243, rAmt, 0, [](P p) { return p.OpsparetOverskudTilBeskatning.V[0]; }},
      {1244, rAmt, 0, [](P p) { return p.HaevetOpsparetOverskudPct.V[1]; }},
      {1245, rAmt, 0, [](P p) { return p.OpsparetOverskudTilBeskatning.V[1]; }},
      {1246, rAmt, 0, [](P p) { return p.HaevetOpsparetOverskudPct.V[2]; }},
      {1247, rAmt, 0, [](P p) { return p.OpsparetOverskudTilBeskatning.V[2]; }},
      {1248, rAmt, 0, [](P p) { return p.HaevetOpsparetOverskudPct.V[3]; }},
      {1249, rAmt, 0, [](P p) { return p.OpsparetOverskudTilBeskatning.V[3]; }},
      {1250, rAmt, 0, [](P p) { return p.HaevetOpsparetOverskudPct.V[4]; }},
      {1251, rAmt, 0, [](P p) { return p.OpsparetOverskudTilBeskatning.V[4]; }},
      {1252, rAmt, 0, [](P p) { return p.HaevetOpsparetOverskudPct.V[5]; }},
      {1253, rAmt, 0, [](P p) { return p.OpsparetOverskudTilBeskatning.V[5]; }},
      {1254, rAmt, 0, [](P p) { return p.HaevetOpsparetOverskudPct.V[6]; }},
      {1255, rAmt, 0, [](P p) { return p.OpsparetOverskudTilBeskatning.V[6]; }},
      {1260, rHead, 0, nullptr},
      {1261, rAmt, 0, [](P p) { return p.OpsparetOverskudFortsaettende.V[0]; }},
      {1262, rAmt, 0, [](P p) { return p.FortsaettendeTilBeskatning.V[0]; }},
      {1263, rAmt, 0, [](P p) { return p.OpsparetOverskudFortsaettende.V[1]; }},
      {1264, rAmt, 0, [](P p) { return p.FortsaettendeTilBeskatning.V[1]; }},
      {1265, rAmt, 0, [](P p) { return p.OpsparetOverskudFortsaettende.V[2]; }},
      {1266, rAmt, 0, [](P p) { return p.FortsaettendeTilBeskatning.V[2]; }},
      {1267, rAmt, 0, [](P p) { return p.OpsparetOverskudFortsaettende.V[3]; }},
      {1268, rAmt, 0, [](P p) { return p.FortsaettendeTilBeskatning.V[3]; }},
      {1269, rAmt, 0, [](P p) { return p.OpsparetOverskudFortsaettende.V[4]; }},
      {1270, rAmt, 0, [](P p) { return p.FortsaettendeTilBeskatning.V[4]; }},
      {1271, rAmt, 0, [](P p) { return p.OpsparetOverskudFortsaettende.V[5]; }},
      {1272, rAmt, 0, [](P p) { return p.FortsaettendeTilBeskatning.V[5]; }},
      {1273, rAmt, 0, [](P p) { return p.OpsparetOverskudFortsaettende.V[6]; }},
      {1274, rAmt, 0, [](P p) { return p.FortsaettendeTilBeskatning.V[6]; }},
      {1275, rHead, 0, nullptr},
      {1276, rAmt, 0, [](P p) { return p.AaretsBevaegelseIndskudskonto; }},
      {1277, rAmt, 0, [](P p) { return p.IndskudskontoUltimo; }},
      {1280, rHead, 804, nullptr},
      {1281, rAmt, 804, [](P p) { return p.TvangHensatFaktiskPrimo; }},
      {1282, rAmt, 804, [](P p) { return p.TvangOverfoertMedarbejdende; }},
      {1283, rAmt, 804, [](P p) { return p.VirksomhedsskatTeoretisk; }},
      {1284, rAmt, 804, [](P p) { return p.HaevetVedAfstaaelse; }},
      {1285, rAmt, 804, [](P p) { return p.TvangKapitalafkast; }},
      {1288, rAmt, 804, [](P p) { return p.BegraensetTilOverskud; }},
      {1291, rSum, 804, [](P p) { return p.TvangshaevningIAlt; }},
      {1295, rHead, 805, nullptr},
      {1337, rAmt, 805, [](P p) { return p.NegativIndskudskontoPrimo; }},
      {1296, rAmt, 805, [](P p) { return p.NegativIndskudskontoUltimo; }},
      {1338, rAmt, 805, [](P p) { return p.NegativtAfkastgrundlagPrimo; }},
      {1297, rAmt, 805, [](P p) { return p.NegativtAfkastgrundlagUltimo; }},
      {1298, rAmt, 805, [](P p) { return p.GrundlagRentekorrektion; }},
      {1299, rAmt, 805, [](P p) { return p.RentekorrektionBeregnet; }},
      {1300, rAmt, 805, [](P p) { return p.BegraensetNettorenteudgifter; }},
      {1301, rSum, 805, [](P p) { return p.Rentekorrektion11Stk1; }},
      {1302, rHead, 805, nullptr},
      {1303, rAmt, 805, [](P p) { return p.SamletHaevning; }},
      {1304, rAmt, 805, [](P p) { return p.AaretsOverskud; }},
      {1305, rAmt, 805, [](P p) { return p.Stk2HaevetOpsparetOverskud; }},
      {1306, rAmt, 805, [](P p) { return p.HaevetPaaIndskudskonto; }},
      {1307, rAmt, 805, [](P p) { return p.Stk2AaretsIndskud; }},
      {1308, rAmt, 805, [](P p) { return p.Stk2GrundlagRentekorrektion; }},
      {1309, rSum, 805, [](P p) { return p.Rentekorrektion11Stk2; }},
      {10001, rHead, 806, nullptr},
      {1316, rAmt, 806, [](P p) { return p.ResterendeOverskud; }},
      {1391, rAmt, 806, [](P p) { return p.HaevetOpsparetOverskudInkl.V[0]; }},
      {1392, rAmt, 806, [](P p) { return p.HaevetOpsparetOverskudInkl.V[1]; }},
      {1393, rAmt, 806, [](P p) { return p.HaevetOpsparetOverskudInkl.V[2]; }},
      {1394, rAmt, 806, [](P p) { return p.HaevetOpsparetOverskudInkl.V[3]; }},
      {1395, rAmt, 806, [](P p) { return p.HaevetOpsparetOverskudInkl.V[4]; }},
      {1396, rAmt, 806, [](P p) { return p.HaevetOpsparetOverskudInkl.V[5]; }},
      {1397, rAmt, 806, [](P p) { return p.HaevetOpsparetOverskudInkl.V[6]; }},
      {1317, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaet.V[0]; }},
      {1318, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaet.V[1]; }},
      {1319, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaet.V[2]; }},
      {1320, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaet.V[3]; }},
      {1321, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaet.V[4]; }},
      {1322, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaet.V[5]; }},
      {1329, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaet.V[6]; }},
      {1323, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaetOmdannet.V[0]; }},
      {1324, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaetOmdannet.V[1]; }},
      {1325, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaetOmdannet.V[2]; }},
      {1326, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaetOmdannet.V[3]; }},
      {1327, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaetOmdannet.V[4]; }},
      {1328, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaetOmdannet.V[5]; }},
      {1331, rAmt, 806, [](P p) { return p.HaevetVedrAfstaaetOmdannet.V[6]; }},
      {1330, rSum, 806, [](P p) { return p.PersonligIndkomstFoerRentekorrektion; }},
      {1010, rIn, 806, [](P p) { return p.IndkomstMedarbejdendeAegtefaelle; }, [](W p, double v) { p.IndkomstMedarbejdendeAegtefaelle = v; }},
      {1334, rAmt, 806, [](P p) { return p.Rentekorrektion; }},
      {1030, rSum, 806, [](P p) { return p.PersonligIndkomstVirksomhed; }},
      {10002, rHead, 806, nullptr},
      {1333, rAmt, 806, [](P p) { return p.KapitalafkastPI; }},
      {1334, rAmt, 806, [](P p) { return p.RentekorrektionKapitalindkomst; }},
      {1335, rAmt, 806, [](P p) { return p.KapitalafkastTilAegtefaelle; }},
      {1336, rAmt, 806, [](P p) { return p.KapitalafkastFraAegtefaelle; }},
      {1016, rAmt, 806, [](P p) { return p.EkstraordinaerKapitalindkomst; }},
      {1013, rSum, 806, [](P p) { return p.KapitalindkomstVirksomhed; }},
      {1340, rHead, 806, nullptr},
      {1341, rAmt, 806, [](P p) { return p.SkattefriHensatFaktiskPrimo; }},
      {1342, rAmt, 806, [](P p) { return p.SkattefriAaretsVirksomhedsskat; }},
      {1344, rSum, 806, [](P p) { return p.SkattefriHaevningerIAlt; }},
      {1350, rHead, 806, nullptr},
      {1351, rAmt, 806, [](P p) { return p.AaretsUnderskud; }},
      {1354, rAmt, 806, [](P p) { return p.HaevetVedUnderskudsmodregning; }},
      {1356, rSum, 806, [](P p) { return p.UnderskudIkkeModregnet; }},
  };
  return r;
}

const std::vector<TDispRad>& Side1() {
  static const std::vector<TDispRad> r = {
      {10003, rHead, 2600, nullptr},
      {1014, rAmt, 2600, [](P p) { return p.KontingentArbejdsgiverforening(); }},
      {10005, rHead, 2600, nullptr},
      {1360, rAmt, 2600, [](P p) { return p.BeregnetVirksomhedsskat; }},
      {1376, rAmt, 2600, [](P p) { return p.VirksomhedsskatHaevetOpsparet.V[0] + p.VirksomhedsskatUnderskudModregnet.V[0]; }},
      {1377, rAmt, 2600, [](P p) { return p.VirksomhedsskatHaevetOpsparet.V[1] + p.VirksomhedsskatUnderskudModregnet.V[1]; }},
      {1378, rAmt, 2600, [](P p) { return p.VirksomhedsskatHaevetOpsparet.V[2] + p.VirksomhedsskatUnderskudModregnet.V[2]; }},
      {1379, rAmt, 2600, [](P p) { return p.VirksomhedsskatHaevetOpsparet.V[3] + p.VirksomhedsskatUnderskudModregnet.V[3]; }},
      {1380, rAmt, 2600, [](P p) { return p.VirksomhedsskatHaevetOpsparet.V[4] + p.VirksomhedsskatUnderskudModregnet.V[4]; }},
      {1381, rAmt, 2600, [](P p) { return p.VirksomhedsskatHaevetOpsparet.V[5] + p.VirksomhedsskatUnderskudModregnet.V[5]; }},
      {1382, rAmt, 2600, [](P p) { return p.VirksomhedsskatHaevetOpsparet.V[6] + p.VirksomhedsskatUnderskudModregnet.V[6]; }},
      {1363, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaet.V[0]; }},
      {1364, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaet.V[1]; }},
      {1365, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaet.V[2]; }},
      {1366, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaet.V[3]; }},
      {1367, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaet.V[4]; }},
      {1368, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaet.V[5]; }},
      {1387, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaet.V[6]; }},
      {1369, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaetOmdannet.V[0]; }},
      {1370, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaetOmdannet.V[1]; }},
      {1371, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaetOmdannet.V[2]; }},
      {1372, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaetOmdannet.V[3]; }},
      {1373, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaetOmdannet.V[4]; }},
      {1374, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaetOmdannet.V[5]; }},
      {1375, rAmt, 2600, [](P p) { return p.VirksomhedsskatAfstaaetOmdannet.V[6]; }},
      {1025, rSum, 2600, [](P p) { return p.VirksomhedsskatIAlt; }},
  };
  return r;
}

constexpr int32_t cOensketPI = 1235, cOensketKapitalafkast = 1228;

}  // namespace

std::string VSOIkkeKonvergeretTekst(int person) {
  return "Beregningen for person " + std::to_string(person) +
         " er standset uden at nå den ønskede personlige indkomst (ADVARSEL BEREGNINGSSTOP).\n"
         "Ret den ønskede personlige indkomst, før disponeringen godkendes.";
}

TfDispVSO::TfDispVSO(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson)
    : TfVirkDisp(main, TVirkIndtastArt::DispVSO, 11, firstPerson, lastPerson, "fDispVSO",
                 "Overskudsdisponering, virksomhedsordningen", 525) {
  PrepareVSOBeregning(Virk(), FirstPerson, LastPerson, VSOOphoerData);
  RecalcVSOMedRapport(Virk(), FirstPerson, LastPerson, VSOOphoerData);
  WarnPersonligIndkomstSidsteAar(Virk(), FirstPerson, LastPerson);
  auto* knapper = static_cast<QHBoxLayout*>(pnBottom->layout());
  const auto knap = [&](const char* name, const char* caption, const char* hint, int mode) {
    auto* b = new QPushButton(QString::fromUtf8(caption), pnBottom);
    b->setObjectName(name);
    b->setProperty("kvHint", QString::fromUtf8(hint));
    b->setToolTip(QString::fromUtf8(hint));
    b->setEnabled(false);
    knapper->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, mode] { MinimizeTax(mode); });
    return b;
  };
  MinMellemskatBtn = knap("MinMellemskatBtn", "&Mellemskat", "Minimer personens mellemskat", 4);
  MinTopskatPIBtn = knap("MinTopskatPIBtn", "Topskat &PI", "Minimer personens topskat af personlig indkomst", 3);
  MinTopskatBtn = knap("MinTopskatBtn", "&Topskat", "Minimer personens topskat", 2);
  Grid.OnActiveCellChanged = [this](int row, int col) { InputTable1ActiveCellChanged(row, col); };
}

namespace {

// What a grey search button adds to its hint.
constexpr const char* cSoegKnapHint =
    " (kan bruges, når markøren står i feltet \"Ønsket personlig indkomst\" hos en person, hvis indkomst kan "
    "vælges)";

}  // namespace

void TfDispVSO::FormCreate() {
  TfVirkDisp::FormCreate();
  ShowPage(PageIndex);
}

const std::vector<TDispRad>& TfDispVSO::Rader(int page) const { return page == 0 ? Side0() : Side1(); }

bool TfDispVSO::InputOpen(int32_t textNr, int person) const {
  const TVirkSession& s = Main.Virk;
  const TVirkPersonRec& pr = s.Person(person);
  switch (textNr) {
    case 900: return IsBeregningTilladt(s) && pr.SkattepligtigIndkomstFoerRenter > 0;
    case cOensketKapitalafkast: return ZeroIfTiny(pr.BeregnetKapitalafkast - pr.TvangshaevningFinansielleAktiver) != 0;
    case 1118:
      return pr.FaktiskOensketHaevetKapitalafkast > 0 &&
             pr.FaktiskOensketHaevetKapitalafkast + pr.KapitalafkastTilAegtefaelle > 0;
    case cOensketPI: return ZeroIfTiny(pr.MaksimumPersonligIndkomst - pr.MinimumPersonligIndkomst) != 0;
    case 1237: return ZeroIfTiny(pr.BeregnetHensaettelseUltimo) != 0;
    case 1010: return s.DoedsfaldIAaret;
    default: return false;
  }
}

void TfDispVSO::Recompute() { RecalcVSOMedRapport(Virk(), FirstPerson, LastPerson, VSOOphoerData); }

bool TfDispVSO::AfterChecks(int& answer, int& page, int& col, int& row) {
  // A result the iteration stopped on is no disposal to approve.
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    if (!Virk().Data().VSOIkkeKonvergeret[p - 1]) continue;
    ShowWarning(VSOIkkeKonvergeretTekst(p));
    answer = 3;
    col = p;
    FindPageRow(cOensketPI, page, row);
    return false;
  }
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    TVirkPersonRec& pr = Virk().Person(p);
    if (!(pr.FaktiskOensketHaevetKapitalafkast < pr.BeregnetKapitalafkast)) continue;
    CheckOpsparetKapitalafkast(Virk(), p, FirstPerson, LastPerson, true, VSOOphoerData);
    if (pr.FaktiskOensketHaevetKapitalafkast != pr.BeregnetKapitalafkast) continue;
    if (Grid.Editing()) Grid.StopEditing(false);
    Changed = true;
    answer = 3;
    col = p;
    FindPageRow(cOensketKapitalafkast, page, row);
    LoadValues(0);
    Recalculate();
    return false;
  }
  return true;
}

void TfDispVSO::ShowPage(int page) {
  TfVirkDisp::ShowPage(page);
  ShowButtons(page == 0);
}

void TfDispVSO::ShowButtons(bool show) {
  for (QPushButton* b : {MinMellemskatBtn, MinTopskatPIBtn, MinTopskatBtn}) {
    if (!b) return;
    b->setVisible(show);
    b->setEnabled(false);
  }
  if (show) InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

void TfDispVSO::InputTable1ActiveCellChanged(int row, int col) {
  if (!MinTopskatBtn) return;
  bool on = false;
  uint8_t f = 0, l = 0;
  if (PageIndex == 0 && (col == 1 || col == 2) && row >= 1 && row <= RowCount() && RowDefs[row].TextNr == cOensketPI &&
      !GetKAOPersoner(Virk(), f, l) && !GetPSLPersoner(Virk(), f, l)) {
    const TVirkPersonRec& pr = Virk().Person(col);
    on = pr.MinimumPersonligIndkomst != pr.MaksimumPersonligIndkomst;
  }
  for (QPushButton* b : {MinMellemskatBtn, MinTopskatPIBtn, MinTopskatBtn}) {
    b->setEnabled(on);
    // A grey button says when it can be used.
    b->setToolTip(b->property("kvHint").toString() +
                  (on ? QString() : QString::fromUtf8(cSoegKnapHint)));
  }
}

void TfDispVSO::MinimizeTax(int mode) {
  const int col = Grid.ActiveCol(), row = Grid.ActiveRow();
  if (col != 1 && col != 2) {
    ShowInformation(cVaelgPersonKolonne);
    return;
  }
  if (row < 1 || row > RowCount() || RowDefs[row].TextNr != cOensketPI) return;
  if (Grid.Editing()) Grid.StopEditing(true);
  if (ActiveCellChanged()) Recalculate();
  if (PersonligIndkomstKoersel) {
    ::MinimizePersonTax(Virk(), col, mode, PersonligIndkomstKoersel);
  } else {
    TVirkSimulering sim(Main.Virk, Main.CustomerPath, [this] { return Main.SaveVirkKunde(); });
    sim.MinimizePersonTax(col, mode);
  }
  LoadValues(0);
  Recalculate();
  InputTable1->setFocus();
  Grid.SetActiveCell(row, col);
  if (!Grid.Editing()) Grid.StartEditing();
  InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

void RegisterDispVSO() {
  VirkVinduer().DispVSO = [](TMainForm& m, uint8_t first, uint8_t last) {
    return TfVirkDisp::Execute(CreateForm<TfDispVSO>(m, first, last));
  };
}
