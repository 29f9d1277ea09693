// The summaries of assets in private or mixed use (value, gains and the private consumption
// they explain, per asset and person), the update that derives an asset's computed amounts,
// the three detail forms' line totals, summaries and opening lines, and the asset form's tests.
#pragma once

#include "accounts/core/summaries/sumtilafg.h"

class TAktivObj;
class TPRKundeSession;

class TSumAktivRecObj : public TSumRaekke<TSumAktivRecObj, TSumFormueBaseObj, 11> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumAktivRecObj"; }
  enum : int {
    SelvangivelseAvanceTab = FormueRegulering + 1, SkattepligtigAvance, FradragsberettigetTab, Kapitalbevaegelser,
    AvanceTabVedSalg, PrivatAndel, Afskrivninger, BeregnetForbrug
  };
};

// Last year's summary holds no wealth: the record keeps no value of the year before last.
class TSumAktivObj : public TSumListe<TSumAktivRecObj> {
public:
  const char* ClassName() const override { return "TSumAktivObj"; }
  using TSumListe::GetCount;
  KV_SUM_KOLONNE(FormuePrimo)
  KV_SUM_KOLONNE(FormueUltimo)
  KV_SUM_KOLONNE(FormueRegulering)
  KV_SUM_KOLONNE(SelvangivelseAvanceTab)
  KV_SUM_KOLONNE(SkattepligtigAvance)
  KV_SUM_KOLONNE(FradragsberettigetTab)
  KV_SUM_KOLONNE(Kapitalbevaegelser)
  KV_SUM_KOLONNE(AvanceTabVedSalg)
  KV_SUM_KOLONNE(PrivatAndel)
  KV_SUM_KOLONNE(Afskrivninger)
  KV_SUM_KOLONNE(BeregnetForbrug)
};

// Asset numbers are positions 1..n of the asset list. A summary that a routine fills must be
// in its slot.

// Every asset: its itemised amounts from their lines, no depreciation or capital movement when
// sold and no gain when not, its private share, and this year's value or tax-free gain.
void OpdaterAktiver(TPRKundeSession& s);
// SumAktiver, with Both also SumAktiverSidsteAar.
void BeregnAktiver(TPRKundeSession& s, bool both);
// The eight own columns of row Nr from the asset, year 1 or 2.
void BeregnAktivRaekke(TSumAktivObj& sum, int32_t nr, const TAktivObj& a, int year);
// Both years' additions, capital movements or operating expenses from the asset's lines.
void SumAktivTilAfgang(TPRKundeSession& s, int32_t nr);
void SumAktivKapitalbevaegelser(TPRKundeSession& s, int32_t nr);
void SumAktivDriftsudgifter(TPRKundeSession& s, int32_t nr);
// AktivTilAfgSum, AktivKapitalSum or AktivDriftSum for the asset alone.
void FillAktivTilAfgangSum(TPRKundeSession& s, int32_t nr);
void FillAktivKapitalbevaegelserSum(TPRKundeSession& s, int32_t nr);
void FillAktivDriftsudgifterSum(TPRKundeSession& s, int32_t nr);
// A carried-over asset whose list holds one empty line gets last year's amount in it.
void PrefillAktivTilAfgang(TPRKundeSession& s, int32_t nr);
void PrefillAktivKapitalbevaegelser(TPRKundeSession& s, int32_t nr);
void PrefillAktivDriftsudgifter(TPRKundeSession& s, int32_t nr);
// False unless Nr is an asset.
bool IsAktivTilAfgangSpecificeret(const TPRKundeSession& s, int32_t nr);
bool IsAktivKapitalbevaegelserSpecificeret(const TPRKundeSession& s, int32_t nr);
bool IsAktivDriftsudgifterSpecificeret(const TPRKundeSession& s, int32_t nr);
// Sold in the year: a sale price, or the sold mark without one.
bool IsAktivSolgt(const TPRKundeSession& s, int32_t nr, int year);
