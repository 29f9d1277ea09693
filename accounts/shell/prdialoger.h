// The dialogs of the kit and the print engine that the accounts module's menu shows: page
// header and footer definitions, support editor, about box, fault report, window list, system
// information and printer set-up.
#pragma once

#include <string>

class TPrintDlg;
class TMainForm;

// Registers them in the accounts module's window registry.
void RegisterPRDialoger();
// The header (footer) definition of the settings folder, its captions and help context.
void SetupHeaderFooter(TPrintDlg& d, const std::string& settingsFolder, bool footer);
// Opens the editor of that definition; a failure is shown.
void EditHeaderFooterDefinition(const std::string& settingsFolder, bool footer);
// The header and footer definitions the module starts with when the user's settings folder has
// none: the copy the program folder's ShippedFolder holds, else every page names the customers and
// their number, the income year, the page and the date, the footer the firm and the program.
// Definitions there are (the user's, last year's) stay; the program folder is only read.
void InitHeaderFooterDefinitions(const std::string& settingsFolder, const std::string& shippedFolder);
