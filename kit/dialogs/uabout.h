// The about box "Om <program>". The tax module's layout: the firm, the version with its build
// and data version, the maker's web site, support mail and telephone. The accounts module's:
// its version, the tax module's version, "Regnskabsmodul" and the support block.
#pragma once

#include <string>

#include "kit/windows/ufbasedlg.h"

class QLabel;
class QPushButton;

// The maker's contact data, settings of KV.INI section "Opdateringskontrol": "Hjemmeside",
// "SupportMail", "SupportTlf".
struct TAboutKontakt {
  std::string Hjemmeside, SupportMail, SupportTlf;
};
TAboutKontakt ReadAboutKontakt();
// The link a web address opens: an address without a scheme is an https: one.
std::string AboutWebLink(const std::string& hjemmeside);

enum class TAboutLayout { Skattemodul, Regnskabsmodul };

class TfAbout : public TfOIBaseDialog {
  Q_OBJECT
public:
  // The accounts layout fills itself with the program's version and the contacts.
  explicit TfAbout(QWidget* owner = nullptr, TAboutLayout layout = TAboutLayout::Skattemodul);
  const TAboutLayout Layout;

  // Both layouts.
  QLabel *lblWeb, *lblMail, *lblTlf;
  QPushButton *btnOK, *btnEscape;
  // The tax module's.
  QLabel *lblProgram = nullptr, *lblFirma = nullptr, *lblVersion = nullptr;
  // The accounts module's.
  QLabel *ProductName = nullptr, *labZedi = nullptr, *labModul = nullptr, *labSupport = nullptr,
         *labEmail = nullptr;

  // The tax module's layout.
  void Setup(const std::string& firmaNavn, const std::string& versionBuild, double dataVersion,
             const TAboutKontakt& kontakt);
  // "Version " + the program's version and build, then the data version with two decimals.
  static std::string VersionLinje(const std::string& versionBuild, double dataVersion);
  // The web, mail and telephone labels.
  void SetKontakt(const TAboutKontakt& kontakt);
  // The accounts layout: the tax module's version, at most 10 characters.
  void SetVersionText(const std::string& text);
  // The links the labels open.
  std::string WebLink, MailLink;
};
