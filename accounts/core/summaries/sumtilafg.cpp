// The movement forms' shared summary and line routines.
#include "accounts/core/summaries/sumtilafg.h"

#include "accounts/core/records/tilafgang.h"

double SumTilAfgLinjer(const TObjList& linjer, int year) {
  double sum = 0;
  for (int32_t i = 1; i < linjer.GetCount(); ++i) sum += SumPost<TTilAfgObj>(linjer, i).GetTilAfgang(year);
  return sum;
}

void FyldTilAfgSum(TSumTilAfgObj* sum, int32_t nr, double nu, double ex) {
  KV_REQUIRE(sum != nullptr, "the summary is not created");
  sum->Clear();
  sum->SetTilAfgangNu(0, nr, nu);
  sum->SetTilAfgangEx(0, nr, ex);
  sum->SetTilAfgangNu(0, 0, sum->GetTilAfgangNu(0, 0) + nu);
  sum->SetTilAfgangEx(0, 0, sum->GetTilAfgangEx(0, 0) + ex);
}

void OverfoerPrimoLinje(TObjList& linjer, bool overfoert, double sidsteAar) {
  if (linjer.GetCount() != 2 || !overfoert) return;
  TTilAfgObj& linje = SumPost<TTilAfgObj>(linjer, 1);
  if (!linje.IsEmpty()) return;
  linje.SetTilAfgang(2, sidsteAar);
  linje.Overfoert = 1;
}
