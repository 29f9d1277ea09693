// The accounts tool's view of the statements' notes: the note of a statement line's heading
// text, made and filled as the statement printing does, and the document it is appended to.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TPRKundeSession;

// Help for --help.
extern const char* const cPrNoteHjaelp;

struct TPrNoteValg {
  // Heading text and the printout's person selection (0 both, 1, 2), in the order given.
  std::vector<std::pair<std::string, int>> Noter;
  // Print settings for this run only, NAME=VALUE.
  std::vector<std::pair<std::string, std::string>> Indstillinger;
  bool Zazizezoz = false;
};

// Takes option X (with Next for its value) when it is one of these; false for another option.
bool PrNoteTilvalg(const std::string& x, const std::function<const std::string&()>& next, TPrNoteValg& v);
// Throws EKvTool when the options do not fit together.
void PrNoteTjek(const TPrNoteValg& v);
// Runs them after the accounts are saved, into Lines.
void PrNote(TPRKundeSession& s, const TPrNoteValg& v, std::map<std::string, std::string>& lines);
