// Names of the blocks of the derived-sums record that the recomputation writes and the
// computation reads (block n is sum n + 1).
#pragma once

// Personal income, capital income, deductions and their combinations.
inline constexpr int cBlokPersonligIndkomst = 2;
inline constexpr int cBlokKapitalIndkomst = 5;
inline constexpr int cBlokFradrag = 7;
// Business income under the scheme and the contribution bases.
inline constexpr int cBlokVirkOverskud = 16;
inline constexpr int cBlokVirkGrundlag = 17;
inline constexpr int cBlokAMGrundlag = 18;
inline constexpr int cBlokAMBidrag = 23;

// The income-year parts of fields 0281, 0287, 0294, 0299, 0271, 0282, 0286, 0288 of a shifted
// income year; each is followed by its contribution and its net block.
inline constexpr int cBlokAarDel0281 = 60;
inline constexpr int cAntalAarDele = 8;
inline constexpr int AarDelBlok(int k) { return cBlokAarDel0281 + 3 * k; }

// Share-income amounts the other steps of the recomputation add (first group 1-3, second 4-5).
inline constexpr int cBlokAktieTillaeg1 = 90;
inline constexpr int cBlokAktieTillaeg2 = 91;
inline constexpr int cBlokAktieTillaeg3 = 92;
inline constexpr int cBlokAktieTillaeg4 = 93;
inline constexpr int cBlokAktieTillaeg5 = 94;

inline constexpr int cBlokVirk3358 = 104;
inline constexpr int cBlokVirk3357 = 105;

// The percentage allowances.
inline constexpr int cBlokNedtrapIndkomst = 127;
inline constexpr int cBlokNedtrapFradrag = 128;
inline constexpr int cBlokProcentFradrag = 143;
inline constexpr int cBlokProcentFradragUden3490 = 144;
inline constexpr int cBlokProcentFradrag3490 = 145;

// The withheld contributions of the deceased person of an undivided estate.
inline constexpr int cBlokIndeholdtAMFoerAar = 134;
inline constexpr int cBlokIndeholdtAMIAlt = 142;
inline constexpr int cBlokIndeholdtAMVirk236 = 238;

inline constexpr int cBlokDel7243Af0200 = 168;
inline constexpr int cBlokSum0419Og0595 = 169;
inline constexpr int cBlokPct25Af0825 = 217;
inline constexpr int cBlokPct25Af0931 = 218;

// Share income: totals, offsets, remainders and the split at the year's limits.
inline constexpr int cBlokAktieNul = 98;
inline constexpr int cBlokAktieEfterFradrag = 99;
inline constexpr int cBlokAktieMellemTrin = 130;
inline constexpr int cBlokAktieFelter = 131;
inline constexpr int cBlokAktieUnderHoejGraense = 132;
inline constexpr int cBlokAktieHoejGraenseFraAegte = 133;
inline constexpr int cBlokAktieIndkIAlt = 170;
inline constexpr int cBlokAktieIndkPositiv = 171;
inline constexpr int cBlokAktieGruppe1 = 172;
inline constexpr int cBlokAktieGruppe1Tillaeg = 173;
inline constexpr int cBlokAktieGruppe1IAlt = 174;
inline constexpr int cBlokAktieGruppe2 = 175;
inline constexpr int cBlokAktieGruppe2Tillaeg = 176;
inline constexpr int cBlokAktieGruppe2IAlt = 177;
inline constexpr int cBlokAktieGruppe1EfterTab = 178;
inline constexpr int cBlokAktieGruppe2EfterTab = 179;
inline constexpr int cBlokAktieGruppe1Netto = 180;
inline constexpr int cBlokAktieFradrag0352 = 181;
inline constexpr int cBlokNegAktieTilAegte = 182;
inline constexpr int cBlokGruppe2NegModregnet = 183;
inline constexpr int cBlokGruppe2NegTilAegte = 184;
inline constexpr int cBlokGruppe2NegFraAegte = 185;
inline constexpr int cBlokGruppe2NegModAegteGruppe2 = 186;
inline constexpr int cBlokNegAktieModregnet = 187;
inline constexpr int cBlokTab0849Anvendt = 188;
inline constexpr int cBlokTab0849TilAegte = 189;
inline constexpr int cBlokTab0849FraAegte = 190;
inline constexpr int cBlokTab0890ModGruppe2 = 191;
inline constexpr int cBlokTab0890Anvendt = 192;
inline constexpr int cBlokTab0890TilAegteGruppe2 = 193;
inline constexpr int cBlokTab0890FraAegteGruppe2 = 194;
inline constexpr int cBlokTab0890TilAegte = 195;
inline constexpr int cBlokTab0890FraAegte = 196;
inline constexpr int cBlokRestEfterNegTilAegte = 197;
inline constexpr int cBlokGruppe2EfterNeg = 198;
inline constexpr int cBlokRestEfterGruppe2Neg = 199;
inline constexpr int cBlokGruppe2EfterAegte = 200;
inline constexpr int cBlokRestEfterAegteGruppe2 = 201;
inline constexpr int cBlokGruppe2EfterAegteGruppe2 = 202;
inline constexpr int cBlokRestEfterNegAktie = 203;
inline constexpr int cBlokRestEfterTab0849 = 204;
inline constexpr int cBlokRestEfterTab0849Aegte = 205;
inline constexpr int cBlokGruppe2EfterTab0890 = 206;
inline constexpr int cBlokRestEfterTab0890 = 207;
inline constexpr int cBlokGruppe2EfterTab0890Aegte = 208;
inline constexpr int cBlokRestEfterTab0890Aegte = 210;
inline constexpr int cBlokAktieRestPositiv = 211;
inline constexpr int cBlokGruppe2Rest = 212;
inline constexpr int cBlokTab0849Rest = 213;
inline constexpr int cBlokTab0890Rest = 214;
inline constexpr int cBlokAktieIndkEfterTab = 215;
inline constexpr int cBlokTabOverfoertTil0849 = 216;
inline constexpr int cBlokAktieOverHoejGraense = 229;
inline constexpr int cBlokAktieUnderLavGraense = 230;
inline constexpr int cBlokAktieLavGraenseFraAegte = 231;
inline constexpr int cBlokFelt1017OverGraense = 232;
inline constexpr int cBlokFelt1017AegteOverGraense = 233;
inline constexpr int cBlokFelt1017Modregnet = 234;
inline constexpr int cBlokFelt1017BrugtAfAegte = 235;
// The offset blocks the share-income step clears first (TabOverfoertTil0849 besides).
inline constexpr int cBlokAktieModregningFoerste = 182;
inline constexpr int cBlokAktieModregningSidste = 210;
