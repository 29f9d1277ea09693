#include "accounts/output/umargins.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <charconv>

#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/settings.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "accounts/settings/principvalg.h"

const char* const Tfmargins::cSettings[mfCount] = {"LeftMargin", "RightMargin",    "TopMargin",
                                                   "BottomMargin", "HeaderFromEdge", "FooterFromEdge"};

namespace {

TIntegerSetting& MarginSetting(TPRKundeSession& s, const char* name) { return FindSettingAs<TIntegerSetting>(s.Settings, name); }

}  // namespace

Tfmargins::Tfmargins(QWidget* owner, TPRKundeSession& session) : TfTQDlg(owner), Session(session) {
  SetName("fmargins");
  SetCaption("Udskriftsmargin");
  auto* body = new QWidget(this);
  // Wide enough for the button row below.
  body->setMinimumWidth(260);
  auto* columns = new QVBoxLayout(body);
  QGridLayout* grid = nullptr;
  QGroupBox* margin = NewGroup(" Margin ", grid, body);
  columns->addWidget(margin);
  static const char* const labels[mfCount] = {"Venstre :", "Højre :", "Top :", "Bund :", "Toptekst :", "Bundtekst :"};
  for (int f = 0; f < mfCount; ++f) {
    if (f == mfHeader) {
      grpAfstand = NewGroup(" Afstand fra kanten ", grid, body);
      grpAfstand->setObjectName("grpAfstand");
      columns->addWidget(grpAfstand);
    }
    QWidget* group = f < mfHeader ? margin : grpAfstand;
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QString::fromUtf8(labels[f]), group), row, 0);
    Fields[f] = new QLineEdit(group);
    Fields[f]->setObjectName(cSettings[f]);
    Fields[f]->setFixedWidth(60);
    Fields[f]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Fields[f], row, 1);
    grid->addWidget(new QLabel("mm", group), row, 2);
  }
  FitToBody(*this, body);
}

void Tfmargins::FormShow() {
  TfTQDlg::FormShow();
  HelpContext = 4422;
  grpAfstand->setVisible(UseWord(Session));
}

void Tfmargins::LoadData() {
  for (int f = 0; f < mfCount; ++f) {
    LoadedValues[f] = MarginSetting(Session, cSettings[f]).GetValue();
    Fields[f]->setText(QString::number(LoadedValues[f]));
  }
}

int32_t Tfmargins::FieldValue(int field) const {
  const std::string t = Fields[field]->text().trimmed().toStdString();
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) v = LoadedValues[field];
  return v;
}

bool Tfmargins::IsModified() {
  for (int f = 0; f < mfCount; ++f)
    if (FieldValue(f) != LoadedValues[f]) return true;
  return false;
}

void Tfmargins::SaveData() {
  // A negative margin would move the text off the paper.
  for (int f = 0; f < mfCount; ++f) MarginSetting(Session, cSettings[f]).SetValue(std::max(FieldValue(f), 0));
}
