// Where the foreign-income components record keeps the amounts of its business field numbers:
// the place of each field's amount group in a wage section's block and in a country block.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>

struct TVirkFelt {
  int Felt;
  std::size_t Ofs;
};

// Wage sections (1 and 2): 16108 the compulsory social contributions, 16117 and 16118 the
// estate's one-off income and expenses, 16123 the contributions on the wage of 16122.
inline constexpr TVirkFelt kLoenFelter[] = {
    {16001, 51},  {16122, 147}, {16137, 147}, {16006, 211}, {16007, 243}, {16008, 275}, {16009, 307},
    {16080, 339}, {16089, 371}, {16081, 403}, {16108, 507}, {16113, 539}, {16115, 571}, {16116, 603},
    {16117, 635}, {16118, 667}, {16120, 699}, {16126, 731}, {16128, 827}, {16123, 859}, {16138, 923},
    {16129, 923}};

// The yes/no answers of the foreign-income lines by field number: of the wage sections (the EU
// regulation or social convention, insured in Denmark, the byte between, wage paid by a Danish
// employer) and of the country sections in the same order; one byte per person.
inline constexpr TVirkFelt kLoenJaNejFelter[] = {{16106, 49}, {16142, 481}, {16145, 483}, {16144, 485}};
inline constexpr TVirkFelt kLandJaNejFelter[] = {{16107, 66}, {16146, 1648}, {16149, 1650}, {16148, 1652}};

// Country sections (4..19).
inline constexpr TVirkFelt kLandFelter[] = {
    {16021, 196},  {16025, 318},  {16026, 350},  {16027, 382},  {16033, 414},  {16035, 446},  {16036, 478},
    {16092, 510},  {16037, 542},  {16038, 574},  {16042, 606},  {16043, 638},  {16044, 670},  {16045, 702},
    {16046, 734},  {16047, 766},  {16048, 798},  {16050, 830},  {16053, 862},  {16093, 894},  {16094, 926},
    {16055, 958},  {16057, 990},  {16162, 1022}, {16069, 1054}, {16070, 1086}, {16095, 1118}, {16071, 1150},
    {16085, 1182}, {16086, 1214}, {16088, 1248}, {16096, 1280}, {16097, 1312}, {16098, 1344}, {16099, 1376},
    {16100, 1408}, {16101, 1440}, {16102, 1472}, {16103, 1504}, {16104, 1536}, {16105, 1568}, {16109, 1672},
    {16110, 1704}, {16111, 1736}, {16112, 1768}, {16114, 1800}, {16115, 1832}, {16116, 1864}, {16117, 1896},
    {16118, 1928}, {16119, 1960}, {16120, 1992}, {16124, 2024}, {16125, 2056}, {16157, 2376}, {16158, 2408},
    {16159, 2440}, {16160, 2472}, {16161, 2504}, {16163, 2536}, {16164, 2568}, {16165, 2600}, {16166, 2632},
    {16167, 2664}, {16168, 2696}, {16169, 2728}};

inline std::optional<std::size_t> FindVirkFeltOfs(const TVirkFelt* begin, const TVirkFelt* end, int felt) {
  for (const TVirkFelt* v = begin; v != end; ++v)
    if (v->Felt == felt) return v->Ofs;
  return std::nullopt;
}
inline std::optional<std::size_t> FindLoenFeltOfs(int felt) {
  return FindVirkFeltOfs(std::begin(kLoenFelter), std::end(kLoenFelter), felt);
}
inline std::optional<std::size_t> FindLoenJaNejOfs(int felt) {
  return FindVirkFeltOfs(std::begin(kLoenJaNejFelter), std::end(kLoenJaNejFelter), felt);
}
inline std::optional<std::size_t> FindLandJaNejOfs(int felt) {
  return FindVirkFeltOfs(std::begin(kLandJaNejFelter), std::end(kLandJaNejFelter), felt);
}
inline std::optional<std::size_t> FindLandFeltOfs(int felt) {
  return FindVirkFeltOfs(std::begin(kLandFelter), std::end(kLandFelter), felt);
}
