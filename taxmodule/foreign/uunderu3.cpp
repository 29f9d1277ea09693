#include "taxmodule/foreign/uunderu3.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <functional>

#include "base/floattekst.h"
#include "base/prompt.h"
#include "data/helaar.h"
#include "kit/widgets/entrytable.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/estates/udlandlinjer.h"
#include "taxcalc/foreign/landelister.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxcalc/foreign/udlandindtastning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/validation/kontroldata.h"
#include "taxcalc/validation/udlandland.h"

namespace {

constexpr uint8_t E = cRowEditable, L = cRowLocked, C = cRowComputed, H = cRowHeading, A = cRowAnswer, B = cRowBlank;
using K = TUdlandCelle;

// Groups the computation alone fills, and the form's own.
constexpr int cBidrag19 = 2120, cNetto19 = 2152, cBidrag18 = 2216;
constexpr int cBidragIAlt = cFormGruppe1, cLoenEfterBidrag = cFormGruppe2, cAndenEfterBidrag = cFormGruppe3;

const std::vector<int> kTraktatUdenfor = {16159, 16133, 16069, 16037, 16033, 16157, 16158, 16093, 16094, 16124, 16125,
                                          16057, 16035, 16036, 16092, 16088, 16038, 16163, 16042, -1,    16025, 16026,
                                          16027, 16046, 16047, 16048, 16100, 16101, 16102, 16103, 16096, 16098, 16099,
                                          16104, 16105, 16055, 16110, 16111, 16119, 16112, 16050};
const std::vector<int> kSkatteFelter = {16055, 16110, 16111, 16119, 16112, 16050};
constexpr int kBetaltFelt[3] = {16110, 16111, 16112};

// Runs its action whenever a watched control takes the focus.
class TFocusIn : public QObject {
public:
  TFocusIn(std::function<void()> f, QObject* owner) : QObject(owner), F(std::move(f)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) F();
    return QObject::eventFilter(watched, e);
  }

private:
  std::function<void()> F;
};

}  // namespace

TfUnderUdland3::TfUnderUdland3(QWidget* owner, TKundeSession& s, bool paragraf33, int linje, const TUdlandKompRec& rec,
                               uint16_t ordning, int mode, int kind, TSUdlandObj& obj, bool fraTilknytning)
    : TfUdlandLinje(owner, s, linje, rec, mode, kind, obj), Paragraf33(paragraf33), FraTilknytning(fraTilknytning) {
  SetCaption("Udenlandsk indkomst/formue");
  Ordning = {0, static_cast<uint8_t>(ordning & 0xFF), static_cast<uint8_t>(ordning >> 8)};
  HelpContext = kind == 31 ? 40100 : GetLandHelpContext(Kode() == 0 ? 1 : Kode());
  auto* relief = new QWidget(TopPanel);
  // The three rates one under the other beside the method: in one line at the window's width
  // their captions were cut.
  auto* rl = new QGridLayout(relief);
  rl->setContentsMargins(0, 0, 0, 0);
  rl->setVerticalSpacing(2);
  IndkCombo = new QComboBox(relief);
  IndkCombo->setObjectName("IndkCombo");
  for (const char* t : {"Exemption (ny)", "Exemption (gl)", "Credit", "Dansk beskatningsret"}) IndkCombo->addItem(t);
  rl->addWidget(IndkCombo, 0, 0, Qt::AlignTop);
  const char* captions[3] = {"Max. lempelse udbytter", "Max. lempelse renter", "Max. lempelse royalty"};
  const char* names[3] = {"edMaxUdbyt", "edMaxRente", "edMaxRoyal"};
  const char* labels[3] = {"UdbLabel", "RntLabel", "RltLabel"};
  for (int i = 0; i < 3; ++i) {
    MaxCaption[i] = new QLabel(captions[i], relief);
    edMax[i] = new QLineEdit("100", relief);
    edMax[i]->setObjectName(names[i]);
    edMax[i]->setMaximumWidth(40);
    MetodeLabel[i] = new QLabel(relief);
    MetodeLabel[i]->setObjectName(labels[i]);
    rl->addWidget(MaxCaption[i], i, 1);
    rl->addWidget(edMax[i], i, 2);
    rl->addWidget(MetodeLabel[i], i, 3);
    connect(edMax[i], &QLineEdit::editingFinished, this, [this, i] { RateExit(i); });
  }
  rl->setColumnStretch(4, 1);
  Layout->insertWidget(1, relief);
  connect(IndkCombo, &QComboBox::activated, this, [this] { IndkComboChange(); });
  auto* enter = new TFocusIn([this] { edLandEnter(); }, this);
  for (QWidget* w : {static_cast<QWidget*>(edLand), static_cast<QWidget*>(IndkCombo), static_cast<QWidget*>(edMax[0]),
                     static_cast<QWidget*>(edMax[1]), static_cast<QWidget*>(edMax[2])})
    w->installEventFilter(enter);
  if (Kode() == 8 || Kode() == 14) SatsHjaelp[0] = 3;
  if (Kode() == 47) SatsHjaelp[2] = 5;

  TLandBlok& b = Land();
  const bool redigerbar = Paragraf33 || Kode() == cLandIkkeOplyst;
  edLand->setEnabled(redigerbar);
  if (b.LandNavn().Get().empty()) b.LandNavn().Set("Ikke oplyst");
  if (Paragraf33) {
    b.SetLandKode(0);
    for (int i = 0; i < 3; ++i) b.SetSats(i, 0);
  } else {
    auto nul = [this](std::initializer_list<std::size_t> grp) {
      for (std::size_t g : grp)
        for (int p = 1; p <= 2; ++p)
          if (Land().Bel(g, p, 1) != 0) return false;
      return true;
    };
    int32_t v = b.Sats(0);
    if ((Kode() == 8 || Kode() == 14) && nul({446, 926, 2408, 894, 2376, 2024})) GetLandSatsUdbytte(Kode(), v), b.SetSats(0, v);
    v = b.Sats(1);
    if (Kode() == 20 && nul({478, 510})) GetLandSatsRenter(Kode(), v), b.SetSats(1, v);
    v = b.Sats(2);
    if ((Kode() == 20 || Kode() == 47) && nul({542})) GetLandSatsRoyalty(Kode(), v), b.SetSats(2, v);
  }
  SetupRows();
  // The last defaults are what the dividends give now: a tax typed over them in an earlier
  // opening differs and stays, one never typed over follows.
  {
    TLandBlok& b = Land();
    const double rate = b.Sats(0);
    for (int p = 1; p <= 2; ++p) {
      SidsteUdbytteskat60[p] = (b.Bel(894, p, 1) + b.Bel(2376, p, 1)) * rate / 100;
      SidsteUdbytteskat59[p] = rate * b.Bel(2024, p, 1) / 100;
    }
  }
  ApplyReliefSettings();
  PlaceBelowMain(*this);
}

std::vector<TfUdlandLinje::TLoenRegel> TfUnderUdland3::LoenRegler() const {
  return {{16017, 68, 100, 132}, {16126, 164, cBidrag18, 0}, {16131, 2280, 2312, cAndenEfterBidrag},
          {16150, 2088, cBidrag19, cNetto19}};
}

void TfUnderUdland3::BuildRows() {
  const std::string aar = "2009";
  const bool endelig = Mode >= 8;
  auto R = [this](int felt, std::string tekst, std::string rb, std::string fk, uint8_t art, K celle, int grp,
                  int bem = 0, std::vector<int> ekstra = {}, int hjaelp = 0) {
    TUdlandRaekke r;
    r.Felt = felt, r.Tekst = std::move(tekst), r.Rb = std::move(rb), r.FeltKode = std::move(fk), r.Art = art;
    r.Celle = celle, r.Gruppe = grp, r.Bem = bem, r.Ekstra = std::move(ekstra), r.Hjaelp = hjaelp;
    AddRow(std::move(r));
  };
  auto Blank = [&] { R(0, "", "", "", B, K::Ingen, 0); };
  auto Head = [&](const char* t) { R(0, t, "", "", H, K::Ingen, 0); };
  auto Entry = [&](int felt, const char* t, const char* rb, const char* fk, int grp, int bem = 0,
                   std::vector<int> ekstra = {}, int hjaelp = 9) { R(felt, t, rb, fk, E, K::Beloeb, grp, bem, ekstra, hjaelp); };
  auto Deduct = [&](int felt, const char* t, const char* rb, int grp, int bem, std::vector<int> ekstra, int hjaelp,
                    bool spec) {
    TUdlandRaekke r;
    r.Felt = felt, r.Tekst = t, r.Rb = rb, r.Art = E, r.Celle = K::Beloeb, r.Gruppe = grp, r.Bem = bem;
    r.Ekstra = std::move(ekstra), r.BeloebAfh = true, r.Hjaelp = hjaelp, r.Spec = spec;
    AddRow(std::move(r));
  };
  Head("PERIODE FOR OPHOLD I UDLANDET");
  R(2, "Periode fra", "402", "", A, K::DatoFra, 0, 0, {}, 9);
  R(3, "Periode til", "402", "", A, K::DatoTil, 0, 0, {}, 9);
  Blank();
  Head("OPLYSNINGER OM AM-BIDRAGSPLIGT");
  Head("Udfyldes hvis der er løn eller anden personlig indkomst (bortset fra virksomhed) fra landet");
  R(0, "Er landet omfattet af EF-forordning om social sikring, eller har Danmark indgået en social konvention med "
       "landet?", "", "", A, K::SvarA, 0, 0, {}, 8);
  R(0, "Er skatteyder socialt sikret i Danmark?", "403", "", A, K::SvarB, 0, 0, {40326, 40327}, 8);
  R(0, "Er der udbetalt lønindkomst af arbejdsgiver i Danmark?", "404", "", A, K::SvarC, 0, 0, {}, 8);
  Blank();
  Head("PERSONLIG INDKOMST");
  Head("Lønindkomst fra dansk arbejdsgiver");
  Entry(16017, "Lønindkomst fra dansk arbejdsgiver før fradrag af AM- og SP-bidrag", "411", "", 68, 40701);
  R(16017, "AM- og SP-bidrag", "", "", L, K::Beloeb, 100, 0, {}, 9);
  R(16017, "Lønindkomst fra dansk arbejdsgiver efter fradrag af AM- og SP-bidrag", "", "", C, K::Beloeb, 132, 0, {}, 9);
  Blank();
  Head("Lønindkomst fra udenlandsk arbejdsgiver eller fra en dansk virksomheds faste driftssted i udlandet");
  Entry(16126, "Indkomst hvoraf arbejdsgiver indeholder AM-bidrag", "412", "", 164, 40749);
  Entry(16150, "Indkomst hvoraf arbejdsgiver ikke indeholder AM-bidrag", "412", "", 2088, 40749);
  R(16127, "AM- og SP-bidrag", "", "", L, K::Beloeb, cBidragIAlt, 0, {}, 9);
  R(16020, "Lønindkomst efter AM- og SP-bidrag", "", "", C, K::Beloeb, cLoenEfterBidrag, 0, {}, 9);
  Blank();
  R(16021, "Lønindkomst i alt", "", "", C, K::Beloeb, 196, 0, {}, 9);
  Blank();
  Head("Bestyrelseshonorar");
  Entry(16159, "Indkomst", "414", "", 2440, 40758);
  R(16168, "AM- og SP-bidrag", "", "", L, K::Beloeb, 2696, 0, {}, 9);
  R(16169, "Indkomst efter AM- og SP-bidrag", "", "", C, K::Beloeb, 2728, 0, {}, 9);
  Blank();
  Entry(16160, "Social pension", "415", "", 2472, 40757, {40329}, 15);
  Entry(16161, "Offentlig pension", "416", "", 2504, 40756, {40330}, 15);
  Entry(16162, "Privat pension", "417", "", 1022, 40722, {40328}, 15);
  Blank();
  Head("Anden personlig indkomst");
  Entry(16131, "Indkomst", "418", "", 2280, 40748);
  R(16131, "AM- og SP-bidrag", "", "", L, K::Beloeb, 2312, 0, {}, 9);
  R(16131, "Indkomst efter AM- og SP-bidrag", "", "", C, K::Beloeb, cAndenEfterBidrag, 0, {}, 9);
  Blank();
  Head("Hvis bagudforskudt indkomstår");
  R(16114, "Den del af indkomstårets lønindkomst fra dansk arbejdsgiver som vedrører " + aar, "", "", E, K::Beloeb,
    1800, 40734, {40316, 40317, 40751}, 9);
  R(16128, "Den del af indkomstårets lønindkomst (m/indeholdt AM-bidrag) fra udenlandsk arbejdsgiver mv. som "
           "vedrører " + aar, "", "", E, K::Beloeb, 2248, 40743, {40318, 40319, 40753}, 9);
  R(16130, "Den del af indkomstårets lønindkomst (u/indeholdt AM-bidrag) fra udenlandsk arbejdsgiver mv. som "
           "vedrører " + aar, "", "", E, K::Beloeb, 2184, 40744, {40320, 40321, 40752}, 9);
  R(16133, "Den del af indkomstårets anden personlig indkomst som vedrører " + aar, "", "", E, K::Beloeb, 2344, 40745,
    {40322, 40323, 40755}, 9);
  Blank();
  Entry(16069, "Udbytte af næringsaktier", "418", "", 1054, 40723, {}, 17);
  Entry(16037, "Royaltyindtægter", "", "", 542, 40706, {}, 18);
  Entry(16109, "Obligatoriske sociale bidrag", "", "", 1672, 40727, {40314}, 19);
  Entry(16033, "Andet", "", "", 414, 0, {}, 16);
  Blank();
  Entry(16120, "Den del af den arbejdsgiveradministrerede kapitalpension og supplerende engangsydelse der kan "
               "henføres til den udenlandske indkomst", "", "", 1992, 40740, {40331}, 20);
  Blank();
  Head("AKTIEINDKOMST");
  Entry(16157, "Udenlandsk udbytte, der er aktieindkomst, fra unoterede aktier, der ikke er i dansk depot (før "
               "indeholdelse af evt. udenlandsk udbytteskat)", "450", "313", 2376, 40720, {40312}, 21);
  Entry(16158, "Gevinst/tab på unoterede aktier. Tab angives med minus", "451", "314", 2408, 0, {}, 22);
  Entry(16093, "Udenlandsk udbytte, der er aktieindkomst, fra børsnoterede aktier, der ikke er i dansk depot (før "
               "indeholdelse af evt. udenlandsk udbytteskat)", "452", "503", 894, 40720, {40312}, 21);
  Entry(16094, "Gevinst/tab på børsnoterede aktier. Tab angives med minus", "454", "504", 926, 0, {}, 22);
  Entry(16124, endelig ? "Udbytte af udenlandske børsnoterede aktier i dansk depot, der er indberettet til ZEDI"
                       : "Udbytte af udenlandske børsnoterede aktier i dansk depot (før indeholdelse af udenlandsk "
                         "udbytteskat)", "", "509", 2024, 40741, {}, 21);
  if (!Paragraf33) R(16085, "Beregnet lempelsesberettiget udbytteskat", "", "", L, K::Beloeb, 1182, 0, {}, 23);
  Entry(16125, "Betalt udenlandsk udbytteskat vedrørende udbytte af udenlandske børsnoterede aktier i dansk depot", "",
        "540", 2056, 40742, {}, 24);
  Entry(16057, "Betalt udenlandsk udbytteskat vedrørende udbytte, der er aktieindkomst, fra børsnoterede aktier der "
               "ikke er i dansk depot og fra unoterede aktier", "", "496", 990, 40721, {}, 24);
  Blank();
  Head("KAPITALINDKOMST");
  Entry(16035, "Udbytte (Brutto)", "430", "", 446, 40704, {}, 25);
  Entry(16036, "Renteindtægter", "431", "", 478, 0, {}, 26);
  Entry(16092, "Renteudgifter vedrørende gæld i udlandet", "432", "", 510, 0, {}, 27);
  Entry(16088, "Kapitalværdistigning af pensionsordninger", "433", "", 1248, 40729, {}, 28);
  Entry(16038, "Anden kapitalindkomst", "434", "", 574, 0, {}, 29);
  R(16163, "Kapitalindkomst fra ejendomme", "", "", L, K::Beloeb, 2536, 40730, {}, 29);
  Entry(16042, "Andre fradrag i kapitalindkomst", "", "", 606, 40730, {}, 30);
  Blank();
  Head("LIGNINGSMÆSSIGE FRADRAG");
  Deduct(16044, "Fagligt kontingent betalt i udlandet", "440", 670, 40709, {40313}, 31, false);
  Deduct(16071, "Befordring", "441", 1150, 40726, {40313}, 32, true);
  Deduct(16043, "Udlandsstandardfradrag for eksportmedarbejdere", "", 638, 40708, {40313}, 33, true);
  Deduct(16070, "Udgifter til kost", "", 1086, 40724, {40313}, 34, true);
  Deduct(16095, "Udgifter til logi", "", 1118, 40725, {40313}, 35, true);
  Deduct(16045, "Andre udgifter. Faktiske udgifter i stedet for udlandsstandardfradrag", "442", 702, 40710, {40313}, 36,
         true);
  Deduct(16053, "Bundfradrag efter LL § 9", "442", 862, 40719, {40311, 40313}, 37, false);
  Blank();
  Head("VIRKSOMHED OG UDLEJNINGSEJENDOM");
  R(-1, "Hvis virk. regnskabsmæssigt indgår i regnskabet for dansk virksomhed, anføres den danske virksomheds SE-nr. "
        "Beløbene skal dog kun vedrøre den udenlandske del af virksomheden", "", "", A, K::SENr, 0, 0, {}, 38);
  Entry(16025, "Over/-underskud af udenlandsk virksomhed", "460", "296", 318, 0, {}, 39);
  Entry(16026, "Nettorenteindtægt", "461", "297", 350, 0, {}, 40);
  Entry(16027, "Kontingent vedrørende virksomhed", "462", "496", 382, 40702, {}, 41);
  Blank();
  Head("VIRKSOMHEDSORDNING/ KAPITALAFKASTORDNING");
  Entry(16046, "Kapitalafkast", "480 470", "415 418", 734, 40711, {}, 42);
  Entry(16047, "Indkomst til virksomhedsbeskatning/konjunkturudligningsbeskatning", "481 471", "291 289", 766, 40712,
        {40310}, 43);
  Entry(16048, "Rentekorrektion", "482", "292", 798, 40713, {}, 44);
  Blank();
  Head("UDENLANDSK FORMUE");
  Head("Formue vedrørende virksomhed:");
  const char* aktier = "Kursværdi af børsnoterede aktier i udenlandsk depot og investeringsforeningsbeviser";
  const char* inde = "Indestående i udenlandske pengeinstitutter. Kursværdi af obligationer og af pantebreve i "
                     "udenlandsk depot";
  const char* gaeld = "Gæld til udenlandske realkreditinstitutter, reallånefonde, pengeinstitutter, pensionskasser, "
                      "kontokortordninger mv.";
  Entry(16100, aktier, "490", "671", 1408, 0, {}, 45);
  Entry(16101, "Formueværdi af fast ejendom i udlandet", "491", "672", 1440, 0, {}, 46);
  Entry(16102, inde, "492", "673", 1472, 0, {}, 47);
  Entry(16103, gaeld, "493", "674", 1504, 0, {}, 48);
  Head("Øvrig formue:");
  Entry(16096, aktier, "490", "671", 1280, 0, {}, 49);
  Entry(16098, inde, "492", "673", 1344, 0, {}, 51);
  Entry(16099, gaeld, "493", "674", 1376, 0, {}, 52);
  Blank();
  Head("CFC-INDKOMST");
  Entry(16104, "CFC-Indkomst", "484", "561", 1536, 0, {}, 53);
  Entry(16105, "Underliggende selskabsskat", "486", "591", 1568, 0, {40315}, 54);
  Blank();
  Head("ZEDI");
  Entry(16055, "Betalt indkomstskat vedrørende virksomhed", "498", "589", 958, 40717, {}, 55);
  if (Paragraf33) {
    Entry(16119, "Betalt indkomstskat vedrørende kapitalindkomst", "495", "", 1960, 40739, {}, 58);
  } else {
    Entry(16110, "Betalt indkomstskat vedrørende udbytter", "495", "", 1704, 40731, {}, 56);
    Entry(16111, "Betalt indkomstskat vedrørende renter", "495", "", 1736, 40732, {}, 57);
    Entry(16119, "Betalt indkomstskat vedrørende anden kapitalindkomst", "495", "", 1960, 40739, {}, 58);
  }
  R(16164, "Betalt indkomstskat vedrørende kapitalindkomst - ejendomme", "", "", L, K::Beloeb, 2568, 40714, {}, 58);
  if (!Paragraf33) Entry(16112, "Betalt indkomstskat vedrørende royalty", "495", "", 1768, 40733, {}, 59);
  Entry(16050, "Betalt indkomstskat i øvrigt", "495", "", 830, 40714, {}, 60);
  Blank();
  Head("INDEHOLDTE BIDRAG");
  Entry(16115, "Indeholdt AM-bidrag", "", "", 1832, 40735, {}, 61);
  R(16116, "Indeholdt SP-bidrag", "", "", L, K::Beloeb, 1864, 40736, {}, 62);
  Blank();
  Head("UDFYLDES KUN VED SKIFTET BO");
  for (auto [grp, bem, hj, t] : {std::tuple{1896, 40737, 63, "Engangsindtægter, som ikke skal omregnes"},
                                 std::tuple{1928, 40738, 64, "Engangsudgifter, som ikke skal omregnes"}}) {
    TUdlandRaekke r;
    r.Tekst = t, r.Art = E, r.Celle = K::Beloeb, r.Gruppe = grp, r.Bem = bem, r.Hjaelp = hj, r.Bo = true;
    AddRow(std::move(r));
  }
  if (FraTilknytning)
    for (int f : {16163, 16164})
      if (const int r = RowOf(f)) Raekker[r - 1].IkkeRelevant = true;
}

double TfUnderUdland3::Row(int felt, int person) const {
  const int r = RowOf(felt);
  return r ? Bel(r, person, 1) : 0;
}

void TfUnderUdland3::ComputeContributions() {
  TLandBlok& b = Land();
  const TBerParamRec& bp = S.BerParam();
  const TDataKilde k{S.Kunde(), S.Sum1(), bp, S.StamData().Rec, &S.ZediKunde(), nullptr};
  auto bidrag = [&](int p, bool pligt, int brutto, int aarsdel, int ud) {
    double am = 0, sp = 0;
    if (pligt)
      CalcAMogSPBidrag(S.Satser(), p, HasUdlandBeloeb(k, p, 1), Gruppe(brutto, p, 1), aarsdel ? Gruppe(aarsdel, p, 1) : 0,
                       am, sp);
    SetGruppe(ud, p, 1, am + sp);
    SetGruppe(ud, p, 2, am + sp);
  };
  auto diff = [&](int ud, int a, int minus, int p) {
    for (int c = 1; c <= 2; ++c) SetGruppe(ud, p, c, Gruppe(a, p, c) - Gruppe(minus, p, c));
  };
  for (int p = 1; p <= 2; ++p) {
    if (!Present[p]) continue;
    const uint8_t omfattet = b.Byte(66, p), sikret = b.Byte(1648, p);
    bidrag(p, AMBidragspligtig(true, true, omfattet, sikret), 68, 1800, 100);
    diff(132, 68, 100, p);
    const bool udland = AMBidragspligtig(true, false, omfattet, sikret);
    bidrag(p, udland, 164, 2248, cBidrag18);
    bidrag(p, udland, 2088, 2184, cBidrag19);
    diff(cNetto19, 2088, cBidrag19, p);
    for (int c = 1; c <= 2; ++c) {
      const double netto18 = Gruppe(164, p, c) - Gruppe(cBidrag18, p, c);
      SetGruppe(cBidragIAlt, p, c, Gruppe(cBidrag18, p, c) + Gruppe(cBidrag19, p, c));
      SetGruppe(cLoenEfterBidrag, p, c, netto18 + Gruppe(cNetto19, p, c));
      SetGruppe(196, p, c, Gruppe(132, p, c) + netto18 + Gruppe(cNetto19, p, c));
    }
    bidrag(p, true, 2280, 2344, 2312);
    diff(cAndenEfterBidrag, 2280, 2312, p);
    bidrag(p, true, 2440, 0, 2696);
    diff(2728, 2440, 2696, p);
    if (!Paragraf33) {
      const double skat = (b.Bel(894, p, 1) + b.Bel(2376, p, 1) + b.Bel(2024, p, 1)) * b.Sats(0) / 100;
      b.SetBel(1182, p, 1, skat);
      b.SetBel(1182, p, 2, skat);
    }
  }
}

void TfUnderUdland3::UdbytteskatDefaults(int p, bool alle) {
  // A tax the user typed over the default stays; only a 0 or the last default follows.
  TLandBlok& b = Land();
  const double rate = b.Sats(0);
  auto follow = [&](int grp, double ny, double& sidste) {
    const double nu = b.Bel(grp, p, 1);
    if (nu != 0 && nu != sidste) return;
    b.SetBel(grp, p, 1, ny), b.SetBel(grp, p, 2, ny);
    sidste = ny;
  };
  const int felt = alle ? 0 : Raekker[Model.ActiveRow() - 1].Felt;
  if (alle || felt == 16093 || felt == 16157)
    follow(990, (b.Bel(894, p, 1) + b.Bel(2376, p, 1)) * rate / 100, SidsteUdbytteskat60[p]);
  if (alle || felt == 16124) follow(2056, rate * b.Bel(2024, p, 1) / 100, SidsteUdbytteskat59[p]);
}

void TfUnderUdland3::AfterStore(int row, int person) {
  (void)row;
  if (!Paragraf33) UdbytteskatDefaults(person, false);
}

int TfUnderUdland3::Rate(int kind) const {
  const QString t = edMax[kind]->text().trimmed();
  return t.isEmpty() ? 0 : t.toInt();
}

void TfUnderUdland3::LoadOther() {
  TLandBlok& b = Land();
  IndkCombo->setCurrentIndex(std::clamp<int>(b.LempelsesArt(), 1, 4) - 1);
  if (Paragraf33)
    for (int i = 0; i < 3; ++i) b.SetSats(i, 0);
  for (int i = 0; i < 3; ++i) edMax[i]->setText(QString::number(b.Sats(i)));
  for (int p = 1; p <= 2; ++p) SE[p - 1] = b.Tekst11(p).Get();
}

void TfUnderUdland3::StoreOther() {
  TLandBlok& b = Land();
  if (Paragraf33) b.SetLandKode(0);
  b.SetLempelsesArt(static_cast<uint8_t>(IndkCombo->currentIndex() + 1));
  for (int i = 0; i < 3; ++i) b.SetSats(i, Paragraf33 ? 0 : Rate(i));
  for (int p = 1; p <= 2; ++p) b.Tekst11(p).Set(SE[p - 1]);
}

void TfUnderUdland3::AfterReset() {
  for (int p = 1; p <= 2; ++p) SE[p - 1] = "00000000";
  StoreOther();
  UpdateUdlandLand(Land());
  LoadOther();
  ApplyReliefSettings();
}

void TfUnderUdland3::ApplyReliefSettings() {
  const bool halv = IsExemptionHalf();
  const int32_t kode = Kode();
  const bool skjul = Paragraf33 || halv;
  IndkCombo->setEnabled(!skjul && kode == cLandIkkeOplyst);
  // Line 4 has no treaty, so no relief method of its own.
  IndkCombo->setVisible(!Paragraf33);
  for (int i = 0; i < 3; ++i) {
    edMax[i]->setVisible(!skjul);
    MaxCaption[i]->setVisible(!skjul);
    MetodeLabel[i]->setVisible(!skjul);
  }
  auto lockFelt = [this](int felt, bool lock) {
    if (const int r = RowOf(felt))
      for (int p = 1; p <= 2; ++p) SetPersonLock(r, p, lock, lock);
  };
  if (halv)
    for (int f : kTraktatUdenfor) {
      if (const int r = RowOf(f)) {
        lockFelt(f, true);
        Raekker[r - 1].Hjaelp = 0;
      }
    }
  const uint8_t metode = static_cast<uint8_t>(IndkCombo->currentIndex() + 1);
  if (metode == cLempelseDanskRet) {
    for (QLineEdit* e : edMax) e->setText("0"), e->setEnabled(false);
  } else {
    for (QLineEdit* e : edMax) e->setEnabled(true);
  }
  if (kode != cLandIkkeOplyst) {
    edMax[0]->setEnabled(edMax[0]->isEnabled() && (kode == 8 || kode == 14));
    edMax[1]->setEnabled(edMax[1]->isEnabled() && kode == 20);
    edMax[2]->setEnabled(edMax[2]->isEnabled() && (kode == 20 || kode == 47));
    TLandOplysninger o;
    GetLandOplysninger(false, true, kode, true, o);
    const int pension[3] = {16160, 16161, 16162};
    for (int i = 0; i < 3; ++i)
      if (o.A[i] == 2) {
        lockFelt(pension[i], true);
        if (const int r = RowOf(pension[i])) Raekker[r - 1].Hjaelp = 0;
      }
  }
  for (int p = 1; p <= 2; ++p) {
    if (Ordning[p] == 3)
      for (int f : {16046, 16047})
        if (const int r = RowOf(f)) SetPersonLock(r, p, true, true);
    if (Ordning[p] != 1)
      if (const int r = RowOf(16048)) SetPersonLock(r, p, true, true);
    for (int f : kSkatteFelter) {
      const int r = RowOf(f);
      if (!r || (halv && std::find(kTraktatUdenfor.begin(), kTraktatUdenfor.end(), f) != kTraktatUdenfor.end())) continue;
      const bool betalt = std::find(std::begin(kBetaltFelt), std::end(kBetaltFelt), f) != std::end(kBetaltFelt);
      if (metode == cLempelseCredit) SetPersonLock(r, p, false, false);
      else if (!betalt) SetPersonLock(r, p, true, true);
    }
    if (!halv && !Paragraf33)
      for (int k = 0; k < 3; ++k) {
        const int r = RowOf(kBetaltFelt[k]);
        if (!r) continue;
        const int rate = Rate(k);
        const bool exemption = metode == cLempelseExemptionNy || metode == cLempelseExemptionGl;
        SetPersonLock(r, p, rate == 0 || (rate == 100 && exemption), true);
      }
  }
  for (int k = 0; k < 3; ++k) {
    const int rate = Rate(k);
    const bool exemption = metode == cLempelseExemptionNy || metode == cLempelseExemptionGl;
    MetodeLabel[k]->setText(rate == 0 ? "Dansk beskatningsret" : rate == 100 && exemption ? "Exemption" : "Credit");
  }
  CopyRowsToRecord();
  ComputeContributions();
  LoadRowsFromRecord();
}

void TfUnderUdland3::IndkComboChange() {
  ApplyReliefSettings();
  Changed = true;
  if (Shell.MarkChanged) Shell.MarkChanged();
  if (Shell.ClearComputed) Shell.ClearComputed();
}

void TfUnderUdland3::RateExit(int kind) {
  if (edMax[kind]->text().trimmed().isEmpty()) edMax[kind]->setText("0");
  if (Rate(kind) == Land().Sats(kind)) return;
  ApplyReliefSettings();
  Changed = true;
  if (Shell.MarkChanged) Shell.MarkChanged();
  if (Shell.ClearComputed) Shell.ClearComputed();
}

bool TfUnderUdland3::DecideMatchingCredit() {
  TLandBlok& b = Land();
  const int32_t kode = b.LandKode();
  TLandOplysninger o;
  GetLandOplysninger(false, true, kode, true, o);
  for (int i = 0; i < 3; ++i) b.SetKodeA(i, o.A[i]);
  // Rates the user gives stand: those of the countries whose rates are the user's, and all of
  // "Ikke oplyst".
  const bool egen = kode == cLandIkkeOplyst;
  const double udbytte = egen || kode == 8 || kode == 14 ? b.Sats(0) : o.SatsUdbytte;
  const double renter = (egen || kode == 20 ? b.Sats(1) : o.SatsRenter) / (kode == 20 ? 2.0 : 1.0);
  const double royalty = (egen || kode == 20 || kode == 47 ? b.Sats(2) : o.SatsRoyalty) / (kode == 20 ? 2.0 : 1.0);
  bool ok = true;
  for (int p = 1; p <= 2; ++p) {
    struct TArt {
      bool Med;
      double Beregnet, Betalt;
      uint8_t Mode;
      std::size_t Ofs;
      const char* Start;
      const char* Skat;
      bool Halv;
    };
    const auto pos = [&](std::initializer_list<int> felter) {
      for (int f : felter)
        if (Row(f, p) > 0) return true;
      return false;
    };
    // "Ikke oplyst" asks whenever its rate lies strictly between 0 and 100.
    const auto mode = [&](uint8_t m, double rate) {
      return egen && m != cMatchingAltid && m != cMatchingAldrig && rate > 0 && rate < 100 ? cMatchingSpoerg : m;
    };
    const TArt arter[4] = {
        {pos({16093, 16094, 16157, 16158, 16085, 16124}), Row(16085, p), Row(16057, p) + Row(16125, p),
         mode(o.B[0], udbytte), 1246, "I skatten af aktieindkomsten for person ", "udbytteskat", false},
        {pos({16035}), udbytte * Row(16035, p) / 100, Row(16110, p), mode(o.B[0], udbytte), 1658,
         "I skatten af udbytteindtægt for person ", "skat", false},
        {pos({16036, 16092}), renter * (Row(16036, p) - Row(16092, p)) / 100, Row(16111, p), mode(o.B[1], renter),
         1660, "I skatten af renteindtægt for person ", "skat", kode == 20},
        {pos({16037}), royalty * Row(16037, p) / 100, Row(16112, p), mode(o.B[2], royalty), 1662,
         "I skatten af royaltyindtægt for person ", "skat", kode == 20}};
    for (const TArt& a : arter) {
      if (!a.Med) continue;
      const uint8_t valg = MatchingCreditValg(a.Mode, a.Beregnet, a.Betalt, a.Halv, [&] {
        const std::string t = std::string(a.Start) + std::to_string(p) +
                              " kan der lempes efter matching-creditprincippet - såfremt betingelserne herfor er "
                              "opfyldt - med den beregnede " + a.Skat + " kr " + FloatToStr(a.Beregnet) +
                              ". Er dette OK ?\r\n\r\nVælges Nej lempes med den faktisk betalte " + a.Skat + " kr " +
                              FloatToStr(a.Betalt) + ".";
        return static_cast<int>(Prompt().Ask(t, TMsgKind::Confirmation, TMsgButtons::YesNoCancel, TModalResult::mrYes));
      });
      if (valg == 0) ok = false;
      else b.SetByte(a.Ofs, p, valg);
    }
  }
  return ok;
}

bool TfUnderUdland3::CheckLine(int person, TBemaerkning& bem) {
  const TKontrolData d = KontrolData(S);
  const uint8_t ordning[2] = {Ordning[1], Ordning[2]};
  return CheckUdlandLand(d, static_cast<uint8_t>(person), Linje, Land(), ordning, bem);
}

bool TfUnderUdland3::FocusSettingsRemark(int remark) {
  QLineEdit* e = remark == 40301 ? edMax[1] : remark == 40302 || remark == 40305 ? edMax[2] : edMax[0];
  e->setFocus();
  return true;
}

void TfUnderUdland3::edLandEnter() {
  const int row = Model.ActiveRow();
  for (int felt : kBetaltFelt)
    if (row >= 1 && row == RowOf(felt)) {
      Model.Command(ccDown);
      InputTable->Refresh();
      return;
    }
}

long TfUnderUdland3::GetHelpContext() const {
  if (const long calc = ActiveCalculatorHelpContext()) return calc;
  if (Kode() == cLandIkkeOplyst) return HelpContext;
  const QWidget* focus = QApplication::focusWidget();
  int offset = 0;
  const auto sats = std::find(edMax.begin(), edMax.end(), focus);
  if (sats != edMax.end()) offset = SatsHjaelp[sats - edMax.begin()];
  else if (focus == InputTable) offset = RowHjaelp();
  return HelpContext + offset;
}
