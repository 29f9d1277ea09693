// How the computation of a customer differs between the modules that run it. The tax module
// computes with the defaults, the conversion library with cKonvProfil; the business module,
// which loads no municipality register and has its own full-year rule, with cVirkProfil. A session is made with
// one profile and keeps it; the shared routines read a member where their rule forks.
#pragma once

struct TBeregningsProfil {
  // The municipal, church, county and limited-liability percentages are taken from the
  // municipality register; without it they stay as the master data hold them (the tax module
  // saved them there before it started the business module).
  bool KommuneRegister = true;
  // Column 2 of every cell of the deceased of a divided estate is a copy of column 1; without
  // the rule that person's amounts are converted like anyone else's.
  bool SkiftetBoKopi = true;
  // The summation converts the foreign-income record's country blocks to full year and stores
  // it; without it the record is only read, and the customer's stored record stays as it was.
  bool GemVirkRecord = true;
  // The transfer carries the contributions withheld abroad into lines 105 and 106.
  bool IndeholdtUdlandBidrag = true;
  // The program name the remarks of the validation and the advisory questions carry.
  const char* BemaerkningTitel = "KV:Zazi 2009";
  // The advisory remarks about the spouses' same address are asked for person 1; without it
  // they name no person, being about both spouses.
  bool AdresseBemaerkningPerson = true;
  // The full-year recomputation of a customer converts the wage group of 1201 by its
  // specification lines when it has any; without it by the amounts alone, which converts 2201,
  // 3201 and 4201 for everyone.
  bool Gruppe1201EfterLinjer = true;
  // The scheme check's capital return takes in field 0418; the business module's leaves it out.
  bool KapitalafkastMed0418 = true;
  // Spouses taxed together: the negative top tax examined is that of the spouse not marked first,
  // moved to the one marked; without it, always person 1's, moved to person 2.
  bool NegativTopskatEfterMarkering = true;
};

inline constexpr TBeregningsProfil cSkatteProfil{};
inline constexpr TBeregningsProfil cKonvProfil{.Gruppe1201EfterLinjer = false};
inline constexpr TBeregningsProfil cVirkProfil{.KommuneRegister = false, .SkiftetBoKopi = false,
                                              .GemVirkRecord = false, .IndeholdtUdlandBidrag = false,
                                              .BemaerkningTitel = "ZEVE2009/ZEDI", .AdresseBemaerkningPerson = false,
                                              .KapitalafkastMed0418 = false, .NegativTopskatEfterMarkering = false};
