// The property summaries (wealth, sale gain and letting per property and person), the letting,
// acquisition and additions summaries, the update that derives a property's computed amounts,
// the cap on the letting deductions, and the property forms' tests and line guards.
#pragma once

#include "accounts/core/summaries/sumtilafg.h"

class TPRKundeSession;

class TSumEjendomRecObj : public TSumRaekke<TSumEjendomRecObj, TSumRaekkeObj, 9> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumEjendomRecObj"; }
  enum : int {
    FormuePrimo, FormueUltimo, FormueRegulering, SelvangivelseEjendomSalg, SelvangivelseUdlejning,
    KapitalRegulering, LikvidBevaegelse, Bundfradrag, Underskud
  };
};

class TSumEjendomObj : public TSumListe<TSumEjendomRecObj> {
public:
  const char* ClassName() const override { return "TSumEjendomObj"; }
  using TSumListe::GetCount;
  KV_SUM_KOLONNE(FormuePrimo)
  KV_SUM_KOLONNE(FormueUltimo)
  KV_SUM_KOLONNE(FormueRegulering)
  KV_SUM_KOLONNE(SelvangivelseEjendomSalg)
  KV_SUM_KOLONNE(SelvangivelseUdlejning)
  KV_SUM_KOLONNE(KapitalRegulering)
  KV_SUM_KOLONNE(LikvidBevaegelse)
  KV_SUM_KOLONNE(Bundfradrag)
  KV_SUM_KOLONNE(Underskud)
};

class TSumUdlejRecObj : public TSumRaekke<TSumUdlejRecObj, TSumRaekkeObj, 7> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumUdlejRecObj"; }
  enum : int { Indtaegter, Udgifter, SelvangivelseFradrag, Resultat, SelvangivelseOverskud, Bundfradrag, Underskud };
};

// Filled row by row, never cleared.
class TSumUdlejObj : public TSumListe<TSumUdlejRecObj> {
public:
  const char* ClassName() const override { return "TSumUdlejObj"; }
  KV_SUM_KOLONNE(Indtaegter)
  KV_SUM_KOLONNE(Udgifter)
  KV_SUM_KOLONNE(SelvangivelseFradrag)
  KV_SUM_KOLONNE(Resultat)
  KV_SUM_KOLONNE(SelvangivelseOverskud)
  KV_SUM_KOLONNE(Bundfradrag)
  KV_SUM_KOLONNE(Underskud)

private:
  using TSumListe::Clear;
};

class TSumAnskSalgRecObj : public TSumRaekke<TSumAnskSalgRecObj, TSumRaekkeObj, 4> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumAnskSalgRecObj"; }
  enum : int { FormuePrimo, FormueRegulering, FormueUltimo, AvanceTab };
};

class TSumAnskSalgObj : public TSumListe<TSumAnskSalgRecObj> {
public:
  const char* ClassName() const override { return "TSumAnskSalgObj"; }
  using TSumListe::GetCount;
  KV_SUM_KOLONNE(FormuePrimo)
  KV_SUM_KOLONNE(FormueRegulering)
  KV_SUM_KOLONNE(FormueUltimo)
  KV_SUM_KOLONNE(AvanceTab)
};

// Property numbers are positions 1..n of the property list. A summary that a routine fills must
// be in its slot; BeregnEjendomme borrows the letting summaries it lacks.

// The computed amounts of every property: the additions from their lines, the closing
// acquisition sum or the effect of a sale this year, and the letting totals from their lines.
void OpdaterEjendomme(TPRKundeSession& s);
// The letting totals of property Nr from its lines, whether it is marked let or not.
void OpdaterUdlejSummer(TPRKundeSession& s, int32_t nr);
// SumEjendomme, with Both also SumEjendommeSidsteAar.
void BeregnEjendomme(TPRKundeSession& s, bool both);
// Row Nr of SumUdlejning, with Both also of SumUdlejningSidsteAar.
void BeregnUdlej(TPRKundeSession& s, int32_t nr, bool both);
// SumAnskSalg: this year only; row 0 holds person 0 alone.
void BeregnAnskSalg(TPRKundeSession& s);
// SumEjdTilAfg for property Nr alone.
void BeregnTilAfg(TPRKundeSession& s, int32_t nr);
// A carried-over acquisition record with one empty addition line gets last year's additions in it.
void InitTilAfgFraPrimo(TPRKundeSession& s, int32_t nr);
// Caps this year's letting deductions of property Nr by its type and income, each cut told
// when ShowMessages is set.
void KontrolBundfradrag(TPRKundeSession& s, int32_t nr, bool showMessages);

// False past the end of the list.
bool ErEjendomSolgt(const TPRKundeSession& s, int32_t nr);
bool RestfradragIkkeTilladt(const TPRKundeSession& s, int32_t nr);
bool BundfradragIkkeTilladt(const TPRKundeSession& s, int32_t nr);
// Some item of the list, the placeholder too, holds data.
bool HarEjendomme(const TPRKundeSession& s);
// False, after the message, while the line carries amounts of the year before last.
bool KanNulstilleAnskSalg(const TPRKundeSession& s, int32_t nr);
bool KanSletteEjendom(const TPRKundeSession& s, int32_t nr);
