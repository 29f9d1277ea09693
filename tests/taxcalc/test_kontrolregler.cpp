// The rules of the validation one check at a time: sign checks, field rules, master data,
// properties, business scheme, foreign income and its country sections.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/virkregnskopl.h"
#include "taxcalc/validation/ejendomkontrol.h"
#include "taxcalc/validation/feltregler.h"
#include "taxcalc/validation/fortegn.h"
#include "taxcalc/validation/ordningsvalg.h"
#include "taxcalc/validation/stamkontrol.h"
#include "taxcalc/validation/udlandkontrol.h"
#include "taxcalc/validation/udlandland.h"
#include "kontroltestutil.h"

namespace {

using Check = std::function<bool(TKontrolKunde&, TBemaerkning&)>;

struct TRegelCase {
  const char* name;
  std::function<void(TKontrolKunde&)> fixture;
  Check check;
  uint16_t number;  // 0: passes
  uint8_t person = 0, column = 0;
  const char* title = nullptr;  // checked when given
  const char* lineA = nullptr;
  const char* lineB = nullptr;
  const char* lineC = nullptr;
  uint32_t felt = 0;
};

Check Fortegn(uint8_t sektion) {
  return [sektion](TKontrolKunde& k, TBemaerkning& b) { return CheckFortegn(k.D, sektion, b); };
}
Check Regler(uint8_t sektion) {
  return [sektion](TKontrolKunde& k, TBemaerkning& b) { return CheckFeltRegler(k.D, sektion, b); };
}
bool Stamdata(TKontrolKunde& k, TBemaerkning& b) { return CheckStamdata(k.Stam, 2009, b); }
bool Ejendomme(TKontrolKunde& k, TBemaerkning& b) {
  uint16_t nr = 0;
  TUdlandKompRec* r = k.S.ZediKunde().UdlandActive ? &k.Udland() : nullptr;
  static TUdlandKompRec tom{};
  return CheckEjendomme(k.D, r ? *r : tom, b, nr);
}
Check Ordning(uint8_t mode) {
  return [mode](TKontrolKunde& k, TBemaerkning& b) { return CheckOrdningsvalg(k.D, mode, b); };
}
bool Virk(TKontrolKunde& k, TBemaerkning& b) { return CheckVirkBeregning(k.D, k.Udland(), b); }

void Gift(TKontrolKunde& k) { k.SetCivil(1); }
void Begr(TKontrolKunde& k) { k.S.BerParam().BegrSkattepligt = 1; }
void Forskud(TKontrolKunde& k) { k.Byte("2901", 1, 2); }
uint16_t D(int d, int m, int y) { return TKontrolKunde::Dato(d, m, y); }
// An income year shifted back: 1 July 2008 to 30 June 2009.
void Bagud(TKontrolKunde& k) {
  k.Stam.RegnskPerFra = D(1, 7, 2008);
  k.Stam.RegnskPerTil = D(30, 6, 2009);
}
void Land6(TKontrolKunde& k, std::size_t felt, double v) { k.Udland().Land(6).SetBel(felt, 1, 1, v); }

void Ejendom(TKontrolKunde& k, const std::function<void(TEjendomRec&)>& f) {
  TEjendomRec e = k.NyEjendom();
  f(e);
  k.AddEjendom(e);
}

const TRegelCase kRegler[] = {
    // ---- Sign checks ----
    {"SignColumn1OfBothPersonsBeforeColumn2", [](TKontrolKunde& k) {
       Gift(k);
       k.Set("1201", 1, 2, -1);
       k.Set("1201", 2, 1, -5);
     }, Fortegn(0), 50201, 2, 1, "Personlig indkomst", "Beløbet i felt  201 må ikke være negativt."},
    {"SignDayFieldSaysAntalDage", [](TKontrolKunde& k) { k.Set("0741", 1, 1, -1); }, Fortegn(0), 50741, 1, 1,
     "Dansk sømandsindkomst", "Antal dage i felt  741 må ikke være negativt.", nullptr, nullptr, 741},
    {"SignFourDigitFieldHasOneBlank", [](TKontrolKunde& k) { k.Set("1017", 1, 2, -3); }, Fortegn(5), 51017, 1, 2,
     "Aktieindkomst", "Beløbet i felt 1017 må ikke være negativt."},
    {"SignTinyNegativeCounts", [](TKontrolKunde& k) { k.Set("0247", 1, 1, -0.001); }, Fortegn(2), 50247, 1, 1},
    {"SignZeroPasses", [](TKontrolKunde&) {}, Fortegn(0), 0},
    {"SignOtherSectionNotChecked", [](TKontrolKunde& k) { k.Set("0247", 1, 1, -1); }, Fortegn(1), 0},
    {"SignPaidTaxesSkippedInAdvance", [](TKontrolKunde& k) {
       Forskud(k);
       k.Set("1006", 1, 1, -1);
     }, Fortegn(10), 0},
    {"SignPaidTaxesInFinal", [](TKontrolKunde& k) { k.Set("1006", 1, 1, -1); }, Fortegn(10), 51006, 1, 1,
     "Betalte skatter"},
    {"SignTaxCardOnlyInAdvance", [](TKontrolKunde& k) {
       Forskud(k);
       k.Set("0365", 1, 1, -1);
     }, Fortegn(0), 50365, 1, 1, "Skattekort"},
    {"SignPerson2IgnoredWhenSingle", [](TKontrolKunde& k) { k.Set("1201", 2, 1, -5); }, Fortegn(0), 0},
    {"SignKeyOfTheSecondKindOf204", [](TKontrolKunde& k) { k.Set("7204", 1, 1, -1); }, Fortegn(12), 50204, 1, 1,
     "Begrænset skattepligt"},
    {"SignLastFieldOfPerson2Column2", [](TKontrolKunde& k) {
       Gift(k);
       k.Set("0339", 2, 2, -1);
     }, Fortegn(0), 50339, 2, 2, "Forskerindkomst", "Beløbet i felt  339 må ikke være negativt."},
    {"SignFirstNegativeOfACellBySectionOrder", [](TKontrolKunde& k) {
       k.Set("0339", 1, 1, -1);
       k.Set("0247", 1, 1, -1);
     }, Fortegn(0), 50247, 1, 1, "Kapitalindkomst"},

    // The losses name the form's numbers; the remark's row is the field tested.
    {"SignLoss454NamesField470", [](TKontrolKunde& k) { k.Set("0454", 1, 1, -1); }, Fortegn(9), 50470, 1, 1,
     "Underskud mv.", "Beløbet i felt  470 må ikke være negativt.", nullptr, nullptr, 454},
    {"SignLoss455NamesField474", [](TKontrolKunde& k) { k.Set("0455", 1, 1, -1); }, Fortegn(0), 50474, 1, 1,
     "Underskud mv.", "Beløbet i felt  474 må ikke være negativt.", nullptr, nullptr, 455},
    {"SignLoss576NamesField584", [](TKontrolKunde& k) { k.Set("0576", 1, 2, -1); }, Fortegn(9), 50584, 1, 2,
     "Underskud mv.", "Beløbet i felt  584 må ikke være negativt.", nullptr, nullptr, 576},
    {"SignLoss467NamesField469", [](TKontrolKunde& k) { k.Set("0467", 1, 1, -1); }, Fortegn(9), 50469, 1, 1,
     "Underskud mv.", "Beløbet i felt  469 må ikke være negativt.", nullptr, nullptr, 467},

    // ---- Field rules ----
    {"HerafFieldsAgainstTheirTotal", [](TKontrolKunde& k) {
       k.Set("0258", 1, 1, 60);
       k.Set("0259", 1, 1, 60);
       k.Set("0260", 1, 1, 100);
     }, Regler(1), 20112, 1, 1, "Personlig indkomst", "Summen af felt 258 og 259 kan ikke overstige felt 260."},
    {"HerafFieldWithinItsTotalPasses", [](TKontrolKunde& k) {
       k.Set("0258", 1, 1, 100);
       k.Set("0260", 1, 1, 100);
     }, Regler(1), 0},
    {"HerafSentenceOverTwoLines", [](TKontrolKunde& k) { k.Set("0258", 1, 1, 1); }, Regler(0), 20110, 1, 1, nullptr,
     "Værdien i \"heraf\"-feltet, felt 258, kan ikke overstige ", "værdien i felt 260."},
    {"LimitedLiabilityTinyAmountIsEmpty", [](TKontrolKunde& k) {
       Begr(k);
       k.Set("0210", 1, 1, 0.0004);
     }, Regler(1), 0},
    {"LimitedLiabilityField210", [](TKontrolKunde& k) {
       Begr(k);
       k.Set("0210", 1, 1, 0.001);
     }, Regler(1), 20104, 1, 1, nullptr, "Felt 210 må ikke udfyldes for begrænset skattepligtige."},
    {"CoWorkingSpouseOnlyForMarried", [](TKontrolKunde& k) {
       Begr(k);
       k.Set("0473", 1, 1, 100);
     }, Regler(4), 20403, 1, 1, "Virksomhedsbeløb"},
    {"SeafarerExpensesBelowTheYearlyAmount", [](TKontrolKunde& k) {
       k.Set("0717", 1, 1, 100);
       k.Set("0272", 1, 1, 1000);
       k.Set("0450", 1, 1, 15000);
     }, Regler(8), 20509, 1, 1, "Dansk sømandsindkomst", "Programmet accepterer alene indtastning af faktiske ",
     "lønmodtagerudgifter såfremt disse udgør mere end kr 56.900 ", "eller en periodemæssig andel heraf."},
    {"SeafarerExpensesAboveTheYearlyAmountPass", [](TKontrolKunde& k) {
       k.Set("0717", 1, 1, 100);
       k.Set("0272", 1, 1, 1000);
       k.Set("0450", 1, 1, 16000);
     }, Regler(8), 0},
    // The deduction the program computes for 111 days, 56.900 / 365 * 111, is the yearly amount.
    {"SeafarerOwnDeductionForItsDaysPasses", [](TKontrolKunde& k) {
       k.Set("0717", 1, 1, 111);
       k.Set("0272", 1, 1, 1000);
       k.Set("0450", 1, 1, 56900.0 / 365 * 111);
     }, Regler(8), 0},
    {"SeafarerExpensesNeverInColumn2", [](TKontrolKunde& k) {
       k.Set("0717", 1, 2, 100);
       k.Set("0272", 1, 2, 1000);
       k.Set("0450", 1, 2, 15000);
     }, Regler(8), 0},
    {"SeafarerExpensesWithoutDaysPointAtTheDays", [](TKontrolKunde& k) { k.Set("0450", 1, 1, 100); }, Regler(8), 20511,
     1, 1, nullptr, "Antal dage må ikke være 0.", nullptr, nullptr, 717},
    {"SeafarerExpensesWhenTheFormSaysYes", [](TKontrolKunde& k) {
       k.Set("0450", 1, 1, 100);
       k.Byte("2116", 1, 1);
     }, Regler(8), 0},
    {"SeafarerDaysAboveTheLiableDays", [](TKontrolKunde& k) {
       k.D.SkattepligtDage[0] = 200;
       k.Set("0717", 1, 1, 150);
       k.Set("0720", 1, 1, 51);
       k.Set("0272", 1, 1, 10);
     }, Regler(8), 20502, 1, 1},
    {"BusinessEndYearInRange", [](TKontrolKunde& k) { k.Set("1023", 1, 1, 2009); }, Regler(4), 0},
    {"BusinessEndYearTooEarly", [](TKontrolKunde& k) { k.Set("1023", 1, 1, 1899); }, Regler(4), 20427, 1, 1, nullptr,
     "Ophør af virksomhed skal være et årstal 1900..2100"},
    {"TaxCardSectionSkippedInFinal", [](TKontrolKunde& k) { k.Set("0365", 1, 1, 10); }, Regler(11), 0},
    {"TaxCardSectionInAdvance", [](TKontrolKunde& k) {
       Forskud(k);
       k.Set("0365", 1, 1, 10);
     }, Regler(11), 20983, 1, 1, "Skattekort"},
    {"PaidTaxesCeilingInFinal", [](TKontrolKunde& k) { k.Set("0364", 1, 1, 18511.01); }, Regler(10), 20951, 1, 1,
     "Betalte skatter", "I felt 364 kan der maksimalt angives 18.511."},
    {"PaidTaxesSkippedInAdvance", [](TKontrolKunde& k) {
       Forskud(k);
       k.Set("0364", 1, 1, 18511.01);
     }, Regler(10), 0},
    {"ResearcherWithoutShiftedYear", [](TKontrolKunde& k) {
       k.Stam.Pgf48E[0] = 1;
       k.Set("0338", 1, 1, 10);
       k.Set("0334", 1, 1, 10);
     }, Regler(18), 20184, 1, 1, "Forskerindkomst"},
    {"ResearcherWithShiftedYear", [](TKontrolKunde& k) {
       k.Stam.Pgf48E[0] = 1;
       k.Stam.RegnskPerFra = D(1, 7, 2008);
       k.Set("0338", 1, 1, 10);
       k.Set("0334", 1, 1, 10);
     }, Regler(18), 0},
    {"ResearcherRulesOnlyForResearchers", [](TKontrolKunde& k) { k.Set("0338", 1, 1, 10); }, Regler(18), 0},
    {"PortugueseResidentsPension", [](TKontrolKunde& k) {
       Gift(k);
       k.Set("1025", 2, 1, 10);
       k.Byte("2902", 2, 25);
     }, Regler(12), 0},
    {"PensionOfOtherResidents", [](TKontrolKunde& k) {
       Gift(k);
       k.Set("1025", 2, 1, 10);
       k.Byte("2902", 2, 24);
     }, Regler(12), 20913, 2, 1},
    {"CapitalPensionWithPartYearField", [](TKontrolKunde& k) {
       k.Set("0433", 1, 1, 40000);
       k.Set("0821", 1, 1, 6001);
     }, Regler(17), 20121, 1, 1, "Personlig indkomst", nullptr, "(summen af felterne 433, 546, 547 og 821) ",
     "må højst være kr 46.000."},
    {"ArtistsSchemeNeedsTaxableIncome", [](TKontrolKunde& k) {
       k.Set("0424", 1, 1, 10000);
       k.Set("2001", 1, 1, 50000);
       k.Sum1(9, 1, 1, 176399);
     }, Regler(4), 20416, 1, 1, nullptr, nullptr, nullptr, "bliver mindre end kr 176.400."},

    // ---- Master data ----
    {"MasterDataHalfYearOffsetPasses", [](TKontrolKunde& k) {
       k.Stam.RegnskPerFra = D(1, 7, 2009);
       k.Stam.RegnskPerTil = D(30, 6, 2010);
       for (int i = 0; i < 2; ++i) {
         k.Stam.SkplStart[i] = D(1, 7, 2009);
         k.Stam.SkplSlut[i] = D(30, 6, 2010);
       }
     }, Stamdata, 0},
    {"MasterDataYearOneDayShort", [](TKontrolKunde& k) { k.Stam.RegnskPerTil = D(30, 12, 2009); }, Stamdata, 1127},
    {"MasterDataYearStartTooEarly", [](TKontrolKunde& k) {
       k.Stam.RegnskPerFra = D(31, 12, 2007);
       k.Stam.RegnskPerTil = D(30, 12, 2008);
     }, Stamdata, 1124, 0, 0, "Stamdata 2009", "Dato for indkomstårets start kan ikke være før 01.01.2008"},
    {"MasterDataChurchDateAtYearBoundsPasses", [](TKontrolKunde& k) {
       k.Stam.RegnskPerFra = D(1, 7, 2009);
       k.Stam.RegnskPerTil = D(30, 6, 2010);
       for (int i = 0; i < 2; ++i) {
         k.Stam.SkplStart[i] = D(1, 7, 2009);
         k.Stam.SkplSlut[i] = D(30, 6, 2010);
       }
       k.Stam.IndUdMeldtDato[0] = D(1, 1, 2009);
       k.Stam.IndUdMeldtDato[1] = D(31, 12, 2009);
     }, Stamdata, 0},
    {"MasterDataEarlyRetirementPerson1", [](TKontrolKunde& k) {
       k.Stam.CprNr1 = StrToCpr("0101501234");  // 59 at the end of 2009
       k.Stam.FEftLonForPens[0] = 1;
     }, Stamdata, 1128, 1},
    {"MasterDataEarlyRetirementPerson2", [](TKontrolKunde& k) {
       Gift(k);
       k.Stam.CprNr2 = StrToCpr("0101501234");
       k.Stam.FEftLonForPens[1] = 1;
     }, Stamdata, 1129, 2},
    {"MasterDataSingleWithPerson2Dead", [](TKontrolKunde& k) { k.Stam.DodPerson = 3; }, Stamdata, 1118},
    {"MasterDataSingleWithBothDead", [](TKontrolKunde& k) { k.Stam.DodPerson = 4; }, Stamdata, 1119},
    {"MasterDataUndividedEstateBothDead", [](TKontrolKunde& k) {
       Gift(k);
       k.Stam.DodPerson = 4;
       k.Stam.DodSkifte = 2;
     }, Stamdata, 1123},
    // The survivor's status as the master data form stores it (2 separated) and as older files
    // may hold it (3): the survivor cannot keep an undivided estate after separation.
    {"MasterDataSeparatedStored2UndividedEstate", [](TKontrolKunde& k) {
       Gift(k);
       k.Stam.DodPerson = 2;
       k.Stam.DodSkifte = 2;
       k.Stam.DodSamliv = 2;
     }, Stamdata, 1102, 0, 0, "Stamdata 2009", "Efter separation kan efterlevende ikke hensidde i uskiftet bo"},
    {"MasterDataSeparatedStored3UndividedEstate", [](TKontrolKunde& k) {
       Gift(k);
       k.Stam.DodPerson = 2;
       k.Stam.DodSkifte = 2;
       k.Stam.DodSamliv = 3;
     }, Stamdata, 1102},
    {"MasterDataLivingTogetherUndividedEstatePasses", [](TKontrolKunde& k) {
       Gift(k);
       k.Stam.DodPerson = 2;
       k.Stam.DodSkifte = 2;
       k.Stam.DodSamliv = 1;
     }, Stamdata, 0},
    {"MasterDataSeparatedDividedEstatePasses", [](TKontrolKunde& k) {
       Gift(k);
       k.Stam.DodPerson = 2;
       k.Stam.DodSkifte = 1;
       k.Stam.SkiftetBoArt = 1;
       k.Stam.DodSamliv = 2;
       k.Stam.DoedDato[0] = D(15, 3, 2009);
       k.Stam.SkaeringsDato[0] = D(15, 3, 2010);
     }, Stamdata, 0},
    {"MasterDataCutOffDateTooLate", [](TKontrolKunde& k) {
       Gift(k);
       k.Stam.DodPerson = 2;
       k.Stam.DodSkifte = 1;
       k.Stam.SkiftetBoArt = 1;
       k.Stam.DoedDato[0] = D(15, 3, 2009);
       k.Stam.SkaeringsDato[0] = D(16, 3, 2011);
     }, Stamdata, 25022, 1, 0, "Stamdata 2009", "Boets skæringsdag kan ikke være efter 15.03.2011"},
    {"MasterDataCutOffDateLastDayPasses", [](TKontrolKunde& k) {
       Gift(k);
       k.Stam.DodPerson = 2;
       k.Stam.DodSkifte = 1;
       k.Stam.SkiftetBoArt = 1;
       k.Stam.DoedDato[0] = D(15, 3, 2009);
       k.Stam.SkaeringsDato[0] = D(15, 3, 2011);
     }, Stamdata, 0},
    {"MasterDataPerson2BirthDate", [](TKontrolKunde& k) {
       Gift(k);
       k.Stam.CprNr2 = StrToCpr("0000000000");
     }, Stamdata, 1202, 0},

    // ---- Properties ----
    {"PropertyOfDeceasedSingleNotChecked", [](TKontrolKunde& k) {
       k.Stam.DodPerson = 2;
       Ejendom(k, [](TEjendomRec& e) { e.Andel[0] = 200; });
     }, Ejendomme, 0},
    {"PropertyOfKindOneNotChecked", [](TKontrolKunde& k) {
       Ejendom(k, [](TEjendomRec& e) {
         e.Art = 1;
         e.Vaerdi2001 = -1;
       });
     }, Ejendomme, 0},
    {"PropertyRentedDaysAboveTheOwnedDays", [](TKontrolKunde& k) {
       Ejendom(k, [](TEjendomRec& e) { e.DageUdlejDel = e.DageUdlejHel = 200; });
     }, Ejendomme, 35027, 0, 0, "Ejendom nr. 1", "Udlejet antal dage må ikke være større end det ",
     "samlede antal dage ejendommen ejes (360 dage)"},
    {"PropertyOwnedFromTheDayAfterMovingIn", [](TKontrolKunde& k) {
       Ejendom(k, [](TEjendomRec& e) {
         e.KoebtIAar = 1;
         e.OvertagetDato = D(1, 2, 2009);
         e.IndflytDato = D(14, 2, 2009);
         e.DageErhverv = 317;
       });
     }, Ejendomme, 35031, 0, 0, nullptr, nullptr, "end det samlede antal dage ejendommen ejes (316 dage)"},
    {"PropertyManualTaxWithoutShare", [](TKontrolKunde& k) {
       Gift(k);
       Ejendom(k, [](TEjendomRec& e) {
         e.Andel[0] = 0;
         e.Andel[1] = 100;
         e.ManuelZedi[0] = 100;
       });
     }, Ejendomme, 35037, 0, 0, nullptr, "Indtast kun manuel ejendomsværdiskat for person 1, ", "hvis ejerandel > 0"},
    {"PropertyAbroadWithoutCountry", [](TKontrolKunde& k) {
       Gift(k);
       Ejendom(k, [](TEjendomRec& e) {
         e.IDanmark = 0;
         e.Andel[0] = 50;
         e.Andel[1] = 50;
         e.KapIndk.SetBel(2, 1, 500);
       });
     }, Ejendomme, 35110, 0, 0, nullptr, nullptr, "for person 2, men der mangler tilknytning til et land."},
    {"PropertyAbroadLinkedToACountry", [](TKontrolKunde& k) {
       Gift(k);
       k.Udland().SetSektionFlag(7, 2, 1);
       Ejendom(k, [](TEjendomRec& e) {
         e.IDanmark = 0;
         e.Andel[0] = 50;
         e.Andel[1] = 50;
         e.KapIndk.SetBel(2, 1, 500);
         e.UdlLandKode = 7;
       });
     }, Ejendomme, 0},
    {"PropertyAfterCivilStatusChanged", [](TKontrolKunde& k) {
       Ejendom(k, [](TEjendomRec&) {});
       k.SetCivil(3);
     }, Ejendomme, 35099},
    {"PropertySoldWithoutMovingOutDate", [](TKontrolKunde& k) {
       Ejendom(k, [](TEjendomRec& e) {
         e.SolgtIAar = 1;
         e.AfstaaetDato = D(1, 10, 2009);
       });
     }, Ejendomme, 35091, 0, 0, nullptr, "Udflytningsdato skal udfyldes - evt. med et forventet tidspunkt"},
    {"PropertySecondFailsWithItsNumber", [](TKontrolKunde& k) {
       Ejendom(k, [](TEjendomRec&) {});
       Ejendom(k, [](TEjendomRec& e) { e.UdlSkatBetalt = -1; });
     }, Ejendomme, 35010, 0, 0, "Ejendom nr. 2"},

    // ---- Business scheme ----
    {"SchemeCapitalReturnAboveSurplus", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 1);
       k.Set("0221", 1, 1, 100000);
       k.Set("0432", 1, 1, 120000);
     }, Ordning(0), 30001, 1, 1, "Virksomhedsordning", "Kapitalafkast overstiger årets overskud."},
    {"SchemeFullYearColumnHasAKroneOfTolerance", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 1);
       k.Set("0221", 1, 2, 100000);
       k.Set("0432", 1, 2, 100000.60);
     }, Ordning(0), 0},
    {"SchemeEnteredColumnHasNoTolerance", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 1);
       k.Set("0221", 1, 1, 100000);
       k.Set("0432", 1, 1, 100000.60);
     }, Ordning(0), 30001, 1, 1},
    {"SchemeSavedSurplusInADeficitYear", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 1);
       k.Set("0221", 1, 1, -10);
       k.Set("0434", 1, 1, 5);
     }, Ordning(0), 30002, 1, 1},
    {"SchemeCapitalReturnAndSavedSurplus", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 1);
       k.Set("0221", 1, 1, 100);
       k.Set("0432", 1, 1, 60);
       k.Set("0434", 1, 1, 60);
     }, Ordning(0), 30003, 1, 1, nullptr, "Kapitalafkast og opsparet overskud _", "overstiger årets overskud."},
    {"SchemeUndividedEstateDifferentChoices", [](TKontrolKunde& k) {
       Gift(k);
       k.S.BerParam().UskiftetBo = 1;
       k.Byte("0184", 1, 1);
       k.Byte("0184", 2, 2);
       k.Set("0221", 1, 1, 10);
       k.Set("0221", 2, 1, 10);
     }, Ordning(0), 30101, 0, 1},
    // The tax module's capital return takes in field 0418, the business module's leaves it out.
    {"SchemeCapitalReturnTakesField0418", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 1);
       k.Set("0221", 1, 1, 100);
       k.Set("0418", 1, 1, 150);
     }, Ordning(0), 30001, 1, 1},
    {"BusinessSchemeCapitalReturnWithoutField0418", [](TKontrolKunde& k) {
       k.D.Profil = &cVirkProfil;
       k.Byte("0184", 1, 1);
       k.Set("0221", 1, 1, 100);
       k.Set("0418", 1, 1, 150);
     }, Ordning(0), 0},
    {"SchemeCapitalReturnLimitShowsTheAmounts", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 2);
       k.Set("0432", 1, 1, 1000);
       k.Sum1(5, 1, 1, 1000);  // the capital return is part of the capital income
     }, Ordning(0), 30005, 1, 1, nullptr, "Kapitalafkast må ikke overstige den største af _",
     " 1. Positiv personlig nettoindkomst fra virksomhed (0) _", " 2. Negativ nettokapitalindkomst (0)"},
    {"SchemeJointPassForSpousesTogether", [](TKontrolKunde& k) {
       Gift(k);
       k.Byte("0184", 1, 2);
       k.Byte("0184", 2, 2);
       k.Set("0432", 1, 1, 1000);
       k.Sum1(5, 1, 1, 1000);
     }, Ordning(0), 30005, 0, 1},
    {"SchemeCyclicalEqualisationWithinAQuarter", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 2);
       k.Set("1221", 1, 1, 200000);
       k.Set("0434", 1, 1, 50000);
     }, Ordning(1), 0},
    {"SchemeCyclicalEqualisationAboveAQuarter", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 2);
       k.Set("1221", 1, 1, 200000);
       k.Set("0434", 1, 1, 50001);
     }, Ordning(1), 30008, 1, 1},

    // ---- Foreign income ----
    {"WageSectionPerson2AfterPerson1", [](TKontrolKunde& k) {
       Gift(k);
       k.Stam.RegnskPerFra = D(1, 7, 2008);  // a shifted year allows the shifted wage
       k.Udland().Blok33AFor(1).SetBel(loen::Loen, 2, 2, -1);
       k.Udland().Blok33AFor(2).SetBel(loen::Loen, 1, 1, 10);
       k.Udland().Blok33AFor(2).SetBel(loen::LoenBagud, 1, 1, 20);
     }, Virk, 40205, 1, 1, "Udland nr. 2"},
    {"WageSectionNegativeWageOfPerson2", [](TKontrolKunde& k) {
       Gift(k);
       k.Udland().Blok33AFor(1).SetBel(loen::Loen, 2, 2, -1);
     }, Virk, 40601, 2, 2, "Udland nr. 1", "Løn - må ikke være negativ"},
    {"WageSectionBottomDeductionAtTheLimit", [](TKontrolKunde& k) {
       k.Udland().Blok33AFor(1).SetBel(loen::Bundfradrag, 1, 1, 5500);
     }, Virk, 0},
    {"WageSectionBottomDeductionAboveTheLimit", [](TKontrolKunde& k) {
       k.Udland().Blok33AFor(1).SetBel(loen::Bundfradrag, 1, 1, 5501);
     }, Virk, 40202, 1, 1, nullptr, "Bundfradrag i ligningsmæssige fradrag _", "må højst være kr  5.500"},
    {"WageSectionShiftedWageWithoutShiftedYear", [](TKontrolKunde& k) {
       k.Udland().Blok33AFor(1).SetBel(loen::Loen, 1, 1, 100);
       k.Udland().Blok33AFor(1).SetBel(loen::LoenBagud, 1, 1, 50);
     }, Virk, 40620, 1, 1},
    {"CountrySettingsOnlyForK0", [](TKontrolKunde& k) {
       TLandBlok& l = k.Udland().Land(5);
       for (std::size_t o = 68; o + 32 <= 2760; o += 32)
         for (int p = 1; p <= 2; ++p)
           for (int c = 1; c <= 2; ++c) l.SetBel(o, p, c, -1);
     }, [](TKontrolKunde& k, TBemaerkning& b) {
       const uint8_t ordning[2] = {0, 0};
       return CheckUdlandLand(k.D, 0, 5, k.Udland().Land(5), ordning, b);
     }, 0},
    {"CountryIrelandDividendRelief", [](TKontrolKunde& k) {
       k.Udland().Land(5).SetLandKode(14);
       k.Udland().Land(5).SetSats(0, 10);
     }, Virk, 40304, 0, 0, "Udland nr. 5"},
    {"CountryIrelandDividendReliefFifteenPasses", [](TKontrolKunde& k) {
       k.Udland().Land(5).SetLandKode(14);
       k.Udland().Land(5).SetSats(0, 15);
     }, Virk, 0},
    {"CountryArgentinaRoyaltyThreePasses", [](TKontrolKunde& k) {
       k.Udland().Land(5).SetLandKode(47);
       k.Udland().Land(5).SetSats(2, 3);
     }, Virk, 0},
    {"CountryArgentinaRoyaltyFour", [](TKontrolKunde& k) {
       k.Udland().Land(5).SetLandKode(47);
       k.Udland().Land(5).SetSats(2, 4);
     }, Virk, 40305},
    {"CountryOldGermanTreaty", [](TKontrolKunde& k) { k.Udland().Land(9).SetLandKode(52); }, Virk, 40306, 0, 0,
     "Udland nr. 9", "Der er valgt \"Tyskland (Gl.)\" i oversigten over lande.__",
     "Den \"gamle\" overenskomst med Tyskland er ophævet._", "Landevalget skal ændres"},
    {"CountryInterestReliefBeforeTheCountryRules", [](TKontrolKunde& k) {
       k.Udland().Land(5).SetLandKode(14);
       k.Udland().Land(5).SetSats(0, 10);
       k.Udland().Land(5).SetSats(1, 101);
     }, Virk, 40301},
    {"CountryBottomDeductionAboveTheLimit", [](TKontrolKunde& k) {
       k.Udland().Land(6).SetBel(land::Bundfradrag, 1, 1, 5501);
       k.Udland().Land(6).SetBel(land::LoenIAlt, 1, 1, 100000);
     }, Virk, 40311, 1, 1, nullptr, nullptr, "må højst være kr  5.500"},
    {"CountryNegativeColumn2BeforeColumn1Consistency", [](TKontrolKunde& k) {
       k.Udland().Land(6).SetBel(land::LoenDansk, 1, 2, -1);
       k.Udland().Land(6).SetBel(land::ObligSocialeBidrag, 1, 1, 10);
     }, Virk, 40701, 1, 2},
    {"CountryUnderlyingTaxAtTheCeiling", [](TKontrolKunde& k) {
       k.Udland().Land(6).SetBel(land::CFCIndkomst, 1, 1, 1000);
       k.Udland().Land(6).SetBel(land::UnderliggendeSelskabsskat, 1, 1, 250);
     }, Virk, 0},
    {"CountryUnderlyingTaxAboveTheCeiling", [](TKontrolKunde& k) {
       k.Udland().Land(6).SetBel(land::CFCIndkomst, 1, 1, 1000);
       k.Udland().Land(6).SetBel(land::UnderliggendeSelskabsskat, 1, 1, 251);
     }, Virk, 40315, 1, 1, nullptr, nullptr, "må højst være 250"},
    {"CountryPrivatePensionUnderSpecialRules", [](TKontrolKunde& k) {
       k.Udland().Land(6).SetLandKode(14);
       k.Udland().Land(6).SetSats(0, 15);
       k.Udland().Land(6).SetBel(land::PrivatPension, 1, 1, 100);
     }, Virk, 40328, 1, 1},
    {"CountryPrivatePensionUnderOrdinaryRules", [](TKontrolKunde& k) {
       k.Udland().Land(6).SetLandKode(16);  // Italy
       k.Udland().Land(6).SetBel(land::PrivatPension, 1, 1, 100);
       k.Udland().Land(6).SetKodeA(2, 3);   // a stored method the table does not give
     }, Virk, 0},
    // Austria taxes private pensions here (method 1) and keeps social and public ones (3): the
    // check reads each method where the relief reads it.
    {"AustriaPrivatePensionPasses", [](TKontrolKunde& k) {
       k.Udland().Land(6).SetLandKode(32);
       k.Udland().Land(6).SetBel(land::PrivatPension, 1, 1, 100);
     }, Virk, 0},
    {"AustriaSocialPensionUnderSpecialRules", [](TKontrolKunde& k) {
       k.Udland().Land(6).SetLandKode(32);
       k.Udland().Land(6).SetBel(land::SocialPension, 1, 1, 100);
     }, Virk, 40329, 1, 1},
    {"AustriaPublicPensionUnderSpecialRules", [](TKontrolKunde& k) {
       k.Udland().Land(6).SetLandKode(32);
       k.Udland().Land(6).SetBel(land::OffentligPension, 1, 1, 100);
     }, Virk, 40330, 1, 1},
    {"CountryBusinessIncomeOnlyChecksVSO", [](TKontrolKunde& k) {
       k.Udland().Land(6).SetBel(land::VirkIndkomst, 1, 1, 100);
     }, Virk, 0},
    {"CountryBusinessIncomeTooHighUnderVSO", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 1);
       k.Udland().Land(6).SetBel(land::VirkIndkomst, 1, 1, 100);
     }, Virk, 40310, 1, 1},
    // The shifted part of a wage or other personal income: only in a shifted year, never above the
    // income it is part of, never in a preliminary-tax computation.
    {"CountryShiftedWageWithoutShiftedYear", [](TKontrolKunde& k) {
       Land6(k, land::LoenDansk, 100);
       Land6(k, land::LoenBagudDansk, 50);
     }, Virk, 40751, 1, 1, "Udland nr. 6", "Løn vedrørende bagudforskudt indkomstår må kun udfyldes, ",
     "hvis der er valgt bagudforskudt indkomstår i stamdata"},
    {"CountryShiftedWageWithAMWithoutShiftedYear", [](TKontrolKunde& k) {
       Land6(k, land::LoenMedAM, 100);
       Land6(k, land::LoenBagudMedAM, 50);
     }, Virk, 40753, 1, 1},
    {"CountryShiftedOtherIncomeWithoutShiftedYear", [](TKontrolKunde& k) {
       Land6(k, land::AndenPersonligIndkomst, 100);
       Land6(k, land::AndenPersonligBagud, 50);
     }, Virk, 40755, 1, 1},
    {"CountryShiftedWageInAShiftedYearPasses", [](TKontrolKunde& k) {
       Bagud(k);
       Land6(k, land::LoenDansk, 100);
       Land6(k, land::LoenBagudDansk, 50);
       Land6(k, land::LoenMedAM, 100);
       Land6(k, land::LoenBagudMedAM, 100);
       Land6(k, land::AndenPersonligIndkomst, 100);
       Land6(k, land::AndenPersonligBagud, 1);
     }, Virk, 0},
    {"CountrySocialContributionsAboveTheWage", [](TKontrolKunde& k) {
       Land6(k, land::LoenIAlt, 5);
       Land6(k, land::ObligSocialeBidrag, 10);
     }, Virk, 40314, 1, 1, nullptr, "Obligatoriske sociale bidrag _", "- må ikke overstige bruttoløn efter AM-bidrag"},
    {"CountryShiftedWageAboveTheWage", [](TKontrolKunde& k) {
       Bagud(k);
       Land6(k, land::LoenDansk, 100);
       Land6(k, land::LoenBagudDansk, 150);
     }, Virk, 40316, 1, 1, nullptr, "Løn vedr. bagudforskudt år _", "- må ikke overstige bidragspligtig løn ialt"},
    {"CountryShiftedWageInAdvance", [](TKontrolKunde& k) {
       Bagud(k);
       Forskud(k);
       Land6(k, land::LoenDansk, 100);
       Land6(k, land::LoenBagudDansk, 50);
     }, Virk, 40317, 1, 1, nullptr, "Feltet vedr. bagudforskudt indkomstår må ikke udfyldes ",
     "ved forskudsskatteberegning"},
    {"CountryShiftedWageWithAMAboveTheWage", [](TKontrolKunde& k) {
       Bagud(k);
       Land6(k, land::LoenMedAM, 100);
       Land6(k, land::LoenBagudMedAM, 150);
     }, Virk, 40318, 1, 1},
    {"CountryShiftedWageWithAMInAdvance", [](TKontrolKunde& k) {
       Bagud(k);
       Forskud(k);
       Land6(k, land::LoenMedAM, 100);
       Land6(k, land::LoenBagudMedAM, 50);
     }, Virk, 40319, 1, 1},
    {"CountryShiftedOtherIncomeAboveTheIncome", [](TKontrolKunde& k) {
       Bagud(k);
       Land6(k, land::AndenPersonligIndkomst, 100);
       Land6(k, land::AndenPersonligBagud, 150);
     }, Virk, 40322, 1, 1},
    {"CountryShiftedOtherIncomeInAdvance", [](TKontrolKunde& k) {
       Bagud(k);
       Forskud(k);
       Land6(k, land::AndenPersonligIndkomst, 100);
       Land6(k, land::AndenPersonligBagud, 50);
     }, Virk, 40323, 1, 1},
    // The employer-administered capital pension of a divided estate is the survivor's to enter.
    {"CountryCapitalPensionOfTheDeceasedInADividedEstate", [](TKontrolKunde& k) {
       TBerParamRec& b = k.S.BerParam();
       b.Doedsfald = b.SkiftetBo = 1;
       b.AfdoedPerson = 1;
       Land6(k, land::ArbAdmKapitalpension, 100);
     }, Virk, 40331, 1, 1, nullptr, "Arbejdsgiveradministreret kapitalpension, der kan henføres ",
     "til udenlandsk indkomst udfyldes v/skiftet bo ikke for afdøde. "},
    {"CountryCapitalPensionOfTheSurvivorPasses", [](TKontrolKunde& k) {
       TBerParamRec& b = k.S.BerParam();
       b.Doedsfald = b.SkiftetBo = 1;
       b.AfdoedPerson = 2;
       Land6(k, land::ArbAdmKapitalpension, 100);
     }, Virk, 0},
    {"ForeignBottomDeductionsPointAtTheCountryField", [](TKontrolKunde& k) {
       k.Udland();
       k.Sum1(19, 1, 1, 5500.01);
     }, Virk, 20511, 1, 0, nullptr, nullptr, "for alle lande udgør kr 5.500, _", "men må højst være kr 5.500", 16053},
};

class Regel : public ::testing::TestWithParam<TRegelCase> {};

TEST_P(Regel, GivesItsRemark) {
  const TRegelCase& c = GetParam();
  TKontrolKunde k;
  c.fixture(k);
  TBemaerkning b;
  const bool ok = c.check(k, b);
  EXPECT_EQ(ok, c.number == 0);
  EXPECT_EQ(b.Number, c.number);
  if (c.number == 0) return;
  EXPECT_EQ(b.Person, c.person);
  EXPECT_EQ(b.Column, c.column);
  if (c.title) { EXPECT_EQ(b.Title, c.title); }
  if (c.lineA) { EXPECT_EQ(b.LineA, c.lineA); }
  if (c.lineB) { EXPECT_EQ(b.LineB, c.lineB); }
  if (c.lineC) { EXPECT_EQ(b.LineC, c.lineC); }
  if (c.felt) { EXPECT_EQ(b.Felt, c.felt); }
}

INSTANTIATE_TEST_SUITE_P(Kontrol, Regel, ::testing::ValuesIn(kRegler),
                         [](const auto& info) { return std::string(info.param.name); });

// A check that passes leaves the title of the last section it ran.
TEST(Regel, PassingLeavesTheTitleOfTheLastSectionRun) {
  const struct {
    const char* name;
    Check check;
    const char* title;
  } cases[] = {
      {"field rules, final computation", Regler(0), "Betalte skatter"},
      {"field rules, one section", Regler(cSektionKapital), "Kapitalindkomst"},
      {"field rules, a section without rules here", Regler(cSektionBetalt), "Betalte skatter"},
      {"signs", Fortegn(0), "Forskerindkomst"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKontrolKunde k;
    Gift(k);
    TBemaerkning b;
    EXPECT_TRUE(c.check(k, b));
    EXPECT_EQ(b.Title, c.title);
  }
}

// Spouses of an undivided estate on different schemes: person 2 counts as having a business by
// any one of the 43 business-activity fields, in either module; the fields the sign check's
// business section has beyond them do not count.
TEST(Ordningsvalg, UndividedEstateCountsTheBusinessActivityFields) {
  const char* aktivitet[] = {"0213", "0221", "0874", "0237", "0246", "0440", "0445", "0205", "0226", "0227", "0241",
                             "0230", "0236", "0257", "0269", "0270", "0276", "0277", "0278", "0280", "0431", "0432",
                             "0434", "0435", "0438", "0467", "0473", "0488", "0531", "0593", "0598", "0215", "0931",
                             "0825", "0895", "2001", "0296", "0297", "0415", "0418", "0291", "0289", "0292"};
  const char* kunFortegn[] = {"0235", "0605", "0835", "0424", "0209", "0211", "0220", "0422", "0203", "0206", "0208"};
  for (const TBeregningsProfil* profil : {&cSkatteProfil, &cVirkProfil}) {
    auto check = [&](const char* felt) {
      TKontrolKunde k;
      k.D.Profil = profil;
      Gift(k);
      k.S.BerParam().UskiftetBo = 1;
      k.Byte("0184", 1, 1);
      k.Byte("0184", 2, 3);
      k.Set("0237", 1, 1, 100000);
      k.Set(felt, 2, 1, 50000);
      TBemaerkning b;
      CheckOrdningsvalg(k.D, 0, b);
      return b.Number;
    };
    const char* modul = profil == &cVirkProfil ? "business" : "tax";
    for (const char* felt : aktivitet) EXPECT_EQ(check(felt), 30101) << modul << " " << felt;
    for (const char* felt : kunFortegn) EXPECT_EQ(check(felt), 0) << modul << " " << felt;
  }
}

// The country check refreshes the pension relief methods of the section it is given (the
// per-country entry form's, which it then stores) from the country table, which the computation's
// relief reads: Ireland's private pensions fall under special rules (3); a stale 3 stored for
// Italy goes. The rates and the name stay as entered. The validate-all run checks copies.
TEST(UdlandLand, RefreshesTheReliefMethodsOfItsSection) {
  const struct {
    const char* name;
    int32_t land;
    uint8_t gemt;
    bool saerlig;
  } rows[] = {{"Ireland, nothing stored", 14, 0, true}, {"Italy, a stale 3 stored", 16, 3, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    TKontrolKunde k;
    TLandBlok& l = k.Udland().Land(6);
    l.SetLandKode(r.land);
    l.SetSats(0, 15);
    l.SetSats(1, 7);
    l.LandNavn().Set("Indtastet");
    l.SetKodeA(2, r.gemt);
    const std::vector<uint8_t> foer = k.S.ZediKunde().UdlandObj->Record;
    TBemaerkning b;
    EXPECT_TRUE(Virk(k, b)) << b.Number;
    EXPECT_EQ(k.S.ZediKunde().UdlandObj->Record, foer);
    const uint8_t ordning[2] = {0, 0};
    EXPECT_TRUE(CheckUdlandLand(k.D, 1, 6, l, ordning, b)) << b.Number;
    EXPECT_EQ(l.KodeA(2) == 3, r.saerlig);
    EXPECT_EQ(l.Sats(0), 15);
    EXPECT_EQ(l.Sats(1), 7);
    EXPECT_EQ(l.LandNavn().Get(), "Indtastet");
  }
}

// Sheets of the business-amounts form: the failing sheet's number, column 1 whatever the loop.
TEST(Regnskabsblade, FailingSheetIsNamed) {
  struct Row {
    const char* name;
    int sheet;
    bool turnover;  // both turnover flags instead of a negative amount
    uint16_t number;
  };
  for (const Row& r : {Row{"negative amount", 3, false, 50676}, Row{"turnover flags", 2, true, 21004}}) {
    SCOPED_TRACE(r.name);
    TKontrolKunde k;
    TObjList& liste = k.S.ZediKunde().GetVirkRegnskOplList();
    liste.Clear(true);
    for (int n = 1; n <= 3; ++n) {
      TVirkRegnskOplRec rec{};
      if (n == r.sheet) {
        if (r.turnover) rec.ByteFelter[2].Value[0] = rec.ByteFelter[3].Value[0] = 1;
        else rec.BelobFelter[15].SetBel(1, 1, -1);
      }
      auto* obj = new TSSpcVirkRegnskOplObj();
      obj->RecordToObj(rec);
      liste.Add(obj);
    }
    TBemaerkning b;
    uint16_t sheet = 0;
    const bool ok = r.turnover ? CheckRegnskabsopl(k.D, 4, b, sheet) : CheckFortegnRegnskabsopl(k.D, 0, b, sheet);
    EXPECT_FALSE(ok);
    EXPECT_EQ(b.Number, r.number);
    EXPECT_EQ(sheet, r.sheet);
    EXPECT_EQ(b.Column, 1);
    EXPECT_EQ(b.Person, 1);
    EXPECT_EQ(b.Title, "Regnskabsoplysninger: Blad " + std::to_string(r.sheet));
    // Other sections do not look at the sheets.
    EXPECT_TRUE(CheckFortegnRegnskabsopl(k.D, 1, b, sheet));
    EXPECT_EQ(sheet, 0);
  }
}

}  // namespace
