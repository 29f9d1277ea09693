// The dialogs of the kit and the print engine that the accounts module's menu shows: page
// header and footer definitions, support editor, about box, fault report, window list, system
// information, printer set-up and the SK annex.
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
