#include "accounts/balance/ulinieliste.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "accounts/core/records/bank.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/forms/uprstate.h"
#include "base/exception.h"
#include "kit/widgets/entrytable.h"

namespace {

// The line as the class the field belongs to.
template <class T>
T& Som(TBasisObj& b) {
  auto* t = dynamic_cast<T*>(&b);
  KV_REQUIRE(t != nullptr, "the line has no such field");
  return *t;
}

template <class T>
const T& Som(const TBasisObj& b) {
  return Som<T>(const_cast<TBasisObj&>(b));
}

}  // namespace

TPrIndParams TfLinieListe::Parameters(const TLinieArt& art) {
  TPrIndParams p;
  p.Kind = art.Kind;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = static_cast<int>(art.Kolonner.size());
  p.SumCols = art.Sum.Kolonner + 1;
  for (const TLinieKolonne& k : art.Kolonner) p.InputWidths.push_back(k.Bredde);
  p.SumWidths = art.SumBredder;
  p.MinRows = 2;
  p.SumRowLimit = art.Sum.PerLinie ? 3 : 2;
  p.SumHeaderHeight = 34;
  p.SumCaption = " Sum ";
  for (int c = 0; c < p.InputCols; ++c) {
    const TLinieFelt f = art.Kolonner[static_cast<size_t>(c)].Felt;
    if (f == TLinieFelt::Princip) p.PickListColumn = c;
    if (f == TLinieFelt::Note) p.NoteColumn = c;
  }
  p.AmountColumns = art.BeloebKolonner;
  p.CarryLockColumns = art.OverfoertLaast;
  p.SortRunsAfterChange = art.SorteringGemmes;
  p.HasSumView = true;
  p.ProtectedRows = art.BeskyttedeLinier;
  p.GridCommands = true;
  return p;
}

TfLinieListe::TfLinieListe(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, const TLinieArt& art)
    : TfLinieListe(owner, s, forms, art, Parameters(art)) {}

TfLinieListe::TfLinieListe(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, const TLinieArt& art,
                           TPrIndParams params)
    : TfPrListe(owner, s, forms, std::move(params), art.SidsteAar, art.Id), Art(art) {
  SetName(art.Navn);
  for (int c = 0; c < P.InputCols; ++c) InputGrid.Columns[c] = art.Kolonner[static_cast<size_t>(c)].Celle();
  const auto plain = SumGrid.OnGetCellAttributes;
  SetupSumTable();
  // Without line rows below it the total is not set off.
  if (!art.Sum.PerLinie) SumGrid.OnGetCellAttributes = plain;
  if (art.Nabo.Kind) {
    NaboBtn = AddRightButton(art.Nabo.Navn, art.Nabo.Tekst, 110);
    NaboBtn->setToolTip(QString::fromUtf8(art.Nabo.Hint));
    connect(NaboBtn, &QPushButton::clicked, this, [this] { NaboBtnClick(); });
  }
  if (const int andel = Kolonne(TLinieFelt::Andel); andel >= 0) SinglePersonOwnsAll<TKontantObj>(andel);
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  if (art.OverskriftErUdenfor) DropOnHeadingIsOutside();
  Art.Sum.Beregn(S);
}

int TfLinieListe::Kolonne(TLinieFelt felt) const {
  for (size_t c = 0; c < Art.Kolonner.size(); ++c)
    if (Art.Kolonner[c].Felt == felt) return static_cast<int>(c);
  return -1;
}

uint8_t* TfLinieListe::Princip(TBasisObj& line) {
  if (auto* d = dynamic_cast<TDivKapObj*>(&line)) return &d->VurdPrincip;
  if (auto* u = dynamic_cast<TUbeskattetObj*>(&line)) return &u->VurdPrincip;
  return nullptr;
}

bool TfLinieListe::GyldigtPrincip(uint8_t princip) const {
  if (!Art.Princip) return true;
  const std::vector<uint8_t>& codes = Art.Princip->Codes;
  return std::find(codes.begin(), codes.end(), princip) != codes.end();
}

std::unique_ptr<TObjList>& TfLinieListe::ListSlot() const { return S.Kunde().*Art.Liste; }

std::unique_ptr<TBasisObj> TfLinieListe::NewRecord() const {
  std::unique_ptr<TBasisObj> line = Art.NyLinie();
  if (SinglePerson()) Som<TKontantObj>(*line).AndelPerson1 = 100;
  return line;
}

void TfLinieListe::LoadRow(int r) {
  TBasisObj& b = Rec(r);
  const auto& k = Som<TKontantObj>(b);
  for (int c = 0; c < P.InputCols; ++c) {
    switch (Art.Kolonner[static_cast<size_t>(c)].Felt) {
      case TLinieFelt::Tekst: InputGrid.SetText(r, c, k.GetTekst()); break;
      case TLinieFelt::Andel: InputGrid.SetNumber(r, c, k.AndelPerson1); break;
      case TLinieFelt::Princip: InputGrid.SetNumber(r, c, *Princip(b)); break;
      case TLinieFelt::Beloeb1: InputGrid.SetNumber(r, c, k.GetBeloeb(1)); break;
      case TLinieFelt::Beloeb2: InputGrid.SetNumber(r, c, k.GetBeloeb(2)); break;
      case TLinieFelt::KapitalIndk1: InputGrid.SetNumber(r, c, Som<TDivKapObj>(b).GetKapitalIndk(1)); break;
      case TLinieFelt::KapitalIndk2: InputGrid.SetNumber(r, c, Som<TDivKapObj>(b).GetKapitalIndk(2)); break;
      case TLinieFelt::Afgift1: InputGrid.SetNumber(r, c, Som<TUbeskattetObj>(b).GetAfgift(1)); break;
      case TLinieFelt::Afgift2: InputGrid.SetNumber(r, c, Som<TUbeskattetObj>(b).GetAfgift(2)); break;
      case TLinieFelt::SENr: InputGrid.SetNumber(r, c, Som<TDivKapObj>(b).SENr); break;
      case TLinieFelt::KontoNr: InputGrid.SetText(r, c, Som<TDivKapObj>(b).GetKontoNr()); break;
      case TLinieFelt::Bilag: InputGrid.SetNumber(r, c, b.Bilag); break;
      case TLinieFelt::Note: InputGrid.Cell(r, c).Checked = b.HarNote != 0; break;
    }
  }
}

void TfLinieListe::StoreRow(int r) {
  TBasisObj& b = Rec(r);
  auto& k = Som<TKontantObj>(b);
  for (int c = 0; c < P.InputCols; ++c) {
    const double v = InputGrid.Number(r, c);
    switch (Art.Kolonner[static_cast<size_t>(c)].Felt) {
      case TLinieFelt::Tekst: k.SetTekst(InputGrid.Text(r, c)); break;
      case TLinieFelt::Andel: k.AndelPerson1 = CelleByte(v, 100); break;
      case TLinieFelt::Princip: *Princip(b) = CelleByte(v, 9); break;
      case TLinieFelt::Beloeb1: k.SetBeloeb(1, v); break;
      case TLinieFelt::Beloeb2: k.SetBeloeb(2, v); break;
      case TLinieFelt::KapitalIndk1: Som<TDivKapObj>(b).SetKapitalIndk(1, v); break;
      case TLinieFelt::KapitalIndk2: Som<TDivKapObj>(b).SetKapitalIndk(2, v); break;
      case TLinieFelt::Afgift1: Som<TUbeskattetObj>(b).SetAfgift(1, v); break;
      case TLinieFelt::Afgift2: Som<TUbeskattetObj>(b).SetAfgift(2, v); break;
      case TLinieFelt::SENr:
        Som<TDivKapObj>(b).SENr = static_cast<int32_t>(std::trunc(std::clamp(v, 0.0, 99999999.0)));
        break;
      case TLinieFelt::KontoNr: Som<TDivKapObj>(b).SetKontoNr(InputGrid.Text(r, c)); break;
      case TLinieFelt::Bilag: b.Bilag = BilagNr(v); break;
      case TLinieFelt::Note: break;  // the note dialog sets the flag
    }
  }
}

std::string TfLinieListe::ItemText(int r) const { return Som<TKontantObj>(Rec(r)).GetTekst(); }

void TfLinieListe::DoneEditChecks(int r, int col) {
  if (col != P.PickListColumn || r < 1 || r >= ListCount()) return;
  if (const uint8_t* p = Princip(Rec(r)); p && !GyldigtPrincip(*p)) {
    InputGrid.SetActiveCell(r, col);
    if (ChooseCode(r)) LoadRow(r);
  }
}

bool TfLinieListe::ChooseCode(int r) {
  if (!Art.Princip || r < 1 || r >= ListCount()) return false;
  uint8_t* p = Princip(Rec(r));
  return p && VaelgKode(this, *Art.Princip, *p);
}

void TfLinieListe::RecomputeSums() { Art.Sum.Beregn(S); }

int TfLinieListe::SumRowCount() const { return Art.Sum.PerLinie ? std::max(ListCount(), 1) : 1; }

void TfLinieListe::LoadSumRow(int r) {
  const int32_t row = r - 1;  // summary row 0 is the total
  SumGrid.SetText(r, 0, SumRowText(r));
  const auto person = static_cast<uint8_t>(SumView);
  for (int c = 0; c < Art.Sum.Kolonner; ++c) SumGrid.SetNumber(r, c + 1, Art.Sum.Tal(S, c, person, row));
}

void TfLinieListe::FreeSums() { Art.Sum.Frigiv(S); }

void TfLinieListe::SortItems(bool ascending) {
  SortEntryList(List(), *Art.SortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

void TfLinieListe::NaboBtnClick() {
  if (!Registered || !NaboBtn) return;
  NaboBtn->setFocus();
  CloseCalculator();
  Forms.ShowForm(Art.Nabo.Kind);
}
