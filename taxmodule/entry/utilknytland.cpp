// Linking a property abroad to a country of the foreign income.
#include "taxmodule/entry/utilknytland.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include "base/cp1252.h"
#include "data/sbemobj.h"
#include "kit/windows/ctqbtn.h"

namespace {

constexpr std::size_t cSlotMaerke1 = 3, cSlotMaerke2 = 22;
constexpr std::size_t cLandPost = 4390, cLandPostStr = 3720, cLandNavn = 8, cLandKode = 49;

std::string KortStreng(const std::vector<uint8_t>& r, std::size_t off, std::size_t max) {
  const std::size_t n = std::min<std::size_t>(r[off], max);
  return Cp1252ToUtf8(std::string(reinterpret_cast<const char*>(&r[off + 1]), n));
}

}  // namespace

std::vector<TLandLink> LinkedLande(const TPrvdZediKundeObj& zedi) {
  std::vector<TLandLink> poster;
  if (!zedi.UdlandActive || !zedi.UdlandObj || zedi.UdlandObj->Record.size() < cUdlandRecSize) return poster;
  const std::vector<uint8_t>& r = zedi.UdlandObj->Record;
  auto iBrug = [&](std::size_t s) { return r[cSlotMaerke1 + s] != 0 || r[cSlotMaerke2 + s] != 0; };
  if (iBrug(0)) poster.push_back({"Indkomst efter § 33", cLandLink33});
  for (std::size_t s = 1; s <= 15; ++s) {
    if (!iBrug(s)) continue;
    const std::size_t post = cLandPost + cLandPostStr * s;
    const std::string navn = KortStreng(r, post + cLandNavn, 40);
    int32_t kode = 0;
    std::memcpy(&kode, &r[post + cLandKode], sizeof kode);
    std::string tekst = navn;
    if (kode < 2) tekst = navn.empty() ? "Ikke oplyst" : navn + " (Egen angivelse)";
    poster.push_back({tekst, static_cast<int32_t>(s) + cLandLink33});
  }
  return poster;
}

TfTilknytLand::TfTilknytLand(const TPrvdZediKundeObj& zedi, QWidget* owner) : TfOIBaseDialog(owner), Zedi(zedi) {
  SetName("fTilknytLand");
  SetCaption("Lande");
  SetBorderStyle(TBorderStyle::bsDialog);
  lbLande = new QListWidget(this);
  lbLande->setObjectName("lbLande");
  lbLande->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* bund = new QWidget(this);
  btnOK = new TTQBmpBtn(TTQBmpBtn::bkOK, "OK", bund);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new TTQBmpBtn(TTQBmpBtn::bkCancel, "Annuller", bund);
  btnCancel->setObjectName("btnCancel");
  btnNew = new TTQBmpBtn(TTQBmpBtn::bkCustom, "Ny/rediger", bund);
  btnNew->setObjectName("btnNew");
  auto* knapper = new QHBoxLayout(bund);
  knapper->setContentsMargins(0, 0, 0, 0);
  knapper->addWidget(btnNew);
  knapper->addStretch(1);
  knapper->addWidget(btnOK);
  knapper->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbLande, 1);
  layout->addWidget(bund);
  SetBounds(0, 0, 300, 260);
  connect(lbLande, &QListWidget::itemSelectionChanged, this, [this] { lbLandeClick(); });
  connect(lbLande, &QListWidget::itemDoubleClicked, this, [this] { lbLandeDblClick(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
  FillList();
}

void TfTilknytLand::FillList() {
  lbLande->clear();
  Poster = LinkedLande(Zedi);
  for (const TLandLink& p : Poster) lbLande->addItem(QString::fromStdString(p.Tekst));
  lbLande->setCurrentRow(-1);
  lbLande->clearSelection();
  btnOK->setEnabled(false);
}

int32_t TfTilknytLand::SelectedCode() const {
  const QList<QListWidgetItem*> valgt = lbLande->selectedItems();
  if (valgt.isEmpty()) return -1;
  return Poster[static_cast<std::size_t>(lbLande->row(valgt.front()))].Kode;
}

std::string TfTilknytLand::GetName(int32_t code) const {
  for (const TLandLink& p : Poster)
    if (p.Kode == code) return p.Tekst;
  return {};
}

void TfTilknytLand::SelectCode(int32_t code) {
  if (code == -1) {
    lbLande->clearSelection();
    lbLande->setCurrentRow(-1);
  }
  for (std::size_t i = 0; i < Poster.size(); ++i)
    if (Poster[i].Kode == code) lbLande->setCurrentRow(static_cast<int>(i));
  lbLandeClick();
}

void TfTilknytLand::lbLandeClick() { btnOK->setEnabled(SelectedCode() != -1); }

void TfTilknytLand::lbLandeDblClick() {
  if (SelectedCode() != -1) SetModalResult(TModalResult::mrOk);
}

void TfTilknytLand::btnNewClick() {
  if (NyRediger) NyRediger();
  FillList();
}
