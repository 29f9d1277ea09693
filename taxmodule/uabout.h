// The about box "Om <program>": the firm, the version with its build and data version, and the
// maker's web site, support mail and telephone.
#pragma once

#include <string>

#include "kit/ufbasedlg.h"

class QLabel;
class QPushButton;

// The maker's contact data, settings of KV.INI section "Opdateringskontrol": "Hjemmeside",
// "SupportMail", "SupportTlf".
struct TAboutKontakt {
  std::string Hjemmeside, SupportMail, SupportTlf;
};
TAboutKontakt ReadAboutKontakt();

class TfAbout : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfAbout(QWidget* owner = nullptr);

  QLabel *lblProgram, *lblFirma, *lblVersion, *lblWeb, *lblMail, *lblTlf;
  QPushButton *btnOK, *btnEscape;

  void Setup(const std::string& firmaNavn, const std::string& versionBuild, double dataVersion,
             const TAboutKontakt& kontakt);
  // "Version " + the program's version and build, then the data version with two decimals.
  static std::string VersionLinje(const std::string& versionBuild, double dataVersion);
  // The links the labels open.
  std::string WebLink, MailLink;
};

// The about box into the window registry, with the program's firm name, version and contacts.
void RegisterOmProgrammet();
