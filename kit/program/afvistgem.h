// A started module's save refused because another program replaced the customer file since the
// module opened it: the module keeps what was typed, says what was not saved and offers to save
// the customer whole under another name ("Gem som"), from its own copy of the file as it opened
// or last wrote it.
#pragma once

#include <functional>
#include <string>

// The customer file's bytes as this program opened or last wrote it.
class TKundeFilKopi {
public:
  // Keeps the file at Path when it is the one this program opened or last wrote; else the copy
  // kept before stays.
  void Tag(const std::string& path);
  bool Har() const { return !Bytes.empty(); }
  // A file deleted at Path since the open is put back whole from the copy before a save writes
  // the module's blocks into it, so the other modules' blocks are not lost with it; the file put
  // back is the open one from then on. False when nothing was put back.
  bool GenskabHvisSlettet(const std::string& path) const;
  const std::string& Indhold() const { return Bytes; }

private:
  std::string Bytes;
};

enum class TAfvistSvar { GemSom, Luk, Bliv };
// Asks, at the module's end after its save was refused with Fejl: "Gem som", end without saving,
// or stay with the customer (also the answer of a box closed without a choice).
TAfvistSvar SpoergVedAfvistGem(const std::string& fejl, const std::string& modulNavn);
// What every refusal of the module tells when it happens: the cause, and that the entries stay.
std::string AfvistGemTekst(const std::string& fejl, const std::string& modulNavn);
// A refused save with Fejl into Afvist: told once, when nothing was refused before.
void NoterAfvistGem(std::string& afvist, const std::string& fejl, const std::string& modulNavn);

// The file dialog "Gem som" in Folder proposing Name; empty when cancelled. A test sets its own.
using TGemSomVindue = std::function<std::string(const std::string& folder, const std::string& name)>;
TGemSomVindue& GemSomVindue();

// Saves the customer under a name the user chooses: the copy of the file as it was opened (or the
// module's blocks alone, without one) put at the new name, then Gem writes the module's blocks
// into it. A name that holds a file already is written over only when the user says so. The path
// saved to, or empty when nothing was saved (told when it failed).
std::string GemKundeSom(const TKundeFilKopi& kopi, const std::string& gammel,
                        const std::function<bool(const std::string& sti)>& gem);

// Gem called with the module's customer path Sti set to Ny, and Sti put back after, also when Gem
// raises: a save into another file than the customer's, for "Gem som" and the copy kept at a logout.
bool GemMedSti(std::string& sti, const std::string& ny, const std::function<bool()>& gem);

// The end after the refused save: asks until the customer is saved under a new name (told where)
// or the module is to end without saving (true both), or is to stay with the customer (false).
// Gem writes the module's blocks into the path it is given; Sti is the customer file.
bool AfslutEfterAfvistGem(const std::string& fejl, const std::string& modulNavn, const TKundeFilKopi& kopi,
                          const std::string& sti, const std::function<bool(const std::string& ny)>& gem);
