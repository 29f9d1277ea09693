// The logon at start: the operator types the initials; unknown initials can be added to the
// users file on the spot. This tells who works, it protects nothing.
#pragma once

#include <functional>
#include <string>

#include "kit/windows/ufbasedlg.h"
#include "taxmodule/system/operatoer.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// Asks the name of a new user (initials given); false when the user cancelled.
using TAskNewUser = std::function<bool(const std::string& initialer, std::string& navn)>;

// The logon's validation of the typed initials against the users file (created when missing,
// from the shipped copy Leveret when there is one, else empty): the operator on success. Unknown
// initials are offered for creation (question, then AskNewUser) and then added to the file.
bool ValidateLogon(const std::string& typed, const std::string& brugerFil, TOperator& op,
                   const TAskNewUser& askNewUser, const std::string& leveret = {});

class TfLogon : public TfOIBaseDialog {
  Q_OBJECT
public:
  // Op is the program-wide operator; Mapper hold the users file.
  TfLogon(TOperator& op, TBrugerMapper mapper, QWidget* owner = nullptr);

  QLineEdit* edInit;   // forces upper case, at most 3 characters
  QCheckBox* cbGem;    // "Gem initialer"
  QPushButton* TQOk1;
  QPushButton* btnAbort;
  QPushButton* btnHelp;

  // The field from the operator or the stored initials; the box ticked when some are stored.
  void Setup();
  // The validation; on success the modal result is OK and "ProgramValgIdx" is 0.
  void TQOk1Click();
  // Default: TfBruger ("Brugeroprettelse").
  TAskNewUser AskNewUser;

  // "DefaultSetting"/"Initialer" of this program.
  static std::string StoredInitials();

private:
  TOperator& Op;
  TBrugerMapper Mapper;
};

// The name of a new user through TfBruger.
bool AskNewUserDialog(const std::string& initialer, std::string& navn);
