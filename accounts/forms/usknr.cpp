#include "accounts/forms/usknr.h"

#include "accounts/core/records/sknrtabeller.h"
#include "kit/widgets/entrytable.h"

namespace {

template <class A>
std::vector<int16_t> ListOf(const A& a) {
  return {a.begin(), a.end()};
}

// The second column's heading by kind.
std::string SecondHeading(int kind) { return kind == 1 ? "Oplysningsseddel pkt. / Tekst" : "Tekst"; }

}  // namespace

const std::vector<int16_t>& SkNrListOfKind(int kind) {
  static const std::vector<int16_t> lon = ListOf(SkGruppePersInd), so = ListOf(SkGruppeIndSomand),
                                    pers = ListOf(SkGruppeFraPers), lign = ListOf(SkGruppeFraLign), none;
  switch (kind) {
    case 1: return lon;
    case 10: return so;
    case 11: return pers;
    case 12: return lign;
    default: return none;
  }
}

std::string UgyldigtSkNrBesked(int linje, const std::string& tekst, int sk) {
  std::string b = "Linje " + std::to_string(linje);
  if (!tekst.empty()) b += " '" + tekst + "'";
  b += ": ";
  if (sk != 0) b += "SK-nr. " + std::to_string(sk) + " kan ikke bruges her; ";
  return b + "vælg et SK-nummer";
}

TfSkNr::TfSkNr(QWidget* owner, int16_t skNr, int kind) : TfOvcDlg(owner), Grid(1, 2, 1), CallerSkNr(skNr) {
  SetName("fSkNr");
  SetCaption("Vælg SK-nummer");
  for (int16_t nr : SkNrListOfKind(kind)) {
    SkNumre.push_back(nr);
    Tekster.push_back(SkemaS10().GetTekst(nr, false));
  }
  Grid.ColWidths = {30, 485};
  Grid.Columns[0] = TCellComponent::Numeric("9999", 0, TPictureDataType::pdWord);
  Grid.Columns[1] = TCellComponent::Text(100);
  Grid.SetText(0, 0, "SKnr");
  Grid.SetText(0, 1, SecondHeading(kind));
  SKNumbers = AddBrowseTable(Grid, "SKNumbers", 537, 249);
}

void TfSkNr::FormActivate() {
  TfOvcDlg::FormActivate();
  // Filled once: a message box closing activates the dialog again.
  if (FFilled) return;
  FFilled = true;
  const int n = static_cast<int>(SkNumre.size());
  Grid.SetRowCount(n + 1);
  for (int r = 1; r <= n; ++r) {
    Grid.SetNumber(r, 0, SkNumre[static_cast<size_t>(r - 1)]);
    Grid.SetText(r, 1, Tekster[static_cast<size_t>(r - 1)]);
  }
  int row = 1;
  for (int r = 1; r <= n; ++r)
    if (SkNumre[static_cast<size_t>(r - 1)] == CallerSkNr) row = r;
  if (n > 0) Grid.SetActiveCell(row, 0);
  SKNumbers->Refresh();
}

void TfSkNr::FormShow() {
  TfOvcDlg::FormShow();
  HelpContext = 1900;
}

int16_t TfSkNr::GetSelectedSkNr() const {
  const int r = Grid.ActiveRow();
  if (r < 1 || r > static_cast<int>(SkNumre.size())) return SkNumre.empty() ? 0 : SkNumre.front();
  return SkNumre[static_cast<size_t>(r - 1)];
}
