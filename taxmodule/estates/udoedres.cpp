#include "taxmodule/estates/udoedres.h"

#include <QApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <cstring>

#include "base/numdate.h"
#include "data/dageperiode.h"
#include "data/ktotxtny.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxmodule/estates/udoedind.h"
#include "taxmodule/printouts/kontotekstlinjer.h"
#include "taxmodule/uskatind.h"

TfSkiftetBoRes::TfSkiftetBoRes(QWidget* owner, TSkiftetBo& bo, TKundeSession& kunde, int person,
                               const std::string& customerFile)
    : TfTQSDICh(owner), Person(person), Bo(bo), Kunde(kunde), CustomerFileName(customerFile) {
  if (person < 1 || person > 2) throw ERangeError("Årsopgørelse skiftet bo: person " + std::to_string(person));
  SetName("fSkiftetBoRes");
  SetCaption("Årsopgørelse skiftet bo");
  HelpContext = cSkiftetBoHjaelpNr;
  auto* layout = new QVBoxLayout(this);
  NoteBook = new TNotebook(this);
  const char* const titler[cBoResSider] = {"&Årsopgørelse", "&Datoer og perioder"};
  for (int p = 0; p < cBoResSider; ++p) {
    Grids[p] = std::make_unique<TEntryGrid>(2, 3);
    TEntryGrid& g = *Grids[p];
    g.Columns = {TCellComponent::Text(255), TCellComponent::Text(), TCellComponent::Text()};
    g.Columns[0].WordWrap = true;
    g.ColWidths = {325, 70, 70};
    SetupBoExtraComponents(g);
    g.Cell(0, 0).Text = "Tekst";
    g.Cell(0, 1).Text = g.Cell(0, 2).Text = "kroner";
    Tables[p] = new TOvcTable(g, NoteBook);
    Tables[p]->setObjectName(QString("InputTable%1").arg(p));
    NoteBook->addTab(Tables[p], QString::fromUtf8(titler[p]));
  }
  NoteBook->OnChange = [this] { LayoutColumns(); };
  layout->addWidget(NoteBook, 1);
  Panel = new QLabel(QString::fromStdString("Person " + std::to_string(person) + " er afdød"), this);
  Panel->setAlignment(Qt::AlignCenter);
  layout->addWidget(Panel);
  setMinimumWidth(550);
  SetBounds(Left(), Top(), 620, 600);
}

TfSkiftetBoRes::~TfSkiftetBoRes() = default;

void TfSkiftetBoRes::FormCreate() {
  TfTQSDICh::FormCreate();
  Refresh();
  FBuilt = true;
}

void TfSkiftetBoRes::Refresh() {
  TDoedsboArbejde& a = Bo.Arbejde();
  GetDoedsboRecord(Bo.Aktuelt(), Person, a.Data);
  a.Periode = InitDoedsboParams(Kunde.StamData().Rec, Person);
  TBemaerkning bem;
  if (Bo.CheckSkiftetBoBeloeb(Person, bem)) {
    FRemarkShown = false;
    Bo.RunDoedsboBeregning(Person);
  } else if (!FRemarkShown || std::memcmp(&FRemarkRec, &a.Data, sizeof a.Data) != 0) {
    // Once for these data: closing the box activates the window again.
    FRemarkShown = true;
    std::memcpy(&FRemarkRec, &a.Data, sizeof a.Data);
    ShowBemaerkning(cProgramTitel, bem);
  }
  BuildRows();
  LayoutColumns();
}

void TfSkiftetBoRes::BuildRows() {
  const uint8_t art = Kunde.StamData().Rec.SkiftetBoArt;
  const bool skattepligtigt = IsBoType1(art);
  const std::string kto = GetKontoTekstFilePath();
  const TDoedsboArbejde& a = Bo.Arbejde();
  const TBoZediResultat& r = a.Resultat;
  const TSkiftetBoPeriode& pd = a.Periode;
  for (auto& l : Lines) l.clear();
  enum TArt { Beloeb1, Beloeb2, Total1, TotalBegge, Tekst, Skille };
  struct TValg {
    bool Skjul0 = false, Neg = false, G = false;
    std::string Tekst;
    bool HasTekst = false;
    TBoValueType Type = TBoValueType::Amount;
  };
  auto add = [&](int page, int32_t felt, TArt art2, double v, TValg o = {}) {
    if (o.Skjul0 && RoundDecimals(0, v) == 0) return;
    TBoLine l;
    l.FeltNr = felt ? MapDoedsboFeltNr(felt, art) : 0;
    l.BaseFeltNr = felt;
    l.HelpNr = o.G || !felt ? cSkiftetBoHjaelpNr : GetDoedsboHelpNr(l.FeltNr, art);
    l.Text = o.HasTekst ? o.Tekst : l.FeltNr ? GetKontoTekst(kto, l.FeltNr) : std::string();
    l.Type = o.Type;
    const bool total = art2 == Total1 || art2 == TotalBegge;
    for (TBoColumn& c : l.Col) c.Kind = art2 == Skille ? cBoSeparator : total ? cBoTotal : cBoInfo;
    const int col = art2 == Beloeb2 ? 1 : 0;
    if (art2 != Tekst && art2 != Skille) {
      l.Col[col].Shown = true;
      l.Col[col].Get = [v] { return v; };
      l.Col[col].Negated = o.Neg;
      if (art2 == TotalBegge) {
        l.Col[1].Shown = true;
        l.Col[1].Get = [v] { return v; };
      }
    }
    l.Read();
    Lines[page].push_back(std::move(l));
  };
  auto h0 = [](bool neg = false) {
    TValg o;
    o.Skjul0 = true;
    o.Neg = neg;
    return o;
  };
  auto neg = [] {
    TValg o;
    o.Neg = true;
    return o;
  };
  auto tekst = [](std::string t, bool neg, bool skjul0) {
    TValg o;
    o.HasTekst = true;
    o.Tekst = std::move(t);
    o.Neg = neg;
    o.Skjul0 = skjul0;
    return o;
  };
  const TValg G = [] {
    TValg o;
    o.G = true;
    return o;
  }();

  add(0, 25536, Beloeb1, r.Felt25536);
  add(0, 25592, Beloeb1, r.Felt25592);
  add(0, 25593, Total1, r.Felt25593);
  add(0, 25538, Beloeb1, r.Felt25538, h0());
  add(0, 0, Skille, 0, G);
  add(0, 25685, Beloeb1, a.Aktie.Felt25685);
  add(0, 25616, Beloeb1, a.Aktie.Felt25616);
  add(0, 25618, Total1, a.Aktie.Felt25618);
  add(0, 0, Skille, 0, G);
  add(0, 25540, Beloeb1, r.Felt25540);
  add(0, 25600, Beloeb1, r.Felt25600);
  add(0, 25601, Beloeb1, r.Felt25601);
  add(0, 25602, Beloeb1, r.Felt25602);
  if (skattepligtigt) {
    std::string t;
    KontoTekstMonths(MapDoedsboFeltNr(25544, art), t, r.MaanederEfter, r.FradragPrMaanedEfter);
    add(0, 25544, Beloeb1, r.FradragEfterDoed, tekst(t, true, false));
  }
  {
    std::string t;
    KontoTekstMonths(MapDoedsboFeltNr(25547, art), t, r.MaanederFoer, r.FradragPrMaanedFoer);
    add(0, 25547, Beloeb1, r.FradragFoerDoed, tekst(t, true, false));
  }
  add(0, 25604, Total1, r.Felt25604);
  add(0, 25550, Beloeb1, r.Felt25550, h0(true));
  add(0, 25551, Beloeb1, r.Felt25551, h0(true));
  add(0, 25552, Beloeb1, r.Felt25552);
  add(0, 25553, Beloeb1, r.Felt25553, neg());
  add(0, 25554, Total1, r.Felt25554);
  add(0, 25362, Beloeb1, r.Felt25362);
  add(0, 25556, TotalBegge, r.Felt25556);
  add(0, 25351, Beloeb1, r.Felt25351);
  add(0, 25572, Beloeb1, r.Felt25572, h0());
  add(0, 25573, Beloeb1, r.Felt25573, h0());
  add(0, 25574, Beloeb1, r.Felt25574, h0());
  add(0, 25576, Beloeb1, r.Felt25576, h0());
  add(0, 25352, Beloeb1, r.Felt25352, h0(true));
  add(0, 25578, Beloeb1, r.Felt25578, h0());
  add(0, 25363, Beloeb1, r.Felt25363, h0());
  {
    std::string t;
    KontoTekstDays(MapDoedsboFeltNr(25569, art), pd.Dage360TilDoed, t, a.Data.Plads(43));
    add(0, 25569, Beloeb1, r.Felt25569, tekst(t, true, true));
  }
  add(0, 25580, TotalBegge, r.Felt25580);
  if (r.Felt25582 > 0) add(0, 25582, Beloeb2, r.Felt25582);
  else add(0, 25581, Beloeb2, r.Felt25581);
  if (r.Felt25587 > 0) {
    add(0, 25589, Beloeb1, r.Felt25589, h0());
    add(0, 25587, Beloeb1, r.Felt25587, h0(true));
    add(0, 25583, TotalBegge, r.Felt25583, h0());
  } else {
    add(0, 25583, Beloeb2, r.Felt25583, h0());
  }
  add(0, 25584, Beloeb2, r.Felt25584, h0());
  add(0, 25585, Beloeb2, r.Felt25585, h0());
  add(0, 25586, Beloeb2, r.Felt25586, h0());
  add(0, 0, Skille, 0, tekst("RESULTAT AF ÅRSOPGØRELSE", false, false));
  const uint16_t bemaerkninger[5] = {r.ResultatTekst, r.ResultatTekst2, 0, 0, 0};
  for (uint16_t kode : bemaerkninger) {
    if (kode == 0) continue;
    std::string t;
    KontoTekstRate(kode, t, pd.DoedDato);
    add(0, 0, Tekst, 0, tekst(t, false, false));
  }
  add(0, 25590, Beloeb2, r.Felt25590, h0());
  add(0, 25591, Beloeb2, r.Felt25591, h0());

  // Page 1: dates and day counts, all in amount 2.
  auto dato = [] {
    TValg o;
    o.Type = TBoValueType::Date;
    return o;
  };
  auto tal = [] {
    TValg o;
    o.Type = TBoValueType::Number;
    return o;
  };
  if (CompareDateToYear(0, 2009, pd.IndkomstAarStart)) add(1, 25052, Beloeb2, pd.IndkomstAarStart, dato());
  add(1, 25053, Beloeb2, pd.DoedDato, dato());
  if (skattepligtigt) {
    add(1, 25054, Beloeb2, pd.SkaeringsDato, dato());
    add(1, 25064, Beloeb2, pd.DageFraAarStart, tal());
    if (pd.DageTilDoed != pd.DageIAlt) add(1, 25061, Beloeb2, pd.DageTilDoed, tal());
    if (pd.DageEfterDoed != 0) add(1, 25062, Beloeb2, pd.DageEfterDoed, tal());
    add(1, 25063, Beloeb2, pd.DageIAlt, tal());
  } else {
    add(1, 25064, Beloeb2, pd.DageFraAarStart, tal());
    add(1, 25061, Beloeb2, pd.DageTilDoed, tal());
  }

  for (int p = 0; p < cBoResSider; ++p) {
    if (Lines[p].size() > cBoResMaxLinjer) throw ERangeError("Årsopgørelse skiftet bo: for mange linjer");
    TEntryGrid& g = *Grids[p];
    g.SetRowCount(static_cast<int>(Lines[p].size()) + 1);
    for (int i = 0; i < static_cast<int>(Lines[p].size()); ++i) ShowBoLine(g, i + 1, Lines[p][i], cBoResKolonner);
    Tables[p]->Refresh();
  }
}

const TBoLine* TfSkiftetBoRes::FindLine(int page, int32_t feltNr, int column) const {
  for (const TBoLine& l : Lines[page])
    if (l.BaseFeltNr == feltNr && (column < 0 || l.Col[column].Shown)) return &l;
  return nullptr;
}

bool TfSkiftetBoRes::ShowHelp(int, long& topic) {
  topic = HelpContext;
  return false;
}

void TfSkiftetBoRes::FormActivate() {
  TfTQSDICh::FormActivate();
  if (OnActivated) OnActivated();
  if (FBuilt) Refresh();
}

void TfSkiftetBoRes::showEvent(QShowEvent* e) {
  TfTQSDICh::showEvent(e);
  if (FBuilt) LayoutColumns();
}

void TfSkiftetBoRes::FormClose(TCloseAction& action) { action = TCloseAction::caFree; }

void TfSkiftetBoRes::resizeEvent(QResizeEvent* e) {
  TfTQSDICh::resizeEvent(e);
  if (FBuilt) LayoutColumns();
}

void TfSkiftetBoRes::LayoutColumns() {
  const int page = std::max(0, NoteBook->currentIndex());
  TEntryGrid& g = *Grids[page];
  const bool large = QApplication::primaryScreen() && QApplication::primaryScreen()->logicalDotsPerInch() > 96;
  g.ColWidths[0] = std::max(100, Width() - (large ? 219 : 175));
  std::vector<std::string> texts;
  for (const TBoLine& l : Lines[page]) texts.push_back(l.Text);
  TfTqZediInd::AdjustRowHeights(4, g, texts, 0);
  Tables[page]->Refresh();
  ScrollHome(*Tables[page]);
}
