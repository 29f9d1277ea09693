#include "business/forms/us569ind.h"

#include <iterator>

#include "base/numdate.h"
#include "business/core/virkbesked.h"
#include "business/core/virkkontrol.h"
#include "business/core/virkrec.h"
#include "business/shell/sdimain.h"

namespace {

constexpr int cSektion = 4;
constexpr int32_t cHjaelpBevaegelser = 2450;

enum : uint8_t { rIn = cVirkRowInput, rHead = cVirkRowHeading, rSum = cVirkRowComputed, rInfo = cVirkRowInfo };

struct TSkemaRad {
  int32_t TextNr;
  uint8_t Kind;
  char Sign;  // '+', '-' or 0
  bool Rounded;
};

// The rows in the window's order. Every row but a heading shows the record's schedule amount of
// its text; sums are never written back.
constexpr TSkemaRad kRows[] = {
    {10024, rHead, 0, true},    {10025, rIn, '+', true},   {10026, rIn, '-', true},  {10027, rIn, '-', true},
    {10028, rIn, '-', true},    {10029, rIn, '-', true},   {10030, rIn, '-', true},  {10031, rIn, '-', true},
    {10032, rIn, '+', true},    {10033, rIn, '-', true},   {10034, rIn, '+', true},  {10035, rIn, '-', true},
    {10095, rIn, '+', false},   {10096, rIn, '+', false},  {10036, rSum, 0, false},  {10037, rHead, 0, true},
    {10038, rInfo, '+', true},  {10039, rIn, '-', true},   {10042, rIn, 0, true},    {10043, rIn, 0, true},
    {10044, rIn, 0, true},      {10045, rIn, 0, true},     {10046, rIn, 0, true},    {10047, rIn, 0, true},
    {10049, rIn, 0, true},      {10050, rIn, 0, true},     {10051, rIn, 0, true},    {10052, rIn, 0, true},
    {10053, rIn, 0, true},      {10054, rSum, 0, false},   {10055, rHead, 0, true},  {10056, rHead, 0, true},
    {10057, rIn, '+', true},    {10058, rIn, '+', true},   {10059, rIn, '+', true},  {10060, rIn, '+', true},
    {10061, rIn, '+', true},    {10062, rHead, 0, true},   {10063, rIn, '-', true},  {10064, rIn, '-', true},
    {10065, rIn, '-', true},    {10066, rIn, '-', true},   {10067, rIn, '-', true},  {10068, rSum, 0, false},
    {10069, rHead, 0, true},    {10070, rInfo, '-', true}, {10071, rIn, '+', true},  {10074, rIn, 0, true},
    {10075, rIn, 0, true},      {10076, rIn, 0, true},     {10077, rIn, 0, true},    {10078, rIn, 0, true},
    {10079, rInfo, '+', true},  {10080, rIn, 0, true},     {10081, rIn, 0, true},    {10082, rIn, 0, true},
    {10083, rSum, 0, false},    {10084, rHead, 0, true},   {10085, rIn, 0, true},    {10086, rInfo, 0, true},
    {10087, rIn, '+', true},    {10088, rIn, '+', true},   {10089, rIn, '-', true},  {10090, rIn, '-', true},
    {10091, rIn, '+', true},    {10092, rIn, '-', true},   {10093, rSum, 0, false},  {10094, rInfo, 0, false},
};
constexpr int cRows = static_cast<int>(std::size(kRows));
// From this row on the owner's movements, with their own help.
constexpr int32_t cFoersteBevaegelse = 10084;
// The last information row is the balance's equity: shown, never stored.
constexpr int32_t cEgenkapitalFraBalance = 10094;

const TSkemaRad* RadAf(int row) { return row >= 1 && row <= cRows ? &kRows[row - 1] : nullptr; }

bool Gemmes(const TSkemaRad& r) {
  return r.Kind == rIn || (r.Kind == rInfo && r.TextNr != cEgenkapitalFraBalance);
}

}  // namespace

TfS569Ind::TfS569Ind(TMainForm& main) : TfVirkIndtast(main, TVirkIndtastArt::S569Ind, 1, 2, 2, true) {
  SetName("fS569Ind");
  SetBounds(Left(), Top(), 640, 500);
}

void TfS569Ind::FormCreate() {
  TfVirkIndtast::FormCreate();
  Grid.Columns[1] = TCellComponent::Text(1);
  Grid.Columns[1].ReadOnly = true;
  Grid.ColWidths = {390, 10, 90};
  SetCaption(1);
  ShowValues();
}

std::vector<RowDef> TfS569Ind::RowList() const {
  std::vector<RowDef> r;
  bool bevaegelser = false;
  for (const TSkemaRad& s : kRows) {
    bevaegelser = bevaegelser || s.TextNr == cFoersteBevaegelse;
    r.push_back({s.TextNr, s.Kind, bevaegelser ? cHjaelpBevaegelser : 0});
  }
  return r;
}

std::string TfS569Ind::Fortegn(int row) const {
  const TSkemaRad* r = RadAf(row);
  return r && r->Sign ? std::string(1, r->Sign) : std::string();
}

void TfS569Ind::BuildRows() {
  ReadRowTexts();
  if (VirkCount() > 0) UpdateVirkSkemaStatus(Virk(), 1);
  UpdateOverskudsdisponering(Virk());
  LoadValues(1);
}

void TfS569Ind::LoadValues(int virk) {
  if (virk < 1 || virk > VirkCount()) return;
  const TVirkRecord& v = Virk().Virk(virk);
  for (int r = 1; r <= RowCount(); ++r) {
    const TSkemaRad& s = kRows[r - 1];
    if (s.Kind == rIn) SetRowEditable(2, v.HovedtalKilde == 2, RowStates[r]);
    Values[r] = {0, 0, 0, 0};
    if (s.Kind == rHead) continue;
    const double a = v.SkemaTekst(s.TextNr);
    Values[r][2] = s.Rounded ? RoundByRule(rrHalfAwayFromZero, a) : a;
  }
  CopyValuesToEdit();
}

void TfS569Ind::StoreValues(int virk) {
  if (virk < 1 || virk > VirkCount()) return;
  CopyEditToValues();
  TVirkRecord& v = Virk().Virk(virk);
  for (int r = 1; r <= RowCount(); ++r)
    if (Gemmes(kRows[r - 1])) v.SetSkema(TVirkRecord::SkemaIndeks(kRows[r - 1].TextNr), Values[r][2]);
  // The place after the tax depreciation has no row; it is kept at 0.
  v.SetSkema(TVirkRecord::SkemaIndeks(10039) + 1, 0);
  UpdateVirkSkemaStatus(Virk(), virk);
  UpdateOverskudsdisponering(Virk());
}

bool TfS569Ind::CheckForm(int& answer, int& col, int& row) {
  TVirkFejl f;
  for (int i = 1; i <= VirkCount(); ++i) {
    int tekst = 0;
    if (!CheckVirkSektion(Virk(), cSektion, i, f)) tekst = f.Nr - 50000;
    else if (!CheckIndtastSektion(Virk(), cSektion, i, f)) tekst = f.Nr;
    else continue;
    answer = AskSaveDespiteVirkBemaerkning(cVirkFejlTitel, f.Nr, f.Sektion, static_cast<uint8_t>(i), f.Tekst1,
                                          f.Tekst2, f.Tekst3);
    if (answer == 3) {
      SelectVirk(i);
      if (const int r = FindRowByTextNo(tekst); r > 0) row = r;
      col = 2;
    }
    return false;
  }
  return true;
}

void TfS569Ind::SetCaption(int virk) {
  if (virk < 1 || virk > VirkCount()) return;
  TForm::SetCaption("Virksomhedsskema for virksomhed nr. " + std::to_string(virk) + " - " +
                    Virk().Virk(virk).VirkNavnZedi.Get());
}

void TfS569Ind::ShowValues() {
  // The window has no column headings.
  HeaderTexts = {};
  TfVirkIndtast::ShowValues();
  for (int r = 1; r <= RowCount(); ++r)
    if (kRows[r - 1].Kind != rHead) Grid.Cell(r, 1).Text = Fortegn(r);
}

void TfS569Ind::FormActivate() {
  CloseHovedtalFor(Main);
  if (Registered() && !FChecking && CurrentVirk() <= VirkCount()) UpdateVirkSkemaStatus(Virk(), CurrentVirk());
  TfVirkIndtast::FormActivate();
}

void CloseHovedtalFor(TMainForm& main) {
  if (QWidget* w = main.IndtastVinduer[static_cast<std::size_t>(TVirkIndtastArt::Hovedtal)].Vindue) w->close();
}

void RegisterS569Ind() {
  VirkVinduer().Indtast(TVirkIndtastArt::S569Ind) = [](TMainForm& m, uint8_t, uint8_t) {
    CloseHovedtalFor(m);
    return TfVirkIndtast::Vindue(CreateForm<TfS569Ind>(m));
  };
}
