#include "accounts/income/uindfors.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/person.h"
#include "accounts/core/settings/prkolonner.h"
#include "accounts/income/uindlon.h"
#include "kit/widgets/entrytable.h"

namespace {

constexpr const char* kTekster[TfIndFors::cRaekker] = {
    "Lønindkomst", "AM-bidrag", "SP-bidrag", "Jubilæumsgratialer, nye regler", "Jubilæumsgratialer, gamle regler",
    "Forskerløn mv.", "Forskerjubilæumsgratiale, omfattet af § 7U"};

// The record's share of row R (1..7).
double& Andel(TForskudtIndkObj& f, int r) {
  double* andele[TfIndFors::cRaekker] = {&f.Loenindkomst, &f.AMBidrag, &f.SPBidrag, &f.JubiNyeRegler,
                                         &f.JubiGamleRegler, &f.Forskerloen, &f.ForskerJubi};
  return *andele[r - 1];
}

// A row's SP-bidrag share is never used.
constexpr int cRaekkeSP = 3;

}  // namespace

TPrIndParams TfIndFors::Parameters() {
  TPrIndParams p;
  p.Kind = cKindForskudtIndk;
  p.Variant = TPrIndVariant::SubMirror;
  p.InputCols = 4;
  p.SumCols = 3;
  p.InputWidths = {70, 80, 80, 80};
  p.SumWidths = {35, 70, 80};
  p.MinRows = cRaekker + 1;
  p.SumRowLimit = cRaekker + 1;
  p.SumCaption = " Sum SK-numre ";
  p.InputStretch = 0;
  p.SumStretch = 1;
  p.AmountColumns = {ctSidsteAar};
  p.CaptionWithPerson = true;
  return p;
}

TfIndFors::TfIndFors(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person)
    : TfPrFasteRaekker(owner, s, forms, Parameters(), cRaekker) {
  SetName("fIndFors");
  CurrentPerson = person;
  HiddenColumns.reset();
  if (!Record().Noter) Record().Noter = std::make_unique<TObjStringList>();
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  for (int c = ctIAlt; c <= ctDetteAar; ++c) InputGrid.Columns[c] = PrBeloebCelle();
  SumGrid.Columns[0] = TCellComponent::Numeric("9999", 0, TPictureDataType::pdWord);
  SumGrid.Columns[0].Alignment = TCellAlign::caRight;
  SumGrid.Columns[1] = TCellComponent::Text();
  SumGrid.Columns[2] = TCellComponent::Numeric("iii,iii,iii", 0);
  SumGrid.Columns[2].Alignment = TCellAlign::caRight;
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  // No row buttons: the rows are fixed.
  for (QPushButton* b : {ClearBtn, ClearAllBtn}) b->hide();
  piSortInputTable1->setVisible(false);

  const TBilagPanel bilag = AddBilagPanel("SE-nr", "Bilag-nr");
  FieldPanel = bilag.Panel;
  SENrField = bilag.SENr;
  BilagNrField = bilag.BilagNr;
  NoteCheckbox = bilag.Note;
  // The SE number is kept but never shown.
  SENrField->setVisible(false);
  SENrField->setEnabled(false);
  for (QLabel* l : FieldPanel->findChildren<QLabel*>())
    if (l->text() == "SE-nr") l->setVisible(false);
  const bool visBilag = !HideBilagColumns(S), visNote = !HideNoteColumns(S);
  FieldPanel->setVisible(visBilag || visNote);
  BilagNrField->setEnabled(visBilag);
  NoteCheckbox->setEnabled(visNote);

  if (!S.SumForskudtIndk) S.SumForskudtIndk = std::make_unique<TSumForskudtIndkObj>();
  InitBuffers();
  LoadAll();
  Recompute();
  RefreshInput();
  HelpId = -1;
}

TForskudtIndkObj& TfIndFors::Record() const {
  std::unique_ptr<TForskudtIndkObj>& f = SumPerson(S, static_cast<uint8_t>(CurrentPerson)).ForskudtIndk;
  if (!f) f = std::make_unique<TForskudtIndkObj>();
  return *f;
}

void TfIndFors::LoadAll() {
  TForskudtIndkObj& f = Record();
  for (int r = 1; r <= cRaekker; ++r) Linjer[static_cast<size_t>(r - 1)].Beloeb2 = Andel(f, r);
  BilagNrField->setText(QString::number(f.Bilag));
  SENrField->setText(QString::number(f.SENr));
  NoteCheckbox->setChecked(f.HarNote != 0);
}

void TfIndFors::StoreAll() {
  TForskudtIndkObj& f = Record();
  for (int r = 1; r <= cRaekker; ++r) Andel(f, r) = Linjer[static_cast<size_t>(r - 1)].Beloeb2;
  f.Bilag = static_cast<uint16_t>(BilagNrField->text().toUInt());
  f.SENr = SENrField->text().toInt();
  f.HarNote = NoteCheckbox->isChecked() ? 1 : 0;
}

void TfIndFors::EditNote() {
  TForskudtIndkObj& f = Record();
  std::vector<std::string> lines;
  if (f.Noter)
    for (int i = 0; i < f.Noter->GetCount(); ++i) lines.push_back(f.Noter->GetString(i));
  if (!RunNoteDialog(lines)) return;
  f.Noter = std::make_unique<TObjStringList>();
  for (const auto& l : lines) f.Noter->Add(l);
  f.HarNote = lines.empty() ? 0 : 1;
  NoteCheckbox->setChecked(f.HarNote != 0);
  AfterChange();
}

bool TfIndFors::eventFilter(QObject* watched, QEvent* e) {
  if (Registered && (watched == BilagNrField || watched == NoteCheckbox)) {
    const TBilagFeltHandlinger h{[this] { LoadAll(); },
                                 [this] {
                                   StoreAll();
                                   AfterChange();
                                 },
                                 [this] { EditNote(); }};
    if (BilagFeltEvent(watched, e, BilagNrField, NoteCheckbox, h)) return true;
  }
  return TfPrListe::eventFilter(watched, e);
}

bool TfIndFors::GetFlag(int r, TPrFlag flag) const {
  (void)r;
  return flag == TPrFlag::HarNote && Record().HarNote != 0;
}

std::string TfIndFors::ItemText(int r) const { return r >= 1 && r <= cRaekker ? kTekster[r - 1] : ""; }

void TfIndFors::LoadRow(int r) {
  const TForskudtLinje& l = Linjer[static_cast<size_t>(r - 1)];
  InputGrid.SetText(r, ctTekst, ItemText(r));
  InputGrid.SetNumber(r, ctIAlt, l.Beloeb1);
  InputGrid.SetNumber(r, ctSidsteAar, l.Beloeb2);
  InputGrid.SetNumber(r, ctDetteAar, l.Beloeb3);
}

void TfIndFors::StoreRow(int r) {
  if (r != cRaekkeSP) Linjer[static_cast<size_t>(r - 1)].Beloeb2 = InputGrid.Number(r, ctSidsteAar);
  StoreAll();
}

bool TfIndFors::IsCellComputed(int r, int col) const { return col != ctSidsteAar || r == cRaekkeSP; }

void TfIndFors::Recompute() {
  LoadAll();
  BeregnForskudtPoster(S, static_cast<uint8_t>(CurrentPerson), Linjer);
  // A share above the total is stored capped.
  StoreAll();
}

void TfIndFors::RecomputeSums() {
  if (!S.SumForskudtIndk) S.SumForskudtIndk = std::make_unique<TSumForskudtIndkObj>();
  BeregnForskudtIndkomst(S, static_cast<uint8_t>(CurrentPerson));
}

void TfIndFors::LoadSumRow(int r) {
  const TForskudtPost& p = S.SumForskudtIndk->Poster.at(static_cast<size_t>(r - 1));
  SumGrid.SetNumber(r, 0, p.SkNr);
  SumGrid.SetText(r, 1, p.Tekst);
  SumGrid.SetNumber(r, 2, p.Beloeb);
}

void TfIndFors::FreeSums() { S.SumForskudtIndk.reset(); }

void TfIndFors::MirrorClosing() { StoreAll(); }

void TfIndFors::TakeCopy() { FCopy.reset(static_cast<TForskudtIndkObj*>(Record().CreateCopy().release())); }

bool TfIndFors::ListChanged() const { return FCopy && !Record().IsEqual(FCopy.get()); }

void TfIndFors::RestoreCopy() {
  if (FCopy) SumPerson(S, static_cast<uint8_t>(CurrentPerson)).ForskudtIndk = std::move(FCopy);
}

void TfIndFors::DropCopy() { FCopy.reset(); }
