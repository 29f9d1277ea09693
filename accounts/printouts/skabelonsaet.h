// The standard template set the program ships ("skabelon_001" and the system template), and the
// filling of a report from it. A template's texts carry the print codes ("%Kundenavne%"), its
// table rows the statement groups they stand for ("«GRUPPE:Aktiv_Bank»", one row per line of
// that group's data file for the template's person), and the report template the place of its
// report elements ("«RAPPORTELEMENTER»"); the module fills them from the merge file's folder,
// where Word's macros would have read it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "accounts/printouts/printwordcontrol.h"
#include "platform/officepackage.h"

inline constexpr const char* cGruppeMarkoer = "«GRUPPE:";
inline constexpr const char* cRapportElementer = "«RAPPORTELEMENTER»";
// A table row that stands for every line of the element's statement as printed.
inline constexpr const char* cOpgoerelseMarkoer = "«OPGØRELSE»";

// The set's files by their names below the templates folder ("skabelon_001/rapport.dotx",
// "system/zazereru.dotx"): the report template, the nine statement templates (common, person
// 1 and 2 of each statement) and the system template.
std::vector<std::pair<std::string, TOfficePackage>> StandardTemplateSet();
// Writes them into TemplatesFolder, each whole or not at all; false with Error naming the file.
bool WriteStandardTemplateSet(const std::string& templatesFolder, std::string& error);

// The person a report element is for: 0 "… - Fælles", 1 and 2 "… - Person N".
int ElementPerson(const std::string& name);
// The statement a report element is: 0 "Indkomstopgørelse …", 1 "Formueopgørelse …",
// 2 "Kapitalforklaring …"; -1 for another element.
int ElementStatement(const std::string& name);
// The printed lines of an element's statement (kind, person).
using TReportStatement = std::function<TStatementLines(uint8_t kind, int person)>;
// Fills the report document Report: the bodies of the Elements' templates, their statement
// rows filled from Printed (a row per printed line; without it the row goes) and their groups
// from DataFolder for their persons, in place of the elements' place (each after a page
// break), then every text through Codes. False with Error when a template or the report
// cannot be read.
bool FillReport(TOfficePackage& report, const TReportElements& elements, const std::string& dataFolder,
                const std::function<void(std::string&)>& codes, std::string& error,
                const TReportStatement& printed = {});
