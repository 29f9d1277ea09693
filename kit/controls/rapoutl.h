// The outline grid: a tree of texts with data pointers shown as a one-column grid, one row per
// visible item, indented by level with tree lines and pictures; expanded and collapsed by key,
// mouse and code. Items have 1-based indexes in tree order; the tree reads and writes a
// tab-indented text form. Two owner-drawn styles let the caller paint the text.
#pragma once

#include <QAbstractScrollArea>
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/exception.h"
#include "kit/widgets/forms.h"

class QPainter;
class TCustOutLine;

// The error the outline raises to its callers.
class EOutlineError : public Exception {
public:
  using Exception::Exception;
};

enum class TOutlineStyle {
  osText, osPlusMinusText, osPictureText, osPlusMinusPictureText, osTreeText, osTreePictureText,
  osTreePicOwnDrw, osTextOwnDrw
};
enum class TOutlineOption { ooDrawTreeRoot, ooDrawFocusRect, ooStretchBitmaps };
using TOutlineOptions = std::set<TOutlineOption>;
enum class TOutlineType { otStandard, otOwnerDraw };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

struct TOwnerDrawState {
  bool odSelected = false;
  bool odFocused = false;
};

// One item of the outline; owned by its parent, the top level by the outline's hidden root.
class TOutlineNode {
public:
  TOutlineNode(const TOutlineNode&) = delete;
  TOutlineNode& operator=(const TOutlineNode&) = delete;
  ~TOutlineNode();

  const std::string& Text() const { return FText; }
  void SetText(const std::string& text);
  void* Data = nullptr;  // not owned

  TOutlineNode* Parent() const { return FParent; }
  const std::vector<std::unique_ptr<TOutlineNode>>& Items() const { return FItems; }
  bool HasItems() const { return !FItems.empty(); }
  TCustOutLine* Outline() const { return FOutline; }

  // The 1-based position among all items in tree order, hidden ones included.
  int32_t Index() const;
  // Rows the expanded subtree takes below the node.
  int32_t VisibleCount() const { return FVisibleCount; }
  // Top-level items are level 1.
  int32_t Level() const;
  // Shown: every ancestor is expanded.
  bool IsVisible() const;

  bool Expanded() const { return FExpanded; }
  void SetExpanded(bool on);
  void Expand();
  void Collapse();
  // The node and every descendant.
  void FullExpand();

private:
  friend class TCustOutLine;
  TOutlineNode(TCustOutLine* outline, const std::string& text, void* data);
  TCustOutLine* FOutline;
  TOutlineNode* FParent = nullptr;
  std::vector<std::unique_ptr<TOutlineNode>> FItems;
  std::string FText;
  bool FExpanded = false;
  int32_t FIndex = 0;
  int32_t FVisibleCount = 0;
};

// The items as lines of the text form; string i is item i + 1.
class TOutlineStrings {
public:
  explicit TOutlineStrings(TCustOutLine& outline) : Outline(outline) {}
  // (level - 1) tabs, then the text.
  std::string Get(int32_t i) const;
  int32_t GetCount() const;
  // Level from the leading tabs and spaces, at most one below the last item; appended as the
  // last child of the nearest item one level up. Gives the new string index.
  int32_t Add(const std::string& s);
  // Placed at string index i by its indentation.
  void Insert(int32_t i, const std::string& s);
  void Delete(int32_t i);
  void* GetObject(int32_t i) const;
  void PutObject(int32_t i, void* data);
  void Clear();

private:
  TCustOutLine& Outline;
};

class TCustOutLine : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit TCustOutLine(QWidget* parent = nullptr);
  ~TCustOutLine() override;

  // Items. Index 0 of the add calls is the top level; they give the new index, or 0 after
  // showing an error through the application's error display.
  int32_t AddChildItem(int32_t index, const std::string& text);
  int32_t AddChildObject(int32_t index, const std::string& text, void* data);
  // Before item Index, as its sibling; 0 appends at the top level.
  int32_t InsertItem(int32_t index, const std::string& text);
  int32_t InsertObject(int32_t index, const std::string& text, void* data);
  void DeleteItem(int32_t index);
  void ClearItems();
  TOutlineNode* GetItemNode(int32_t index);
  int32_t ItemCount() const { return FItemCount; }
  // 0 when no item holds Data.
  int32_t FindDataItem(const void* data);
  // The item in the row under the client point; 0 outside the rows, -1 on an empty outline
  // above the bottom of its first row.
  int32_t ItemAtPos(int x, int y);
  int32_t SelectedItem() const;
  void SetSelectedItem(int32_t index);
  void ExpandAll();
  void CollapseAll();
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return FUpdateCount > 0; }

  // The text form: (level - 1) tabs, the text, CR LF; Windows-1252 bytes.
  void LoadFromStream(std::istream& in);
  void SaveToStream(std::ostream& out);
  TOutlineStrings& Lines() { return FLines; }

  // The grid: row R shows the (R + 1)-th visible item.
  int32_t RowCount() const;
  int32_t Row() const { return FRow; }
  void SetRow(int32_t row);
  int32_t TopRow() const { return FTopRow; }
  int ColWidth() const { return FColWidth; }
  int RowHeight() const { return FRowHeight; }
  int FontHeight() const { return FFontHeight; }
  TOutlineNode* RowNode(int32_t row) const;

  TOutlineStyle OutlineStyle() const { return FOutlineStyle; }
  void SetOutlineStyle(TOutlineStyle style);
  const TOutlineOptions& Options() const { return FOptions; }
  void SetOptions(const TOutlineOptions& options);
  TOutlineType Style() const { return FStyle; }
  void SetStyle(TOutlineType style);
  int ItemHeight() const { return FRowHeight; }
  void SetItemHeight(int height);
  std::string ItemSeparator = "\\";
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle bars);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style);
  QColor Color() const { return FColor; }
  void SetColor(const QColor& color);

  enum TPictureKind { PicPlus, PicMinus, PicOpen, PicClosed, PicLeaf };
  const QPixmap& Picture(TPictureKind kind) const { return FPictures[kind]; }
  // A null pixmap removes the picture; either way it counts as set.
  void SetPicture(TPictureKind kind, const QPixmap& picture);
  const QPixmap& PicturePlus() const { return FPictures[PicPlus]; }
  const QPixmap& PictureMinus() const { return FPictures[PicMinus]; }
  const QPixmap& PictureOpen() const { return FPictures[PicOpen]; }
  const QPixmap& PictureClosed() const { return FPictures[PicClosed]; }
  const QPixmap& PictureLeaf() const { return FPictures[PicLeaf]; }
  void SetPicturePlus(const QPixmap& p) { SetPicture(PicPlus, p); }
  void SetPictureMinus(const QPixmap& p) { SetPicture(PicMinus, p); }
  void SetPictureOpen(const QPixmap& p) { SetPicture(PicOpen, p); }
  void SetPictureClosed(const QPixmap& p) { SetPicture(PicClosed, p); }
  void SetPictureLeaf(const QPixmap& p) { SetPicture(PicLeaf, p); }
  bool PictureSet(TPictureKind kind) const { return FPicturesSet & (1u << kind); }

  // Events; Index is the item's index.
  std::function<void(TCustOutLine* sender, int32_t index)> OnExpand;
  std::function<void(TCustOutLine* sender, int32_t index)> OnCollapse;
  // Row number as Index with Style otOwnerDraw; the item's index in the owner-drawn styles.
  std::function<void(TCustOutLine* control, int32_t index, QPainter& canvas, const QRect& rect,
                     TOwnerDrawState state)> OnDrawItem;
  std::function<void(TCustOutLine* control, int32_t index, int& width)> OnGetItemWidth;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDown;
  std::function<void(Qt::KeyboardModifiers shift, int x, int y)> OnMouseMove;
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseUp;
  std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
  std::function<void()> Beep;

  QSize sizeHint() const override { return {121, 97}; }

protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  friend class TOutlineNode;
  friend class TOutlineStrings;
  // Attaches a new node under Parent before Before (appended when null) and gives its index.
  int32_t AttachNode(TOutlineNode* parent, TOutlineNode* before, std::unique_ptr<TOutlineNode> node);
  // A new item after Next's parent, taking Next and its later siblings as its children.
  void InsertAbove(TOutlineNode* next, const std::string& text);
  void HideSubtree(TOutlineNode* node);
  int32_t RecountVisible(TOutlineNode* node);
  void MarkChanged(int32_t from);
  void Renumber();
  TOutlineNode* Lookup(int32_t index);
  TOutlineNode* LastInSubtree(TOutlineNode* node) const;
  int32_t RowOf(const TOutlineNode* node) const;
  void AdjustVisible(TOutlineNode* node, int32_t delta);
  // Rows changed: the selection, the row and the column width follow (Measure: every visible
  // row measured again).
  void StructureChanged(bool measure = true);
  bool HorizontalBar() const;
  int ItemWidth(const TOutlineNode& node) const;
  void Loaded();
  void UpdateRowHeight();
  void UpdateScrollBars();
  void UpdateExtent();
  void MakeDefaultPictures();
  void ScrollToRow(int32_t row);
  void SelectNode(TOutlineNode* node);
  void SelectRowItem();
  int TextIndent(const TOutlineNode& node) const;
  int Delta() const { return (FRowHeight - FFontHeight) / 2; }
  bool OwnerDrawnText() const;
  void DrawRow(QPainter& p, int32_t row, const QRect& cell);
  void DrawPicture(QPainter& p, const QPixmap& pic, int slotLeft, int top);
  void DrawTreeLines(QPainter& p, const TOutlineNode& node, const QRect& cell);
  int Steps(int32_t steps) const { return steps * FRowHeight; }

  std::unique_ptr<TOutlineNode> FRoot;
  TOutlineNode* FSelectedNode = nullptr;
  TOutlineNode* FCurItem = nullptr;  // the last node looked up
  int FUpdateCount = 0;
  int FQuiet = 0;  // inside a cascade of expands or collapses: one repaint at its end
  bool FRenumberPending = false;
  int32_t FRenumberFrom = 1;  // every node before this position has its index right
  int32_t FItemCount = 0;
  int32_t FRow = 0;
  int32_t FTopRow = 0;
  int FColWidth = 0;
  int FRowHeight = 0;
  int FFontHeight = 0;
  TOutlineStyle FOutlineStyle = TOutlineStyle::osTreePictureText;
  TOutlineOptions FOptions{TOutlineOption::ooDrawTreeRoot, TOutlineOption::ooDrawFocusRect};
  TOutlineType FStyle = TOutlineType::otStandard;
  TScrollStyle FScrollBars = TScrollStyle::ssBoth;
  TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
  QColor FColor;
  QPixmap FPictures[5];
  unsigned FPicturesSet = 0;
  TOutlineStrings FLines{*this};
  bool FPressed = false;
};

// The published outline.
class TODrwOutLine : public TCustOutLine {
  Q_OBJECT
public:
  explicit TODrwOutLine(QWidget* parent = nullptr) : TCustOutLine(parent) {}
};
