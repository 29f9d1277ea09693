#include "kit/printer/tabhand.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "kit/widgets/entrytable.h"
#include "print/hiprntnt.h"

namespace {

// The texts joined as the handler's messages show them: each followed by one blank.
std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += t + " ";
  return all;
}

QColor FromTColor(int32_t c) {
  // A system colour (the font's window text) is black here.
  if (c < 0) return Qt::black;
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int32_t ToGridColor(int32_t c) {
  const QColor q = FromTColor(c);
  return (q.red() << 16) | (q.green() << 8) | q.blue();
}

// "MS Sans Serif" of the screen tables is the desktop's sans font.
QFont ScreenFont(const TFontDesc& d) {
  QFont f = QApplication::font();
  if (d.Name != "MS Sans Serif") f.setFamily(QString::fromStdString(d.Name));
  f.setPointSize(std::max<int32_t>(1, d.GetSize()));
  f.setBold(d.Style & TFontDesc::fsBold);
  f.setItalic(d.Style & TFontDesc::fsItalic);
  f.setUnderline(d.Style & TFontDesc::fsUnderline);
  f.setStrikeOut(d.Style & TFontDesc::fsStrikeOut);
  return f;
}

int AlignOf(uint8_t just) {
  return (just == 1 ? Qt::AlignHCenter : just == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

int WrapFlags(uint8_t mode) { return mode == 1 ? int(Qt::TextWordWrap) : mode == 2 ? int(Qt::TextDontClip) : 0; }

template <class T>
std::vector<T> Spread(const std::vector<T>& given, int32_t count, T fallback) {
  std::vector<T> out(static_cast<size_t>(count), given.empty() ? fallback : given.back());
  std::copy(given.begin(), given.end(), out.begin());
  return out;
}

}  // namespace

// Draws the handler's cells: the layout's colour and font, the fold button of a line with
// children, and the text by the layout's justification and wrap mode.
class TTableHandlerDelegate : public QStyledItemDelegate {
public:
  TTableHandlerDelegate(TTableHandler& h, QObject* parent) : QStyledItemDelegate(parent), H(h) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!H.Active) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    const int32_t row = index.row(), col = index.column();
    QRect r = option.rect;
    const TTableHandler::TLineDef* def =
        row < static_cast<int32_t>(H.Lines.size()) ? H.FindLineDef(H.Lines[static_cast<size_t>(row)].LineDefName) : nullptr;
    p->save();
    if (!def || col >= H.ColCount) {
      p->fillRect(r, Qt::white);
      p->restore();
      return;
    }
    const size_t c = static_cast<size_t>(col);
    p->fillRect(r, FromTColor(def->BackColors[c]));
    p->setFont(ScreenFont(def->Fonts[c]));
    p->setPen(FromTColor(def->Fonts[c].Color));
    const int half = TTableHandler::cCellMargin / 2;
    r.adjust(half, half, -half, -half);
    const TTableHandler::TLine& line = H.Lines[static_cast<size_t>(row)];
    if (col == 0 && H.UseHideSymbol && H.HasChildren(row)) {
      const int indent = (H.AutoIndent ? line.Level * TTableHandler::cLevelIndent : 0) + def->LeftIndents[c];
      const QRect b(r.left() + indent + 1, r.top() + 1, TTableHandler::cButtonWidth, std::max(2, r.height() - 2));
      DrawButton(*p, b, row + 1 < static_cast<int32_t>(H.Lines.size()) && H.RowHidden(row + 1));
      r.setLeft(b.left() + TTableHandler::cButtonWidth);
    } else {
      r.setLeft(r.left() + def->LeftIndents[c]);
    }
    r.setRight(r.right() - def->RightIndents[c]);
    p->drawText(r, AlignOf(H.GetRowCellJust(row, col)) | WrapFlags(def->WrapModes[c]) | Qt::TextExpandTabs,
                QString::fromStdString(H.GetCellText(row, col)));
    p->restore();
  }

private:
  // A raised button with a plus (folded) or a minus.
  static void DrawButton(QPainter& p, const QRect& b, bool plus) {
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor shadow = QApplication::palette().color(QPalette::Dark);
    p.fillRect(b, face);
    p.setPen(shadow);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(b.left() + 1, b.top() + 1, b.right() - 1, b.top() + 1);
    p.drawLine(b.left() + 1, b.top() + 1, b.left() + 1, b.bottom() - 1);
    p.setPen(shadow);
    p.drawLine(b.left() + 1, b.bottom() - 1, b.right() - 1, b.bottom() - 1);
    p.drawLine(b.right() - 1, b.top() + 1, b.right() - 1, b.bottom() - 1);
    p.setPen(Qt::black);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
    QPen pen(Qt::black);
    pen.setWidth(2);
    p.setPen(pen);
    const int cx = b.left() + 7, cy = b.top() + b.height() / 2, len = 4;
    p.drawLine(cx - len, cy, cx + len, cy);
    if (plus) p.drawLine(cx, cy - len, cx, cy + len);
  }
  TTableHandler& H;
};

TTableHandler::TTableHandler(QObject* owner) : QObject(owner) { SetColCount(3); }

TTableHandler::~TTableHandler() {
  if (OvcTable) {
    OvcTable->viewport()->removeEventFilter(this);
    OvcTable->Grid().OnGetCellAttributes = nullptr;
  }
}

void TTableHandler::SetColCount(int32_t count) {
  ColCount = std::max(1, count);
  if (OvcTable) {
    TEntryGrid& g = OvcTable->Grid();
    if (g.ColCount() != ColCount) {
      TEntryGrid n(g.RowCount(), ColCount, g.LockedRows);
      n.DefaultRowHeight = g.DefaultRowHeight;
      n.Colors = g.Colors;
      n.OnGetCellAttributes = g.OnGetCellAttributes;
      g = n;
    }
    for (TCellComponent& c : g.Columns) c.ReadOnly = true;
  }
  Columns.assign(static_cast<size_t>(ColCount), TColumn{});
  SetColWidths({50});
}

void TTableHandler::SetOvcTable(TOvcTable* table) {
  if (OvcTable) {
    OvcTable->viewport()->removeEventFilter(this);
    OvcTable->Grid().OnGetCellAttributes = nullptr;
  }
  OvcTable = table;
  if (!OvcTable) return;
  SetColCount(ColCount);
  TEntryGrid& g = OvcTable->Grid();
  std::fill(g.RowHeights.begin(), g.RowHeights.end(), 0);
  for (int r = 0; r < g.RowCount(); ++r) g.SetRowHidden(r, false);
  g.OnGetCellAttributes = [this](int row, int col, TCellView& v) { CellAttributes(row, col, v); };
  if (!Delegate) Delegate = new TTableHandlerDelegate(*this, this);
  OvcTable->setItemDelegate(Delegate);
  OvcTable->setWordWrap(true);
  OvcTable->viewport()->installEventFilter(this);
}

void TTableHandler::SetActive(bool value) {
  if (!OvcTable) throw ETableHandler("OvcTable er ikke defineret");
  Active = value;
  if (value) {
    OvcTable->setUpdatesEnabled(false);
    OvcTable->show();
    ApplyToTable();
    OvcTable->setUpdatesEnabled(true);
  } else {
    OvcTable->setUpdatesEnabled(false);
    OvcTable->hide();
  }
}

void TTableHandler::SetColWidths(const std::vector<int32_t>& widths) {
  if (widths.size() > Columns.size())
    throw ETableHandler("Der er angivet for mange cellevidder i kald til \"TTableHandler.SetColWidths\"");
  if (widths.empty()) return;
  for (size_t i = 0; i < Columns.size(); ++i) Columns[i].Width = i < widths.size() ? widths[i] : widths.back();
}

void TTableHandler::SetColFixed(int32_t col) {
  if (col >= 1 && col <= ColCount) Columns[static_cast<size_t>(col - 1)].Fixed = true;
}

void TTableHandler::AddLineDef(const std::string& name, int32_t lineHeight, const std::vector<uint8_t>& cellJusts,
                               const std::vector<TFontDesc>& fonts, const std::vector<int32_t>& backColors) {
  const auto tooMany = [&](const char* list) {
    throw ETableHandler("Der er angivet for mange " + std::string(list) + " i liniedefinitionen \"" + name + "\"");
  };
  if (static_cast<int32_t>(cellJusts.size()) > ColCount) tooMany("CellJusts");
  if (static_cast<int32_t>(fonts.size()) > ColCount) tooMany("Fonts");
  if (static_cast<int32_t>(backColors.size()) > ColCount) tooMany("BackColors");
  auto d = std::make_unique<TLineDef>();
  d->Name = name;
  d->LineHeight = lineHeight == -1 ? DefaultLineHeight : lineHeight;
  d->CellJusts = Spread<uint8_t>(cellJusts, ColCount, 0);
  d->Fonts = Spread<TFontDesc>(fonts, ColCount, TFontDesc{});
  d->BackColors = Spread<int32_t>(backColors, ColCount, 0xFFFFFF);
  const size_t n = static_cast<size_t>(ColCount);
  d->WrapModes.assign(n, 1);
  d->TopLines.assign(n, 1);
  d->BotLines.assign(n, 1);
  d->LeftLines.assign(n, 1);
  d->RightLines.assign(n, 1);
  d->LeftIndents.assign(n, 0);
  d->RightIndents.assign(n, 0);
  LineDefs.push_back(std::move(d));
}

void TTableHandler::AddLine(const std::string& lineDefName, const std::vector<std::string>& texts, int32_t level) {
  const TLineDef* def = FindLineDef(lineDefName);
  if (!def) throw ETableHandler("Ugyldigt liniedefinitionsnavn: " + lineDefName);
  if (static_cast<int32_t>(texts.size()) > ColCount)
    throw ETableHandler("Der er angivet for mange celletekster (" + Joined(texts) + ")");
  TLine line{texts, lineDefName, level};
  if (std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); })) {
    if (line.Texts.empty()) line.Texts.emplace_back();
    line.Texts[0] = " ";
  }
  if (!Lines.empty() && Lines.back().Level + 1 < level)
    throw ETableHandler("Ugyldig niveauangivelse i linien med teksten:\r\"" + Joined(texts) + "\"");
  Lines.push_back(std::move(line));
  RowStyles.push_back({def->LineHeight, level > 0});
  if (Active) ApplyToTable();
}

const TTableHandler::TLineDef* TTableHandler::FindLineDef(const std::string& name) const {
  for (const auto& d : LineDefs)
    if (d->Name == name) return d.get();
  return nullptr;
}

uint8_t TTableHandler::GetRowCellJust(int32_t row, int32_t col) const {
  if (row < 0 || row >= static_cast<int32_t>(Lines.size())) return 0;
  const TLineDef* d = FindLineDef(Lines[static_cast<size_t>(row)].LineDefName);
  if (!d || col < 0 || col >= static_cast<int32_t>(d->CellJusts.size())) return 0;
  return d->CellJusts[static_cast<size_t>(col)];
}

std::string TTableHandler::GetCellText(int32_t row, int32_t col) const {
  if (row < 0 || row >= static_cast<int32_t>(Lines.size())) return {};
  const TLine& l = Lines[static_cast<size_t>(row)];
  if (col < 0 || col >= static_cast<int32_t>(l.Texts.size())) return {};
  return l.Texts[static_cast<size_t>(col)];
}

bool TTableHandler::HasChildren(int32_t row) const {
  return row >= 0 && row + 1 < static_cast<int32_t>(Lines.size()) &&
         Lines[static_cast<size_t>(row) + 1].Level > Lines[static_cast<size_t>(row)].Level;
}

int32_t TTableHandler::RowHeight(int32_t row) const {
  return row >= 0 && row < static_cast<int32_t>(RowStyles.size()) ? RowStyles[static_cast<size_t>(row)].Height
                                                                   : DefaultLineHeight;
}

bool TTableHandler::RowHidden(int32_t row) const {
  return row >= 0 && row < static_cast<int32_t>(RowStyles.size()) && RowStyles[static_cast<size_t>(row)].Hidden;
}

std::vector<int32_t> TTableHandler::ColumnPixels(int32_t clientWidth) const {
  // A hidden table column takes no room.
  const auto shown = [this](size_t i) {
    return !OvcTable || static_cast<int>(i) >= OvcTable->Grid().ColCount() || !OvcTable->Grid().IsColHidden(static_cast<int>(i));
  };
  int64_t fixed = 0, weights = 0;
  for (size_t i = 0; i < Columns.size(); ++i)
    if (shown(i)) (Columns[i].Fixed ? fixed : weights) += Columns[i].Width;
  if (weights == 0) weights = 1;
  std::vector<int32_t> px;
  for (const TColumn& c : Columns)
    px.push_back(c.Fixed ? c.Width
                         : std::max<int32_t>(1, static_cast<int32_t>(int64_t(c.Width) * (clientWidth - fixed - 1) / weights)));
  return px;
}

int32_t TTableHandler::ClientWidth() const { return OvcTable ? OvcTable->viewport()->width() : 0; }

int32_t TTableHandler::ColumnPixel(int32_t col) const {
  if (col >= 0 && col < static_cast<int32_t>(Pixels.size())) return Pixels[static_cast<size_t>(col)];
  return col >= 0 && col < ColCount ? Columns[static_cast<size_t>(col)].Width : 0;
}

int32_t TTableHandler::CalcRowHeight(int32_t row) const {
  const TLine& line = Lines[static_cast<size_t>(row)];
  const TLineDef* def = FindLineDef(line.LineDefName);
  if (!def) return DefaultLineHeight;
  int32_t height = def->LineHeight;
  for (size_t c = 0; c < line.Texts.size() && c < static_cast<size_t>(ColCount); ++c) {
    if (def->WrapModes[c] != 1) continue;
    int32_t indent = def->LeftIndents[c] + def->RightIndents[c] + cCellMargin;
    if (c == 0 && UseHideSymbol && HasChildren(row)) indent += line.Level * cLevelIndent + cButtonWidth;
    const int32_t w = std::max(1, ColumnPixel(static_cast<int32_t>(c)) - indent - 1);
    const QFontMetrics m(ScreenFont(def->Fonts[c]));
    const QRect b = m.boundingRect(QRect(0, 0, w, 100000),
                                   AlignOf(def->CellJusts[c]) | Qt::TextWordWrap | Qt::TextExpandTabs,
                                   QString::fromStdString(line.Texts[c]));
    height = std::max(height, b.height() + cCellMargin + 1);
  }
  return height;
}

void TTableHandler::RecalcLayout() {
  const int32_t client = ClientWidth();
  Pixels = ColumnPixels(client);
  if (AutoCalcRowHeight)
    for (size_t r = 0; r < Lines.size(); ++r) RowStyles[r].Height = CalcRowHeight(static_cast<int32_t>(r));
  LastClientWidth = client;
  ApplyToTable();
}

void TTableHandler::SetChildrenHidden(bool hidden, int32_t row, bool recursive) {
  if (row < 0 || row >= static_cast<int32_t>(Lines.size())) return;
  const int32_t level = Lines[static_cast<size_t>(row)].Level;
  for (size_t i = static_cast<size_t>(row) + 1; i < Lines.size(); ++i) {
    const int32_t l = Lines[i].Level;
    if (l <= level) break;
    if (l == level + 1 || recursive) RowStyles[i].Hidden = hidden;
  }
}

void TTableHandler::ExpandRow(int32_t row, bool recursive) {
  SetChildrenHidden(false, row, recursive);
  if (ClientWidth() != LastClientWidth) RecalcLayout();
  else ApplyToTable();
}

void TTableHandler::CollapseRow(int32_t row) {
  SetChildrenHidden(true, row, true);
  if (ClientWidth() != LastClientWidth) RecalcLayout();
  else ApplyToTable();
}

void TTableHandler::ToggleRow(int32_t row) {
  if (row < 0 || row + 1 >= static_cast<int32_t>(Lines.size())) return;
  if (RowHidden(row + 1)) ExpandRow(row, false);
  else CollapseRow(row);
}

void TTableHandler::ApplyToTable() {
  if (!OvcTable) return;
  TEntryGrid& g = OvcTable->Grid();
  const int rows = std::max<int>(static_cast<int>(Lines.size()), g.LockedRows + 1);
  // Redrawing waits for the whole change; a table switched off stays suspended.
  const bool suspend = OvcTable->updatesEnabled();
  if (suspend) OvcTable->setUpdatesEnabled(false);
  g.SetRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    g.RowHeights[static_cast<size_t>(r)] = RowHeight(r);
    g.SetRowHidden(r, RowHidden(r));
    for (int c = 0; c < g.ColCount(); ++c) g.Cell(r, c).Text = GetCellText(r, c);
  }
  for (int c = 0; c < g.ColCount() && c < ColCount; ++c) g.ColWidths[static_cast<size_t>(c)] = ColumnPixel(c);
  OvcTable->Refresh();
  if (suspend) OvcTable->setUpdatesEnabled(true);
}

void TTableHandler::CellAttributes(int32_t row, int32_t col, TCellView& v) const {
  if (!Active || row >= static_cast<int32_t>(Lines.size())) return;
  const TLineDef* d = FindLineDef(Lines[static_cast<size_t>(row)].LineDefName);
  if (!d || col < 0 || col >= ColCount) return;
  const size_t c = static_cast<size_t>(col);
  v.Text = GetCellText(row, col);
  const uint8_t just = GetRowCellJust(row, col);
  v.Alignment = just == 1 ? TCellAlign::caCenter : just == 2 ? TCellAlign::caRight : TCellAlign::caLeft;
  v.Back = ToGridColor(d->BackColors[c]);
  v.Fore = ToGridColor(d->Fonts[c].Color);
  v.Bold = d->Fonts[c].Style & TFontDesc::fsBold;
  v.WordWrap = d->WrapModes[c] == 1;
}

bool TTableHandler::eventFilter(QObject* watched, QEvent* event) {
  // The layout follows the table's client width, also where a scroll bar comes or goes.
  if (OvcTable && watched == OvcTable->viewport() && event->type() == QEvent::Resize && Active &&
      ClientWidth() != LastClientWidth) {
    QMetaObject::invokeMethod(this, [this] { RecalcLayout(); }, Qt::QueuedConnection);
    return false;
  }
  if (OvcTable && watched == OvcTable->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    int row = -1, col = -1;
    if (OvcTable->CellAt(static_cast<QMouseEvent*>(event)->position().toPoint(), row, col)) ToggleRow(row);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void TTableHandler::GenerateHiPrint(THiPrintNT& hiPrint, bool clearFirst) const {
  try {
    if (clearFirst) hiPrint.ClearSectionDefs();
    const size_t n = static_cast<size_t>(ColCount);
    for (const auto& d : LineDefs) {
      std::vector<double> widths, lefts, rights;
      std::vector<bool> autoWidth, wraps, clips;
      for (size_t i = 0; i < n; ++i) {
        widths.push_back(Columns[i].Width / 30.0);
        autoWidth.push_back(!Columns[i].Fixed);
        wraps.push_back(d->WrapModes[i] == 1);
        clips.push_back(d->WrapModes[i] != 2);
        lefts.push_back(d->LeftIndents[i] / 30.0);
        rights.push_back(d->RightIndents[i] / 30.0);
      }
      hiPrint.AddSectionDef(d->Name, static_cast<uint8_t>(ColCount), d->LineHeight / 30.0, widths, d->CellJusts,
                            d->Fonts, autoWidth, d->TopLines, d->BotLines, d->LeftLines, d->RightLines);
      hiPrint.ChangeSectionDef(d->Name, wraps, clips, d->BackColors, lefts, rights);
      for (int32_t i = 0; i < ColCount; ++i)
        if (OvcTable && i < OvcTable->Grid().ColCount() && OvcTable->Grid().IsColHidden(i))
          hiPrint.SetCellHidden(d->Name, i + 1, true);
    }
    if (clearFirst) hiPrint.ClearBody();
    hiPrint.AddBlankSection(sk_Body, 0.1);
    for (const TLine& l : Lines) hiPrint.AddSection(sk_Body, l.LineDefName, l.Texts);
  } catch (const std::exception& e) {
    throw ETableHandler("Der opstod en fejl i TTableHandler.GenerateHiPrint (" + std::string(e.what()) + ")");
  }
}
