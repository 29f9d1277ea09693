// The partnership-share summaries (wealth, the result for the tax return after the loss carried
// forward, the gain on closing and the capital account's movements, per share and person), the
// update that derives a share's loss carried forward and its wealth or movement, the movements
// form's routines, and the share form's tests.
#pragma once

#include "accounts/core/summaries/sumtilafg.h"

class TAnpartObj;
class TPRKundeSession;

class TSumAnpartRecObj : public TSumRaekke<TSumAnpartRecObj, TSumRaekkeObj, 9> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumAnpartRecObj"; }
  enum : int {
    FormuePrimo, FormueUltimo, FormueRegulering, SelvangivelseResultat, UnderskudFremfoeres, SelvangivelseOphoer,
    Formuebevaegelse, UnderskudBevaegelse, UdlodningNetto
  };
};

// Last year's summary holds no wealth.
class TSumAnpartObj : public TSumListe<TSumAnpartRecObj> {
public:
  const char* ClassName() const override { return "TSumAnpartObj"; }
  using TSumListe::GetCount;
  KV_SUM_KOLONNE(FormuePrimo)
  KV_SUM_KOLONNE(FormueUltimo)
  KV_SUM_KOLONNE(FormueRegulering)
  KV_SUM_KOLONNE(SelvangivelseResultat)
  KV_SUM_KOLONNE(UnderskudFremfoeres)
  KV_SUM_KOLONNE(SelvangivelseOphoer)
  KV_SUM_KOLONNE(Formuebevaegelse)
  KV_SUM_KOLONNE(UnderskudBevaegelse)
  KV_SUM_KOLONNE(UdlodningNetto)
};

// Share numbers are positions 1..n of the partnership-share list. A summary that a routine
// fills must be in its slot.

// Every share: this year's loss carried forward, the wealth or the movement by the input
// principle, and, when Spoerg, the question whether a loss its type allows none of is to go.
void OpdaterAnparter(TPRKundeSession& s, bool spoerg = true);
// SumAnparter, with Both also SumAnparterSidsteAar.
void BeregnAnparter(TPRKundeSession& s, bool both);
// The own columns of row Nr from the share, year 1 or 2.
void BeregnAnpartRaekke(TSumAnpartObj& sum, int32_t nr, const TAnpartObj& a, int year);
// Both years' movement from the share's movement lines.
void BeregnAnpartFormuebevaegelse(TPRKundeSession& s, int32_t nr);
// A share of type 1 carries no loss: the user is asked whether to delete it. Nothing is
// deleted without a Yes; an unattended run keeps the loss.
void SletAnpartUnderskud(TPRKundeSession& s, int32_t nr);
// A carried-over share whose movements hold one empty line gets last year's movement in it.
void OverfoerPrimoAnpart(TPRKundeSession& s, int32_t nr);
// SumAnpartBevaegelser for the share alone.
void BeregnAnpartBevaegelseSum(TPRKundeSession& s, int32_t nr);
// False past the end of the list.
bool IsAnpartType1(const TPRKundeSession& s, int32_t nr);
bool IsFoertVedBevaegelserAnpart(const TPRKundeSession& s, int32_t nr);
bool IsFormueUltimoBeregnetAnpart(const TPRKundeSession& s, int32_t nr);
bool IsFormuebevaegelseBeregnetAnpart(const TPRKundeSession& s, int32_t nr);
