#include "business/forms/uhovtal.h"

#include "base/numdate.h"
#include "business/core/virkbesked.h"
#include "business/core/virkkontrol.h"
#include "business/core/virkrec.h"
#include "business/shell/sdimain.h"
#include "kit/widgets/tabs.h"

namespace {

// The amounts in the grid's order, and the input amounts the window stores.
constexpr int cLoadOrder[] = {htResultatFoerRenter, htRenteindtaegter, htRenteudgifter, htValutakursregulering,
                              htAndreFinansieringsposter, htResultat, htKontingentArbejdsgiver,
                              htSkattemaessigtResultat, htAndenKapitalindkomst, htUdlodningInvestering,
                              htIndestaaendeEfterModregning, htMellemregning, htSkattemaessigtIndestaaende};
constexpr int cStoreOrder[] = {htResultatFoerRenter, htRenteindtaegter, htRenteudgifter, htValutakursregulering,
                               htAndreFinansieringsposter, htKontingentArbejdsgiver, htAndenKapitalindkomst,
                               htUdlodningInvestering, htIndestaaendeEfterModregning, htMellemregning};
constexpr int cSektion = 2;

}  // namespace

TfHovedtal::TfHovedtal(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson)
    : TfVirkIndtast(main, TVirkIndtastArt::Hovedtal, firstPerson, lastPerson, 3, true) {
  SetName("fHovedtal");
  SetBounds(Left(), Top(), 640, 415);
}

void TfHovedtal::FormCreate() {
  TfVirkIndtast::FormCreate();
  Grid.SetColHidden(2, FirstPerson != 1);
  Grid.SetColHidden(3, LastPerson != 2);
  SetCaption(1);
  ShowValues();
}

std::vector<RowDef> TfHovedtal::RowList() const {
  return {{10006, 2, 2300}, {40, 1, 2300}, {42, 1, 2300}, {43, 1, 2300}, {44, 1, 2300}, {45, 1, 2300},
          {46, 3, 2300},    {47, 1, 2307}, {49, 3, 2300}, {55, 2, 2300}, {56, 1, 2300}, {57, 1, 2300},
          {10007, 2, 2310}, {50, 1, 2310}, {51, 1, 2310}, {52, 3, 2310}};
}

int TfHovedtal::ColumnKind(int col) const { return col == 1 ? 1 : col == 2 || col == 3 ? 2 : 0; }

void TfHovedtal::LoadValues(int virk) {
  if (virk < 1 || virk > VirkCount()) return;
  const TVirkRecord& v = Virk().Virk(virk);
  for (int r = 1; r <= RowCount(); ++r)
    if (RowStates[r].Kind == cVirkRowInput) SetRowEditable(1, v.HovedtalKilde == 1, RowStates[r]);
  auto fill = [this](int col, const THovedtalBlok& h) {
    int cursor = 0;
    for (int k : cLoadOrder) {
      cursor = NextValueRow(cursor);
      Values[cursor][col] = RoundByRule(rrHalfAwayFromZero, h.Get(k));
    }
  };
  fill(1, v.Hovedtal);
  for (int p = FirstPerson; p <= LastPerson; ++p) fill(p + 1, Virk().Person(p).HovedtalSum);
  CopyValuesToEdit();
}

void TfHovedtal::StoreValues(int virk) {
  if (virk < 1 || virk > VirkCount()) return;
  CopyEditToValues();
  TVirkRecord& v = Virk().Virk(virk);
  int cursor = 0;
  for (int k : cStoreOrder) {
    cursor = NextRowOfKind(cVirkRowInput, cursor);
    v.Hovedtal.Set(k, Values[cursor][1]);
  }
  UpdateOverskudsdisponering(Virk());
}

bool TfHovedtal::CheckForm(int& answer, int& col, int& row) {
  TVirkFejl f;
  for (uint8_t kilde : {1, 2})
    for (int i = 1; i <= VirkCount(); ++i) {
      if (Virk().Virk(i).HovedtalKilde != kilde || CheckVirkSektion(Virk(), cSektion, i, f)) continue;
      answer = AskSaveDespiteVirkBemaerkning(cVirkFejlTitel, f.Nr, f.Sektion, static_cast<uint8_t>(i), f.Tekst1,
                                            f.Tekst2, f.Tekst3);
      if (answer == 3) {
        SelectVirk(i);
        if (const int r = FindRowByTextNo(static_cast<int16_t>(f.Nr - 50000)); r > 0) row = r;
        col = 1;
      }
      return false;
    }
  for (int p = 1; p <= 2; ++p) {
    if (CheckIndtastSektion(Virk(), cSektion, p, f)) continue;
    answer = AskPersonFejl(f, p);
    if (answer == 3) {
      SelectVirk(FirstBusinessOfPerson(p));
      if (const int r = FindRowByTextNo(static_cast<int16_t>(f.Nr - 20000)); r > 0) row = r;
      col = 1;
    }
    return false;
  }
  return true;
}

void TfHovedtal::SetCaption(int virk) {
  if (virk < 1 || virk > VirkCount()) return;
  const TVirkRecord& v = Virk().Virk(virk);
  std::string c = "Hovedtal for virksomhed nr. " + std::to_string(virk) + " - " + v.VirkNavnZedi.Get();
  if (v.HovedtalKilde == 2) c += " Overført fra virksomhedsskema";
  TForm::SetCaption(c);
}

void RegisterHovedtal() {
  VirkVinduer().Indtast(TVirkIndtastArt::Hovedtal) = [](TMainForm& m, uint8_t first, uint8_t last) {
    return TfVirkIndtast::Vindue(CreateForm<TfHovedtal>(m, first, last));
  };
}
