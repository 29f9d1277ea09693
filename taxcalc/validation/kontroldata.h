// What the validation rules read: the open customer's records, the computation's set-up and the
// year's limits of the rules, gathered once so that a computation and an entry form check alike.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "base/numdate.h"
#include "data/beregningsprofil.h"
#include "data/berparamrec.h"
#include "data/kunderec.h"
#include "data/stamdatarec.h"
#include "data/sum1rec.h"
#include "data/zedikunde.h"
#include "taxcalc/driver/beregningsgrundlag.h"
#include "taxcalc/driver/summerhjaelp.h"

class TZediBeregning;
class TKundeSession;

// The year tables of the rules; the year index of 2001 is 0.
struct TKontrolTabeller {
  double KapPensMaks[10];
  double MedarbAegtefMaks[10];
  double KunstnerUdlMin[10];
  double KunstnerUdlMaks[10];
  double KunstnerIndkGraense[10];
  double LoenmodtUdgGraense[10];
  double BegrGiftFradragMaks[10];
  double Felt364Basis[10];    // year index 1..10
  double Felt364Tillaeg[9];   // year index 1..9
  double BundfradragGraense[10];  // the largest bottom deduction abroad
  double SelskabsskatPct;

  // The year index checked against a table of Antal entries from Foerste.
  static int Indeks(int aarIndeks, int foerste, int antal);
  // (1 + supplement) × base: the most field 364 may hold.
  double Felt364Loft(int aarIndeks) const;
};

const TKontrolTabeller& StandardKontrolTabeller();

struct TKontrolData {
  const TIndRec* Felter = nullptr;
  const TBerParamRec* Kontekst = nullptr;
  const TStamdataRec* Stamdata = nullptr;
  const TSum1Rec* Sum1 = nullptr;
  const BeregningsGrundlag* Grundlag = nullptr;  // none outside a computation
  // The most a person may deduct for capital pension contributions, where it is known.
  std::optional<double> KapPensFradragMaks[2];
  int32_t SkattepligtDage[2] = {365, 365};
  const TPrvdZediKundeObj* ZediKunde = nullptr;  // sheets and properties; none: there are none
  uint16_t Aar = 2009;
  const TKontrolTabeller* Tabeller = &StandardKontrolTabeller();
  // The session's remarks already answered "Ja"; none: every remark is asked.
  std::map<std::pair<uint16_t, uint8_t>, uint64_t>* GodkendteBemaerkninger = nullptr;
  // The session's: the module whose remarks these are.
  const TBeregningsProfil* Profil = &cSkatteProfil;

  double Bel(TBelobFelt felt, int person, int kolonne) const { return Felter->Belob(felt.Ofs).GetBel(person, kolonne); }
  // By a number the program has only when it runs.
  double BelNr(std::string_view key, int person, int kolonne) const;
  uint8_t Byte(TByteFelt felt, int person) const {
    CheckPersonKolonne(person, 1);
    return Felter->Bytes(felt.Ofs).Value[person - 1];
  }
  int AarIndeks() const;
  // Person 2 takes part.
  bool ToPersoner() const { return Kontekst->Gift || Kontekst->Samboende; }
  // Person 1's byte of field 2901: 1 final, 2 advance computation.
  uint8_t BeregningsArt() const { return Byte("2901", 1); }
  int IndkomstAarStartAar() const;
  // The income year starts in an earlier year than the customer's income year.
  bool BagudForskudt() const { return IndkomstAarStartAar() < Aar; }
  // The program name the remarks are shown under.
  const char* Titel() const { return Profil->BemaerkningTitel; }
};

// The data of a computation: its records, set-up and the liable days of its services.
TKontrolData KontrolData(TZediBeregning& b);
// The data of the open customer outside a computation (an entry window's checks): its records,
// master data and liable days, without the computation's base amounts.
TKontrolData KontrolData(TKundeSession& s);

// Not zero once values below 0.001 in size count as zero.
inline bool Udfyldt(double x) { return ZeroIfTiny(x) != 0; }

// An amount with thousands separators and no decimals, right-aligned in Width (0: bare).
std::string KontrolBeloeb(double x, uint8_t width = 0);
