// The button row of the small dialogs: OK (the default), "Annuller" and "&Hjælp" side by side.
#pragma once

class QPushButton;
class TForm;

struct TDlgKnapper {
  QPushButton* OK;
  QPushButton* Cancel;
  QPushButton* Help;
};

// Cancel ends the form with Cancel and Help opens the form's help topic; OK is the caller's.
TDlgKnapper MakeDlgKnapper(TForm* form, int x, int y, int step = 80);
