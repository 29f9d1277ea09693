// The limits and rates view.
#include "taxmodule/results/usatser.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/satstekst.h"
#include "base/tpstring.h"
#include "data/aarsatser.h"
#include "data/virkrecord.h"
#include "kit/widgets/application.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/results/ejendomsvaerdiskat.h"
#include "taxmodule/results/resview.h"
#include "taxmodule/shell/lavvisning.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"

namespace {

constexpr long cSatserHjaelp = 3000;
constexpr int cMinBredde = 600, cMinHoejde = 491;

// A zero that rounds from below shows without its sign.
double UdenMinusNul(uint8_t decimaler, double v) {
  const double r = RoundDecimals(decimaler, v);
  return r == 0 ? 0.0 : r;
}
std::string Pct(double v) { return FormatSats(v); }
std::string Kr(double v) { return FloatToThousandsStr(UdenMinusNul(0, v)); }

std::string Nr(const char* stamme, int p) { return std::string(stamme) + std::to_string(p); }

}  // namespace

TfSatser::TfSatser(QWidget* owner, TKundeSession& session, const TAarTabeller& tabeller, bool visPerson2)
    : TfTQSDICh(owner), VisPerson2(visPerson2), Session(session), Tabeller(tabeller) {
  SetName("fSatser");
  SetCaption("Grænser og satser");
  HelpContext = cSatserHjaelp;

  auto* cols = new QHBoxLayout(this);
  auto* venstre = new QVBoxLayout;
  auto* hoejre = new QVBoxLayout;
  cols->addLayout(venstre);
  cols->addLayout(hoejre);
  auto gruppe = [this](QVBoxLayout* col, const char* caption, QGridLayout*& grid) {
    auto* g = new QGroupBox(QString::fromUtf8(caption), this);
    grid = new QGridLayout(g);
    grid->setVerticalSpacing(1);
    grid->setColumnStretch(0, 1);
    col->addWidget(g);
    return g;
  };
  auto overskrift = [this](QGroupBox* g, QGridLayout* grid, int row, int col) {
    for (int p = 1; p <= 2; ++p) {
      QLabel* l = Label(g, "", ("Person " + std::to_string(p)).c_str());
      grid->addWidget(l, row, col + (p - 1) * 2, 1, 2, Qt::AlignRight);
    }
  };

  QGridLayout* grid;
  QGroupBox* g = gruppe(venstre, " Indkomstskat ", grid);
  overskrift(g, grid, 0, 1);
  int row = 1;
  for (auto [tekst, stamme] : {std::pair{"Bundskat", "lBundPct"}, {"Mellemskat", "lMlmPct"}, {"Topskat", "lTopPct"},
                               {"Nedslag skrå skatteloft", "lSkraaPct"}, {"Sundhedsbidrag", "lSundPct"},
                               {"Statsskat ialt", "lStatPct"}, {"Kommuneskat", "lKomPct"}, {"Kirkeskat", "lKirkePct"},
                               {"Maksimal indkomstskattepct.", "lMaxPct"}}) {
    const std::string a = Nr(stamme, 1), b = Nr(stamme, 2);
    Raekke(g, grid, row++, tekst, {a.c_str(), b.c_str()}, true, "0.00");
  }

  g = gruppe(venstre, " Personfradrag ", grid);
  Raekke(g, grid, 0, "Almindeligt, kommune", {"lSats1"}, false, "0");
  Raekke(g, grid, 1, "Almindeligt, stat", {"lSats2"}, false, "0");
  Raekke(g, grid, 2, "Unge under 18 år", {"lSats5"}, false, "0");
  overskrift(g, grid, 3, 1);
  Raekke(g, grid, 4, "Kommune", {"lAnvKommFrad1", "lAnvKommFrad2"}, false, "0");
  Raekke(g, grid, 5, "Stat", {"lAnvStatFrad1", "lAnvStatFrad2"}, false, "0");
  Raekke(g, grid, 6, "Vejet", {"lVejet1", "lVejet2"}, false, "0");

  g = gruppe(venstre, " Kommune ", grid);
  Raekke(g, grid, 0, "Person 1", {"labKomm1"}, false, "Ingen");
  Raekke(g, grid, 1, "Person 2", {"labKomm2"}, false, "Ingen");
  venstre->addStretch(1);

  g = gruppe(hoejre, " Grænser ", grid);
  Raekke(g, grid, 0, "Mellemskat", {"lSats6"}, false, "0");
  Raekke(g, grid, 1, "Topskat", {"lSats7"}, false, "0");
  Raekke(g, grid, 2, "Laveste progressionsgrænse for aktieindkomst", {"lblProgLav"}, false, "0");
  Raekke(g, grid, 3, "Højeste progressionsgrænse for aktieindkomst", {"lblProgHoej"}, false, "0");
  Raekke(g, grid, 4, "Grænsebeløb ved ber. af ejendomsværdiskat", {"lSats8"}, false, "0");

  g = gruppe(hoejre, " Arbejdsmarkedsbidrag ", grid);
  Raekke(g, grid, 0, "Sats for arbejdsmarkedsbidrag", {"labAM1"}, true, "0.00");
  Raekke(g, grid, 1, "Sats for særlig pensionsopsparing", {"labSrl1"}, true, "0.00");

  g = gruppe(hoejre, " Virksomhedsskat ", grid);
  row = 0;
  for (auto [tekst, navn] :
       {std::pair{"Virksomhedsskat (1987-1990)", "lVirkPct1"}, {"Virksomhedsskat (1991)", "lGl2Virk1"},
        {"Virksomhedsskat (1992-1998)", "lGlVirk1"}, {"Virksomhedsskat (1999-2000)", "lGlVirkV1"},
        {"Virksomhedsskat (2001-2004)", "lVirk2001"}, {"Virksomhedsskat (2005-2006)", "lVirk2005"},
        {"Virksomhedsskat (2007-    )", "lVirk2007"}, {"Konjunkturudligningsskat (   - 1998)", "lKonjukturZedi98"},
        {"Konjunkturudligningsskat (1999-2000)", "lKonjukturZedi99"},
        {"Konjunkturudligningsskat (2001-2004)", "lKonjukturZedi2001"},
        {"Konjunkturudligningsskat (2005-2006)", "lKonjukturZedi2005"},
        {"Konjunkturudligningsskat (2007-     )", "lKonjukturZedi2007"}})
    Raekke(g, grid, row++, tekst, {navn}, true, "0.00");

  g = gruppe(hoejre, " Satser for beregning af skat af aktieindkomst ", grid);
  Raekke(g, grid, 0, "Under laveste progressionsgrænse", {"lblAktieUnderProg"}, true, "0.00");
  Raekke(g, grid, 1, "Mellem progressionsgrænserne", {"lblAktieMellemProg"}, true, "0.00");
  Raekke(g, grid, 2, "Over højeste progressionsgrænse", {"lblAktieOverProg"}, true, "0.00");
  hoejre->addStretch(1);

  SetBounds(0, 0, 592, 517);
}

QLabel* TfSatser::Label(QWidget* parent, const char* name, const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(name);
  return l;
}

void TfSatser::Raekke(QGroupBox* group, QGridLayout* grid, int row, const char* text,
                      std::initializer_list<const char*> labels, bool pct, const char* design) {
  grid->addWidget(Label(group, "", text), row, 0);
  int col = 1;
  for (const char* navn : labels) {
    QLabel* l = Label(group, navn, design);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(labels.size() == 1 && !pct ? 90 : 44);
    grid->addWidget(l, row, col++);
    if (pct) grid->addWidget(Label(group, "", "%"), row, col);
    ++col;
  }
}

void TfSatser::Saet(const char* label, const std::string& text) {
  if (auto* l = findChild<QLabel*>(label)) l->setText(QString::fromStdString(text));
}

std::string TfSatser::Tekst(const std::string& label) const {
  const auto* l = findChild<QLabel*>(QString::fromStdString(label));
  return l ? l->text().toStdString() : std::string();
}

void TfSatser::UpdateSatser() {
  const int i = GetAarIndex(cBeregningsAar);
  const TAarTabeller& t = Tabeller;
  const TStamdataRec& st = Session.StamData().Rec;
  const std::unique_ptr<TZediBeregning> b = SidsteBeregning ? SidsteBeregning() : nullptr;
  const TResultatRecords* res = Session.ResultatRecords();
  TAarSatser bidrag;
  bidrag.InitYearRates();

  for (int p = 1; p <= (VisPerson2 ? 2 : 1); ++p) {
    const int pi = p - 1;
    const auto n = [p](const char* stamme) { return Nr(stamme, p); };
    Saet(n("labKomm").c_str(), b ? b->KommuneNavn[pi] : std::string());
    Saet(n("lVejet").c_str(), Kr(res ? res->BResult[p].PFVaegtetGns : 0));
    Saet(n("lAnvKommFrad").c_str(), Kr(b ? b->Satser.PFKomm[pi] : 0));
    Saet(n("lAnvStatFrad").c_str(), Kr(b ? b->Satser.PFBund[pi] : 0));
    const double reduktion = b ? b->Satser.SkatteloftReduktion[pi] : 0;
    const double sund = GetFeltSats(st.KommuneNr[pi]);
    Saet(n("lBundPct").c_str(), Pct(t.SatsBundskat[i] * 100));
    Saet(n("lMlmPct").c_str(), Pct(t.SatsMellemskat[i] * 100));
    Saet(n("lTopPct").c_str(), Pct(t.SatsTopskat[i] * 100));
    Saet(n("lSkraaPct").c_str(), Pct(reduktion * -100));
    Saet(n("lSundPct").c_str(), Pct(sund * 100));
    const double stat = (t.SatsBundskat[i] + t.SatsMellemskat[i] + t.SatsTopskat[i] + sund - reduktion) * 100;
    Saet(n("lStatPct").c_str(), Pct(stat));
    if (p == 1) {
      Saet("labAM1", Pct(bidrag.Basis[0][i] * 100));
      Saet("labSrl1", Pct(bidrag.AarsTillaeg[i] * 100));
    }
    if (IsBegrSkattepligtig(st)) {
      Saet(n("labKomm").c_str(), "Begrænset skattepligt");
      Saet(n("lKomPct").c_str(), Pct(st.BegrPct[pi]));
      Saet(n("lKirkePct").c_str(), "0");
      Saet(n("lMaxPct").c_str(), Pct(stat + st.BegrPct[pi]));
      continue;
    }
    const double kommune = st.Satser[pi].KommunePct;
    Saet(n("lKomPct").c_str(), Pct(kommune));
    // Whoever pays no church tax in the year shows none, whenever he left the church.
    const bool kirke = !res || res->BResult[p].KirkeDage > 0;
    const double kirkePct = kirke ? st.Satser[pi].KirkePct : 0;
    Saet(n("lKirkePct").c_str(), Pct(kirkePct));
    Saet(n("lMaxPct").c_str(), Pct(stat + kommune + kirkePct));
  }

  Saet("lSats1", Kr(t.PersonfradragKomm[i]));
  Saet("lSats2", Kr(t.PersonfradragBund[i]));
  Saet("lSats5", Kr(t.PersonfradragUnder18[i]));
  Saet("lSats6", Kr(t.MellemskatGraense[i]));
  Saet("lSats7", Kr(t.TopskatGraense[i]));
  Saet("lblProgLav", Kr(t.AktieGraenseLav[i]));
  Saet("lblProgHoej", Kr(t.AktieGraenseHoej[i]));
  Saet("lSats8", Kr(StandardEjdZediTabeller().EjdZediGraense[i]));
  const char* virk[] = {"lVirkPct1", "lGl2Virk1", "lGlVirk1", "lGlVirkV1", "lVirk2001", "lVirk2005", "lVirk2007"};
  for (int k = 0; k < cBeloeb7Antal; ++k) Saet(virk[k], Pct(kSatser7[k]));
  const char* konj[] = {"lKonjukturZedi98", "lKonjukturZedi99", "lKonjukturZedi2001", "lKonjukturZedi2005",
                        "lKonjukturZedi2007"};
  for (int k = 0; k < cBeloeb5Antal; ++k) Saet(konj[k], Pct(kSatser5[k]));
  Saet("lblAktieUnderProg", Pct(t.SatsAktie28[i] * 100));
  Saet("lblAktieMellemProg", Pct(t.SatsAktie43[i] * 100));
  Saet("lblAktieOverProg", Pct(t.SatsAktie45[i] * 100));
}

// ---- Placement ----

QRect TfSatser::BelowMainForm(const QRect& main, bool mainMaximized, int height, int screenHeight) {
  const int top = main.top() + main.height() - 2;
  if (mainMaximized || height > screenHeight) height = screenHeight - (main.top() + main.height()) + 4;
  return QRect(main.left(), top, main.width(), height);
}

void TfSatser::PlaceBelowMainForm() {
  TForm* main = Application().MainForm;
  if (!main || main == this) return;
  const QRect r = BelowMainForm(QRect(main->Left(), main->Top(), main->Width(), main->frameGeometry().height()),
                                main->WindowState() == TWindowState::wsMaximized, Height(), ScreenSize().height());
  SetBounds(r.left(), r.top(), r.width(), r.height());
  FPlaced = true;
}

void TfSatser::GetMinMaxInfo(TMinMaxInfo& info) {
  TfTQSDICh::GetMinMaxInfo(info);
  info.MinTrackSize = QSize(cMinBredde, cMinHoejde);
}

void TfSatser::changeEvent(QEvent* e) {
  if (e->type() != QEvent::WindowStateChange || Application().MainForm == this) {
    TfTQSDICh::changeEvent(e);
    return;
  }
  setUpdatesEnabled(false);
  TfTQSDICh::changeEvent(e);
  const Qt::WindowStates nu = windowState();
  const Qt::WindowStates foer = static_cast<QWindowStateChangeEvent*>(e)->oldState();
  if (nu & Qt::WindowMinimized) {
    FPlacedFoerMinimering = FPlaced;
    FPlaced = false;
  } else if (foer & (Qt::WindowMinimized | Qt::WindowMaximized)) {
    if (FPlacedFoerMinimering) PlaceBelowMainForm();
    FPlaced = FPlacedFoerMinimering = false;
  }
  setUpdatesEnabled(true);
}

// ---- Life ----

void TfSatser::FormCreate() {
  TfTQSDICh::FormCreate();
  ApplyMinMaxInfo();
  PlaceBelowMainForm();
}

void TfSatser::FormActivate() {
  TfTQSDICh::FormActivate();
  FAktivering.Aktiveret(this, Beregn, [this] { UpdateSatser(); });
}

void TfSatser::FormClose(TCloseAction& action) { action = TCloseAction::caFree; }

void RegisterSatser() {
  TVinduesFabrikker& f = VinduesFabrikker();
  f.Vindue(TVindueArt::Satser) = [](TMainForm& m, int, int) {
    return LavVisning<TfSatser>(m, [&m] {
      const bool par = (GetCoupleFlag(m.Session.StamData().Rec) >> 8) == 1;
      return new TfSatser(&m, m.Session, m.Beregning.Tabeller, par);
    });
  };
  f.SatserRefresh = RefreshSatser;
}

void RefreshSatser(TMainForm& form) {
  if (auto* v = dynamic_cast<TfSatser*>(form.AabentVindue(TVindueArt::Satser))) v->UpdateSatser();
}
