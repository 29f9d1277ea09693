// The windows the main window opens a customer through: the start dialog with its recently used
// files, the customer-file open dialog with preview, and the customer list.
#pragma once

class TAppStartDialog;

// Registers them in the window registry (where no other unit has).
void RegisterStartVinduer();
// The main window's start dialog; none before it was first shown.
TAppStartDialog* StartDialog();
