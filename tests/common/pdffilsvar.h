// The PDF file dialog answered for a test's scope: each proposal is kept, and the answer is
// Svar, or the proposal itself when Svar is empty; Annuller cancels the dialog.
#pragma once

#include <string>
#include <vector>

#include "kit/printer/pdffil.h"

struct TPdfFilSvar {
  TPdfFilSvar() : Gammel(PdfFilDialog()) {
    PdfFilDialog() = [this](const std::string& forslag) {
      Forslag.push_back(forslag);
      if (Annuller) return std::string();
      return Svar.empty() ? forslag : Svar;
    };
  }
  ~TPdfFilSvar() { PdfFilDialog() = Gammel; }
  TPdfFilSvar(const TPdfFilSvar&) = delete;
  TPdfFilSvar& operator=(const TPdfFilSvar&) = delete;

  std::string Svar;
  bool Annuller = false;
  std::vector<std::string> Forslag;
  TPdfFilDialog Gammel;
};
