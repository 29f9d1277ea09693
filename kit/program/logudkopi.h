// A save refused at the desktop's logout, where nobody can be asked for "Gem som": the module's
// customer goes whole into a new file of its own beside the refused one (or, where that folder
// takes no new file, into the user's own data folder), and the module's next start says where.
// The three modules share it; what differs is the module's name and how it writes its blocks.
#pragma once

#include <functional>
#include <string>

struct TLogudKunde {
  // The module whose next start tells it: "KVSKAT09", "KVPR09", "KVVIRK09".
  std::string Modul;
  // The customer file the save was refused into.
  std::string KundeFil;
  // The first person's name, as the message shows it beside the file's name.
  std::string Navn;
};

// Keeps the customer: Start (the customer file as the module opened or last saved it) goes into a
// new file beside the customer's, Gem writes the module's blocks into the path it is given (a
// module whose Start holds everything gives none), and the file, flushed, gets a name that no file
// has and that the customer list takes for no customer (LogudFilNavn); its folder is flushed too.
// Where the customer's folder takes no file, the user's own folder (LogudMappe) does. The kept
// file is then noted for the module's next start. The path kept at; empty when nothing was kept.
std::string GemVedLogud(const TLogudKunde& k, const std::string& start,
                        const std::function<bool(const std::string& fil)>& gem);

// The name of the kept copy of KundeFil made at the clock's now, Nr above 1 after it where that
// name is taken: "84005 logud 31-12-2009 1200.9DL", "84005 logud 31-12-2009 1200 (2).9DL". Not
// "*.?D1", which the customer list reads as customers, and not "<number>.9D…", which it counts.
std::string LogudFilNavn(const std::string& kundeFil, int nr = 1);
// The user's own folder for kept copies, in the per-user data folder; without "/".
std::string LogudMappe();

// What the module's next start tells of a kept customer.
std::string GemtVedLogudTekst(const TLogudKunde& k, const std::string& gemt);
// At the module's start: every customer its logouts kept is told once, then forgotten.
void FortaelGemtVedLogud(const std::string& modul);

// The bytes of the file at Path, read without following a link; empty when it cannot be read.
std::string LaesHeleFil(const std::string& path);
