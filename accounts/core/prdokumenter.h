// Where the accounts module keeps the documents it hands to the office programs, and the office
// programs' own profile: a folder of the module in the user's data folder, private to the user,
// so a document outlives the program that made it while the word processor still holds it.
#pragma once

#include <string>

// "<data folder>/kvpr09/dokumenter", made owner-only when missing; empty when it cannot be made.
std::string PRDocumentsFolder();
// "<data folder>/kvpr09/kontorprofil": the office programs' profile, made when missing.
std::string PROfficeProfileFolder();
// A name in the documents folder not yet taken: Name + Extension, else Name + " (2)" + Extension
// and so on; empty without a documents folder.
std::string PRNewDocumentFile(const std::string& name, const std::string& extension);
