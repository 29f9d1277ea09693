// The divided estate's foreign-income lines: one line per section of the foreign-income record,
// with the income by kind, the deductions, the foreign tax paid and the income of the estate
// period, a total line, and the relief of each line once the estate's tax is known.
#pragma once

#include <array>
#include <cstdint>

#include "data/doedsbo.h"
#include "data/kundesession.h"
#include "data/shortstr.h"
#include "taxcalc/foreign/udlandkomprec.h"

// Relief methods of a line.
inline constexpr uint8_t cLempExemptionNy = 1, cLempExemptionGl = 2, cLempCredit = 3, cLempDanskRet = 4;

struct TUdlandLinje {
  TShortStr<40> LinjeTekst{};
  int32_t LandKode = 0;
  uint8_t LempMetode = 0;
  int32_t MaxLempUdbytte = 0, MaxLempRente = 0, MaxLempRoyalty = 0;
  double AMIndkomst = 0, AMBidrag = 0, Royalty = 0, IkkeAMIndkomst = 0, LinjePersonligIndkomst = 0;
  double Aktieindkomst = 0, UdbytteNoteret = 0, GevinstNoterede = 0, UdbytteUnoteret = 0, GevinstUnoterede = 0;
  double BeregnetUdbytteskat = 0, BetaltUdbytteskat = 0, UdbytteskatLempelse = 0;
  double Udbytte = 0, Renter = 0, OevrigKapitalindkomst = 0, LinjeKapitalindkomst = 0;
  double FagligtKontingent = 0, Befordringsfradrag = 0, OevrigeFradrag = 0, LinjeFradrag = 0;
  double VirkOverskud = 0, VirkNettorente = 0, VirkKontingent = 0, VirkResultat = 0;
  double LinjeSkattepligtigIndkomst = 0;
  double Engangsindtaegter = 0, Engangsudgifter = 0;
  double PeriodeIndkomst = 0;
  double BetaltZediUdbytter = 0, BetaltZediRenter = 0, BetaltZediRoyalty = 0, BetaltZediVirk = 0,
         BetaltZediAndet = 0;
  double BetaltZediIAlt = 0;
  double LempUdbytteZedi = 0, LempUdbytte = 0;
  double LempRenterZedi = 0, LempRenter = 0;
  double LempRoyaltyZedi = 0, LempRoyalty = 0;
  double LempOevrigZedi = 0, LempOevrig = 0;
  double LempAktieindkomst = 0;
  double LempelseIAlt = 0;
  double CFCIndkomst = 0, UnderliggendeSelskabsskat = 0;
};

// Line 0 is the total of lines 1 to 19 (line 3 left out); line s comes from section s.
using TUdlandLinjer = std::array<TUdlandLinje, 20>;

// What the relief of a line is measured against: the estate's tax after the month deductions,
// its taxable income, share income and share-income tax.
struct TBoZediGrundlag {
  double Zedi = 0;
  double SkattepligtigIndkomst = 0;
  double Aktieindkomst = 0;
  double AktieZedi = 0;
};

// Whether a wage is liable to AM contribution: without the check always; else, when the
// country is covered by the EU regulation or a social convention, the answer to being insured
// in Denmark; otherwise the default.
bool AMBidragspligtig(bool kontrol, bool standard, uint8_t omfattet, uint8_t sikret);

// The customer has foreign-income data: the stored-record mark or the tax customer's flag.
bool HarUdlandData(TKundeSession& kunde);

// Clears all lines and builds lines 1 to 19 from the customer's foreign-income record when the
// customer has data of the deceased person (or of a spouse or partner). The stored record is not
// changed.
void HentUdlandLinjer(TKundeSession& kunde, int person, uint16_t aar, const TSkiftetBoPeriode& periode,
                      TUdlandLinjer& linjer);
// Lines 1 to 19 for the person and column from the record, each with its totals.
void BygUdlandLinjer(int person, int kolonne, uint16_t aar, TUdlandLinjer& linjer,
                     const TSkiftetBoPeriode& periode, const TUdlandKompRec& rec);
void BygLoenLinje(int sektion, int person, int kolonne, TUdlandLinje& linje, const T33ABlok& blok);
void BygDISLinje(int person, int kolonne, TUdlandLinje& linje, const THale3Blok& blok);
void BygLandLinje(int sektion, int person, int kolonne, TUdlandLinje& linje, const TLandBlok& blok);

void BeregnLinjeTotaler(uint16_t aar, TUdlandLinje& linje, const TSkiftetBoPeriode& periode);
// Adds every amount of the line to the total line, whose text, country and relief settings are
// cleared.
void LaegLinjeTil(const TUdlandLinje& linje, TUdlandLinje& total);
// Line 0 anew from lines 1 to 19 (line 3 only when asked), then its totals.
void SummerUdlandLinjer(uint16_t aar, bool medLinje3, const TSkiftetBoPeriode& periode, TUdlandLinjer& linjer);

// Totals and relief of lines 1 to 19, when the customer has foreign-income data.
void BeregnUdlandLempelse(TKundeSession& kunde, uint16_t aar, const TSkiftetBoPeriode& periode,
                          TUdlandLinjer& linjer, const TBoZediGrundlag& grundlag);
void BeregnLinjeLempelse(TUdlandLinje& linje, const TBoZediGrundlag& grundlag);
