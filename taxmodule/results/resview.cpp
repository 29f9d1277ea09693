#include "taxmodule/results/resview.h"

#include <QApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cstring>

#include "base/prompt.h"
#include "kit/entry/utabind.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxmodule/estates/udoedind.h"
#include "taxmodule/printouts/kontotekstlinjer.h"
#include "taxmodule/printouts/resultatadapter.h"
#include "taxmodule/uskatind.h"

std::string ResultatTekst(int32_t nr) {
  std::string tekst;
  GetKontoTekstOrBlank(GetKontoTekstFilePath(), nr, tekst);
  return tekst;
}


// ---- Figures ----

TResFyld::TResFyld(TZediBeregning& b, const TResultatPar& r, uint8_t kolonne) : B(b), R(&r), Kolonne(kolonne) {
  GetResultatBeloeb(b, S, r, kolonne);
}

double TResFyld::Medlem(const PersonResultat& r, std::size_t offset) {
  if (offset + sizeof(double) > sizeof r) throw ERangeError("Resultatfelt uden for posten");
  double v;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + offset, sizeof v);
  return v;
}

double TResFyld::Figur(const TResLinje& l, int person) const {
  switch (l.Art) {
    case TKildeArt::Resultat: return Res(l.Nr, person);
    case TKildeArt::Summer: return S[static_cast<int>(l.Nr)][person];
    case TKildeArt::Felt: return B.Kunde.Kunde().RecInd.Belob(l.Felt).GetBel(person, Kolonne);
    case TKildeArt::Sum1: return B.Kunde.Sum1().Blok(static_cast<int>(l.Nr)).GetBel(person, Kolonne);
    case TKildeArt::Arbm: {
      if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
      if (l.Nr + sizeof(double) > sizeof(TArbmRec)) throw ERangeError("AM-felt uden for posten");
      double v;
      std::memcpy(&v, reinterpret_cast<const char*>(&B.Arbm[person - 1]) + l.Nr, sizeof v);
      return v;
    }
    case TKildeArt::Tekst: return ResultatFelter()(*R, person, l.Tekst);
  }
  return 0;
}

// ---- The view ----

TfResultatVisning::TfResultatVisning(QWidget* owner, TKundeSession& session, const char* name, const char* caption,
                                     std::vector<TSideDef> sider, int skaermKode, long hjaelp, bool fokusEfterRefresh)
    : TfTQSDICh(owner), SkaermKode(skaermKode), FokusEfterRefresh(fokusEfterRefresh), Session(session),
      FSideDefs(std::move(sider)) {
  SetName(name);
  SetCaption(caption);
  HelpContext = hjaelp;
  auto* layout = new QVBoxLayout(this);
  NoteBook = new TNotebook(this);
  for (std::size_t p = 0; p < FSideDefs.size(); ++p) {
    FGrids.push_back(std::make_unique<TEntryGrid>(1, 3));
    TEntryGrid& g = *FGrids.back();
    g.Columns = {TCellComponent::Text(255), TCellComponent::Text(), TCellComponent::Text()};
    g.Columns[0].WordWrap = true;
    g.Columns[1].Alignment = g.Columns[2].Alignment = TCellAlign::caRight;
    g.ColWidths = {BaseTextColumnWidth(0, false), cResPersonKolBredde, cResPersonKolBredde};
    for (int c = 0; c < 3; ++c) g.Cell(0, c).Text = cResKolTitler[c];
    auto* t = new TOvcTable(g, NoteBook);
    t->setObjectName(QString("InputTable%1").arg(p));
    FTables.push_back(t);
    NoteBook->addTab(t, QString::fromUtf8(FSideDefs[p].Caption));
  }
  NoteBook->OnChange = [this] {
    LayoutColumns();
    SideSkiftet(Side());
  };
  layout->addWidget(NoteBook, 1);
  setMinimumWidth(500);
  SetBounds(Left(), Top(), 560, 600);
}

TfResultatVisning::~TfResultatVisning() = default;

int TfResultatVisning::Side() const { return std::max(0, NoteBook->currentIndex()); }

void TfResultatVisning::VaelgSide(int side) { NoteBook->SelectPage(side); }

bool TfResultatVisning::SideAktiv(int side) const { return FAktiv.at(static_cast<std::size_t>(side)); }

int TfResultatVisning::FindRaekke(int side, int32_t tekstNr) const {
  const TResSide& s = FSider->Side(side);
  for (int r = 1; r < s.RowCounter; ++r)
    if (s.Raekker[static_cast<std::size_t>(r)].Vaerdi.TekstNr == tekstNr) return r;
  return 0;
}

bool TfResultatVisning::RaekkeSkjult(int side, int row) const {
  return FSider->Side(side).Raekker.at(static_cast<std::size_t>(row)).Skjult;
}

std::unique_ptr<TResultatSider> TfResultatVisning::Fyld() {
  auto s = std::make_unique<TResultatSider>(static_cast<int>(FSideDefs.size()), ResultatTekst);
  if (!SidsteBeregning) throw Exception("Der er ingen beregning at vise.");
  std::unique_ptr<TZediBeregning> b = SidsteBeregning();
  FillAllPages(*s, *b);
  return s;
}

void TfResultatVisning::FormCreate() {
  TfTQSDICh::FormCreate();
  FAktiv.clear();
  for (int p = 0; p < static_cast<int>(FSideDefs.size()); ++p) {
    FAktiv.push_back(SideMulig(p));
    NoteBook->setTabEnabled(p, FAktiv.back());
  }
  // A fill that stops (the texts file missing) makes no view.
  FSider = Fyld();
  int skjulte = 0;
  for (int person = 1; person <= 2; ++person) {
    const bool skjul = PersonSkjult && PersonSkjult(person);
    if (skjul) ++skjulte;
    for (auto& g : FGrids) g->SetColHidden(person, skjul);
  }
  FBaseBredde = BaseTextColumnWidth(skjulte, StoreSkrifter());
  VisAlle();
  FKlar = true;
}

void TfResultatVisning::VisAlle() {
  for (std::size_t p = 0; p < FGrids.size(); ++p) {
    FSider->VisSide(static_cast<int>(p), *FGrids[p]);
    FGrids[p]->ColWidths[1] = FGrids[p]->ColWidths[2] = cResPersonKolBredde;
  }
  LayoutColumns();
  for (TOvcTable* t : FTables) t->Refresh();
}

void TfResultatVisning::LayoutColumns() {
  if (FGrids.empty()) return;
  const int side = Side();
  TEntryGrid& g = *FGrids[static_cast<std::size_t>(side)];
  g.ColWidths[0] = CalcResultTextWidth(std::max(Width(), 500), FBaseBredde ? FBaseBredde : BaseTextColumnWidth(0, false),
                                       StoreSkrifter());
  if (FSider) {
    std::vector<std::string> texts;
    const TResSide& s = FSider->Side(side);
    for (int r = 1; r < s.RowCounter; ++r) texts.push_back(s.Raekker[static_cast<std::size_t>(r)].Tekst);
    TfTqZediInd::AdjustRowHeights(4, g, texts, 0);
  }
  TOvcTable* t = FTables[static_cast<std::size_t>(side)];
  t->Refresh();
  ScrollHome(*t);
}

void TfResultatVisning::RefreshResult() {
  try {
    FSider = Fyld();
  } catch (const std::exception& e) {
    // The rows of the last fill stay; the view is never shown half filled.
    ShowError(e.what());
    return;
  }
  VisAlle();
  if (FokusEfterRefresh && isVisible()) FTables[static_cast<std::size_t>(Side())]->setFocus();
}

bool TfResultatVisning::ShowHelp(int, long& topic) {
  topic = HelpContext;
  return false;
}

void TAktiveringsBeregning::Aktiveret(QWidget* view, const std::function<bool(bool)>& beregn,
                                      const std::function<void()>& opfyld) {
  if (FIAktivering) return;
  // The activation that follows the message of a failed computation does not ask again.
  if (FSpringAktiveringOver) {
    FSpringAktiveringOver = false;
    return;
  }
  QPointer<QWidget> self(view);
  FIAktivering = true;
  const bool ok = !beregn || beregn(false);
  if (!self) return;
  FIAktivering = false;
  if (!ok) {
    FSpringAktiveringOver = true;
    return;
  }
  if (FFoersteAktivering) {
    FFoersteAktivering = false;
    return;
  }
  opfyld();
}

void TfResultatVisning::FormActivate() {
  TfTQSDICh::FormActivate();
  FAktivering.Aktiveret(this, Beregn, [this] {
    RefreshResult();
    FTables[static_cast<std::size_t>(Side())]->setFocus();
  });
}

void TfResultatVisning::FormClose(TCloseAction& action) {
  FKlar = false;
  action = TCloseAction::caFree;
  if (OnClosed) OnClosed();
}

void TfResultatVisning::resizeEvent(QResizeEvent* e) {
  TfTQSDICh::resizeEvent(e);
  if (FKlar) LayoutColumns();
}

void TfResultatVisning::showEvent(QShowEvent* e) {
  TfTQSDICh::showEvent(e);
  if (FKlar) LayoutColumns();
}

int TfResultatVisning::AddLinje(TResultatSider& s, int side, const TResFyld& f, const TResLinje& l) {
  if (l.Tekst == 0 && l.Caption) s.NextRowText = l.Caption;
  return s.AddAmountRow(side, l.Tekst, Kilde(f.Figur(l, 1)), Kilde(f.Figur(l, 2)), (l.Flag & cResSkjul) != 0,
                        (l.Flag & cResSum) ? StyleSum : StyleNormal, (l.Flag & cResNeg) != 0);
}

void TfResultatVisning::AddLinjer(TResultatSider& s, int side, const TResFyld& f, const TResLinje* fra,
                                  const TResLinje* til, bool side1) {
  for (const TResLinje* l = fra; l != til; ++l)
    if (side1 || !(l->Flag & cResKunSide1)) AddLinje(s, side, f, *l);
}
