// The limits and rates view "Grænser og satser": the year's rates, allowances and limits beside
// each person's municipality, rates and allowances as the last computation used them. It shows
// and changes no data of its own; the main window refreshes it after every computation.
#pragma once

#include <QRect>
#include <functional>
#include <memory>
#include <string>

#include "data/kundesession.h"
#include "kit/windows/utqsdich.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxmodule/results/resview.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class TMainForm;
class TZediBeregning;

class TfSatser : public TfTQSDICh {
  Q_OBJECT
public:
  // VisPerson2: the customer is married or cohabiting.
  TfSatser(QWidget* owner, TKundeSession& session, const TAarTabeller& tabeller, bool visPerson2);

  // The main window's computation (not forced on activation) and the last computation's records.
  std::function<bool(bool forced)> Beregn;
  std::function<std::unique_ptr<TZediBeregning>()> SidsteBeregning;

  // Every label filled from the tables, the master data and the last computation.
  void UpdateSatser();
  // The text of a label by its name; empty for a name the view does not have.
  std::string Tekst(const std::string& label) const;

  // Below the main window, as wide as it; as tall as the screen leaves when the main window is
  // maximised or the view is taller than the screen.
  static QRect BelowMainForm(const QRect& main, bool mainMaximized, int height, int screenHeight);
  void PlaceBelowMainForm();
  bool Placed() const { return FPlaced; }

  void GetMinMaxInfo(TMinMaxInfo& info) override;

  const bool VisPerson2;

protected:
  void FormCreate() override;
  void FormActivate() override;
  void FormClose(TCloseAction& action) override;
  void changeEvent(QEvent* e) override;
  // Maximized is placed below the main window.
  void PlaceMaximized() override { PlaceBelowMainForm(); }

private:
  QLabel* Label(QWidget* parent, const char* name, const char* text);
  // A row of Group: the text, then the named labels, each followed by "%" when Pct.
  void Raekke(QGroupBox* group, QGridLayout* grid, int row, const char* text,
              std::initializer_list<const char*> labels, bool pct, const char* design);
  void Saet(const char* label, const std::string& text);

  TKundeSession& Session;
  const TAarTabeller& Tabeller;
  TAktiveringsBeregning FAktivering;
  bool FPlaced = false;
  bool FPlacedFoerMinimering = false;
};

// The view in the window registry, wired to the main window's computation and refilled after it.
void RegisterSatser();
// The open view refilled after a computation.
void RefreshSatser(TMainForm& form);
