// Moving the open customer between its records and its customer file: the tax-data load and
// save with the field copy, SaveCurrentKunde, the question about self-defined municipal rates,
// and the computation type as a program setting and per customer.
#pragma once

#include <cstdint>
#include <string>

#include "data/kundesession.h"
#include "data/underskud.h"

// What the shell tells the routines that read and write the current customer.
struct TShellKontekst {
  std::string OperatorInitialer;   // three characters
  bool AutoKoersel = false;        // unattended start mode
  // Program-wide switch for replacing municipal rates. No setting decides it: a customer with
  // self-defined rates that differ from the municipality register's is asked on every open
  // whether the current rates are to replace them.
  bool ErstatKommuneSatser = true;
  std::string ProgramIniFile;      // the old INI file of the program's settings (may be empty)
  // Whether opening a customer writes the file: a new customer's first save and the write-back
  // of converted tax data. Off, the open changes only the records and the caller's next save
  // carries it all in one replacement (a run that only reads leaves the file as it was).
  bool SkrivVedAabning = true;
};

// Puts the tax block of the file in ZediKunde (a new one when the file has none) and copies its
// fields into Rec. Returns the layout version the file's header gives for the block's kind.
uint16_t LoadZediKunde(TKundeSession& s, const std::string& fileName, TKundeRec& rec);
// Copies Rec into the field objects and writes the block. A refused write shows "Skrivning af
// kundefil lykkedes ikke" and gives false; Rec keeps its values.
bool SaveZediKunde(TKundeSession& s, const std::string& fileName, TKundeRec& rec);
// Stamps the last change, writes the tax data to Folder + FileName and, WithStamdata, the
// master data too. False, after saying why, when a block was not written.
bool SaveCurrentKunde(TKundeSession& s, const std::string& folder, const std::string& fileName,
                      const TShellKontekst& shell, bool withStamdata);

// Writes the losses carried forward (rows 1 to 6, [row, person, column]) into Folder + FileName,
// stamped with ProgramId (cut to 8 characters) and Version; what else the stored block holds is
// kept. A customer not yet saved under its own name is not written. False, after saying why,
// when nothing was written.
bool SaveUnderskud(const std::string& folder, const std::string& fileName, const std::string& programId,
                   const double (&losses)[cUnderskudGemteRaekker * 4], uint16_t version);

// Who: 0 the whole customer, 1 or 2 one person. Asks only while the switch is on and the
// person's own rates differ from the register's (or the register is not there); on Yes the
// rates are replaced and the customer saved.
void AskReplaceSelvDefSatser(TKundeSession& s, const std::string& folder, const std::string& fileName,
                             const TShellKontekst& shell, uint8_t who);

// 1 final computation ("Slutskat"), 2 the other kind.
uint8_t GetBeregningstype(const std::string& programIniFile = "");
void SetBeregningstype(uint8_t type);
bool GetKontroller(const std::string& programIniFile = "");
void SetKontroller(bool value);
// Per customer; a stored type outside 1..2 is a range error.
uint8_t GetKundeBeregningstype(const TKundeRec& kunde);
void SetKundeBeregningstype(TKundeRec& kunde, uint8_t type);
bool GetKundeKontroller(const TKundeRec& kunde);
void SetKundeKontroller(TKundeRec& kunde, bool value);

// The last change of the tax record (the two trailing fields of Kunde).
uint16_t GetKundeRetDato(const TKundeRec& kunde);
std::string GetKundeRetOpr(const TKundeRec& kunde);
