// Foreign income validation: the wage sections of the foreign-income record, every country
// section, the sum of the bottom deductions and limited liability against foreign income.
#pragma once

#include <cstdint>

#include "taxcalc/foreign/udlandkomprec.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/kontroldata.h"

// Amount groups of a wage section, by their offsets in the block.
namespace loen {
inline constexpr std::size_t Loen = 51, Loen2 = 147, BruttoloenEfterAM = 179, Standardfradrag = 211,
                             FagligtKontingent = 243, AndreFradrag = 275, Bundfradrag = 307, FradragKost = 339,
                             FradragLogi = 371, Befordringsfradrag = 403, ObligSocialeBidrag = 507,
                             LoenBagud = 539, IndeholdtAMBidrag = 571, IndeholdtSPBidrag = 603,
                             Engangsindtaegter = 635, Engangsudgifter = 667, ArbAdmKapitalpension = 699,
                             LoenBagud2 = 923, LoenUdenAM = 731, LoenBagudUdenAM = 827;
// Byte pairs: the EU regulation or social convention answer and insured in Denmark.
inline constexpr std::size_t OmfattetAfEUForordning = 49, SocialtSikretIDanmark = 481;
}  // namespace loen

// k 0 passes at once; 1 or 2 checks that person's amounts of the section (1 or 2).
bool CheckUdlandLoen(const TKontrolData& d, uint8_t k, int sektion, const T33ABlok& blok, TBemaerkning& bem);

bool CheckVirkBeregning(const TKontrolData& d, const TUdlandKompRec& rec, TBemaerkning& bem);
