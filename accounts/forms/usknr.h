// The SK-number picker of the code column of the wage, seafarers' income and deduction forms:
// the SK numbers of the entry kind's group with the tax form's texts, the caller's number active.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/widgets/entrygrid.h"
#include "kit/windows/uovcdlg.h"

class TOvcTable;

// The SK numbers the picker offers for an entry kind (1, 10, 11, 12), in their order; none for
// another kind.
const std::vector<int16_t>& SkNrListOfKind(int kind);

// Why line N (its text T) cannot be kept with SK number SK, and what to do: "Linje 2 'Honorar uden
// SK': vælg et SK-nummer".
std::string UgyldigtSkNrBesked(int linje, const std::string& tekst, int sk);

class TfSkNr : public TfOvcDlg {
  Q_OBJECT
public:
  TfSkNr(QWidget* owner, int16_t skNr, int kind);

  TEntryGrid Grid;
  TOvcTable* SKNumbers = nullptr;
  int16_t CallerSkNr;
  std::vector<int16_t> SkNumre;
  std::vector<std::string> Tekster;

  int16_t GetSelectedSkNr() const;
  void FormActivate() override;

private:
  bool FFilled = false;

protected:
  void FormShow() override;
};
