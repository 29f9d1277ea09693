// Municipality numbers after the 2007 reform: master data taken over from 2006 get the income
// year's number of each person's old municipality, by itself when the old one has one successor,
// otherwise chosen in "Vælg beskatningskommune".
#pragma once

#include <QComboBox>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/stamdatarec.h"
#include "kit/windows/umodanc.h"

class QGroupBox;
class QLineEdit;
class TPostByKomLink;

class TfNyKomValg : public TfModalAnc {
  Q_OBJECT
public:
  // Aar names the new municipalities, ForrigeAar the old one.
  TfNyKomValg(QWidget* owner, const TPostByKomLink& aar, const TPostByKomLink& forrigeAar);

  void VisKommuner(const TStamdataRec& rec, int person);
  void GemValg(TStamdataRec& rec, int person) const;
  void cbxNewKomNavnChange();
  void cbxNewKomNrChange();

  QGroupBox* gbKommuneValg;
  QLineEdit *edtOldKomNavn, *edtOldKomNr;
  QComboBox *cbxNewKomNavn, *cbxNewKomNr;

private:
  const TPostByKomLink& Aar;
  const TPostByKomLink& ForrigeAar;
};

// Shows the choice for a person of the record; true when OK stored a number.
using TKomValgFn = std::function<bool(TStamdataRec& rec, int person)>;

// Person 1, then person 2 with person 1's number when they share the address, or on its own
// when the customer is not single.
void KonverterKommuneNr(TStamdataRec& rec, const TPostByKomLink& aar, const TKomValgFn& vaelg);
void KonverterPersonKommuneNr(TStamdataRec& rec, int person, const TPostByKomLink& aar, const TKomValgFn& vaelg);
// The program's choice: the dialog over the run's municipality data.
bool VaelgNyKommune(TStamdataRec& rec, int person);
