#include "taxmodule/estates/udoedind.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "base/numdate.h"
#include "base/prompt.h"
#include "data/dageperiode.h"
#include "data/doedsbo.h"
#include "data/ktotxtny.h"
#include "kit/widgets/entrytable.h"
#include "taxmodule/printouts/kontotekstlinjer.h"
#include <QScrollBar>
#include "kit/widgets/tabs.h"
#include "kit/windows/utqsdi.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxmodule/entry/uunder3.h"
#include "taxmodule/shell/skiftetbotjenester.h"
#include "kit/widgets/modaldialog.h"

namespace {

const char* const cSideTitler[cBoSider] = {"&Skattepligtig indkomst",
                                           "&Fradrag i indkomst",
                                           "&Opgørelse af skattepligtig indkomst",
                                           "&Betalte skatter",
                                           "&Aktieindkomst",
                                           "O&psparet overskud"};
// Pages without the number column, and the page without the second box.
bool HasNrColumn(int page) { return page != 3 && page != 5; }
bool HasSpec2Column(int page) { return page != 5; }

inline constexpr int32_t cHjaelpKAO = 25124;

struct TLinjeValg {
  bool Nr = false;       // a numbered line
  bool G = false;        // the form's general help
  bool Neg1 = false, Neg2 = false;
  bool NoBase = false;   // no remark names it
  int32_t HelpOf = 0;    // the help of another field
  bool HasText = false;
  std::string Text;
  bool Separator = false;
};

}  // namespace

void ScrollHome(TOvcTable& table) {
  // A table refreshed before it had its size scrolled to its active cell as if it were tiny.
  table.horizontalScrollBar()->setValue(0);
  if (table.Grid().ActiveRow() <= 20) table.verticalScrollBar()->setValue(0);
}

TfSkiftetBo::TfSkiftetBo(QWidget* owner, TSkiftetBo& bo, TKundeSession& kunde, int person,
                         const std::string& customerFile, uint8_t ownerOption, bool enterMovesField,
                         uint8_t scaleOption)
    : TfTqZediInd(owner, 1, true, scaleOption, enterMovesField, ownerOption), Person(person), Bo(bo), Kunde(kunde) {
  if (person < 1 || person > 2) throw ERangeError("Skiftet bo: person " + std::to_string(person));
  SetName("fSkiftetBo");
  SetCaption("Skiftet bo");
  CustomerFileName = customerFile;
  HelpContext = cSkiftetBoHjaelpNr;
  auto* layout = new QVBoxLayout(this);
  NoteBook = new TNotebook(this);
  for (int p = 0; p < cBoSider; ++p) {
    Grids[p] = std::make_unique<TEntryGrid>(2, 6);
    TEntryGrid& g = *Grids[p];
    g.Columns = {TCellComponent::Text(2), TCellComponent::Text(255), TCellComponent::CheckBox(), TCellComponent(),
                 TCellComponent::CheckBox(), TCellComponent()};
    SetAmountCellFormat(g.Columns[cBoBeloeb1Kol]);
    SetAmountCellFormat(g.Columns[cBoBeloeb2Kol]);
    g.Columns[cBoTekstKol].WordWrap = true;
    // Number, boxes and amounts take what the fixed part of the width leaves.
    g.ColWidths = {26, 300, 15, 68, 15, 68};
    SetupBoExtraComponents(g);
    g.SetColHidden(cBoNrKol, !HasNrColumn(p));
    g.SetColHidden(cBoSpec2Kol, !HasSpec2Column(p));
    g.OnDoneEdit = [this](int row, int col) { InputTable0DoneEdit(row, col); };
    Tables[p] = new TOvcTable(g, NoteBook);
    Tables[p]->setObjectName(QString("InputTable%1").arg(p));
    Tables[p]->OnCalculatorDrop = [this](int row, int col, const std::string& text) { DropOnCell(row, col, text); };
    NoteBook->addTab(Tables[p], QString::fromUtf8(cSideTitler[p]));
  }
  NoteBook->OnChanging = [this] {
    EndEdit();
    if (HasChanged()) Recalculate(0);
    return true;
  };
  NoteBook->OnChange = [this] { PageChanged(); };
  layout->addWidget(NoteBook, 1);
  Panel = new QLabel(this);
  Panel->setAlignment(Qt::AlignCenter);
  layout->addWidget(Panel);
  const bool large = QApplication::primaryScreen() && QApplication::primaryScreen()->logicalDotsPerInch() > 96;
  setMinimumWidth(large ? 810 : 648);
  SetBounds(Left(), Top(), 700, 560);
}

TfSkiftetBo::~TfSkiftetBo() = default;

void TfSkiftetBo::FormCreate() {
  TfTqZediInd::FormCreate();
  FPage = 0;
  TDoedsboArbejde& a = Bo.Arbejde();
  GetDoedsboRecord(Bo.Aktuelt(), Person, a.Data);
  a.Periode = InitDoedsboParams(Kunde.StamData().Rec, Person);
  Bo.RunDoedsboBeregning(Person);
  BuildRows();
  for (int p = 0; p < cBoSider; ++p) {
    Grid(p).Cell(0, cBoNrKol).Text = "Pkt";
    Grid(p).Cell(0, cBoBeloeb2Kol).Text = "kroner";
  }
  RecordToRows();
  LayoutColumns();
  Panel->setText(QString::fromStdString("Person " + std::to_string(Person) + " er afdød"));
  FocusLine(0, 1);
  FBuilt = true;
}

void TfSkiftetBo::BuildRows() {
  const uint8_t art = Kunde.StamData().Rec.SkiftetBoArt;
  const bool skattepligtigt = IsBoType1(art);
  const std::string kto = GetKontoTekstFilePath();
  int nr = 0;
  auto arb = [this]() -> TDoedsboArbejde& { return Bo.Arbejde(); };
  auto E = [this](int pos) {
    TBoColumn c;
    c.Kind = cBoEntry;
    c.Shown = true;
    c.SubSpecAllowed = true;
    c.Get = [this, pos] { return Bo.Arbejde().Data.Plads(pos); };
    c.Set = [this, pos](double v) { Bo.Arbejde().Data.SetPlads(pos, v); };
    return c;
  };
  auto S = [](std::function<double()> get) {
    TBoColumn c;
    c.Shown = true;
    c.Get = std::move(get);
    return c;
  };
  auto T = [](std::function<double()> get) {
    TBoColumn c;
    c.Kind = cBoTotal;
    c.Shown = true;
    c.Get = std::move(get);
    return c;
  };
  auto none = [] { return TBoColumn{}; };
  auto grey = [] {
    TBoColumn c;
    c.Kind = cBoTotal;
    return c;
  };
  auto rec = [arb](int pos) { return [arb, pos] { return arb().Data.Plads(pos); }; };
  auto ind = [arb](double TBoIndkomst::*m) { return [arb, m] { return arb().Indkomst.*m; }; };
  auto akt = [arb](double TBoAktieindkomst::*m) { return [arb, m] { return arb().Aktie.*m; }; };
  auto res = [arb](double TBoZediResultat::*m) { return [arb, m] { return arb().Resultat.*m; }; };
  auto per = [arb](double TUdlandLinje::*m) { return [arb, m] { return arb().Linjer[0].*m; }; };
  auto ops = [arb](double TBoOpsparetOverskud::*m) { return [arb, m] { return arb().Opsparet.*m; }; };
  auto opsArr = [arb](double (TBoOpsparetOverskud::*m)[7], int i) {
    return [arb, m, i] { return (arb().Opsparet.*m)[i]; };
  };
  auto add = [&](int page, int32_t felt, TBoColumn c1, TBoColumn c2, TLinjeValg o = {}) {
    if (!skattepligtigt && (felt == 25165 || felt == 25166 || felt == 25236 || felt == 25237)) return;
    TBoLine l;
    l.FeltNr = felt ? MapDoedsboFeltNr(felt, art) : 0;
    l.BaseFeltNr = o.NoBase ? 0 : felt;
    l.Text = o.HasText ? o.Text : l.FeltNr ? GetKontoTekst(kto, l.FeltNr) : std::string();
    l.HelpNr = o.G ? cSkiftetBoHjaelpNr : GetDoedsboHelpNr(o.HelpOf ? MapDoedsboFeltNr(o.HelpOf, art) : l.FeltNr, art);
    if (o.Nr) l.Nr = std::to_string(++nr);
    l.Col[0] = std::move(c1);
    l.Col[1] = std::move(c2);
    l.Col[0].Negated = o.Neg1;
    l.Col[1].Negated = o.Neg2;
    if (o.Separator) l.Col[0].Kind = l.Col[1].Kind = cBoSeparator;
    for (TBoColumn& c : l.Col) {
      if (!c.SubSpecAllowed) continue;
      try {
        l.BeloebIndeks = DoedsboBeloebIndeks(felt);
      } catch (const ERangeError&) {
        l.BeloebIndeks = -1;
      }
      if (!FeltObj(l)) c.SubSpecAllowed = false;
    }
    for (TBoColumn& c : l.Col)
      c.SubSpec = !c.SubSpecAllowed ? 2 : FeltObj(l)->GetValue(Person).Count() > 0 ? 1 : 0;
    Lines[page].push_back(std::move(l));
  };
  auto with = [](TLinjeValg o, auto f) {
    f(o);
    return o;
  };
  const TLinjeValg N = with({}, [](auto& o) { o.Nr = true; });
  const TLinjeValg G = with({}, [](auto& o) { o.G = true; });
  const TLinjeValg NG = with(N, [](auto& o) { o.G = true; });
  for (auto& l : Lines) l.clear();

  // Page 0: taxable income.
  add(0, 25101, E(0), none(), N);
  add(0, 25102, E(1), none());
  add(0, 25103, S(ind(&TBoIndkomst::Felt25103)), none(), with(G, [](auto& o) { o.Neg1 = true; }));
  add(0, 25105, E(2), none());
  add(0, 25106, S(ind(&TBoIndkomst::Felt25106)), none(), with(G, [](auto& o) { o.Neg1 = true; }));
  add(0, 25108, E(3), none());
  add(0, 25109, T(ind(&TBoIndkomst::Felt25109)), T(ind(&TBoIndkomst::Felt25109)), G);
  add(0, 25120, E(4), none(), N);
  add(0, 25122, E(5), none());
  add(0, 25124, S(ind(&TBoIndkomst::Felt25124)), none());
  add(0, 25125, S(ind(&TBoIndkomst::Felt25125)), none());
  add(0, 25126, E(6), none());
  add(0, 25127, T(ind(&TBoIndkomst::Felt25127)), T(ind(&TBoIndkomst::Felt25127)), G);
  add(0, 25142, none(), E(8), N);
  add(0, 25141, none(), E(9), N);
  add(0, 25150, none(), none(), NG);
  add(0, 25151, E(10), none());
  add(0, 25152, E(11), none());
  add(0, 25154, T(ind(&TBoIndkomst::Felt25154)), T(ind(&TBoIndkomst::Felt25154)), G);
  add(0, 25160, none(), E(12), N);
  add(0, 25687, none(), S(ind(&TBoIndkomst::Felt25687)), with(N, [](auto& o) { o.NoBase = true; }));
  add(0, 25688, none(), S(ind(&TBoIndkomst::Felt25688)), with(N, [](auto& o) { o.NoBase = true; }));
  add(0, 25163, none(), E(13), N);
  add(0, 25168, none(), E(17), N);
  add(0, 25165, none(), E(14), N);
  add(0, 25166, none(), E(15), N);
  add(0, 25096, none(), S(rec(70)), N);
  add(0, 25098, none(), S(rec(72)));
  add(0, 25167, none(), E(16));
  add(0, 25198, grey(), T(ind(&TBoIndkomst::Felt25301)), NG);

  // Page 1: deductions.
  add(1, 25201, none(), E(18), N);
  add(1, 25202, none(), E(19), N);
  add(1, 25210, none(), none(), NG);
  add(1, 25211, E(20), none());
  add(1, 25212, E(21), none());
  add(1, 25214, T(ind(&TBoIndkomst::Felt25214)), T(ind(&TBoIndkomst::Felt25214)), G);
  add(1, 25221, none(), E(22), N);
  add(1, 25222, none(), E(23), N);
  add(1, 25224, none(), E(25), N);
  add(1, 25225, none(), E(26), N);
  add(1, 25229, none(), none(), NG);
  add(1, 25226, E(33), none());
  add(1, 25227, E(34), none());
  add(1, 25228, T(ind(&TBoIndkomst::Felt25228)), T(ind(&TBoIndkomst::Felt25228)));
  add(1, 25233, none(), E(27), N);
  add(1, 25234, none(), E(28), N);
  add(1, 25235, none(), E(29), N);
  add(1, 25236, none(), E(30), N);
  add(1, 25237, none(), E(31), N);
  add(1, 25097, none(), S(rec(71)), N);
  add(1, 25099, none(), S(rec(73)));
  add(1, 25248, none(), E(32));
  add(1, 25249, grey(), T(ind(&TBoIndkomst::Felt25303)), NG);

  // Page 2: the taxable income of the estate, split by an income year begun before 2009.
  const TSkiftetBoPeriode& pd = Bo.Arbejde().Periode;
  const bool foer2009 = CompareDateToYear(1, 2009, pd.IndkomstAarStart);
  const std::string dage = DaysText(pd.DageIAlt, pd.DageFraAarStart);
  auto tekst = [&](int32_t felt, TLinjeValg o) {
    o.HasText = true;
    o.Text = GetKontoTekst(kto, MapDoedsboFeltNr(felt, art)) + dage;
    return o;
  };
  if (foer2009) {
    add(2, 25301, S(ind(&TBoIndkomst::Felt25301)), none(), NG);
    add(2, 25512, E(64), none());
    add(2, 25199, none(), S(ind(&TBoIndkomst::IndkomstIPeriode)), tekst(25199, G));
    add(2, 25303, S(ind(&TBoIndkomst::Felt25303)), none(), NG);
    add(2, 25513, E(65), none());
    add(2, 25250, none(), S(ind(&TBoIndkomst::FradragIPeriode)),
        tekst(25250, with(G, [](auto& o) { o.Neg2 = true; })));
    add(2, 0, none(), none(), with(G, [](auto& o) { o.Separator = true; }));
    add(2, 25854, S(per(&TUdlandLinje::LinjeSkattepligtigIndkomst)), none(), G);
    add(2, 25856, S(per(&TUdlandLinje::Engangsindtaegter)), none(), G);
    add(2, 25857, S(per(&TUdlandLinje::Engangsudgifter)), none(), G);
    add(2, 25858, none(), S(per(&TUdlandLinje::PeriodeIndkomst)), tekst(25858, G));
  } else {
    add(2, 25301, none(), S(ind(&TBoIndkomst::Felt25301)), NG);
    add(2, 25303, none(), S(ind(&TBoIndkomst::Felt25303)), with(NG, [](auto& o) { o.Neg2 = true; }));
    add(2, 25854, none(), S(per(&TUdlandLinje::LinjeSkattepligtigIndkomst)), G);
  }
  add(2, 25305, S(rec(67)), none(), N);
  add(2, 25307, S(ind(&TBoIndkomst::Felt25307)), none(), with({}, [](auto& o) {
        o.Neg1 = true;
        o.HelpOf = 25305;
      }));
  add(2, 25308, S(ind(&TBoIndkomst::Felt25308)), S(ind(&TBoIndkomst::Felt25308)),
      with({}, [](auto& o) {
        o.Neg2 = true;
        o.HelpOf = 25305;
      }));
  add(2, 25536, grey(), T(res(&TBoZediResultat::Felt25536)), NG);

  // Page 3: taxes paid.
  add(3, 25351, none(), E(35));
  add(3, 25352, none(), E(36));
  add(3, 25353, none(), E(37));
  add(3, 25866, none(), S(per(&TUdlandLinje::BetaltZediIAlt)));
  add(3, 25356, none(), E(39));
  add(3, 25357, none(), E(40));
  add(3, 25358, none(), E(41));
  add(3, 25660, none(), S(akt(&TBoAktieindkomst::Felt25660)), G);
  add(3, 25624, none(), S(rec(48)), with({}, [](auto& o) { o.NoBase = true; }));
  add(3, 25363, none(), E(42));
  add(3, 25364, none(), E(43));
  add(3, 25365, none(), E(44));
  add(3, 25595, none(), S(res(&TBoZediResultat::Felt25595)), G);

  // Page 4: share income.
  add(4, 25661, E(50), S(akt(&TBoAktieindkomst::Udbytteskat25661)), N);
  add(4, 25662, S(akt(&TBoAktieindkomst::Felt25662)), none());
  add(4, 25663, E(51), none());
  add(4, 25689, S(akt(&TBoAktieindkomst::Felt25689)), none());
  add(4, 25691, S(akt(&TBoAktieindkomst::Felt25691)), none());
  add(4, 25665, S(akt(&TBoAktieindkomst::Felt25665)), none());
  add(4, 25667, E(52), none());
  add(4, 25668, T(akt(&TBoAktieindkomst::Felt25668)), grey());
  add(4, 25671, E(53), S(akt(&TBoAktieindkomst::Udbytteskat25671)), N);
  add(4, 25672, S(akt(&TBoAktieindkomst::Felt25672)), none());
  add(4, 25673, E(54), none());
  add(4, 25693, S(akt(&TBoAktieindkomst::Felt25693)), none());
  add(4, 25695, S(akt(&TBoAktieindkomst::Felt25695)), none());
  add(4, 25675, S(akt(&TBoAktieindkomst::Felt25675)), none());
  add(4, 25677, E(55), none());
  add(4, 25678, T(akt(&TBoAktieindkomst::Felt25678)), grey());
  add(4, 25681, S(akt(&TBoAktieindkomst::Felt25668)), none(), N);
  add(4, 25683, S(akt(&TBoAktieindkomst::Felt25678)), none());
  add(4, 25685, T(akt(&TBoAktieindkomst::Felt25685)), grey());
  add(4, 25686, E(56), none(), N);
  add(4, 25623, E(47), S(akt(&TBoAktieindkomst::Udbytteskat25623)));
  add(4, 25625, E(49), none());
  add(4, 25624, E(48), S(akt(&TBoAktieindkomst::Udbytteskat25624)));

  // Page 5: saved business surplus; help of 25124 (one higher under KAO) but on the entries.
  const TLinjeValg H = with({}, [](auto& o) { o.HelpOf = cHjaelpKAO; });
  {
    TBoColumn valg;
    valg.Kind = cBoEntry;
    valg.Shown = true;
    add(5, 25700, none(), valg, H);
    Lines[5].back().Choice = true;
  }
  add(5, 0, none(), none(), with(H, [](auto& o) { o.Separator = true; }));
  for (int i = 0; i < 7; ++i) {
    add(5, 25711 + i, E(57 + i), none());
    add(5, 25721 + i, S(opsArr(&TBoOpsparetOverskud::Skat, i)), none(), H);
    add(5, 25731 + i, grey(), T(opsArr(&TBoOpsparetOverskud::Brutto, i)), H);
  }
  add(5, 0, none(), none(), with(H, [](auto& o) { o.Separator = true; }));
  add(5, 25740, grey(), T(ops(&TBoOpsparetOverskud::Felt25740)), H);
  add(5, 25741, none(), S(ops(&TBoOpsparetOverskud::Felt25741)), with(H, [](auto& o) { o.Neg2 = true; }));
  add(5, 25742, grey(), T(ops(&TBoOpsparetOverskud::Felt25742)), H);
  add(5, 25743, none(), S(ops(&TBoOpsparetOverskud::Felt25743)), H);
  add(5, 0, none(), none(), with(H, [](auto& o) { o.Separator = true; }));
  for (int i = 0; i < 7; ++i) add(5, 25751 + i, S(opsArr(&TBoOpsparetOverskud::Andel, i)), none(), H);
  add(5, 0, none(), none(), with(H, [](auto& o) { o.Separator = true; }));
  for (int i = 0; i < 7; ++i) add(5, 25761 + i, S(opsArr(&TBoOpsparetOverskud::Kredit, i)), none(), H);
  add(5, 25770, T(ops(&TBoOpsparetOverskud::Felt25770)), T(ops(&TBoOpsparetOverskud::Felt25770)),
      with(H, [](auto& o) { o.Neg2 = true; }));
  add(5, 0, none(), none(), with(H, [](auto& o) { o.Separator = true; }));
  add(5, 25771, grey(), T(ops(&TBoOpsparetOverskud::Felt25771)), H);

  for (int p = 0; p < cBoSider; ++p) {
    if (Lines[p].size() > cBoMaxLinjer) throw ERangeError("Skiftet bo: for mange linjer");
    Grid(p).SetRowCount(static_cast<int>(Lines[p].size()) + 1);
  }
}

void TfSkiftetBo::RecordToRows() {
  const uint8_t art = Bo.Arbejde().Data.PersonNy;
  for (int p = 0; p < cBoSider; ++p) {
    for (int r = 1; r <= static_cast<int>(Lines[p].size()); ++r) {
      TBoLine& l = Line(p, r);
      l.Read();
      if (l.Choice) l.ComboIndex = art >= 1 && art <= 2 ? art - 1 : 0;
      ShowBoLine(Grid(p), r, l, cBoIndKolonner);
    }
    Tables[p]->Refresh();
  }
}

void TfSkiftetBo::StoreRows() {
  // The current page's cells into its lines, then every line into the record.
  TEntryGrid& g = Grid(FPage);
  for (int r = 1; r <= static_cast<int>(Lines[FPage].size()); ++r) {
    TBoLine& l = Line(FPage, r);
    if (l.Choice) {
      l.ComboIndex = std::max(0, g.Cell(r, cBoBeloeb2Kol).ItemIndex);
      continue;
    }
    for (int k = 0; k < 2; ++k)
      if (l.Col[k].Editable()) l.Col[k].Value = g.Number(r, cBoIndKolonner.Amount[k]);
  }
  TDoedsboRec& rec = Bo.Arbejde().Data;
  for (auto& page : Lines)
    for (TBoLine& l : page) {
      if (l.Choice) {
        rec.PersonNy = static_cast<uint8_t>(l.ComboIndex + 1);
        continue;
      }
      for (TBoColumn& c : l.Col)
        if (c.Set && c.Kind == cBoEntry) c.Set(c.Value);
    }
}

void TfSkiftetBo::Recalculate(int) {
  StoreRows();
  Bo.RunDoedsboBeregning(Person);
  RecordToRows();
}

TBoLine& TfSkiftetBo::ActiveLine() {
  const int row = Grid(FPage).ActiveRow();
  return Line(FPage, row >= 1 && row <= static_cast<int>(Lines[FPage].size()) ? row : 1);
}

int TfSkiftetBo::ActiveAmountColumn() const {
  const int col = Grids[FPage]->ActiveCol();
  return col == cBoBeloeb1Kol ? 0 : col == cBoBeloeb2Kol ? 1 : -1;
}

bool TfSkiftetBo::HasChanged() {
  const int k = ActiveAmountColumn();
  if (k < 0) return false;
  const TEntryGrid& g = Grid(FPage);
  const int row = g.ActiveRow();
  if (row < 1 || row > static_cast<int>(Lines[FPage].size())) return false;
  const TBoLine& l = Line(FPage, row);
  bool changed = false;
  if (l.Choice) {
    if (k == 1) changed = std::max(0, g.Cell(row, cBoBeloeb2Kol).ItemIndex) != l.ComboIndex;
  } else if (l.Col[k].Editable()) {
    changed = RoundDecimals(0, g.Number(row, cBoIndKolonner.Amount[k])) != RoundDecimals(0, l.Col[k].Value);
  }
  if (changed) {
    DataChanged = true;
    UncheckedEdits = true;
    if (MarkCustomerChanged) MarkCustomerChanged();
  }
  return changed;
}

void TfSkiftetBo::InputTable0DoneEdit(int row, int col) {
  if (col == cBoSpec1Kol || col == cBoSpec2Kol) {
    // A sub-specification box: the redisplay request opens the sub-specification.
    (void)row;
    PostShowData();
    return;
  }
  if (HasChanged()) Recalculate(0);
}

void TfSkiftetBo::EndEdit() { Grid(FPage).StopEditing(true); }

void TfSkiftetBo::FocusLine(int page, int row) {
  if (page != FPage) SelectPage(page);
  TEntryGrid& g = Grid(page);
  if (row < 1 || row > static_cast<int>(Lines[page].size())) row = 1;
  const TBoLine& l = Line(page, row);
  const int col = l.Col[0].Editable() ? cBoBeloeb1Kol : (l.Col[1].Editable() || l.Choice) ? cBoBeloeb2Kol : cBoBeloeb1Kol;
  if (!g.SetActiveCell(row, col)) g.ActivateFirst();
  Tables[page]->Refresh();
  Tables[page]->setFocus();
}

bool TfSkiftetBo::SelectPage(int page) {
  if (page == FPage) return true;
  if (!NoteBook->SelectPage(page)) return false;
  if (FPage != page) {
    // A notebook that did not change (hidden form): the same steps by hand.
    if (NoteBook->OnChanging && !NoteBook->OnChanging()) return false;
    NoteBook->setCurrentIndex(page);
    PageChanged();
  }
  return true;
}

void TfSkiftetBo::PageChanged() {
  const int page = NoteBook->currentIndex();
  if (page < 0 || page == FPage) return;
  FPage = page;
  LayoutColumns();
  TEntryGrid& g = Grid(page);
  const TBoLine& l = Line(page, 1);
  const int col = l.Col[0].Editable() ? cBoBeloeb1Kol : (l.Col[1].Editable() || l.Choice) ? cBoBeloeb2Kol : cBoBeloeb1Kol;
  if (!g.SetActiveCell(1, col)) g.ActivateFirst();
  Tables[page]->Refresh();
}

void TfSkiftetBo::NextField() {
  TEntryGrid& g = Grid(FPage);
  EndEdit();
  if (HasChanged()) Recalculate(0);
  const int col = g.ActiveCol();
  for (int r = g.ActiveRow() + 1; r < g.RowCount(); ++r)
    if (g.CanActivate(r, col)) {
      g.SetActiveCell(r, col);
      Tables[FPage]->Refresh();
      return;
    }
  // Past the last line: the next page's first editable cell (after page 5 page 0).
  const int next = (FPage + 1) % cBoSider;
  SelectPage(next);
  TEntryGrid& n = Grid(next);
  for (int r = 1; r < n.RowCount(); ++r)
    for (int c : {cBoBeloeb1Kol, cBoBeloeb2Kol})
      if (n.CanActivate(r, c)) {
        n.SetActiveCell(r, c);
        Tables[next]->Refresh();
        Tables[next]->setFocus();
        return;
      }
}

void TfSkiftetBo::StoreRecord() { PutDoedsboRecord(Bo.Aktuelt(), Person, Bo.Arbejde().Data); }

void TfSkiftetBo::StoreToCustomer() {
  SaveDoedsboRecord(CustomerFileName, Bo.Aktuelt(), Person, Bo.Arbejde().Data);
  if (MarkCustomerChanged) MarkCustomerChanged();
  DataChanged = false;
}

bool TfSkiftetBo::IsActiveEntryForm() { return QApplication::activeWindow() == this; }

bool TfSkiftetBo::ValidateEntries() {
  TBemaerkning bem;
  if (Bo.CheckSkiftetBoBeloeb(Person, bem)) {
    StoreRows();
    return true;
  }
  if (AskSaveDespiteBemaerkning(cProgramTitel, bem) == 1) {
    StoreRows();
    NeedsCheck = false;
    return true;
  }
  for (int p = 0; p < cBoSider; ++p)
    for (int r = 1; r <= static_cast<int>(Lines[p].size()); ++r)
      if (Line(p, r).BaseFeltNr == bem.Number) {
        FocusLine(p, r);
        return false;
      }
  FocusLine(0, 1);
  return false;
}

long TfSkiftetBo::GetFieldHelpContext() {
  EndEdit();
  StoreRows();
  long nr = ActiveLine().HelpNr;
  if ((nr == 125124 || nr == 225124) && Bo.Arbejde().Data.PersonNy == 2) ++nr;
  if (const long calc = ActiveCalculatorHelpContext()) nr = calc;
  return nr == cSkiftetBoHjaelpNr ? HelpContext : nr;
}

std::string TfSkiftetBo::CurrentCustomerFileName() {
  return CustomerFilePath ? CustomerFilePath() : CustomerFileName;
}

TSDoubObj* TfSkiftetBo::FeltObj(const TBoLine& l) {
  return l.BeloebIndeks >= 0 && Bo.Loaded() ? &Bo.Aktuelt().Beloeb(l.BeloebIndeks) : nullptr;
}

void TfSkiftetBo::ShowData() { SubSpecification(); }

void TfSkiftetBo::SubSpecification() {
  EndEdit();
  TEntryGrid& g = Grid(FPage);
  const int row = std::max(1, g.ActiveRow());
  TBoLine& active = Line(FPage, row <= static_cast<int>(Lines[FPage].size()) ? row : 1);
  const uint8_t remembered[2] = {active.Col[0].SubSpec, active.Col[1].SubSpec};
  // The line of that field on the page, and its first column that takes a specification.
  int r = 1;
  for (int i = 1; i <= static_cast<int>(Lines[FPage].size()); ++i)
    if (Line(FPage, i).FeltNr == active.FeltNr) {
      r = i;
      break;
    }
  TBoLine& l = Line(FPage, r);
  const int k = l.Col[0].SubSpecAllowed ? 0 : l.Col[1].SubSpecAllowed ? 1 : -1;
  TSDoubObj* felt = k >= 0 ? FeltObj(l) : nullptr;
  if (felt && NewUnderSpec) {
    std::unique_ptr<TfUnderSpec3> spec = NewUnderSpec();
    TFeltCelle block{};
    block.SetBel(Person, 1, l.Col[k].Value);
    spec->Heading = GetKontoTekst(GetKontoTekstFilePath(), l.FeltNr);
    spec->KeepCustomerUnchanged = true;
    spec->SetupSpec(&felt->GetValue(Person), std::to_string(l.FeltNr), 7, false, Person, block, 0);
    SubDialogOpen = true;
    bool taken = false, lines = false;
    const bool stays = RunHeapDialog(spec.release(), [&](TfUnderSpec3& s, TModalResult answer) {
      taken = answer == TModalResult::mrOk;
      if (taken) lines = s.GetSpecSum(block);
    });
    if (!stays) return;
    SubDialogOpen = false;
    if (taken) {
      if (MarkCustomerChanged) MarkCustomerChanged();
      l.Col[k].Value = block.GetBel(Person, 1);
      g.SetNumber(r, cBoIndKolonner.Amount[k], l.Col[k].Value);
      l.Col[k].SubSpec = 0;  // the new sum is taken like an entry
      Recalculate(0);
      StoreToCustomer();
      l.Col[k].SubSpec = lines ? 1 : 0;
    } else {
      active.Col[0].SubSpec = remembered[0];
      active.Col[1].SubSpec = remembered[1];
    }
  } else {
    active.Col[0].SubSpec = remembered[0];
    active.Col[1].SubSpec = remembered[1];
  }
  ShowBoLine(g, r, l, cBoIndKolonner);
  ShowBoLine(g, row, active, cBoIndKolonner);
  Tables[FPage]->Refresh();
}

void TfSkiftetBo::DropOnCell(int row, int col, const std::string& text) {
  TEntryGrid& g = Grid(FPage);
  const int k = col == cBoBeloeb1Kol ? 0 : col == cBoBeloeb2Kol ? 1 : -1;
  const bool open = k >= 0 && row >= 1 && row <= static_cast<int>(Lines[FPage].size()) &&
                    !Line(FPage, row).Choice && Line(FPage, row).Col[k].Editable();
  if (!open) {
    ShowInfo("Beløb kan kun overføres til åbne felter");
    return;
  }
  g.SetActiveCell(row, col);
  if (TransferAmount(text, false, g.Cell(row, col).Number)) StoreRecord();
}

void TfSkiftetBo::FormActivate() {
  TfTqZediInd::FormActivate();
  if (OnActivated) OnActivated();
  if (FBuilt) ActivateRefresh();
}

void TfSkiftetBo::ActivateRefresh() {
  TDoedsboArbejde& a = Bo.Arbejde();
  GetDoedsboRecord(Bo.Aktuelt(), Person, a.Data);
  a.Periode = InitDoedsboParams(Kunde.StamData().Rec, Person);
  Bo.RunDoedsboBeregning(Person);
  RecordToRows();
}

void TfSkiftetBo::FormDeactivate() {
  if (!Closing) StoreRecord();
  TfTqZediInd::FormDeactivate();
}

void TfSkiftetBo::showEvent(QShowEvent* e) {
  TfTqZediInd::showEvent(e);
  if (FBuilt) LayoutColumns();
}

void TfSkiftetBo::FormClose(TCloseAction& action) { action = TCloseAction::caFree; }

void TfSkiftetBo::resizeEvent(QResizeEvent* e) {
  TfTqZediInd::resizeEvent(e);
  if (FBuilt) LayoutColumns();
}

void TfSkiftetBo::LayoutColumns() {
  TEntryGrid& g = Grid(FPage);
  int fixed = HasNrColumn(FPage) ? 419 : 438;
  if (!HasSpec2Column(FPage)) fixed += 15;
  // Less our table's frame and scroll bar, which the fixed part does not count.
  const int width = CalcTextColumnWidth(ScaleOption != 0, Width(), 648, 1.25, fixed) - 24;
  g.ColWidths[cBoTekstKol] = std::max(60, width);
  std::vector<std::string> texts;
  for (const TBoLine& l : Lines[FPage]) texts.push_back(l.Text);
  AdjustRowHeights(4, g, texts, cBoTekstKol);
  Tables[FPage]->Refresh();
  ScrollHome(*Tables[FPage]);
}
