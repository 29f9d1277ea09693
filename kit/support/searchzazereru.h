// The portal search: asks for a search word and opens the maker's portal search for it in the
// browser ("Zazereru Søg ...").
#pragma once

#include <functional>
#include <string>

#include "kit/windows/basecomp.h"
#include "kit/windows/ufbasedlg.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class TTQBmpBtn;

enum class TPerspective { perspectiveAlt, perspectiveZedi, perspectiveMoms, perspectiveRegnskab, perspectiveJura };
// The portal's filter code of a perspective; empty for none.
std::string PerspectiveCode(TPerspective p);

inline constexpr const char* cSoegeordPrompt = "Indtast søgeord";
inline constexpr const char* cIngenPortalVaert =
    "Der er ikke angivet nogen adresse til portalsøgningen (KV.INI i mappen Indstillinger, afsnit "
    "\"Online\", nøgle \"PortalVaert\").";

class TfSearchZazereru : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfSearchZazereru(QWidget* owner = nullptr);
  QListWidget* lbPerspektiv;
  QLineEdit* edSoegeord;
  QCheckBox* cbEkskluder;
  TTQBmpBtn *btnOK, *btnAnnuller, *btnHjaelp;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
};

class TSearchZazereru : public TOIBaseComponent {
  Q_OBJECT
public:
  explicit TSearchZazereru(QObject* owner = nullptr);

  TPerspective Perspective = TPerspective::perspectiveAlt;
  std::string Soegeord = cSoegeordPrompt;
  std::string ValgtSoegeord;
  bool EkskluderEksterne = false;
  long HelpContext = 0;
  int ProgramId = 0;
  int Aargang = 0;
  std::string Version;
  // The portal's host (KV.INI, section "Online", key "PortalVaert"); empty: no search.
  std::string Vaert;

  // True when a search was opened.
  bool Execute();
  // The portal's search address for the chosen word and options.
  std::string SearchUrl() const;
  // Runs on the dialog before it is shown modally (tests).
  std::function<void(TfSearchZazereru&)> OnShowForm;
};
