// kvcalc FILE [--new] [--stamdata KEY=VALUE]... [--set FIELD[/PERSON[/COLUMN]]=AMOUNT]...
//        [--ejendom N:MEMBER[/PERSON]=VALUE]... [--udland S:NAME[/PERSON[/COLUMN]]=VALUE]...
//        [--recalc|--compute] [--print NAME]...
//
// Opens FILE (with --new: creates it with a new customer's master data), sets master data and
// fields, adds or changes properties (--ejendom: member MEMBER of property N, N one past the
// last adds a property; members by the property record's names, per-person ones with /PERSON,
// HeleVaerdi/1..3), changes the foreign-income components record (--udland: in section S, 1..20,
// the amount group at offset NAME of the section's block, 51, 68, 830, ..., column 2 following
// column 1 and the person's section switched on; "Til" the person's section switch; in a country
// section 4..19 also "Land" (the country code, which brings the country's relief kind and rates),
// "Metode" (relief kind 1..4) and the rates "Udbytte", "Renter", "Royalty"), brings the record in
// step with the tax record after any change, as an entry form does when it is left, runs at most
// one of
//   --recalc   the recomputation of the derived sums that the entry windows run after every entry
//   --compute  the whole computation, unattended (no remarks shown)
// saves the customer when anything was set or run, and prints every --print NAME as a line
// NAME=VALUE, the lines sorted by name. Persons and columns are 1 or 2; PERSON is required where
// shown without brackets, COLUMN defaults to 1.
//
// NAME is one of
//   KEY or KEY/PERSON        a master-data member (CivilSt, SkplStart/1, PostNr/2, ...)
//   FIELD[/PERSON[/COLUMN]]  a field of the tax record by number (1201, 0427/1/2, T201/2)
//   LiableDays/PERSON, LiableMonths/PERSON, ChurchMemberDays/PERSON, Alder3112/PERSON,
//   Pensionsalder/PERSON     counts of the open customer
//   MEMBER/PERSON            a member of the final result record (Bundskat/1, KirkeDage/2);
//   MEMBER[i]/PERSON         an element, from 0, of an array member (ZediTrin1[0]/1);
//   FoerPeriode.MEMBER/PERSON, FoerBo.MEMBER/PERSON  the same of the copies frozen before the
//                            liable period and before the estate merge
//   EjendomN.MEMBER[/PERSON] a member of property N (Ejendom1.EjdZediAndelNetto/1)
//   Udland.S.NAME[/PERSON[/COLUMN]]  a place of the components record as --udland names it
//                            (Udland.4.830/1, Udland.3.Til/1); a customer without a record
//                            reads a new one
//   BlokN/PERSON[/COLUMN]    block N (0..240, block N is sum N+1) of the derived sums (Blok143/1)
//   SummerN/PERSON[/COLUMN]  member N (0..121) of the result summary of the final result
//                            (Summer76/1, the total tax)
//
// Amounts print in plain decimal form ("36500", "59510.869565217392"), dates as "dd.mm.yyyy"
// ("" for no date), texts as they stand. Result members, summary members and sum blocks hold
// values only after --recalc or --compute in the same call. A failure, also a step of the
// computation that is not built yet, prints one line on stderr and exits with 1.
#include <iostream>

#include "tools/kvcalc/kvcalcrun.h"

int main(int argc, char** argv) {
  return RunKvcalc(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
