// The registry of the windows the main window opens that other units supply (start dialog,
// logon, master data form, open and save dialogs, customer list). Each unit registers its
// factory; until a window is registered, the action that needs it is disabled.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "taxmodule/skiftetbo.h"

class TMainForm;

struct TVinduesFabrikker {
  // The master data form, modal, on a copy of Rec: true on OK with Rec taken back; Changed
  // tells whether anything differs.
  std::function<bool(TStamdataRec& rec, bool& changed)> StamData;
  // The logon dialog: true with the initials (at most three characters) and the name on OK.
  std::function<bool(std::string& initialer, std::string& navn)> Logon;
  // The start dialog.
  std::function<void()> VisStartDialog;
  std::function<void()> SkjulStartDialog;
  // The customer-file open dialog with preview, in the data folder: the full path chosen, or
  // empty when cancelled.
  std::function<std::string(const std::string& dataFolder)> AabnKundeFil;
  // The save dialog: Filter and the proposed name in the data folder; the full path chosen, or
  // empty when cancelled.
  std::function<std::string(const std::string& filter, const std::string& dataFolder,
                            const std::string& proposed)>
      GemKundeFil;
  // Customer-list mode: the number dialog (false when cancelled; an empty file name when left
  // blank, for the customer list), the list, and the new-number dialog of save-as; the last two
  // answer a file name, or empty when cancelled.
  std::function<bool(std::string& file)> TastNr;
  std::function<std::string()> KundeValg;
  std::function<std::string(const std::string& caption)> NytKundeNr;
  // A line added first to the start dialog's last-used list and to the file history.
  std::function<void(const std::string& fullPath, const std::string& fileName)> SidstAnvendt;
  // The print selection and the preview of the open customer (after its computation), the
  // printer set-up, the fault report, the window list, the system information and the about box.
  // Until supplied, their menu items are disabled.
  std::function<void(TMainForm& form)> Udskriftsvalg;
  std::function<void(TMainForm& form)> VisUdskrift;
  std::function<void()> Printervalg;
  std::function<void()> Fejlrapport;
  std::function<void(const std::string& caption)> Vinduesliste;
  std::function<void()> Systeminformation;
  std::function<void()> OmProgrammet;
  // The serial numbers of the customer file in the folder: true with the chosen serial's file.
  std::function<bool(const std::string& folder, std::string& fileName)> Loebenumre;
  // The users of the program.
  std::function<void()> Brugerhaandtering;
  // The data placement (customer-list mode): true when new folders were taken over.
  std::function<bool(TMainForm& form)> Stihenvisninger;
  // Rebuilds the customer list of Kind (1 local, 2 archive); false, with the reason shown, when
  // the list is still empty.
  std::function<bool(TMainForm& form, int kind)> GenopbygKundeliste;
  // The outputs of the batch test modes after their computation (30, 32 and 34 compare with the
  // customer's reference figures, 31 writes them), given the estate results of both persons;
  // true when written. Until supplied, those modes end with an error.
  std::function<bool(TMainForm& form, uint8_t mode, const std::array<TBoZediResultat, 2>& bo)> Testberegning;
  // The divided-estate entry "Skiftet bo" and its statement "Årsopgørelse skiftet bo" for the
  // deceased Person of the named customer: the window, when open, is shown again; otherwise the
  // estate block is loaded and the window made (the statement only when the estate is valid).
  // The store and refresh of the open windows come before and after an estate computation.
  std::function<void(TMainForm& form, int person)> SkiftetBo;
  std::function<void(TMainForm& form, int person)> SkiftetBoRes;
  std::function<void()> SkiftetBoStoreRecord;
  std::function<void()> SkiftetBoResRefresh;
};

// The program's registry; the window units fill it before the main window is created.
TVinduesFabrikker& VinduesFabrikker();
