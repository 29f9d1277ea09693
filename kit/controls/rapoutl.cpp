// The outline grid: its node tree, index upkeep, text form and drawing.
#include "kit/controls/rapoutl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScrollBar>
#include <algorithm>
#include <istream>
#include <ostream>

#include "base/cp1252.h"
#include "kit/widgets/application.h"

namespace {

// Raised when an index lookup fails; callers turn it into EOutlineError.
struct OutlineError {};

const char* const kInvalidIndex = "Ugyldigt outline-indeks";
const char* const kIndexNotFound = "Outline-indeks ikke fundet";
const char* const kParentCollapsed = "Fader skal være udfoldet";
const char* const kInvalidSelection = "Ugyldigt valg";
const char* const kLoadError = "Fil-indlæsningsfejl";
const char* const kLineTooLong = "Linie for lang";
const char* const kTooDeep = "Maksimum outline-dybde overskredet";
const char* const kInvalidCurrent = "Ugyldig værdi for indeværende element";

constexpr int32_t kMaxParentLevel = 255;
constexpr std::size_t kLineBuffer = 4096;  // a line and its terminating NUL

std::size_t Indentation(const std::string& line) {
  std::size_t n = 0;
  while (n < line.size() && (line[n] == '\t' || line[n] == ' ')) ++n;
  return n;
}

}  // namespace

// ---- TOutlineNode ----

TOutlineNode::TOutlineNode(TCustOutLine* outline, const std::string& text, void* data)
    : Data(data), FOutline(outline), FText(text) {}

TOutlineNode::~TOutlineNode() = default;

void TOutlineNode::SetText(const std::string& text) {
  FText = text;
  FOutline->StructureChanged();
}

int32_t TOutlineNode::Index() const {
  if (!FOutline->Updating()) FOutline->Renumber();
  return FIndex;
}

int32_t TOutlineNode::Level() const {
  int32_t level = 0;
  for (const TOutlineNode* p = this; p->FParent; p = p->FParent) ++level;
  return level;
}

bool TOutlineNode::IsVisible() const {
  for (const TOutlineNode* p = FParent; p; p = p->FParent)
    if (!p->FExpanded) return false;
  return true;
}

void TOutlineNode::SetExpanded(bool on) {
  if (on) Expand();
  else Collapse();
}

void TOutlineNode::Expand() {
  if (FExpanded) return;
  if (!IsVisible()) throw EOutlineError(kParentCollapsed);
  if (FOutline->OnExpand) FOutline->OnExpand(FOutline, Index());
  FExpanded = true;
  // The children are collapsed: each takes one row.
  FOutline->AdjustVisible(this, static_cast<int32_t>(FItems.size()));
  FOutline->StructureChanged();
}

void TOutlineNode::Collapse() {
  if (!FExpanded || !FParent) return;
  ++FOutline->FQuiet;
  for (auto& child : FItems) child->Collapse();
  --FOutline->FQuiet;
  FOutline->AdjustVisible(this, -FVisibleCount);
  if (FOutline->OnCollapse) FOutline->OnCollapse(FOutline, Index());
  FExpanded = false;
  FOutline->StructureChanged();
}

void TOutlineNode::FullExpand() {
  ++FOutline->FQuiet;
  if (FParent) Expand();
  for (auto& child : FItems) child->FullExpand();
  --FOutline->FQuiet;
  FOutline->StructureChanged();
}

// ---- TOutlineStrings ----

std::string TOutlineStrings::Get(int32_t i) const {
  const TOutlineNode* node = Outline.GetItemNode(i + 1);
  return std::string(node->Level() - 1, '\t') + node->Text();
}

int32_t TOutlineStrings::GetCount() const { return Outline.ItemCount(); }

int32_t TOutlineStrings::Add(const std::string& s) {
  const std::size_t indent = Indentation(s);
  const std::string text = s.substr(indent);
  const int32_t count = Outline.ItemCount();
  if (count == 0) {
    if (indent > 1) throw EOutlineError(kLoadError);
    return Outline.AddChildItem(0, text) - 1;
  }
  TOutlineNode* parent = Outline.GetItemNode(count);
  const int32_t level = static_cast<int32_t>(std::min<std::size_t>(indent, kLineBuffer)) + 1;
  if (level > parent->Level() + 1) throw EOutlineError(kLoadError);
  while (parent->Level() > level - 1) parent = parent->Parent();
  return Outline.AddChildItem(parent->Parent() ? parent->Index() : 0, text) - 1;
}

void TOutlineStrings::Insert(int32_t i, const std::string& s) {
  if (i == Outline.ItemCount()) {
    Add(s);
    return;
  }
  TOutlineNode* next = Outline.GetItemNode(i + 1);
  const std::size_t indent = Indentation(s);
  const std::string text = s.substr(indent);
  const int32_t nextLevel = next->Level();
  TOutlineNode* prev = i > 0 ? Outline.GetItemNode(i) : nullptr;
  int32_t level = static_cast<int32_t>(std::min<std::size_t>(indent, kLineBuffer)) + 1;
  if (!prev) {
    if (indent > 1) throw EOutlineError(kLoadError);
    level = 1;
  }
  if ((prev && level > prev->Level() + 1) || level < nextLevel - 1) throw EOutlineError(kLoadError);
  if (level == nextLevel) {
    Outline.InsertItem(next->Index(), text);
  } else if (level > nextLevel) {
    TOutlineNode* parent = prev;
    while (parent->Level() > level - 1) parent = parent->Parent();
    Outline.AddChildItem(parent->Index(), text);
  } else {
    // One level up from the next line: the new item follows that line's parent, and that line
    // with its later siblings become the new item's children.
    Outline.InsertAbove(next, text);
  }
}

void TOutlineStrings::Delete(int32_t i) { Outline.DeleteItem(i + 1); }

void* TOutlineStrings::GetObject(int32_t i) const { return Outline.GetItemNode(i + 1)->Data; }

void TOutlineStrings::PutObject(int32_t i, void* data) { Outline.GetItemNode(i + 1)->Data = data; }

void TOutlineStrings::Clear() { Outline.ClearItems(); }

// ---- TCustOutLine: the tree ----

TCustOutLine::TCustOutLine(QWidget* parent) : QAbstractScrollArea(parent) {
  FRoot.reset(new TOutlineNode(this, {}, nullptr));
  FRoot->FExpanded = true;
  FColor = palette().color(QPalette::Base);
  Beep = [] { QApplication::beep(); };
  setFocusPolicy(Qt::StrongFocus);
  SetBorderStyle(TBorderStyle::bsSingle);
  resize(121, 97);
  UpdateRowHeight();
  MakeDefaultPictures();
  SetScrollBars(TScrollStyle::ssBoth);
}

TCustOutLine::~TCustOutLine() = default;

int32_t TCustOutLine::AddChildItem(int32_t index, const std::string& text) {
  return AddChildObject(index, text, nullptr);
}

int32_t TCustOutLine::AddChildObject(int32_t index, const std::string& text, void* data) {
  if (index < 0) throw EOutlineError(kInvalidIndex);
  std::unique_ptr<TOutlineNode> node(new TOutlineNode(this, text, data));
  try {
    TOutlineNode* parent = index == 0 ? FRoot.get() : GetItemNode(index);
    return AttachNode(parent, nullptr, std::move(node));
  } catch (const std::exception& e) {
    Application().HandleException(e);
    return 0;
  }
}

int32_t TCustOutLine::InsertItem(int32_t index, const std::string& text) {
  return InsertObject(index, text, nullptr);
}

int32_t TCustOutLine::InsertObject(int32_t index, const std::string& text, void* data) {
  if (index < 0) throw EOutlineError(kInvalidIndex);
  std::unique_ptr<TOutlineNode> node(new TOutlineNode(this, text, data));
  try {
    if (index == 0) return AttachNode(FRoot.get(), nullptr, std::move(node));
    TOutlineNode* before = GetItemNode(index);
    return AttachNode(before->FParent, before, std::move(node));
  } catch (const std::exception& e) {
    Application().HandleException(e);
    return 0;
  }
}

int32_t TCustOutLine::AttachNode(TOutlineNode* parent, TOutlineNode* before,
                                 std::unique_ptr<TOutlineNode> node) {
  if (parent->Level() > kMaxParentLevel) throw EOutlineError(kTooDeep);
  if (!Updating()) Renumber();
  // The new node takes the position of Before, or follows the parent's last descendant.
  const int32_t pos = before ? before->FIndex : LastInSubtree(parent)->FIndex + 1;
  TOutlineNode* n = node.get();
  n->FParent = parent;
  n->FIndex = pos;
  auto& items = parent->FItems;
  auto at = items.end();
  if (before)
    at = std::find_if(items.begin(), items.end(), [&](const auto& c) { return c.get() == before; });
  items.insert(at, std::move(node));
  ++FItemCount;
  MarkChanged(pos);
  if (!parent->FExpanded) {
    StructureChanged();
    return pos;
  }
  AdjustVisible(parent, 1);
  // A new row can only widen the column: no need to measure every row again.
  const bool widen = !Updating() && FQuiet == 0 && HorizontalBar() && FStyle != TOutlineType::otOwnerDraw;
  if (widen) FColWidth = std::max(FColWidth, ItemWidth(*n));
  StructureChanged(!widen);
  return pos;
}

void TCustOutLine::InsertAbove(TOutlineNode* next, const std::string& text) {
  if (!Updating()) Renumber();
  TOutlineNode* above = next->FParent;
  TOutlineNode* grand = above->FParent;
  std::unique_ptr<TOutlineNode> node(new TOutlineNode(this, text, nullptr));
  TOutlineNode* n = node.get();
  n->FParent = grand;
  n->FIndex = next->FIndex;
  auto& from = above->FItems;
  auto first = std::find_if(from.begin(), from.end(), [&](const auto& c) { return c.get() == next; });
  for (auto it = first; it != from.end(); ++it) {
    (*it)->FParent = n;
    HideSubtree(it->get());
    n->FItems.push_back(std::move(*it));
  }
  from.erase(first, from.end());
  auto& into = grand->FItems;
  auto at = std::find_if(into.begin(), into.end(), [&](const auto& c) { return c.get() == above; });
  into.insert(at + 1, std::move(node));
  ++FItemCount;
  MarkChanged(n->FIndex);
  RecountVisible(FRoot.get());
  StructureChanged();
}

void TCustOutLine::HideSubtree(TOutlineNode* node) {
  node->FExpanded = false;
  node->FVisibleCount = 0;
  for (auto& c : node->FItems) HideSubtree(c.get());
}

int32_t TCustOutLine::RecountVisible(TOutlineNode* node) {
  int32_t rows = 0;
  for (auto& c : node->FItems) rows += 1 + RecountVisible(c.get());
  node->FVisibleCount = node->FExpanded ? rows : 0;
  return node->FVisibleCount;
}

void TCustOutLine::DeleteItem(int32_t index) {
  if (index <= 0) throw EOutlineError(kInvalidIndex);
  TOutlineNode* node = GetItemNode(index);
  TOutlineNode* parent = node->FParent;
  bool selectionGone = false;
  for (const TOutlineNode* p = FSelectedNode; p; p = p->FParent)
    if (p == node) selectionGone = true;
  if (parent->FExpanded) AdjustVisible(parent, -(1 + node->FVisibleCount));
  int32_t count = 0;
  std::vector<const TOutlineNode*> todo{node};
  while (!todo.empty()) {
    const TOutlineNode* n = todo.back();
    todo.pop_back();
    ++count;
    for (const auto& c : n->FItems) todo.push_back(c.get());
  }
  FItemCount -= count;
  MarkChanged(node->FIndex);
  FCurItem = nullptr;
  if (selectionGone) FSelectedNode = nullptr;
  auto& items = parent->FItems;
  items.erase(std::find_if(items.begin(), items.end(), [&](const auto& c) { return c.get() == node; }));
  if (selectionGone && RowCount() > 0) FSelectedNode = RowNode(std::min(FRow, RowCount() - 1));
  StructureChanged();
}

void TCustOutLine::ClearItems() {
  FRoot.reset(new TOutlineNode(this, {}, nullptr));
  FRoot->FExpanded = true;
  FSelectedNode = FCurItem = nullptr;
  FItemCount = 0;
  FRenumberPending = false;
  FRow = 0;
  StructureChanged();
}

TOutlineNode* TCustOutLine::GetItemNode(int32_t index) {
  if (index <= 0) throw EOutlineError(kInvalidIndex);
  if (!Updating()) Renumber();
  try {
    return Lookup(index);
  } catch (const OutlineError&) {
    throw EOutlineError(kIndexNotFound);
  }
}

TOutlineNode* TCustOutLine::Lookup(int32_t index) {
  if (FCurItem && FCurItem->FIndex == index) return FCurItem;
  TOutlineNode* node = FRoot.get();
  for (;;) {
    const auto& items = node->FItems;
    auto it = std::upper_bound(items.begin(), items.end(), index,
                               [](int32_t i, const auto& c) { return i < c->FIndex; });
    if (it == items.begin()) throw OutlineError{};
    node = std::prev(it)->get();
    if (node->FIndex == index) return FCurItem = node;
  }
}

TOutlineNode* TCustOutLine::LastInSubtree(TOutlineNode* node) const {
  while (!node->FItems.empty()) node = node->FItems.back().get();
  return node;
}

void TCustOutLine::MarkChanged(int32_t from) {
  if (!FRenumberPending || from < FRenumberFrom) FRenumberFrom = from;
  FRenumberPending = true;
}

void TCustOutLine::Renumber() {
  if (!FRenumberPending) return;
  FRenumberPending = false;
  // Nodes before the first changed position keep their indexes: find the last of them, then
  // number every node after it in tree order.
  struct TStep {
    TOutlineNode* Node;
    std::size_t Next;  // the next child to number
  };
  std::vector<TStep> path{{FRoot.get(), 0}};
  const int32_t target = std::max(1, FRenumberFrom) - 1;
  TOutlineNode* node = FRoot.get();
  while (node->FIndex != target) {
    const auto& items = node->FItems;
    auto it = std::upper_bound(items.begin(), items.end(), target,
                               [](int32_t i, const auto& c) { return i < c->FIndex; });
    if (it == items.begin()) {  // not where it should be: number everything
      path.assign(1, {FRoot.get(), 0});
      node = FRoot.get();
      break;
    }
    path.back().Next = static_cast<std::size_t>(it - items.begin());
    node = std::prev(it)->get();
    path.push_back({node, 0});
  }
  int32_t index = node->FIndex;
  while (!path.empty()) {
    TStep& step = path.back();
    if (step.Next < step.Node->FItems.size()) {
      TOutlineNode* child = step.Node->FItems[step.Next++].get();
      child->FIndex = ++index;
      path.push_back({child, 0});
    } else {
      path.pop_back();
    }
  }
}

void TCustOutLine::AdjustVisible(TOutlineNode* node, int32_t delta) {
  // An expanded node's ancestors are all expanded.
  for (TOutlineNode* p = node; p; p = p->FParent) p->FVisibleCount += delta;
}

int32_t TCustOutLine::FindDataItem(const void* data) {
  std::vector<const TOutlineNode*> todo;
  for (auto it = FRoot->FItems.rbegin(); it != FRoot->FItems.rend(); ++it) todo.push_back(it->get());
  while (!todo.empty()) {
    const TOutlineNode* n = todo.back();
    todo.pop_back();
    if (n->Data == data) return n->Index();
    for (auto it = n->FItems.rbegin(); it != n->FItems.rend(); ++it) todo.push_back(it->get());
  }
  return 0;
}

int32_t TCustOutLine::SelectedItem() const { return FSelectedNode ? FSelectedNode->Index() : 0; }

void TCustOutLine::SetSelectedItem(int32_t index) {
  if (Updating()) return;
  if (index == 0 && FItemCount > 0) index = 1;
  if (index <= 0) throw EOutlineError(kInvalidSelection);
  TOutlineNode* node = GetItemNode(index);
  while (!node->IsVisible()) node = node->FParent;
  SelectNode(node);
}

void TCustOutLine::ExpandAll() {
  ++FQuiet;
  for (auto& c : FRoot->FItems) c->FullExpand();
  --FQuiet;
  StructureChanged();
}

void TCustOutLine::CollapseAll() {
  ++FQuiet;
  for (auto& c : FRoot->FItems) c->Collapse();
  --FQuiet;
  StructureChanged();
}

void TCustOutLine::BeginUpdate() { ++FUpdateCount; }

void TCustOutLine::EndUpdate() {
  if (FUpdateCount == 0 || --FUpdateCount > 0) return;
  MarkChanged(1);
  Renumber();
  StructureChanged();
}

// ---- the text form ----

void TCustOutLine::LoadFromStream(std::istream& in) {
  // Built aside, so that a text that fails leaves the outline as it was.
  std::unique_ptr<TOutlineNode> root(new TOutlineNode(this, {}, nullptr));
  root->FExpanded = true;
  std::vector<TOutlineNode*> open;  // the last item of each level so far
  std::size_t base = 0;             // the first line's indentation
  int32_t count = 0;
  auto take = [&](const std::string& line) {
    const std::size_t indent = Indentation(line);
    std::size_t level = 1;
    if (count == 0) {
      if (indent > 1) throw EOutlineError(kLoadError);
      base = indent;
    } else {
      if (indent < base || indent - base > open.size()) throw EOutlineError(kLoadError);
      level = indent - base + 1;
    }
    TOutlineNode* parent = level == 1 ? root.get() : open[level - 2];
    std::unique_ptr<TOutlineNode> node(new TOutlineNode(this, Cp1252ToUtf8(line.substr(indent)), nullptr));
    node->FParent = parent;
    open.resize(level - 1);
    open.push_back(node.get());
    parent->FItems.push_back(std::move(node));
    ++count;
  };
  std::string line;
  bool pending = false;
  for (int c; (c = in.get()) != std::char_traits<char>::eof() && c != 0x1A;) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      take(line);
      line.clear();
      pending = false;
      continue;
    }
    if (line.size() + 1 >= kLineBuffer) throw EOutlineError(kLineTooLong);
    line.push_back(static_cast<char>(c));
    pending = true;
  }
  if (pending) {
    if (line.back() == '\r') line.pop_back();
    take(line);
  }
  root->FVisibleCount = static_cast<int32_t>(root->FItems.size());
  FRoot = std::move(root);
  FSelectedNode = FCurItem = nullptr;
  FItemCount = count;
  Loaded();
}

void TCustOutLine::Loaded() {
  MarkChanged(1);
  if (!Updating()) Renumber();
  FRow = 0;
  FSelectedNode = FRoot->FItems.empty() ? nullptr : FRoot->FItems.front().get();
  verticalScrollBar()->setValue(0);
  StructureChanged();
}

void TCustOutLine::SaveToStream(std::ostream& out) {
  struct TStep {
    const TOutlineNode* Node;
    std::size_t Next;
  };
  std::vector<TStep> path{{FRoot.get(), 0}};
  while (!path.empty()) {
    TStep& step = path.back();
    if (step.Next < step.Node->FItems.size()) {
      const TOutlineNode* child = step.Node->FItems[step.Next++].get();
      out << std::string(path.size() - 1, '\t') << Utf8ToCp1252(child->FText) << "\r\n";
      path.push_back({child, 0});
    } else {
      path.pop_back();
    }
  }
}

// ---- rows ----

int32_t TCustOutLine::RowCount() const { return FRoot->FVisibleCount; }

TOutlineNode* TCustOutLine::RowNode(int32_t row) const {
  if (row < 0 || row >= RowCount()) return nullptr;
  const TOutlineNode* node = FRoot.get();
  for (;;) {
    for (const auto& c : node->FItems) {
      if (row == 0) return c.get();
      --row;
      if (row < c->FVisibleCount) {
        node = c.get();
        break;
      }
      row -= c->FVisibleCount;
    }
  }
}

int32_t TCustOutLine::RowOf(const TOutlineNode* node) const {
  int32_t row = -1;
  for (const TOutlineNode* n = node; n->FParent; n = n->FParent) {
    row += 1;
    for (const auto& s : n->FParent->FItems) {
      if (s.get() == n) break;
      row += 1 + s->FVisibleCount;
    }
  }
  return row;
}

void TCustOutLine::SetRow(int32_t row) {
  if (row < 0) throw EOutlineError(kInvalidCurrent);
  if (RowCount() == 0) return;
  FRow = std::min(row, RowCount() - 1);
  SelectRowItem();
}

void TCustOutLine::SelectRowItem() {
  if (TOutlineNode* node = RowNode(FRow)) SelectNode(node);
}

void TCustOutLine::SelectNode(TOutlineNode* node) {
  FSelectedNode = node;
  FRow = RowOf(node);
  ScrollToRow(FRow);
  viewport()->update();
}

int32_t TCustOutLine::ItemAtPos(int x, int y) {
  if (RowCount() == 0) return y < FRowHeight ? -1 : 0;
  if (x < 0 || y < 0 || x >= viewport()->width()) return 0;
  const TOutlineNode* node = RowNode(FTopRow + y / FRowHeight);
  return node ? node->Index() : 0;
}

void TCustOutLine::StructureChanged(bool measure) {
  if (Updating() || FQuiet > 0) return;
  if (FSelectedNode)
    while (!FSelectedNode->IsVisible()) FSelectedNode = FSelectedNode->FParent;
  if (!FSelectedNode && RowCount() > 0) FSelectedNode = RowNode(0);
  FRow = FSelectedNode ? RowOf(FSelectedNode) : 0;
  if (measure) UpdateExtent();
  else UpdateScrollBars();
  viewport()->update();
}

// ---- looks ----

void TCustOutLine::UpdateRowHeight() {
  if (FStyle == TOutlineType::otOwnerDraw) return;
  const QFont f = font();
  if (f.pointSizeF() > 0) FFontHeight = static_cast<int>(std::lround(f.pointSizeF() * logicalDpiY() / 72.0));
  else FFontHeight = f.pixelSize();
  FRowHeight = FFontHeight * 120 / 100;
}

void TCustOutLine::SetOutlineStyle(TOutlineStyle style) {
  FOutlineStyle = style;
  UpdateExtent();
  viewport()->update();
}

void TCustOutLine::SetOptions(const TOutlineOptions& options) {
  FOptions = options;
  UpdateExtent();
  viewport()->update();
}

void TCustOutLine::SetStyle(TOutlineType style) {
  FStyle = style;
  UpdateRowHeight();
  UpdateExtent();
  viewport()->update();
}

void TCustOutLine::SetItemHeight(int height) {
  if (FStyle != TOutlineType::otOwnerDraw) return;
  FRowHeight = std::max(1, height);
  FFontHeight = FRowHeight * 100 / 120;
  UpdateExtent();
  viewport()->update();
}

void TCustOutLine::SetScrollBars(TScrollStyle bars) {
  FScrollBars = bars;
  const bool h = bars == TScrollStyle::ssHorizontal || bars == TScrollStyle::ssBoth;
  const bool v = bars == TScrollStyle::ssVertical || bars == TScrollStyle::ssBoth;
  setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  UpdateExtent();
}

void TCustOutLine::SetBorderStyle(TBorderStyle style) {
  FBorderStyle = style;
  setFrameShape(style == TBorderStyle::bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TCustOutLine::SetColor(const QColor& color) {
  FColor = color;
  viewport()->update();
}

void TCustOutLine::SetPicture(TPictureKind kind, const QPixmap& picture) {
  FPictures[kind] = picture;
  FPicturesSet |= 1u << kind;
  viewport()->update();
}

void TCustOutLine::MakeDefaultPictures() {
  const int s = std::max(8, FFontHeight);
  auto canvas = [s](QPixmap& pm) {
    pm = QPixmap(s, s);
    pm.fill(Qt::transparent);
  };
  const qreal u = s / 16.0;  // drawn on a 16-unit square
  for (int kind = PicPlus; kind <= PicLeaf; ++kind) {
    if (PictureSet(static_cast<TPictureKind>(kind))) continue;
    QPixmap pm;
    canvas(pm);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(u, u);
    p.setPen(QPen(Qt::black, 0));
    switch (kind) {
      case PicPlus:
      case PicMinus:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 3.5, 8, 8));
        p.drawLine(QPointF(5.5, 7.5), QPointF(9.5, 7.5));
        if (kind == PicPlus) p.drawLine(QPointF(7.5, 5.5), QPointF(7.5, 9.5));
        break;
      case PicClosed:
        p.setBrush(QColor(0xE8, 0xC0, 0x40));
        p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
        break;
      case PicOpen:
        p.setBrush(QColor(0xE8, 0xC0, 0x40));
        p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13, 5}, {13, 7.5}, {1.5, 7.5}}));
        p.setBrush(QColor(0xF8, 0xE0, 0x80));
        p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13, 13.5}, {1.5, 13.5}}));
        break;
      case PicLeaf:
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}}));
        p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
        break;
    }
    p.end();
    FPictures[kind] = pm;
  }
}

bool TCustOutLine::OwnerDrawnText() const {
  return (FOutlineStyle == TOutlineStyle::osTreePicOwnDrw || FOutlineStyle == TOutlineStyle::osTextOwnDrw) &&
         OnDrawItem;
}

int TCustOutLine::TextIndent(const TOutlineNode& node) const {
  const int32_t level = node.Level();
  const int32_t root = FOptions.count(TOutlineOption::ooDrawTreeRoot) ? 1 : 0;
  switch (FOutlineStyle) {
    case TOutlineStyle::osText:
    case TOutlineStyle::osTextOwnDrw: return Steps(level - 1);
    case TOutlineStyle::osPlusMinusText:
    case TOutlineStyle::osPictureText: return Steps(level);
    case TOutlineStyle::osPlusMinusPictureText: return Steps(level + 1);
    case TOutlineStyle::osTreeText: return std::max(0, Steps(level - 1 + root) - Delta());
    case TOutlineStyle::osTreePictureText:
    case TOutlineStyle::osTreePicOwnDrw: return std::max(0, Steps(level + root) - Delta());
  }
  return 0;
}

bool TCustOutLine::HorizontalBar() const {
  return FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth;
}

int TCustOutLine::ItemWidth(const TOutlineNode& node) const {
  int width = fontMetrics().horizontalAdvance(QString::fromStdString(node.FText));
  const bool askWidth =
      (FOutlineStyle == TOutlineStyle::osTreePicOwnDrw || FOutlineStyle == TOutlineStyle::osTextOwnDrw) &&
      OnGetItemWidth;
  if (askWidth) OnGetItemWidth(const_cast<TCustOutLine*>(this), node.Index(), width);
  return width + 1 + TextIndent(node);
}

void TCustOutLine::UpdateExtent() {
  if (!HorizontalBar()) {
    FColWidth = viewport()->width();
  } else if (!Updating() && FStyle != TOutlineType::otOwnerDraw) {
    int widest = 0;
    // The visible items in tree order: the children of every expanded node.
    std::vector<const TOutlineNode*> todo{FRoot.get()};
    while (!todo.empty()) {
      const TOutlineNode* node = todo.back();
      todo.pop_back();
      if (node->FExpanded)
        for (auto it = node->FItems.rbegin(); it != node->FItems.rend(); ++it) todo.push_back(it->get());
      if (node->FParent) widest = std::max(widest, ItemWidth(*node));
    }
    FColWidth = std::max(0, widest);
  }
  UpdateScrollBars();
}

void TCustOutLine::UpdateScrollBars() {
  const int rows = std::max(1, viewport()->height() / std::max(1, FRowHeight));
  QScrollBar* v = verticalScrollBar();
  v->setRange(0, std::max(0, RowCount() - rows));
  v->setPageStep(rows);
  v->setSingleStep(1);
  QScrollBar* h = horizontalScrollBar();
  h->setRange(0, std::max(0, FColWidth - viewport()->width()));
  h->setPageStep(std::max(1, viewport()->width()));
  h->setSingleStep(std::max(1, FRowHeight));
  FTopRow = v->value();
}

void TCustOutLine::ScrollToRow(int32_t row) {
  const int rows = std::max(1, viewport()->height() / std::max(1, FRowHeight));
  QScrollBar* v = verticalScrollBar();
  if (row < v->value()) v->setValue(row);
  else if (row >= v->value() + rows) v->setValue(row - rows + 1);
  FTopRow = v->value();
}

void TCustOutLine::scrollContentsBy(int, int) {
  FTopRow = verticalScrollBar()->value();
  viewport()->update();
}

void TCustOutLine::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  UpdateExtent();
}

void TCustOutLine::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  if (e->type() == QEvent::FontChange) {
    UpdateRowHeight();
    MakeDefaultPictures();
    UpdateExtent();
    viewport()->update();
  }
}

// ---- drawing ----

void TCustOutLine::DrawPicture(QPainter& p, const QPixmap& pic, int slotLeft, int top) {
  if (pic.isNull()) return;
  const QRect square(slotLeft + Delta(), top + Delta(), FFontHeight, FFontHeight);
  if (FOptions.count(TOutlineOption::ooStretchBitmaps)) {
    p.drawPixmap(square, pic);
    return;
  }
  QSize size = pic.size();
  if (size.width() > square.width() || size.height() > square.height())
    size.scale(square.size(), Qt::KeepAspectRatio);
  QRect target(QPoint(0, 0), size);
  target.moveCenter(square.center());
  p.drawPixmap(target, pic);
}

void TCustOutLine::DrawTreeLines(QPainter& p, const TOutlineNode& node, const QRect& cell) {
  const int32_t root = FOptions.count(TOutlineOption::ooDrawTreeRoot) ? 1 : 0;
  const int32_t firstLevel = 2 - root;  // the first level that has lines
  auto lineX = [&](int32_t level) { return cell.left() + Steps(level - 2 + root) + FRowHeight / 2; };
  auto hasLater = [](const TOutlineNode& n) { return n.FParent->FItems.back().get() != &n; };
  p.setPen(QPen(Qt::black, 1));
  const int top = cell.top(), bottom = cell.bottom(), middle = cell.top() + FRowHeight / 2;
  const int32_t level = node.Level();
  if (level >= firstLevel) {
    const int x = lineX(level);
    p.drawLine(x, top, x, hasLater(node) ? bottom : middle);
    p.drawLine(x, middle, x + FFontHeight / 2, middle);
  }
  int32_t l = level - 1;
  for (const TOutlineNode* a = node.FParent; a && a->FParent && l >= firstLevel; a = a->FParent, --l)
    if (hasLater(*a)) p.drawLine(lineX(l), top, lineX(l), bottom);
}

void TCustOutLine::DrawRow(QPainter& p, int32_t row, const QRect& cell) {
  TOutlineNode* node = RowNode(row);
  const bool current = row == FRow;
  const bool focused = current && hasFocus();
  const bool focusRect = focused && FOptions.count(TOutlineOption::ooDrawFocusRect);
  const TOwnerDrawState state{current, focused};
  auto drawFocus = [&](const QRect& r) {
    if (!focusRect) return;
    p.save();
    p.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
  };
  if (FStyle == TOutlineType::otOwnerDraw && OnDrawItem) {
    p.save();
    p.setClipRect(cell);
    OnDrawItem(this, row, p, cell, state);
    p.restore();
    drawFocus(cell);
    return;
  }
  p.fillRect(cell, FColor);
  const int32_t level = node->Level();
  const int32_t root = FOptions.count(TOutlineOption::ooDrawTreeRoot) ? 1 : 0;
  const QPixmap& plusMinus = node->FExpanded ? FPictures[PicMinus] : FPictures[PicPlus];
  const QPixmap& folder =
      !node->HasItems() ? FPictures[PicLeaf] : node->FExpanded ? FPictures[PicOpen] : FPictures[PicClosed];
  const int left = cell.left();
  switch (FOutlineStyle) {
    case TOutlineStyle::osText:
    case TOutlineStyle::osTextOwnDrw: break;
    case TOutlineStyle::osPlusMinusText:
      if (node->HasItems()) DrawPicture(p, plusMinus, left + Steps(level - 1), cell.top());
      break;
    case TOutlineStyle::osPictureText: DrawPicture(p, folder, left + Steps(level - 1), cell.top()); break;
    case TOutlineStyle::osPlusMinusPictureText:
      if (node->HasItems()) DrawPicture(p, plusMinus, left + Steps(level - 1), cell.top());
      DrawPicture(p, folder, left + Steps(level), cell.top());
      break;
    case TOutlineStyle::osTreeText: DrawTreeLines(p, *node, cell); break;
    case TOutlineStyle::osTreePictureText:
    case TOutlineStyle::osTreePicOwnDrw:
      DrawTreeLines(p, *node, cell);
      DrawPicture(p, folder, left + Steps(level - 1 + root) - Delta(), cell.top());
      break;
  }
  const int textLeft = left + TextIndent(*node);
  const QString text = QString::fromStdString(node->FText);
  if (OwnerDrawnText()) {
    const QRect textRect(textLeft, cell.top(), std::max(0, cell.right() + 1 - textLeft), FRowHeight);
    p.save();
    p.setClipRect(textRect);
    OnDrawItem(this, node->Index(), p, textRect, state);
    p.restore();
    drawFocus(textRect);
    return;
  }
  const QRect textRect(textLeft, cell.top(), p.fontMetrics().horizontalAdvance(text) + 1, FRowHeight);
  QColor ink = palette().color(QPalette::Text);
  if (current) {
    p.fillRect(textRect, palette().color(QPalette::Highlight));
    ink = palette().color(QPalette::HighlightedText);
  }
  p.setPen(ink);
  p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
  drawFocus(textRect);
}

void TCustOutLine::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.setFont(font());
  p.fillRect(viewport()->rect(), FColor);
  const int x = -horizontalScrollBar()->value();
  int y = 0;
  for (int32_t row = FTopRow; row < RowCount() && y < viewport()->height(); ++row, y += FRowHeight)
    DrawRow(p, row, QRect(x, y, std::max(FColWidth, viewport()->width() - x), FRowHeight));
}

// ---- keys and mouse ----

void TCustOutLine::keyPressEvent(QKeyEvent* e) {
  int key = e->key();
  const Qt::KeyboardModifiers mods = e->modifiers();
  if (OnKeyDown) {
    OnKeyDown(key, mods);
    if (key == 0) return;
  }
  if (RowCount() == 0) {
    e->ignore();
    return;
  }
  const bool ctrl = mods & Qt::ControlModifier;
  const int pageRows = std::max(1, viewport()->height() / std::max(1, FRowHeight));
  // The grid's own moves.
  if (!ctrl) {
    if (key == Qt::Key_Up) FRow = std::max(0, FRow - 1);
    else if (key == Qt::Key_Down) FRow = std::min(RowCount() - 1, FRow + 1);
    else if (key == Qt::Key_PageUp) FRow = std::max(0, FRow - pageRows);
    else if (key == Qt::Key_PageDown) FRow = std::min(RowCount() - 1, FRow + pageRows);
  }
  TOutlineNode* node = FSelectedNode ? FSelectedNode : RowNode(FRow);
  auto sibling = [&](int step) -> TOutlineNode* {
    const auto& items = node->FParent->FItems;
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& c) { return c.get() == node; });
    const auto pos = (it - items.begin()) + step;
    if (pos < 0 || pos >= static_cast<std::ptrdiff_t>(items.size())) return nullptr;
    return items[pos].get();
  };
  bool handled = true;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (TOutlineNode* row = RowNode(FRow)) row->SetExpanded(!row->Expanded());
      break;
    case Qt::Key_End: SelectNode(RowNode(RowCount() - 1)); break;
    case Qt::Key_Home: SelectNode(RowNode(0)); break;
    case Qt::Key_Left:
      if (node->FParent != FRoot.get()) SelectNode(node->FParent);
      else Beep();
      break;
    case Qt::Key_Right:
      if (node->FExpanded && node->HasItems()) SelectNode(node->FItems.front().get());
      else Beep();
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (ctrl) {
        if (TOutlineNode* s = sibling(key == Qt::Key_Up ? -1 : 1)) SelectNode(s);
        else Beep();
      } else {
        SelectRowItem();
      }
      break;
    case Qt::Key_Asterisk:
      if (ctrl && (mods & Qt::KeypadModifier)) {
        ExpandAll();
        break;
      }
      [[fallthrough]];
    default:
      SelectRowItem();
      handled = !ctrl && (key == Qt::Key_PageUp || key == Qt::Key_PageDown);
      break;
  }
  const QString typed = e->text();
  if (!ctrl && FSelectedNode && (typed == "*" || typed == "+" || typed == "-")) {
    if (typed == "*") FSelectedNode->FullExpand();
    else if (typed == "+") FSelectedNode->Expand();
    else FSelectedNode->Collapse();
    viewport()->update();
    handled = true;
  }
  // Keys the outline has no use for go on to its window (Escape, the dialog's Enter keys...).
  if (!handled) e->ignore();
}

void TCustOutLine::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  const int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
  const int32_t row = FTopRow + y / std::max(1, FRowHeight);
  if (y >= 0 && row < RowCount()) {
    FRow = row;
    SelectRowItem();
  }
  FPressed = e->button() == Qt::LeftButton;
  if (OnMouseDown) OnMouseDown(e->button(), e->modifiers(), x, y);
}

void TCustOutLine::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove)
    OnMouseMove(e->modifiers(), static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

void TCustOutLine::mouseReleaseEvent(QMouseEvent* e) {
  const int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
  const bool click = FPressed && e->button() == Qt::LeftButton && viewport()->rect().contains(x, y);
  FPressed = false;
  if (OnMouseUp) OnMouseUp(e->button(), e->modifiers(), x, y);
  if (click) {
    SelectRowItem();
    if (OnClick) OnClick();
  }
}

void TCustOutLine::mouseDoubleClickEvent(QMouseEvent* e) {
  mousePressEvent(e);
  FPressed = false;
  if (OnDblClick) OnDblClick();
  if (FSelectedNode) FSelectedNode->SetExpanded(!FSelectedNode->Expanded());
}
