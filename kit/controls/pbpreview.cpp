// The open-file dialog with a preview pane.
#include "kit/controls/pbpreview.h"

#include <algorithm>

#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTextEdit>

#include "kit/widgets/forms.h"
#include "kit/widgets/modaldialog.h"
#include "platform/findfile.h"

TPBOpenPreviewDialog::TPBOpenPreviewDialog(QWidget* owner) : QObject(owner), Owner(owner) {}
TPBOpenPreviewDialog::~TPBOpenPreviewDialog() = default;

std::vector<std::string> TPBOpenPreviewDialog::NameFilters(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns = parts[i + 1];
    for (char& c : patterns)
      if (c == ';') c = ' ';
    std::string text = parts[i];
    // Qt reads the patterns from the last brackets; give them when the text has none of its own.
    if (text.find('(') == std::string::npos) text += " (" + patterns + ")";
    else text = text.substr(0, text.rfind('(')) + "(" + patterns + ")";
    out.push_back(text);
  }
  return out;
}

QTextEdit* TPBOpenPreviewDialog::PreviewArea() {
  if (!FArea) {
    FOwnArea = std::make_unique<QTextEdit>();
    FArea = FOwnArea.get();
    FArea->setReadOnly(true);
  }
  return FArea;
}

void TPBOpenPreviewDialog::PreviewFile(const std::string& file) {
  QTextEdit* area = PreviewArea();
  area->clear();
  PreviewFileName = file;
  const auto slash = file.rfind('/');
  const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || !OnPreview) return;
  const std::string ext = name.substr(dot + 1);
  for (const std::string& e : PreviewExtensions) {
    if (PlatformMatchesMask(ext, e) && ext.size() == e.size()) {
      OnPreview(*this, ext);
      return;
    }
  }
}

void FitFileDialogColumns(QFileDialog& dlg, int width, int height) {
  if (const QScreen* screen = dlg.screen()) {
    const QRect area = screen->availableGeometry();
    width = std::min(width, area.width());
    height = std::min(height, area.height());
  }
  dlg.resize(width, height);
  // The name takes what the size, type and date leave, so no column runs out of sight.
  for (QHeaderView* h : dlg.findChildren<QHeaderView*>()) {
    h->setMinimumSectionSize(60);
    h->setStretchLastSection(false);
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < h->count(); ++c) h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  }
  for (QSplitter* sp : dlg.findChildren<QSplitter*>()) sp->setSizes({170, std::max(300, width - 170)});
}

std::unique_ptr<QFileDialog> TPBOpenPreviewDialog::BuildDialog() {
  auto dlg = std::make_unique<QFileDialog>(Owner, QString::fromStdString(Title), QString::fromStdString(InitialDir));
  dlg->setOption(QFileDialog::DontUseNativeDialog, true);
  dlg->setFileMode(QFileDialog::ExistingFile);
  dlg->setAcceptMode(QFileDialog::AcceptOpen);
  QStringList filters;
  for (const std::string& f : NameFilters(Filter)) filters << QString::fromStdString(f);
  if (!filters.isEmpty()) dlg->setNameFilters(filters);
  FOwnArea.reset();
  FArea = new QTextEdit(dlg.get());
  FArea->setReadOnly(true);
  FArea->setMinimumWidth(260);
  if (auto* grid = qobject_cast<QGridLayout*>(dlg->layout())) {
    grid->addWidget(FArea, 0, grid->columnCount(), grid->rowCount(), 1);
  }
  connect(dlg.get(), &QFileDialog::currentChanged, this,
          [this](const QString& path) { PreviewFile(path.toStdString()); });
  // Room for the columns beside the preview.
  FitFileDialogColumns(*dlg, 1040, 480);
  return dlg;
}

bool TPBOpenPreviewDialog::Execute() {
  QFileDialog* dlg = BuildDialog().release();
  // Not centred on the main strip, where it would cover the menus.
  PlaceDialog(dlg);
  bool ok = false;
  RunHeapDialog(dlg, [&](QFileDialog& shown, int answer) {
    ok = answer == QDialog::Accepted && !shown.selectedFiles().isEmpty();
    if (ok) FileName = shown.selectedFiles().front().toStdString();
  });
  FArea = nullptr;
  return ok;
}
