// The dialog "Lande": links a property abroad to one of the countries for which the customer
// has entered foreign income (or to the income under § 33).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/zedikunde.h"
#include "kit/windows/ufbasedlg.h"

class QListWidget;
class TTQBmpBtn;

// A link code: 0 none, 4 the income under § 33, 5..19 the country slots 1..15.
inline constexpr int32_t cLandLink33 = 4;

struct TLandLink {
  std::string Tekst;
  int32_t Kode = 0;
};

// The slots in use of the customer's foreign-income record, in slot order; none without
// foreign data.
std::vector<TLandLink> LinkedLande(const TPrvdZediKundeObj& zedi);

class TfTilknytLand : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfTilknytLand(const TPrvdZediKundeObj& zedi, QWidget* owner = nullptr);

  void FillList();
  // -1 when no entry is selected.
  int32_t SelectedCode() const;
  std::string GetName(int32_t code) const;
  // -1 selects none; a code not in the list leaves the selection.
  void SelectCode(int32_t code);
  // "Ny/rediger": the main window's foreign-income entry; the list is rebuilt afterwards.
  std::function<void()> NyRediger;

  QListWidget* lbLande;
  TTQBmpBtn* btnOK;
  TTQBmpBtn* btnCancel;
  TTQBmpBtn* btnNew;

private:
  void lbLandeClick();
  void lbLandeDblClick();
  void btnNewClick();
  const TPrvdZediKundeObj& Zedi;
  std::vector<TLandLink> Poster;
};
