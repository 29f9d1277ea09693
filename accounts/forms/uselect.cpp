#include "accounts/forms/uselect.h"

#include "kit/entry/uprind.h"
#include "kit/widgets/entrytable.h"

TfSelect::TfSelect(QWidget* owner, uint8_t code) : TfOvcDlg(owner), Grid(1, 2, 1), CallerCode(code) {
  SetName("fSelect");
  Grid.ColWidths = {40, 270};
  Grid.Columns[0] = TCellComponent::Numeric("9", 0, TPictureDataType::pdWord);
  Grid.Columns[1] = TCellComponent::Text(60);
  for (auto& c : Grid.Columns) c.Color = clWhite;
  Grid.SetText(0, 0, "Type");
  Grid.SetText(0, 1, "Tekst");
  SelectTable = AddBrowseTable(Grid, "SelectTable", 330, 249);
}

void TfSelect::SetTexts(const std::vector<std::string>& texts) {
  Texts.clear();
  for (const auto& t : texts) Texts.push_back(CutHeader(t, 60));
}

void TfSelect::FormActivate() {
  TfOvcDlg::FormActivate();
  // Filled once: a message box closing activates the dialog again.
  if (FFilled) return;
  FFilled = true;
  const int n = static_cast<int>(Codes.size());
  Grid.SetRowCount(n + 1);
  int row = 1;
  for (int r = 1; r <= n; ++r) {
    const size_t i = static_cast<size_t>(r - 1);
    Grid.SetNumber(r, 0, Codes[i]);
    Grid.SetText(r, 1, i < Texts.size() ? Texts[i] : std::string());
    if (Codes[i] == CallerCode) row = r;
  }
  if (n > 0) Grid.SetActiveCell(row, 0);
  SelectTable->Refresh();
}

uint8_t TfSelect::GetSelectedCode() const {
  const int r = Grid.ActiveRow();
  if (r < 1 || r > static_cast<int>(Codes.size())) return Codes.empty() ? 0 : Codes.front();
  return Codes[static_cast<size_t>(r - 1)];
}

bool VaelgKode(QWidget* owner, const TPrKodeValg& valg, uint8_t& code) {
  auto* dlg = new TfSelect(owner, code);
  dlg->SetCaption(valg.Caption);
  dlg->HelpContext = valg.HelpContext;
  dlg->SetCodes(valg.Codes);
  dlg->SetTexts(valg.Texts);
  const bool ok = dlg->ShowModal() == TModalResult::mrOk;
  if (ok) code = dlg->GetSelectedCode();
  delete dlg;
  return ok;
}
