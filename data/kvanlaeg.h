// The take-over of the securities program's amounts: the twelve amounts per person of the
// hand-over block "ANLAEG2SK" become transferred specification lines of their fields while the
// customer depends on the securities program, and leave again when the block is gone.
#pragma once

#include <array>
#include <string>

#include "data/kundesession.h"
#include "data/stamdatarec.h"

// [person 0..1][position 0..11 in the securities field list]
using TAnlaegBeloeb = std::array<std::array<double, 12>, 2>;

// Update: transferred lines take the block's amounts. Difference: the fields' amounts already
// hold the block's amounts (right after the accounts module's data left).
inline constexpr int cAnlaegOpdater = 0;
inline constexpr int cAnlaegDifference = 1;

enum class TAnlaegBlok {
  Laest,      // a block was read
  Ingen,      // the file was read and holds no block
  Ulaeselig,  // the file could not be read, or the block is of an unknown version
};

// Reads the amounts (zeros unless a block was read). A read error shows its error box.
TAnlaegBlok ReadAnlaegBlok(const std::string& path, TAnlaegBeloeb& beloeb);
bool ReadAnlaegBeloeb(const std::string& path, TAnlaegBeloeb& beloeb);
bool HasAnlaegData(const std::string& path);
// False unless the open customer depends on the securities program and its file holds a block.
bool AnlaegDataInForce(TKundeSession& s, const std::string& folder, const std::string& fileName);

// Works on the field objects; the caller moves the records in and out.
void ApplyAnlaegBeloeb(TKundeSession& s, int mode, bool accountsDependent, const TStamdataRec& stam, bool& changed,
                       const TAnlaegBeloeb& beloeb);
// Reads the block and applies it to the records; tells the user when anything changed.
void OverfoerAnlaegData(TKundeSession& s, int mode, bool accountsDependent, const std::string& path, bool& changed);
void RemoveAllAnlaegLines(TKundeSession& s, const TStamdataRec& stam, bool& changed);

struct TAnlaegMenu {
  bool Visible = false;
  bool Enabled = false;
  std::string Caption;  // empty: left as it is
};

// The synchronisation after loading and after the securities program ran. A file that cannot
// be read or a block of an unknown version counts as no block: a dependent customer loses its
// transferred lines (not while the accounts module holds the data), the dependency stays.
TAnlaegMenu SyncAnlaegData(TKundeSession& s, const TStamdataRec& stam, const std::string& path, int mode,
                           bool accountsDependent, bool& changed);
