// The business figures: each record's computed wealth or wealth movement, the summary split by
// person, and which cells of the form are computed or supplied by the business module. Record
// numbers are 0-based positions of the list, which has no heading item; summary row r belongs to
// record r - 1.
#pragma once

#include "accounts/core/summaries/sumlikvidmidl.h"

class TPRKundeSession;

class TSumVirkTalRecObj : public TSumRaekke<TSumVirkTalRecObj, TSumFormueBaseObj, 8> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumVirkTalRecObj"; }
  enum : int { Formuebevaegelse = 3, HaevningNetto, PrivateAndele, SkattemaessigtResultat, DriftsoekonomiskResultat };
};

class TSumVirkTalObj : public TSumLikvidMidlListe<TSumVirkTalRecObj> {
public:
  const char* ClassName() const override { return "TSumVirkTalObj"; }
  KV_SUM_KOLONNE(Formuebevaegelse)
  KV_SUM_KOLONNE(HaevningNetto)
  KV_SUM_KOLONNE(PrivateAndele)
  KV_SUM_KOLONNE(SkattemaessigtResultat)
  KV_SUM_KOLONNE(DriftsoekonomiskResultat)
};

// Input principle 1: this year's wealth from the result and the movements; 2: the other
// movement from the entered wealth. A record of another principle stays as it is.
void OpdaterVirkTal(TPRKundeSession& s);
// SumVirkTal, with Both also SumVirkTalEx, which gets no wealth; they must be in their slots.
void BeregnVirkTal(TPRKundeSession& s, bool both);
// The five own columns of row Row (from 1) from record Row - 1, year 1 or 2.
void BeregnVirkTalRaekke(const TPRKundeSession& s, TSumVirkTalObj& sum, int32_t row, int year);
void SummerVirkTal(TSumVirkTalObj& sum, int32_t count);

// The business module is in use and record I is linked to a business.
bool IsVirkTalFraVirk(const TPRKundeSession& s, int32_t i);
// ... and that business keeps its operating accounts in the business module.
bool IsVirkTalRegnskabFraVirk(const TPRKundeSession& s, int32_t i);
bool IsVirkTalUltimoBeregnet(const TPRKundeSession& s, int32_t i);
bool IsVirkTalBevaegelseBeregnet(const TPRKundeSession& s, int32_t i);
// ... and the business module supplies its private shares, withdrawals and deposits.
bool IsVirkTalPrivatFraVirk(const TPRKundeSession& s, int32_t i);
