// The spouse-offset pairs of a personal deficit against capital and personal income, person 1
// then person 2; the recomputation of derived sums fills them, the set-up subtracts them.
#pragma once

#pragma pack(push, 1)
struct TModregning {
  double ModrReserve[2];
  double ModrKapIndk[2];
  double ModrPersIndk[2];
  double ModrIAlt[2];
  double ModrRunde2[2];
  double PersIndkEfterModr[2];
  double ModrReserveHelaar[2];
  double ModrKapIndkHelaar[2];
  double ModrPersIndkHelaar[2];
  double RestUnderskudHelaar[2];
  double ModrIAltHelaar[2];
  double ModrRunde2Helaar[2];
};
#pragma pack(pop)
static_assert(sizeof(TModregning) == 12 * 16);
