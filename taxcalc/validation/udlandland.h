// Country section validation: the settings of a country section of the foreign-income record and
// the amounts of each person in it.
#pragma once

#include <cstdint>

#include "taxcalc/foreign/udlandkomprec.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/kontroldata.h"

// Amount groups of a country section, by their offsets in the block.
namespace land {
inline constexpr std::size_t LoenDansk = 68, LoenMedAM = 164, LoenIAlt = 196, VirkOverskud = 318,
                             VirkNettorente = 350, VirkKontingent = 382, Udbytte = 446, Royalty = 542,
                             AndreFradragKapital = 606, Standardfradrag = 638, FagligtKontingent = 670,
                             AndreFradrag = 702, VirkKapitalafkast = 734, VirkIndkomst = 766,
                             VirkRentekorrektion = 798, BetaltZediOevrigt = 830, Bundfradrag = 862,
                             UdbytteNoteretUdenDepot = 894, BetaltZediVirk = 958, UdbytteskatUdenDepot = 990,
                             PrivatPension = 1022, UdbytteNaeringsaktier = 1054, FradragKost = 1086,
                             FradragLogi = 1118, Befordringsfradrag = 1150, Kapitalvaerdistigning = 1248,
                             CFCIndkomst = 1536, UnderliggendeSelskabsskat = 1568, ObligSocialeBidrag = 1672,
                             BetaltZediUdbytter = 1704, BetaltZediRenter = 1736, BetaltZediRoyalty = 1768,
                             LoenBagudDansk = 1800, IndeholdtAMBidrag = 1832, IndeholdtSPBidrag = 1864,
                             Engangsindtaegter = 1896, Engangsudgifter = 1928, BetaltZediKapital = 1960,
                             ArbAdmKapitalpension = 1992, UdbytteDanskDepot = 2024, UdbytteskatDanskDepot = 2056,
                             LoenBagudMedAM = 2248, AndenPersonligIndkomst = 2280, AndenPersonligBagud = 2344,
                             UdbytteUnoteret = 2376, Bestyrelseshonorar = 2440, SocialPension = 2472,
                             OffentligPension = 2504;
// Further amounts of the entered-amount totals.
inline constexpr std::size_t LoenUdenAM = 2088, LoenBagudUdenAM = 2184, AndenIndkomst = 414, Renteindtaegter = 478,
                             Renteudgifter = 510, AndenKapitalindkomst = 574, GevinstNoterede = 926,
                             GevinstUnoterede = 2408, FormueAktierUdl = 1280, FormueIndestaaendeUdl = 1344,
                             FormueGaeldUdl = 1376, VirkFormueAktier = 1408, VirkFormueEjendom = 1440,
                             VirkFormueIndestaaende = 1472, VirkFormueGaeld = 1504, BeregnetUdbytteskat = 1182;
// Byte pairs (person 1 at the offset, person 2 one on): the EU regulation or social convention
// answer, insured in Denmark, and the credit choice for the dividend tax of share income.
inline constexpr std::size_t OmfattetAfEUForordning = 66, SocialtSikretIDanmark = 1648, UdbytteLempValg = 1246;
}  // namespace land

// A rule that an amount group of a section may not be negative, with its remark's lines.
struct TUdlandIkkeNegativ {
  uint16_t Nr;
  std::size_t Ofs;
  const char* A;
  const char* B;
  const char* C;
};

// The first rule of the list whose amount of the person and column is negative; none: nullptr.
template <class Blok, std::size_t N>
const TUdlandIkkeNegativ* FoersteNegativ(const Blok& blok, const TUdlandIkkeNegativ (&regler)[N], int person,
                                         int kolonne) {
  for (const TUdlandIkkeNegativ& r : regler)
    if (blok.Bel(r.Ofs, person, kolonne) < 0) return &r;
  return nullptr;
}

// k 0 checks the section's settings, 1 or 2 that person's amounts. ordning: field 0184 of
// person 1 and person 2. A check of a person's amounts first refreshes the section's three
// pension relief methods from the country table; nothing else of the section is changed.
bool CheckUdlandLand(const TKontrolData& d, uint8_t k, int sektion, TLandBlok& blok, const uint8_t (&ordning)[2],
                     TBemaerkning& bem);
