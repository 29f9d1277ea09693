// The employer's information slips of a person. The accounts keep no slip objects: slip n of a
// person is the set of wage, benefit and jubilee records of that person, and untaxed-income
// records of the customer whose share marks the person, that carry slip number n. Here a slip
// is gathered from its records into a slip record of 21 points for editing and written back,
// slips are deleted and renumbered, identical slips are searched for, the benefits are checked
// against the A-income, and the other entry forms find out which of their records a slip owns.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/objlist.h"

class TPRKundeSession;

// One point of a slip: its code, text and the amounts of this year (index 1) and last year (2).
struct TOplPunkt {
  uint16_t Kode = 0;
  std::string Tekst;
  std::array<double, 2> Beloeb{};
  double Get(int year) const { return Beloeb.at(static_cast<size_t>(year - 1)); }
  void Set(int year, double v) { Beloeb.at(static_cast<size_t>(year - 1)) = v; }
};

// The slip being edited: the director mark (points 50, 51 and 52 go to SK 210 instead of 229)
// and the 21 points in the order of the sheet.
struct TOplSeddel {
  static constexpr int Antal = 21;
  uint8_t Direktoer = 0;
  std::array<TOplPunkt, Antal> Punkter{};
  // Row 1..21; another raises ERangeError.
  TOplPunkt& Punkt(int row);
  const TOplPunkt& Punkt(int row) const;
};

// What every record of a slip carries alike.
struct TOplSeddelHoved {
  int32_t SENr = 0;
  uint16_t BilagNr = 0;
  uint8_t HarNote = 0;
  std::unique_ptr<TObjStringList> Noter = std::make_unique<TObjStringList>();
};

// A slip of a person, as the search for identical slips answers it.
class TOplSeddelNr {
public:
  uint16_t Nr = 0;
  uint8_t Person = 0;
};

// Rows of the points that the slip form treats apart.
inline constexpr int cOplRaekkeAIndk = 1, cOplRaekkeAZedi = 4, cOplRaekkeAMBidrag = 5, cOplRaekkeSPBidrag = 6,
                     cOplRaekkeBil = 7, cOplRaekkeKost = 8, cOplRaekkeDirektoer = 13, cOplRaekkeJubi = 19,
                     cOplRaekkePension = 20, cOplRaekkeTingsgaver = 21;

// Each point's text: the sheet's text of its row, trimmed.
void InitOplysningspunkter(TOplSeddel& seddel);
// Slip N of person P into Seddel (zeroed first); the header takes what the records carry.
void HentOplysningsseddel(const TPRKundeSession& s, TOplSeddel& seddel, TOplSeddelHoved& hoved, uint8_t p,
                          uint16_t n);
// The records of slip N of P replaced by records built from Seddel and Hoved.
void GemOplysningsseddel(TPRKundeSession& s, const TOplSeddel& seddel, const TOplSeddelHoved& hoved, uint8_t p,
                         uint16_t n);
// Slip N of P removed and the slips after it moved down by one.
void SletOplysningsseddel(TPRKundeSession& s, uint8_t p, uint16_t n);
void FjernOplysningsseddel(TPRKundeSession& s, uint8_t p, uint16_t n);
void OmnummererOplysningssedler(TPRKundeSession& s, uint8_t p, uint16_t n);
// The highest slip number of P's records, at least 1.
uint16_t HoejesteOplysningsseddelNr(const TPRKundeSession& s, uint8_t p);
void NulstilOplysningsseddelHoved(TOplSeddelHoved& hoved);
// Points 19 and 21 together may not exceed point 13 this year; false fails, told of when Vis.
bool KontrolPersonalegoder(const TOplSeddel& seddel, bool vis);
// No point holds an amount in both years.
bool IngenPunktMedBeggeAar(const TOplSeddel& seddel);
// The first two slips, over both persons, whose this-year amounts are the same; only slips with a
// point holding both years take part.
bool FindEnsOplysningssedler(const TPRKundeSession& s, TOplSeddelNr& ens1, TOplSeddelNr& ens2);
// A wage, benefit or jubilee record of slip N of P came from last year.
bool OplysningsseddelErOverfoert(const TPRKundeSession& s, uint8_t p, uint16_t n);
// The principle of the first untaxed-income record of slip N of P; 0 when there is none.
uint8_t OplysningsseddelPrincip(const TPRKundeSession& s, uint8_t p, uint16_t n);
// Rows whose text, and the row whose amounts, the slip form keeps as they are.
bool ErLaastTekstPunkt(int row);
bool ErLaastBeloebPunkt(int row);
// The untaxed-income share a slip of person P writes, and the person a share stands for.
uint8_t OplSeddelAndel(uint8_t p);
uint8_t OplSeddelPerson(uint8_t andel);

// Whether item Row of the list belongs to a slip; false at or past the end of the list.
bool ErLonPaaOplysningsseddel(const TPRKundeSession& s, uint8_t person, int row);
bool ErPersGodePaaOplysningsseddel(const TPRKundeSession& s, uint8_t person, int row);
bool ErJubilaeumPaaOplysningsseddel(const TPRKundeSession& s, uint8_t person, int row);
bool ErUbeskattetPaaOplysningsseddel(const TPRKundeSession& s, int row);
