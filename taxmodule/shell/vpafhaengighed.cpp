// The securities module dependence of the open customer.
#include "taxmodule/shell/vpafhaengighed.h"

#include <QAction>

#include "base/prompt.h"
#include "data/vpfelter.h"
#include "data/zedikunde.h"
#include "taxmodule/shell/sdimain.h"

std::string RemoveVPDependenceQuestion() {
  return std::string("Ønsker du at fjerne afhængigheden af Værdipapirmodul?\r\n\r\n") +
         "Afhængigheden genskabes ved at aktivere menupunkt \r\n\"" + cOpretVPAfhaengighed + "\".";
}

void RemoveVPDependence(bool silent, TKundeSession& s, const TStamdataRec& stam, bool /*accountsDependent*/,
                        bool& done, bool removeAll, QAction* menuItem) {
  done = false;
  if (!silent && !AskYesNo(RemoveVPDependenceQuestion())) return;
  bool changed = false;
  ReleaseVPFields(s, stam, removeAll, changed);
  if (menuItem != nullptr) menuItem->setText(QString::fromUtf8(cOpretVPAfhaengighed));
  s.ZediKunde().AfhVaerdipapirmodul = false;
  TMainForm::GlobalDataChanged() = true;
  done = true;
}

void ApplyAnlaegMenu(const TAnlaegMenu& menu, QAction* menuItem) {
  if (menuItem == nullptr) return;
  menuItem->setVisible(menu.Visible);
  menuItem->setEnabled(menu.Enabled);
  if (!menu.Caption.empty()) menuItem->setText(QString::fromUtf8(menu.Caption));
}
