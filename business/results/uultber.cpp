#include "business/results/uultber.h"

#include "business/shell/sdimain.h"

namespace {

const TVirkVisningOpsaetning kOpsaetning{TVirkIndtastArt::BeregnUlt, 2, "fBeregnUlt", "Ultimo specifikationer",
                                         "Ultimo specifikationer", 640, 500, 1200, false, &TMainForm::UltimoForm};

}  // namespace

TfBeregnUlt::TfBeregnUlt(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson, const TVSOKontoOversigt& summary)
    : TfVirkVisning(main, kOpsaetning, firstPerson, lastPerson), Summary(summary) {}

void TfBeregnUlt::FormCreate() {
  TfVirkVisning::FormCreate();
  SetPersonColumns(Grid, FirstPerson, LastPerson);
}

std::vector<RowDef> TfBeregnUlt::RowList() const {
  constexpr uint8_t h = cVirkRowHeading, s = cVirkRowComputed, i = cVirkRowInfo;
  std::vector<RowDef> r = {{6001, h, 0}, {6002, i, 0}, {6003, i, 0}, {6008, s, 0}};
  for (int n = 6009; n <= 6017; ++n) r.push_back({n, i, 0});
  r.push_back({6018, s, 0});
  r.push_back({6020, h, 0});
  for (int n = 6021; n <= 6034; ++n) r.push_back({n, i, 0});
  r.push_back({6040, h, 0});
  for (int n : {6041, 6044, 6042, 6043}) r.push_back({n, i, 0});
  r.push_back({6045, s, 0});
  for (int n = 6050; n <= 6053; ++n) r.push_back({n, i, 0});
  r.push_back({6054, s, 0});
  return r;
}

void TfBeregnUlt::InitHeader() {
  HeaderTexts = {};
  HeaderTexts[1] = " Person 1";
  HeaderTexts[2] = " Person 2";
}

void TfBeregnUlt::LoadValues(int) {
  for (int p = FirstPerson; p <= LastPerson; ++p)
    LoadColumn(p, Summary.data() + (p - 1) * cVSOKontoOversigtAntal, cVSOKontoOversigtAntal);
}
