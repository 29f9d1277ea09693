// The questions about the computation type: at start, whether new customers shall have final
// tax by default; when a customer with preliminary tax is loaded, whether it shall change.
#pragma once

#include <functional>
#include <string>

#include "data/kunderec.h"
#include "kit/windows/ufbasedlg.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TfZediType : public TfOIBaseDialog {
  Q_OBJECT
public:
  // Text 0: the default for new customers; 1: this customer.
  explicit TfZediType(int text, QWidget* owner = nullptr);

  QLabel* labText;
  QCheckBox* cbIkkeIgen;  // "Kontrollér ikke dette igen"
  QPushButton* btnJa;
  QPushButton* btnNej;
  QPushButton* btnHjaelp;

  static std::string Text(int text);
};

// The answer of the question: Yes, and whether "Kontrollér ikke dette igen" was ticked.
struct TZediTypeSvar {
  bool Ja = false;
  bool IkkeIgen = false;
};
// Shows TfZediType; tests replace it.
using TAskZediType = std::function<TZediTypeSvar(int text)>;
TZediTypeSvar ShowZediType(int text);

// At start: only with the default type 2 and "Kontroller" on; Yes makes the default 1.
// ProgramIniFile: the old INI file read when the registry has no value.
void AskDefaultBeregningstype(const TAskZediType& ask = ShowZediType,
                              const std::string& programIniFile = "");
// While a customer is loaded: only with type 2 and the customer's check flag; true when the
// customer was changed.
bool AskKundeBeregningstype(TKundeRec& kunde, const TAskZediType& ask = ShowZediType);
