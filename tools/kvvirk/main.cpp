// kvvirk FILE [--new] [--stamdata K=V]... [--person P:NAVN=V]... [--virk N:NAVN=V]...
//        [psl | vso | kao [--accept] | check KODE [N]] [handover [--keep-marker]]
//        [--persons F..L] [--print NAVN]...
// kvvirk FILE skat [--print NAVN]...
// kvvirk FILE transfer 1|2 LASTYEARFILE [--print NAVN]...
// kvvirk FILE --new --last-year [--stamdata Navn1=V] [--person P:NAVN=V]... [--virk N:NAVN=V]...
//
// Opens FILE (with --new: creates it with a new customer's master data and business data),
// sets master data (names as kvcalc's), person fields (--person, P 1 or 2) and business fields
// (--virk; N one past the last adds a business), brings the derived fields up to date as the
// entry forms do, runs at most one of
//   psl            the PSL disposal over the person interval (--persons, else the persons with
//                  business data)
//   vso            the VSO disposal over the person interval as the disposal form computes it:
//                  the iteration, the final results and the report of capped inputs
//   kao [--accept] the KAO disposal as the disposal form opens and computes it; --accept as the
//                  operator accepts it: the forced taking to income, then the 25 % warning
//   check KODE [N] the sign and the input checks of section KODE for business or person N
//                  (default 1): lines check.Nr, check.Sektion, check.Tekst1..3
// then, with handover, hands the results of the persons with businesses (their scheme, or PSL)
// over into the tax data (--keep-marker: field 2901 as it was), refusing an unconverged VSO
// result. It saves the business data (after vso or kao only with handover, which writes the
// business data and the tax data in one save or neither), after every name was read, and
// prints every --print NAME as NAME=VALUE, sorted by name:
//   Kunde.NAVN, PersonP.NAVN, VirkN.NAVN   a field of the customer part, a person, a business;
//   AntalVirk, FoerstePerson, SidstePerson  the session's counts
//   Zedi.FELT/P[/K]                        a field of the tax data, after handover
//   Konvergeret/P                          1, or 0 when P's VSO iteration stopped unconverged
//   UltimoP/N                              value N (1..37) of P's VSO account summary
//   Skat.NAVN/P                            a member of the final result of skat, which computes
//                                          the taxes from the file as the business module does
//                                          (nothing else may be asked with it; nothing is saved)
//   Udskudt.Zedi, Udskudt.AM               the default rates of deferred tax and contribution
// transfer carries last year's businesses over as the main window does (1 the opening data, 2
// everything) and saves; the transfer's log lines go to stderr as "KVKONV.LOG: ...". With
// --last-year, --new makes FILE as last year's file: only its business block, in last year's
// layout. A property's amounts are EjendomE.NAVN (E 1..3).
// NAVN is the record's field name; a rate bucket is NAVN[rate] (OpsparetOverskudPrimo[25]) or
// NAVN[sum], an array element NAVN[i] from 0; the VSO information's elements and a business's
// key figures by their own names. Messages go to stderr, and so do the lines of the notice about
// foreign businesses, which the program would print. A failure prints one line on stderr and
// exits with 1, the file as it was. `kvvirk --help` lists the commands, the names and the exit
// codes.
#include <iostream>

#include "base/floattekst.h"
#include "tools/kvvirk/kvvirkrun.h"

int main(int argc, char** argv) {
  UseCNumbers();
  return RunKvvirk(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
