// "Årsopgørelse skiftet bo": the computed annual statement of a deceased person's divided
// estate, read-only, on two pages: the amounts of the estate computation with its result, and
// the dates and day counts the computation rests on.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/doedsbo.h"
#include "data/kundesession.h"
#include "kit/windows/utqsdich.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/estates/skiftetbolinjer.h"

class QLabel;
class TNotebook;
class TOvcTable;

inline constexpr int cBoResSider = 2;
inline constexpr int cBoResMaxLinjer = 48;
inline constexpr const TBoTableColumns cBoResKolonner{-1, 0, {-1, -1}, {1, 2}};

class TfSkiftetBoRes : public TfTQSDICh {
  Q_OBJECT
public:
  TfSkiftetBoRes(QWidget* owner, TSkiftetBo& bo, TKundeSession& kunde, int person, const std::string& customerFile);
  ~TfSkiftetBoRes() override;

  const int Person;
  TSkiftetBo& Bo;
  TKundeSession& Kunde;
  std::string CustomerFileName;
  std::array<std::vector<TBoLine>, cBoResSider> Lines;
  std::array<std::unique_ptr<TEntryGrid>, cBoResSider> Grids;
  std::array<TOvcTable*, cBoResSider> Tables{};
  TNotebook* NoteBook;
  QLabel* Panel;
  std::function<void()> OnActivated;

  // The statement rebuilt from the estate object: computed again when the estate is valid,
  // else the last results with the remark shown once for these data.
  void Refresh();
  // The help topic of the form (the main window's help request); false: handled.
  bool ShowHelp(int command, long& topic);
  // The line of a field on a page; nullptr when the page does not show it.
  const TBoLine* FindLine(int page, int32_t feltNr, int column = -1) const;

protected:
  void FormCreate() override;
  void FormActivate() override;
  void FormClose(TCloseAction& action) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  void BuildRows();
  void LayoutColumns();
  bool FBuilt = false;
  bool FRemarkShown = false;
  TDoedsboRec FRemarkRec{};
};
