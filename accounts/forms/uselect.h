// The choice of a one-digit code (a type, an input or valuation principle) from the list the
// calling form gives, the caller's code active.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/widgets/entrygrid.h"
#include "kit/windows/uovcdlg.h"

class TOvcTable;

class TfSelect : public TfOvcDlg {
  Q_OBJECT
public:
  TfSelect(QWidget* owner, uint8_t code);

  TEntryGrid Grid;
  TOvcTable* SelectTable = nullptr;
  uint8_t CallerCode;
  std::vector<uint8_t> Codes;
  std::vector<std::string> Texts;

  void SetCaption(const std::string& text) { TForm::SetCaption(text); }
  void SetCodes(const std::vector<uint8_t>& codes) { Codes = codes; }
  // Each text cut to 60 characters.
  void SetTexts(const std::vector<std::string>& texts);
  uint8_t GetSelectedCode() const;
  void FormActivate() override;

private:
  bool FFilled = false;
};

// One code choice of a form: the dialog's caption and help, the codes and their texts.
struct TPrKodeValg {
  const char* Caption;
  long HelpContext;
  std::vector<uint8_t> Codes;
  std::vector<std::string> Texts;
};

// The choice dialog on Code; true when a code was chosen and stored in Code.
bool VaelgKode(QWidget* owner, const TPrKodeValg& valg, uint8_t& code);
