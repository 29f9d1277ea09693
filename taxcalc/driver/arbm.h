// The labour-market contribution specification of each person: the contribution bases by kind of
// income, the contribution and the supplementary contribution on each (at the income year's and
// the previous year's rates), the contributions on business income and the withheld amounts.
#pragma once

#include <cstddef>

class TZediBeregning;

#pragma pack(push, 1)
struct TArbmRec {
  double GrlLoen;
  double GrlForsker;
  double GrlHonorar;
  double GrlForsker2;
  double Grl1311;
  double Grl1207;
  double GrlAndre;
  double GrlForskerFoerAar;
  double GrlForsker2FoerAar;
  double GrlLoenSm;
  double Grl1207Sm;
  double GrlVirk;
  double GrlVirk129;
  double GrlVirk46;
  double GrlVirk236;
  double GrlVirkSm;
  double FGrlSm;
  double GrlFoerAarSm;
  double AMFoerAar;
  double AMAar;
  double AM1207;
  double AMVirk;
  double AMVirk129;
  double AMVirk46;
  double AMVirk236;
  double AMVirkSm;
  double FAMSm;
  double PensFoerAar;
  double PensAar;
  double Pens1207;
  double PensVirk;
  double PensVirk129;
  double PensVirk46;
  double PensVirk236;
  double PensVirkSm;
  double FSPSm;
  double IndeholdtAM0917;
  double IndeholdtAMAndet;
  double IndeholdtAM2358;
  double IndeholdtAM4358;
  double IndeholdtAM9358;
  double Indeholdt0919;
  double Indeholdt357Andet;
  double Indeholdt2357;
  double Indeholdt4357;
  double Indeholdt9357;
  double FGrlSmIAlt;
};
#pragma pack(pop)
static_assert(sizeof(TArbmRec) == 47 * sizeof(double));
static_assert(offsetof(TArbmRec, FGrlSm) == 16 * sizeof(double));

// Person 1, person 2.
using TArbm = TArbmRec[2];

// The parts of the contribution at the year's rates that the printouts show by kind of income:
// fees and similar income, the researcher bases and foreign wages without tax withheld; element
// 0 the labour-market contribution, 1 the supplementary pension contribution.
struct TArbmArter {
  double Honorar[2];
  double Forsker[2];
  double Udland[2];
};

// Rebuilds both persons' specifications from column 1 of the tax record and the sums record and
// clears the withheld-contribution blocks: every person's contribution, the deceased's of an
// undivided estate too, is computed at the year's rate from the income, holiday pay included, and
// what was withheld is set off against it later. The deceased of a divided estate, whose estate
// is computed on its own, gets an empty specification.
void ComputeUdlandOgHelaar(TZediBeregning& b);
