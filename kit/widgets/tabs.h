// Tab controls and notebooks whose page change the form may refuse (OnChanging).
#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <string>

// The change both controls share: OnChanging may refuse, and then the old index comes back
// without events.
template <class TControl> void HandleRefusableChange(TControl& control, int index);

// A row of tabs without pages (the form shows one record per tab).
class TTabControl : public QTabBar {
  Q_OBJECT
public:
  explicit TTabControl(QWidget* parent = nullptr);
  // While OnChanging runs this is still the tab being left.
  int TabIndex() const { return FChanging ? FShown : currentIndex(); }
  // Selects a tab as the user does: OnChanging may refuse, OnChange follows.
  bool SelectTab(int index);
  // Selects a tab from the program: no events.
  void SetTabIndex(int index);
  void ClearTabs();
  void AddTab(const std::string& caption);

  std::function<bool()> OnChanging;  // true allows the change
  std::function<void()> OnChange;

private:
  template <class TControl> friend void HandleRefusableChange(TControl&, int);
  int FShown = -1;
  bool FQuiet = false;
  bool FChanging = false;
};

// Pages with tabs (the entry forms' notebooks).
class TNotebook : public QTabWidget {
  Q_OBJECT
public:
  explicit TNotebook(QWidget* parent = nullptr);
  // While OnChanging runs this is still the page being left.
  int PageIndex() const { return FChanging ? FShown : currentIndex(); }
  bool SelectPage(int index);
  std::function<bool()> OnChanging;
  std::function<void()> OnChange;

private:
  template <class TControl> friend void HandleRefusableChange(TControl&, int);
  int FShown = -1;
  bool FQuiet = false;
  bool FChanging = false;
};
