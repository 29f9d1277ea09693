#include "business/results/uskatber.h"

#include <QGuiApplication>
#include <QScreen>

#include "business/core/virkrec.h"
#include "business/core/virkskat.h"
#include "business/shell/sdimain.h"
#include "kit/widgets/heldflag.h"

namespace {

const TVirkVisningOpsaetning kOpsaetning{TVirkIndtastArt::BeregnZedi, 2, "fBeregnZedi", "Skatteberegning",
                                         "Beregning af skat og AM-bidrag", 640, 287, 1300, false,
                                         &TMainForm::BeregnZediForm};

}  // namespace

TfBeregnZedi::TfBeregnZedi(TMainForm& main, int personCount)
    : TfVirkVisning(main, kOpsaetning), PersonCount(personCount) {}

void TfBeregnZedi::FormCreate() {
  TfVirkVisning::FormCreate();
  Grid.SetColHidden(2, PersonCount < 2);
  Grid.ColWidths[0] = 412;
  Closed = false;
}

std::vector<RowDef> TfBeregnZedi::RowList() const {
  constexpr uint8_t s = cVirkRowComputed, i = cVirkRowInfo;
  return {{5000, i, 0}, {5009, i, 0}, {5001, i, 0}, {5003, s, 0}, {5004, i, 0},
          {5005, i, 0}, {5006, s, 0}, {5007, i, 0}, {5008, i, 0}, {5010, i, 0}};
}

void TfBeregnZedi::InitHeader() {
  HeaderTexts = {};
  HeaderTexts[1] = " Person 1";
  HeaderTexts[2] = " Person 2";
}

std::vector<double> TfBeregnZedi::RowValues(int person) const {
  const PersonResultat& r = Resultat[person];
  const TVirkPersonRec& pr = Main.Virk.Person(person);
  // The labour-market part of the contribution; the rest of it is the special pension contribution.
  const double am = r.AMBidragIAlt;
  return {r.ZediIAlt - r.Topskat - r.Mellemskat,
          r.Mellemskat,
          r.Topskat,
          r.ZediIAlt,
          am,
          r.BruttoZediSm - am,
          r.ZediIAlt + r.BruttoZediSm,
          pr.Ordning == cOrdningPSL && pr.OrdningSidsteAar == cOrdningKAO ? SumBeloeb5(pr.KonjHenlPrimo) : 0.0,
          pr.Ordning == cOrdningVSO ? pr.PersonligIndkomstSidsteAar : 0.0,
          r.TopskatPersonlig};
}

void TfBeregnZedi::LoadValues(int) {
  const THeldFlag slut(FIBeregning, this);
  TResultatPar r;
  // The notice of a foreign business once per opening of the window: every activation
  // recomputes, and a box at each would stand between the user and the window's close box.
  const bool warn = !FNoticeGivet;
  FNoticeGivet = true;
  if (!GetZediBeregningResultat(Main.Virk, Main.CustomerPath, r, warn)) return;
  Resultat = r;
  for (int p = 1; p <= PersonCount && p <= 2; ++p) {
    const std::vector<double> v = RowValues(p);
    LoadColumn(p, v.data(), static_cast<int>(v.size()));
  }
}

void TfBeregnZedi::FormActivate() {
  // A message that reaches the window after it closed.
  if (Closed) return;
  TfVirkVisning::FormActivate();
}

bool TfBeregnZedi::RecomputeOnActivate() {
  if (FIBeregning) return false;
  // The first activation follows the fill of the window's creation.
  if (FFoersteAktivering) {
    FFoersteAktivering = false;
    return false;
  }
  // Answering a notice of the computation gives the window its activation back: no new
  // computation, or the notice would come for ever.
  if (FNoticeVist) {
    FNoticeVist = false;
    return false;
  }
  return true;
}

void TfBeregnZedi::FormDeactivate() {
  // A box of the computation took the activation.
  if (FIBeregning) FNoticeVist = true;
  TfVirkVisning::FormDeactivate();
}

void TfBeregnZedi::FormClose(TCloseAction& action) {
  TfVirkVisning::FormClose(action);
  Closed = true;
}

void TfBeregnZedi::FitBelowMainForm(bool widen) {
  if (static_cast<QWidget*>(&Main) == this) return;
  const QRect m = Main.frameGeometry();
  const QScreen* screen = Main.screen() ? Main.screen() : QGuiApplication::primaryScreen();
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const int top = m.top() + m.height(), left = m.left();
  const int width = widen ? (Main.isMaximized() ? m.width() : work.width() - left) : this->width();
  const int height = std::min(this->height(), work.height() - top);
  // The desktop may place the window otherwise: asked for, not relied on.
  setGeometry(left, top, width, std::max(height, 100));
  Placed = true;
}
