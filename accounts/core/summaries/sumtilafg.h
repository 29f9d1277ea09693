// The additions-and-disposals summary of the movement forms (property additions, an asset's
// three detail lists, a partnership share's movements) and what those forms share: the lines'
// totals, the one-line summary and the opening line taken over from last year.
#pragma once

#include "accounts/core/summaries/sumbase.h"

class TSumTilAfgRecObj : public TSumRaekke<TSumTilAfgRecObj, TSumRaekkeObj, 2> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumTilAfgRecObj"; }
  enum : int { TilAfgangNu, TilAfgangEx };
};

// No texts and no count: the forms read the two columns only.
class TSumTilAfgObj : public TSumListe<TSumTilAfgRecObj> {
public:
  const char* ClassName() const override { return "TSumTilAfgObj"; }
  KV_SUM_KOLONNE(TilAfgangNu)
  KV_SUM_KOLONNE(TilAfgangEx)

private:
  using TSumListe::GetTekst;
  using TSumListe::SetTekst;
};

// The amounts of year 1 or 2 of lines 1..n of a list of TTilAfgObj (item 0 is not a line).
double SumTilAfgLinjer(const TObjList& linjer, int year);
// The summary cleared, then row Nr of person 0 the two years' amounts and row 0 the same.
void FyldTilAfgSum(TSumTilAfgObj* sum, int32_t nr, double nu, double ex);
// A carried-over record whose list holds one empty line: the line takes last year's amount and
// is marked carried over. Any other list is left alone.
void OverfoerPrimoLinje(TObjList& linjer, bool overfoert, double sidsteAar);
