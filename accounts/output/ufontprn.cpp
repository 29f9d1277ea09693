#include "accounts/output/ufontprn.h"

#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/settings.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/settings/principvalg.h"

namespace {

TStringSetting& StringSetting(TPRKundeSession& s, const char* name) { return FindSettingAs<TStringSetting>(s.Settings, name); }

const std::vector<const char*> cColHeaderLabels = {"Normtype-understreg", "Normtype-fed", "Normtype-understreg-fed"};

// After this row stands the heading of the special line types.
constexpr size_t cLastGeneralRow = 4;

}  // namespace

const std::vector<TFontPrnRow>& FontPrnRows() {
  static const std::vector<TFontPrnRow> rows = {
      {"Overskrift på udskrift", "UdskOverFont", "UdskOverStr", "UdskOverTypo",
       {"UDSKRIFTOVER1VENSTRE", "UDSKRIFTOVER1CENTER", "UDSKRIFTOVER2VENSTRE", "UDSKRIFTOVER2CENTER",
        "UDSKRIFTOVER3VENSTRE"}},
      {"Generelt", "GenerelFont", "GenerelStr", nullptr, {}},
      {"Specifikation generelt", "SpecGenFont", "SpecGenStr", nullptr, {}},
      {"Specifikation Værdipapirer", "SpecFont", "SpecStr", nullptr, {}},
      {"Specifikation Bil og andre aktiver", "BilFont", "BilStr", nullptr, {}},
      {"Specifikation overskrift", "HeaderFont", "HeaderStr", "HeaderTypo", {"Normtype", "Normtype-fed"}},
      {"Særlig specifikation kolonneoverskrift", "ColHeaderFont", "ColHeaderStr", "ColHeaderTypo", cColHeaderLabels},
      {"Standardspecifikation kolonneoverskrift", "StdColHeaderFont", "StdColHeaderStr", "StdColHeaderTypo",
       cColHeaderLabels},
      {"Specifikation Bil og andre aktiver kolonneoverskrift", "BilColHeaderFont", "BilColHeaderStr",
       "BilColHeaderTypo", cColHeaderLabels},
      {"Specifikation mellemsum", nullptr, nullptr, "MellemsumTypo", {"Sumtype", "Normtype-fed"}},
      {"Specifikation sum", nullptr, nullptr, "SumTypo",
       {"Sumtype", "Sumtype 2", "Normtype-fed", "Sumtype-fed tekst-dobbelt understreg"}},
  };
  return rows;
}

std::string TypoLabelOf(const TFontPrnRow& row, const std::string& value) {
  for (size_t i = 0; i < row.TypoLabels.size(); ++i)
    if (value == "Type-" + std::to_string(i + 1)) return row.TypoLabels[i];
  return {};
}

std::string TypoValueOf(const TFontPrnRow& row, const std::string& label) {
  for (size_t i = 0; i < row.TypoLabels.size(); ++i)
    if (label == row.TypoLabels[i]) return "Type-" + std::to_string(i + 1);
  return {};
}

TfFontPrn::TfFontPrn(QWidget* owner, TPRKundeSession& session) : TfTQDlg(owner), Session(session) {
  SetName("fFontPrn");
  SetCaption("Skrifttype");
  auto* body = new QWidget(this);
  auto* grid = new QGridLayout(body);
  grid->addWidget(new QLabel("Font", body), 0, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("Størrelse"), body), 0, 2);
  const std::vector<TFontPrnRow>& rows = FontPrnRows();
  Rows.resize(rows.size());
  int r = 1;
  for (size_t i = 0; i < rows.size(); ++i, ++r) {
    const TFontPrnRow& row = rows[i];
    TRowControls& c = Rows[i];
    grid->addWidget(new QLabel(QString::fromUtf8(row.Label), body), r, 0);
    if (row.FontSetting) {
      c.Font = new QLineEdit(body);
      c.Font->setObjectName(row.FontSetting);
      c.Size = new QLineEdit(body);
      c.Size->setObjectName(row.SizeSetting);
      c.Size->setFixedWidth(40);
      // They change only through the font dialog.
      c.Font->setEnabled(false);
      c.Size->setEnabled(false);
      c.Browse = new QPushButton("Gennemse", body);
      grid->addWidget(c.Font, r, 1);
      grid->addWidget(c.Size, r, 2);
      grid->addWidget(c.Browse, r, 3);
      connect(c.Browse, &QPushButton::clicked, this, [this, i] { BrowseBtn1Click(i); });
    }
    if (row.TypoSetting) {
      c.Typo = new QComboBox(body);
      c.Typo->setObjectName(row.TypoSetting);
      c.Typo->setMinimumWidth(230);
      grid->addWidget(c.Typo, r, 4);
    }
    if (i == cLastGeneralRow) {
      ++r;
      auto* heading = new QLabel("Specifikationer - specielle linietyper", body);
      QFont f = heading->font();
      f.setUnderline(true);
      heading->setFont(f);
      grid->addWidget(heading, r, 0, 1, 3);
    }
  }
  FitToBody(*this, body);
  FillFromSettings();
}

void TfFontPrn::FillFromSettings() {
  const std::vector<TFontPrnRow>& rows = FontPrnRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const TFontPrnRow& row = rows[i];
    TRowControls& c = Rows[i];
    if (c.Font) {
      c.Font->setText(QString::fromStdString(StringSetting(Session, row.FontSetting).GetValue()));
      c.Size->setText(QString::fromStdString(StringSetting(Session, row.SizeSetting).GetValue()));
    }
    if (c.Typo) {
      c.Typo->clear();
      for (const char* label : row.TypoLabels) c.Typo->addItem(QString::fromUtf8(label));
      c.Typo->setCurrentIndex(c.Typo->findText(
          QString::fromStdString(TypoLabelOf(row, StringSetting(Session, row.TypoSetting).GetValue()))));
    }
  }
}

void TfFontPrn::FormShow() {
  TfTQDlg::FormShow();
  HelpContext = 4420;
}

void TfFontPrn::BrowseBtn1Click(size_t row) {
  TRowControls& c = Rows.at(row);
  if (!c.Font) return;
  std::string name = c.Font->text().toStdString();
  int size = PRFontSize(c.Size->text().toStdString());
  const bool chosen = ChooseFont ? ChooseFont(name, size) : [&] {
    bool ok = false;
    QFont font(QString::fromStdString(name), size);
    font = QFontDialog::getFont(&ok, font, this, "Skrifttype", QFontDialog::DontUseNativeDialog);
    if (ok) {
      name = font.family().toStdString();
      size = font.pointSize();
    }
    return ok;
  }();
  if (!chosen) return;
  c.Font->setText(QString::fromStdString(name));
  c.Size->setText(QString::number(size));
}

void TfFontPrn::WriteSettings() {
  const std::vector<TFontPrnRow>& rows = FontPrnRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const TRowControls& c = Rows[i];
    if (!c.Font) continue;
    StringSetting(Session, rows[i].FontSetting).SetValue(c.Font->text().toStdString());
    StringSetting(Session, rows[i].SizeSetting).SetValue(c.Size->text().toStdString());
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const TRowControls& c = Rows[i];
    if (c.Typo) StringSetting(Session, rows[i].TypoSetting).SetValue(TypoValueOf(rows[i], c.Typo->currentText().toStdString()));
  }
}

void TfFontPrn::FormClose(TCloseAction& action) {
  TfTQDlg::FormClose(action);
  if (Confirmed && action != TCloseAction::caNone) WriteSettings();
}
