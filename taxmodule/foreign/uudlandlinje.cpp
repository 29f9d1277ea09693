#include "taxmodule/foreign/uudlandlinje.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/kundesession.h"
#include "kit/windows/afslutredigering.h"
#include "kit/widgets/application.h"
#include "kit/widgets/entrytable.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/estates/skiftetbo.h"

namespace {

constexpr int cSvarCelle = 0, cTomCelle = 1, cDatoCelle = 2, cSECelle = 3;

int PersonOf(int col) { return col >= 5 ? 2 : 1; }
bool AmountCol(int col) { return col == 3 || col == 4 || col == 6 || col == 7; }
int Position(int col) { return col <= 4 ? col - 2 : col - 3; }  // 1..4

}  // namespace

TfUdlandLinje::TfUdlandLinje(QWidget* owner, TKundeSession& s, int linje, const TUdlandKompRec& rec, int mode,
                             int kind, TSUdlandObj& obj)
    : TfOIBaseDialog(owner), S(s), Rec(std::make_unique<TUdlandKompRec>(rec)), KundeObj(obj), Linje(linje),
      Mode(mode), Kind(kind) {
  Obj.reset(dynamic_cast<TSUdlandObj*>(obj.CreateCopy().release()));
  setWindowFlag(Qt::Dialog);
  SetKeyPreview(true);
  AutoEnter = GetAutoEnter();
  StoreSkrift = StoreSkrifter();
  PopupMenu1 = AddCalculatorMenu(*this);
  Layout = new QVBoxLayout(this);
  TopPanel = new QWidget(this);
  auto* top = new QHBoxLayout(TopPanel);
  top->setContentsMargins(6, 4, 6, 4);
  top->addWidget(new QLabel("Land:", TopPanel));
  edLand = new QLineEdit(TopPanel);
  edLand->setObjectName("edLand");
  edLand->setMaxLength(40);
  top->addWidget(edLand, 1);
  Layout->addWidget(TopPanel);

  TEntryGrid& g = Model;
  g.Columns = {TCellComponent::Text(255), TCellComponent::Text(7), TCellComponent::CheckBox(), TCellComponent(),
               TCellComponent(),          TCellComponent::CheckBox(), TCellComponent(), TCellComponent(),
               TCellComponent::Text(7)};
  g.Columns[0].WordWrap = true;
  g.Columns[1].WordWrap = g.Columns[8].WordWrap = true;
  g.Columns[1].Alignment = g.Columns[8].Alignment = TCellAlign::caCenter;
  for (int c : {3, 4, 6, 7}) SetAmountCellFormat(g.Columns[c]);
  TCellComponent yesNo = TCellComponent::Combo({"Nej", "Ja"});
  yesNo.Alignment = TCellAlign::caCenter;
  yesNo.Hint = AutoEnter ? "Tryk F2 for at afslutte valg" : "Tryk F2 eller Enter for at afslutte valg";
  TCellComponent empty = TCellComponent::Text();
  empty.ReadOnly = true;
  TCellComponent dato = TCellComponent::Text(10);
  dato.Color = clWhite;
  TCellComponent se = TCellComponent::Text(11);
  se.Color = clWhite;
  g.Extra = {yesNo, empty, dato, se};
  g.ColWidths = {249, 32, 15, 90, 90, 15, 90, 90, 32};
  g.Colors.LockedBack = clAqua;
  g.OnDoneEdit = [this](int row, int col) { InputTableDoneEdit(row, col); };
  g.OnActiveCellChanging = [this](int row, int col) {
    (void)row, (void)col;
    // A date that does not read as one keeps the cursor in its cell.
    const int r = Model.ActiveRow(), c = Model.ActiveCol();
    if (r < 1 || r > static_cast<int>(Raekker.size()) || (c != 3 && c != 6)) return true;
    const TUdlandCelle k = Raekker[r - 1].Celle;
    if (k != TUdlandCelle::DatoFra && k != TUdlandCelle::DatoTil) return true;
    uint16_t d, m, y;
    bool ok = false;
    ParseDateStr(TrimBlanks(DatoTekst(r, PersonOf(c))), d, m, y, ok);
    if (!ok) ShowDatoFejl("2009");
    return ok;
  };
  InputTable = new TOvcTable(g, this);
  InputTable->setObjectName("InputTable");
  InputTable->setFont(QApplication::font());
  InputTable->OnCalculatorDrop = [this](int row, int col, const std::string& text) { DropOnCell(row, col, text); };
  Layout->addWidget(InputTable, 1);

  auto* bottom = new QHBoxLayout;
  labP1Dage = new QLabel(this);
  labP2Dage = new QLabel(this);
  labP1Dage->setObjectName("labP1Dage");
  labP2Dage->setObjectName("labP2Dage");
  DelBtn = new QPushButton(QString::fromUtf8("Nulstil &data"), this);
  TQOk1 = new QPushButton("&OK", this);
  TQCancel1 = new QPushButton("&Annuller", this);
  TQHelp1 = new QPushButton(QString::fromUtf8("&Hjælp"), this);
  bottom->addWidget(labP1Dage);
  bottom->addSpacing(24);
  bottom->addWidget(labP2Dage);
  bottom->addStretch(1);
  for (QPushButton* b : {DelBtn, TQOk1, TQCancel1, TQHelp1}) bottom->addWidget(b);
  Layout->addLayout(bottom);
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  connect(TQCancel1, &QPushButton::clicked, this, [this] { TQCancel1Click(); });
  connect(DelBtn, &QPushButton::clicked, this, [this] { DelBtnClick(); });
  // The main window's help asks the overview, which asks this window for the topic.
  connect(TQHelp1, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, GetHelpContext()); });
  setMinimumWidth(StoreSkrift ? 800 : 640);
  SetBounds(Left(), Top(), 1000, 640);

  const TBerParamRec& bp = S.BerParam();
  const TStamdataRec& stam = S.StamData().Rec;
  Present[1] = true;
  Present[2] = bp.Gift != 0 || bp.Samboende != 0 || stam.CivilSt == 1 || stam.CivilSt == 3;
  for (int p = 1; p <= 2; ++p) {
    PartYear[p] = Present[p] && IsPartYearToConvert(bp, stam, p);
    AnyPartYear = AnyPartYear || PartYear[p];
  }
}

TfUdlandLinje::~TfUdlandLinje() = default;

void TfUdlandLinje::SetupRows() {
  Undo.assign(Blok(), Blok() + BlokSize());
  Raekker.clear();
  Beloeb.clear();
  States.clear();
  BuildRows();
  Model.SetRowCount(static_cast<int>(Raekker.size()) + 1);
  const TStamdataRec& stamdata = S.StamData().Rec;
  SetupUdlandColumnLayout(Model, TUdlandPersonMode{Mode}, IsSkiftetBoPerson(1, stamdata.DodPerson, stamdata.DodSkifte),
                          IsSkiftetBoPerson(2, stamdata.DodPerson, stamdata.DodSkifte), StoreSkrift, BaseWidth);
  Model.SetColHidden(8, !(Mode >= 8));
  TColumnTitles titles;
  SetStdColumnTitles(titles);
  if (Mode >= 8) std::swap(titles[1], titles[8]);
  for (int c = 0; c < 9; ++c) Model.Cell(0, c).Text = titles[c];
  AdjustTextColumn();
  edLand->setText(QString::fromStdString(Navn().Get()));
  ComputeContributions();
  LoadRowsFromRecord();
  const TStamdataRec& stam = S.StamData().Rec;
  labP1Dage->setText(QString("Person 1: %1 dage.").arg(CalcLiableDays(stam, 1)));
  labP2Dage->setText(QString("Person 2: %1 dage.").arg(CalcLiableDays(stam, 2)));
  labP2Dage->setVisible(Present[2]);
  Model.SetActiveCell(1, 3) || Model.ActivateFirst();
}

void TfUdlandLinje::AddRow(TUdlandRaekke r) {
  TGruppe g{};
  if (r.Gruppe > 0)
    for (int i = 0; i < 4; ++i) g[i] = RoundDecimals(0, Gruppe(r.Gruppe, i / 2 + 1, i % 2 + 1));
  TRowCellState st{};
  st.Kind = r.Art;
  st.SubSpec1 = st.SubSpec2 = cSubSpecImpossible;
  if (r.Spec)
    for (int p = 1; p <= 2; ++p) {
      const TSSpcFelt0Obj* l = GetUdlandFeltLines(*Obj, r.Felt, p, Linje);
      (p == 1 ? st.SubSpec1 : st.SubSpec2) = l && l->Count() > 0 ? cSubSpecLines : cSubSpecNone;
    }
  Raekker.push_back(std::move(r));
  Beloeb.push_back(g);
  States.push_back(st);
  const int row = static_cast<int>(Raekker.size());
  const TUdlandRaekke& d = Raekker.back();
  TRowCellState& s = States.back();
  switch (d.Art) {
    case cRowEditable:
      OpenAllCells(s);
      for (int p = 1; p <= 2; ++p)
        if ((p == 1 ? s.SubSpec1 : s.SubSpec2) == cSubSpecLines) LockPersonCells(s, p);
      for (int p = 1; p <= 2; ++p)
        if (!AnyPartYear || IsExempt(row, p)) {
          if (AnyPartYear) LockHelCell(s, p), s.Open[p * 2 - 1] = 0;
          Beloeb.back()[p * 2 - 1] = Beloeb.back()[p * 2 - 2];
        }
      if (d.Bo) {
        const TStamdataRec& stam = S.StamData().Rec;
        for (int p = 1; p <= 2; ++p) {
          const bool bo = IsSkiftetBoPerson(p, stam.DodPerson, stam.DodSkifte) && stam.DoedDato[p - 1] != NoDateNum &&
                          stam.DoedDato[p - 1] < IndkomstAarStart();
          if (!bo) LockPersonCells(s, p);
        }
      }
      break;
    case cRowComputed: SetComputedCells(s, true, true); break;
    case cRowAnswer:
      OpenAllCells(s);
      LockHelCell(s, 1), LockHelCell(s, 2);
      break;
    default: LockAllCells(s); break;
  }
  if (d.Art == cRowHeading) s.FontColor = clNavy;
}

int TfUdlandLinje::RowOf(int felt) const {
  for (std::size_t i = 0; i < Raekker.size(); ++i)
    if (Raekker[i].Felt == felt) return static_cast<int>(i) + 1;
  return 0;
}

double TfUdlandLinje::Bel(int row, int person, int kolonne) const {
  return Beloeb.at(row - 1)[(person - 1) * 2 + kolonne - 1];
}
void TfUdlandLinje::SetBel(int row, int person, int kolonne, double v) {
  Beloeb.at(row - 1)[(person - 1) * 2 + kolonne - 1] = v;
}

double TfUdlandLinje::Gruppe(int ofs, int person, int kolonne) const {
  if (ofs < 0) return FormGrupper[-ofs - 1][(person - 1) * 2 + kolonne - 1];
  double v = 0;
  std::memcpy(&v, const_cast<TfUdlandLinje*>(this)->Blok() + ofs + 8 * ((person - 1) * 2 + kolonne - 1), 8);
  return v;
}

void TfUdlandLinje::SetGruppe(int ofs, int person, int kolonne, double v) {
  if (ofs < 0) {
    FormGrupper[-ofs - 1][(person - 1) * 2 + kolonne - 1] = v;
    return;
  }
  std::memcpy(Blok() + ofs + 8 * ((person - 1) * 2 + kolonne - 1), &v, 8);
}

std::string& TfUdlandLinje::DatoTekst(int row, int person) {
  return Datoer[person - 1][Raekker[row - 1].Celle == TUdlandCelle::DatoFra ? 0 : 1];
}

bool TfUdlandLinje::IsExempt(int row, int person) const {
  const int felt = Raekker[row - 1].Felt;
  return AnyPartYear && felt > 0 && IsFeltExemptFromHelaar(S.BerParam(), S.StamData().Rec, S.Kunde().RecInd, person, felt);
}

double TfUdlandLinje::HelaarAf(int felt, int person, double amount) {
  double plain[4] = {amount, amount, amount, amount};
  if (felt > 0) CalcHelaarsBeloebRec(S, felt, plain, S.StamData().Rec, person);
  return plain[(person - 1) * 2 + 1];
}

void TfUdlandLinje::CopyRowsToRecord() {
  Navn().Set(edLand->text().toStdString());
  const std::array<std::size_t, 3> svar = OfsSvar();
  for (int p = 1; p <= 2; ++p) {
    uint16_t fra = StrToDateNum(TrimBlanks(Datoer[p - 1][0])), til = StrToDateNum(TrimBlanks(Datoer[p - 1][1]));
    std::memcpy(Blok() + OfsDatoFra() + 2 * (p - 1), &fra, 2);
    std::memcpy(Blok() + OfsDatoTil() + 2 * (p - 1), &til, 2);
    for (int k = 0; k < 3; ++k) Blok()[svar[k] + p - 1] = Svar[k][p - 1] == 1 ? 1 : 0;
  }
  for (int r = 1; r <= static_cast<int>(Raekker.size()); ++r) {
    const TUdlandRaekke& d = Raekker[r - 1];
    if (d.Gruppe == 0 || d.Art < cRowEditable || d.Art > cRowComputed) continue;
    for (int i = 0; i < 4; ++i) SetGruppe(d.Gruppe, i / 2 + 1, i % 2 + 1, Beloeb[r - 1][i]);
  }
  StoreOther();
}

void TfUdlandLinje::LoadRowsFromRecord() {
  edLand->setText(QString::fromStdString(Navn().Get()));
  const std::array<std::size_t, 3> svar = OfsSvar();
  for (int p = 1; p <= 2; ++p) {
    uint16_t fra, til;
    std::memcpy(&fra, Blok() + OfsDatoFra() + 2 * (p - 1), 2);
    std::memcpy(&til, Blok() + OfsDatoTil() + 2 * (p - 1), 2);
    Datoer[p - 1][0] = fra == NoDateNum ? std::string() : DateNumToStr(fra, ".", true);
    Datoer[p - 1][1] = til == NoDateNum ? std::string() : DateNumToStr(til, ".", true);
    for (int k = 0; k < 3; ++k) Svar[k][p - 1] = Blok()[svar[k] + p - 1] == 1 ? 1 : 0;
  }
  for (int r = 1; r <= static_cast<int>(Raekker.size()); ++r) {
    const TUdlandRaekke& d = Raekker[r - 1];
    if (d.Gruppe == 0 || d.Art < cRowEditable || d.Art > cRowComputed) continue;
    for (int i = 0; i < 4; ++i) Beloeb[r - 1][i] = Gruppe(d.Gruppe, i / 2 + 1, i % 2 + 1);
  }
  LoadOther();
  TakeSnapshot();
  ShowRows();
}

void TfUdlandLinje::TakeSnapshot() {
  Snapshot = Beloeb;
  DatoSnap = Datoer;
  SvarSnap = Svar;
  SESnap = SE;
  NavnSnap = edLand->text().toStdString();
}

void TfUdlandLinje::ShowRows() {
  TEntryGrid& g = Model;
  const bool final = Mode >= 8;
  for (int r = 1; r < g.RowCount() && r <= static_cast<int>(Raekker.size()); ++r) {
    const TUdlandRaekke& d = Raekker[r - 1];
    const TRowCellState& st = States[r - 1];
    for (int c = 0; c < 9; ++c) {
      TCell& cell = g.Cell(r, c);
      cell = TCell{};
      GetRowCellAttributes(c, st, cell);
      HideNoSpecCheckBox(c, st, cell);
    }
    g.Cell(r, 0).Text = d.Tekst;
    g.Cell(r, 0).Bold = d.Art == cRowHeading;
    g.Cell(r, 1).Text = final ? d.Rb : d.FeltKode;
    g.Cell(r, 8).Text = final ? d.FeltKode : std::string();
    g.Cell(r, 2).Checked = st.SubSpec1 == cSubSpecLines;
    g.Cell(r, 5).Checked = st.SubSpec2 == cSubSpecLines;
    for (int c : {3, 4, 6, 7}) {
      TCell& cell = g.Cell(r, c);
      const int p = PersonOf(c);
      const bool first = c == 3 || c == 6;
      if (d.IkkeRelevant) {
        cell.Component = cTomCelle;
        cell.Text = "Ikke relevant";
        cell.Locked = true;
        continue;
      }
      switch (d.Celle) {
        case TUdlandCelle::Beloeb: cell.Number = RoundDecimals(0, Beloeb[r - 1][Position(c) - 1]); break;
        case TUdlandCelle::DatoFra:
        case TUdlandCelle::DatoTil:
          cell.Component = first ? cDatoCelle : cTomCelle;
          if (first) cell.Text = Datoer[p - 1][d.Celle == TUdlandCelle::DatoFra ? 0 : 1];
          else cell.Locked = true;
          break;
        case TUdlandCelle::SvarA:
        case TUdlandCelle::SvarB:
        case TUdlandCelle::SvarC: {
          const int k = static_cast<int>(d.Celle) - static_cast<int>(TUdlandCelle::SvarA);
          cell.Component = first ? cSvarCelle : cTomCelle;
          if (first) cell.ItemIndex = Svar[k][p - 1], cell.Text = Svar[k][p - 1] ? "Ja" : "Nej";
          else cell.Locked = true;
          break;
        }
        case TUdlandCelle::SENr:
          cell.Component = first ? cSECelle : cTomCelle;
          if (first) cell.Text = SE[p - 1];
          else cell.Locked = true;
          break;
        default:
          cell.Component = cTomCelle;
          cell.Locked = true;
          break;
      }
    }
  }
  InputTable->Refresh();
}

void TfUdlandLinje::InputTableDoneEdit(int row, int col) {
  if (row < 1 || row > static_cast<int>(Raekker.size())) return;
  if (col == 2 || col == 5) {
    // The tick changes only through its specification, opened after the click is handled.
    QMetaObject::invokeMethod(this, [this, row, col] { OpenSubSpec(row, PersonOf(col)); }, Qt::QueuedConnection);
    return;
  }
  if (!AmountCol(col)) return;
  const TUdlandRaekke& d = Raekker[row - 1];
  const int p = PersonOf(col);
  switch (d.Celle) {
    case TUdlandCelle::Beloeb: Beloeb[row - 1][Position(col) - 1] = Model.Number(row, col); break;
    case TUdlandCelle::DatoFra:
    case TUdlandCelle::DatoTil: DatoTekst(row, p) = Model.Text(row, col); break;
    case TUdlandCelle::SvarA:
    case TUdlandCelle::SvarB:
    case TUdlandCelle::SvarC:
      Svar[static_cast<int>(d.Celle) - static_cast<int>(TUdlandCelle::SvarA)][p - 1] =
          std::clamp(Model.Cell(row, col).ItemIndex, 0, 1);
      break;
    case TUdlandCelle::SENr: SE[p - 1] = Model.Text(row, col); break;
    default: return;
  }
  if (CellChanged()) StoreRow();
}

bool TfUdlandLinje::CellChanged() {
  const int row = Model.ActiveRow(), col = Model.ActiveCol();
  if (row < 1 || row > static_cast<int>(Raekker.size()) || !AmountCol(col)) return false;
  const int p = PersonOf(col);
  const int pos = Position(col) - 1;
  bool changed = RoundDecimals(0, Beloeb[row - 1][pos]) != RoundDecimals(0, Snapshot[row - 1][pos]);
  const bool navn = edLand->text().toStdString() != NavnSnap;
  if (changed) {
    const std::vector<int> felter = SidstIndtastetFelter();
    const auto it = std::find(felter.begin(), felter.end(), Raekker[row - 1].Felt);
    if (it != felter.end())
      Blok()[OfsSidstIndtastet() + 2 * (it - felter.begin()) + p - 1] = col == 3 || col == 6 ? 0 : 1;
  } else if (col == 3 || col == 6) {
    changed = Datoer[p - 1] != DatoSnap[p - 1] || navn || SE[p - 1] != SESnap[p - 1];
    for (int k = 0; k < 3; ++k) changed = changed || Svar[k][p - 1] != SvarSnap[k][p - 1];
  } else {
    changed = navn;
  }
  if (!changed) return false;
  if (Shell.MarkChanged) Shell.MarkChanged();
  Changed = true;
  return true;
}

void TfUdlandLinje::StoreRow() {
  const int row = Model.ActiveRow(), col = Model.ActiveCol();
  const int p = PersonOf(col);
  const bool valid = row >= 1 && row <= static_cast<int>(Raekker.size());
  if (valid && PartYear[p] && (col == 3 || col == 6)) {
    const int felt = Raekker[row - 1].Felt;
    const std::vector<TLoenRegel> regler = LoenRegler();
    const auto regel = std::find_if(regler.begin(), regler.end(), [felt](const TLoenRegel& r) { return r.Felt == felt; });
    if (Raekker[row - 1].Celle != TUdlandCelle::Beloeb) {
      CopyRowsToRecord();
    } else if (regel != regler.end()) {
      CopyRowsToRecord();
      ComputeContributions();
      const TLoenRegel& r = *regel;
      const double netto = r.Netto ? Gruppe(r.Netto, p, 1) : Gruppe(r.Brutto, p, 1) - Gruppe(r.Bidrag, p, 1);
      const double nettoHel = HelaarAf(felt, p, netto);
      if (r.Netto) SetGruppe(r.Netto, p, 2, nettoHel);
      SetGruppe(r.Brutto, p, 2, nettoHel + Gruppe(r.Bidrag, p, 2));
    } else {
      SetBel(row, p, 2, HelaarAf(felt, p, Bel(row, p, 1)));
      CopyRowsToRecord();
    }
  } else {
    if (valid && !PartYear[p] && Raekker[row - 1].Celle == TUdlandCelle::Beloeb) SetBel(row, p, 2, Bel(row, p, 1));
    CopyRowsToRecord();
  }
  ComputeContributions();
  if (valid) AfterStore(row, p);
  LoadRowsFromRecord();
  if (Shell.ClearComputed) Shell.ClearComputed();
}

void TfUdlandLinje::Recompute() {
  CopyRowsToRecord();
  ComputeContributions();
  LoadRowsFromRecord();
  if (Shell.ClearComputed) Shell.ClearComputed();
}

void TfUdlandLinje::SetPersonLock(int row, int person, bool lock, bool clear) {
  TRowCellState& st = States[row - 1];
  if (lock) {
    if (st.Kind == cRowEditable) st.Kind = cRowLocked;
    LockPersonCells(st, person);
    if (clear) {
      SetBel(row, person, 1, 0), SetBel(row, person, 2, 0);
      if (Raekker[row - 1].Gruppe)
        SetGruppe(Raekker[row - 1].Gruppe, person, 1, 0), SetGruppe(Raekker[row - 1].Gruppe, person, 2, 0);
    }
    return;
  }
  if (st.Kind == cRowLocked || st.Kind == cRowComputed) st.Kind = cRowEditable;
  OpenPersonCells(st, person);
  if (IsExempt(row, person)) LockHelCell(st, person);
}

void TfUdlandLinje::ApplyStates(int row) {
  TRowCellState& st = States[row - 1];
  for (int p = 1; p <= 2; ++p) {
    if ((p == 1 ? st.SubSpec1 : st.SubSpec2) == cSubSpecLines) {
      LockPersonCells(st, p);
    } else {
      OpenPersonCells(st, p);
      if (IsExempt(row, p)) LockHelCell(st, p);
    }
  }
}

void TfUdlandLinje::OpenSubSpec(int row, int person) {
  if (row < 1 || row > static_cast<int>(Raekker.size()) || !Raekker[row - 1].Spec) return;
  TRowCellState& st = States[row - 1];
  uint8_t& state = person == 1 ? st.SubSpec1 : st.SubSpec2;
  if (state == cSubSpecImpossible) return;
  Model.StopEditing(true);
  const TUdlandRaekke& d = Raekker[row - 1];
  TSSpcFelt0Obj* list = GetUdlandFeltLines(*Obj, d.Felt, person, Linje);
  if (!list || !OpenSpec) return;
  // The row's amounts and its value pair as the specification's block.
  const std::vector<int> spec = SpecFelter();
  const int par = static_cast<int>(std::find(spec.begin(), spec.end(), d.Felt) - spec.begin());
  TFeltCelle block{};
  for (int p = 1; p <= 2; ++p) {
    block.SetBel(p, 1, Bel(row, p, 1));
    block.SetBel(p, 2, Bel(row, p, 2));
    int32_t v = 0;
    std::memcpy(&v, Blok() + OfsIntPar() + 8 * par + 4 * (p - 1), 4);
    block.At(p, 1).Mark = v;
  }
  bool hasLines = false;
  // The specification may free this form (the module's end) while it waits.
  const QPointer<TfUdlandLinje> self(this);
  const bool taken = OpenSpec(*this, row, person, *list, block, hasLines);
  if (!self) return;
  if (taken) {
    for (int p = 1; p <= 2; ++p) {
      SetBel(row, p, 1, block.GetBel(p, 1));
      SetBel(row, p, 2, block.GetBel(p, 2));
      const int32_t v = block.At(p, 1).Mark;
      std::memcpy(Blok() + OfsIntPar() + 8 * par + 4 * (p - 1), &v, 4);
    }
    state = hasLines ? cSubSpecLines : cSubSpecNone;
    CopyRowsToRecord();
    ComputeContributions();
    LoadRowsFromRecord();
    Changed = true;
    if (Shell.MarkChanged) Shell.MarkChanged();
  }
  ApplyStates(row);
  ShowRows();
}

void TfUdlandLinje::DropOnCell(int row, int col, const std::string& text) {
  double amount = 0;
  if (row < 1 || row > static_cast<int>(Raekker.size()) || !AmountCol(col) ||
      Raekker[row - 1].Celle != TUdlandCelle::Beloeb || States[row - 1].Locked[Position(col) - 1] ||
      !States[row - 1].Open[Position(col) - 1] || !TryStrToAmount(text, amount)) {
    ShowInfo("Beløb kan kun overføres til åbne felter");
    return;
  }
  if (!Model.SetActiveCell(row, col)) return;
  Beloeb[row - 1][Position(col) - 1] = amount;
  StoreRow();
  Changed = true;
}

int TfUdlandLinje::FindRemarkRow(int remark, int person) const {
  for (std::size_t i = 0; i < Raekker.size(); ++i)
    if (Raekker[i].Bem == remark) return static_cast<int>(i) + 1;
  for (std::size_t i = 0; i < Raekker.size(); ++i) {
    const TUdlandRaekke& d = Raekker[i];
    if (std::find(d.Ekstra.begin(), d.Ekstra.end(), remark) == d.Ekstra.end()) continue;
    if (d.BeloebAfh && Beloeb[i][(person - 1) * 2] == 0) continue;
    return static_cast<int>(i) + 1;
  }
  return 1;
}

bool TfUdlandLinje::CheckDates() {
  for (int p = 1; p <= 2; ++p)
    for (int k = 0; k < 2; ++k) {
      uint16_t d, m, y;
      bool ok = false;
      ParseDateStr(TrimBlanks(Datoer[p - 1][k]), d, m, y, ok);
      if (ok) continue;
      const TUdlandCelle want = k == 0 ? TUdlandCelle::DatoFra : TUdlandCelle::DatoTil;
      for (std::size_t i = 0; i < Raekker.size(); ++i)
        if (Raekker[i].Celle == want) Model.SetActiveCell(static_cast<int>(i) + 1, p == 1 ? 3 : 6);
      InputTable->setFocus();
      ShowDatoFejl("2009");
      return false;
    }
  return true;
}

bool TfUdlandLinje::CheckEntries() {
  CopyRowsToRecord();
  if (!CheckDates()) return false;
  const std::vector<int> persons = Linje <= 2 ? std::vector<int>{1, 2} : std::vector<int>{0, 1, 2};
  for (int p : persons) {
    TBemaerkning bem;
    if (CheckLine(p, bem)) continue;
    bem.SetTitle("Udland nr. " + std::to_string(Linje));
    if (AskSaveDespiteBemaerkning("KV:Zazi 2009", bem) == 1) return true;
    if (p == 0) {
      FocusSettingsRemark(bem.Number);
      return false;
    }
    InputTable->setFocus();
    Model.SetActiveCell(FindRemarkRow(bem.Number, p), p == 1 ? 3 : 6);
    return false;
  }
  return true;
}

bool TfUdlandLinje::CheckEstateContributions() {
  const TStamdataRec& stam = S.StamData().Rec;
  int who = 0;
  for (int p = 1; p <= 2; ++p) {
    if (!IsSkiftetBoPerson(p, stam.DodPerson, stam.DodSkifte)) continue;
    bool bidrag = false;
    for (int r : BidragsRaekker()) bidrag = bidrag || Gruppe(r, p, 1) > 0;
    if (bidrag && Bel(IndeholdtRaekke(), p, 1) == 0) who = p;
  }
  if (!who) return true;
  if (Prompt().Ask("Når der er tale om skiftet bo, og der er arbejdsmarkedsbidragspligtige\r\nindkomster, skal man "
                   "huske at indtaste de faktisk indeholdte bidrag\r\ni de særlige indtastningsfelter hertil. Vil "
                   "du indtaste beløbet nu?",
                   TMsgKind::Information, TMsgButtons::YesNo, TModalResult::mrYes) != TModalResult::mrYes)
    return true;
  Model.SetActiveCell(IndeholdtRaekke(), who == 1 ? 3 : 6);
  return false;
}

void TfUdlandLinje::TQOk1Click() {
  if (Model.Editing()) Model.StopEditing(true);
  if (CellChanged()) StoreRow();
  if (!CheckEstateContributions()) return;
  if (!BeforeCheck()) return;
  if (!CheckEntries()) return;
  Accepted = true;
  // The lists edited here reach the customer's object with the record.
  Obj->CopyTo(KundeObj);
  SetModalResult(TModalResult::mrOk);
}

void TfUdlandLinje::RestoreUndo() { std::memcpy(Blok(), Undo.data(), Undo.size()); }

// Asks about what was typed: Ja takes it as OK does, Nej gives the block back. False when the
// window stays open: a refused check keeps what was typed, and the next close asks again.
bool TfUdlandLinje::AskKeepChanges() {
  Asked = true;
  if (AskYesNo("Data er ændret. Ønsker du at beholde ændringer?")) {
    TQOk1Click();
    Asked = Accepted;
    return Accepted;
  }
  RestoreUndo();
  return true;
}

void TfUdlandLinje::TQCancel1Click() {
  if (Model.Editing()) Model.StopEditing(true);
  if (CellChanged()) StoreRow();
  if (Changed && !AskKeepChanges()) return;
  if (!Accepted) SetModalResult(TModalResult::mrCancel);
}

void TfUdlandLinje::FormCloseQuery(bool& canClose) {
  if (Accepted || ModalResult() == TModalResult::mrOk) return;
  // The close box ends the edit as Annuller does, so the question sees what was typed.
  if (!Asked && !EndEditBeforeClose(*this, [this] {
        if (CellChanged()) StoreRow();
      })) {
    canClose = false;
    return;
  }
  if (Asked || !Changed) {
    if (!Asked) RestoreUndo();
    return;
  }
  // The close box with changes not asked about.
  canClose = AskKeepChanges();
}

void TfUdlandLinje::DelBtnClick() {
  if (!AskYesNo(Linje <= 2 ? "De angivne oplysninger mistes ved nulstilling.\r\n\r\nØnsker du stadig at nulstille?"
                           : "Angivne oplysninger for dette land mistes ved nulstilling.\r\n\r\nØnsker du stadig at "
                             "nulstille?",
                false))
    return;
  Model.SetActiveCell(Model.ActiveRow(), 0);
  for (TGruppe& g : Beloeb) g.fill(0);
  for (TGruppe& g : FormGrupper) g.fill(0);
  edLand->clear();
  for (std::size_t i = 0; i < States.size(); ++i) {
    TRowCellState& st = States[i];
    if (st.SubSpec1 == cSubSpecLines || st.SubSpec2 == cSubSpecLines) {
      st.SubSpec1 = st.SubSpec2 = cSubSpecNone;
      OpenAllCells(st);
    }
  }
  const std::vector<int> spec = SpecFelter();
  std::memset(Blok() + OfsIntPar(), 0, 8 * spec.size());
  std::memset(Blok() + OfsSidstIndtastet(), 0, 2 * SidstIndtastetFelter().size());
  for (int p = 1; p <= 2; ++p)
    for (int f : spec)
      if (TSSpcFelt0Obj* l = GetUdlandFeltLines(*Obj, f, p, Linje)) ClearSpcLinesOf(*l);
  CopyRowsToRecord();
  AfterReset();
  ComputeContributions();
  LoadRowsFromRecord();
  Changed = true;
  if (Shell.MarkChanged) Shell.MarkChanged();
  InputTable->setFocus();
  Model.SetActiveCell(1, 3) || Model.ActivateFirst();
}

int TfUdlandLinje::RowHjaelp() const {
  const int row = Model.ActiveRow();
  return row >= 1 && row <= static_cast<int>(Raekker.size()) ? Raekker[row - 1].Hjaelp : 0;
}

long TfUdlandLinje::GetHelpContext() const {
  if (const long calc = ActiveCalculatorHelpContext()) return calc;
  const long ctx = HelpContext + RowHjaelp();
  return ctx == HelpContext ? HelpContext + 1 : ctx;
}

void TfUdlandLinje::FormKeyPress(QChar& key) {
  if (key != QChar('\r') || !AutoEnter || QApplication::focusWidget() != InputTable) return;
  if (!AmountCol(Model.ActiveCol())) return;
  key = QChar();
  if (Model.StopEditing(true)) Model.Command(ccDown);
  InputTable->Refresh();
}

void TfUdlandLinje::FormClose(TCloseAction& action) {
  TfOIBaseDialog::FormClose(action);
  CloseMainCalculator();
}

void TfUdlandLinje::resizeEvent(QResizeEvent* e) {
  TfOIBaseDialog::resizeEvent(e);
  AdjustTextColumn();
}

void TfUdlandLinje::showEvent(QShowEvent* e) {
  TfOIBaseDialog::showEvent(e);
  AdjustTextColumn();
}

void TfUdlandLinje::AdjustTextColumn() {
  if (Raekker.empty()) return;
  TEntryGrid& g = Model;
  // The design's 640 pixels held the grid's cells and 39 of frame, scroll bar and margins: the
  // cells get what our grid shows (estimated from the window before it is shown).
  int cells = Width() - 38;
  if (InputTable->isVisible()) {
    cells = InputTable->viewport()->width();
    // A column the grid cannot make as narrow as asked takes its excess from the text.
    for (int c = 1; c < g.ColCount(); ++c)
      if (!g.IsColHidden(c)) cells -= std::max(0, InputTable->columnWidth(c) - g.ColWidths[c]);
  }
  g.ColWidths[0] = std::max(80, CalcTextColumnWidth(StoreSkrift, cells + 39, 640, 1.25, BaseWidth));
  g.RowHeights.assign(g.RowCount(), 0);
  const bool final = Mode >= 8;
  for (int r = 1; r <= static_cast<int>(Raekker.size()); ++r) {
    const TUdlandRaekke& d = Raekker[r - 1];
    int h = CalcTextRowHeight(d.Tekst, 3, g.ColWidths[0], g.DefaultRowHeight - 1, d.Art == cRowHeading);
    // Two codes in one cell stand on two lines.
    const std::string& kode = final ? d.Rb : d.FeltKode;
    if (kode.find(' ') != std::string::npos)
      h = std::max<int>(h, CalcTextRowHeight(kode, 3, g.ColWidths[1], g.DefaultRowHeight - 1, false));
    g.RowHeights[r] = h == g.DefaultRowHeight ? 0 : h;
  }
  InputTable->Refresh();
}

bool TfUdlandLinje::ShowHelp(int command, long& topic) {
  (void)command;
  topic = GetHelpContext();
  return false;
}

void PlaceBelowMain(TForm& form) {
  if (QWidget* main = form.parentWidget()) {
    const QRect r = main->frameGeometry();
    form.SetBounds(r.left(), r.bottom() - 2, form.Width(), form.Height());
  }
}
