// The proportional panel.
#include "kit/controls/cpropane.h"

#include <QResizeEvent>
#include <algorithm>
#include <cfenv>
#include <cmath>


namespace {

int RoundEven(long double v) {
  const int old = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const long double r = std::nearbyint(v);
  std::fesetround(old);
  return static_cast<int>(r);
}

// Half away from zero, to four decimals.
double Round4(long double v) { return static_cast<double>(std::round(v * 10000.0L) / 10000.0L); }

int Pos(const QWidget* w, bool horizontal) { return horizontal ? w->x() : w->y(); }
int Size(const QWidget* w, bool horizontal) { return horizontal ? w->width() : w->height(); }

void SetPos(QWidget* w, bool horizontal, int v) {
  if (horizontal) w->move(v, w->y());
  else w->move(w->x(), v);
}

void SetSize(QWidget* w, bool horizontal, int v) {
  if (horizontal) w->resize(std::max(0, v), w->height());
  else w->resize(w->width(), std::max(0, v));
}

}  // namespace

TProPanel::TProPanel(QWidget* owner) : QFrame(owner), Owner(owner) {
  if (owner) {
    BaseWidth = owner->width();
    BaseHeight = owner->height();
  }
}

std::vector<QWidget*> TProPanel::Children() const {
  std::vector<QWidget*> out;
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) out.push_back(w);
  return out;
}

void TProPanel::Record(bool horizontal, std::vector<QWidget*>& kids, TAxis& a, int& count) {
  const int n = static_cast<int>(kids.size());
  a.Pos.assign(n, 0);
  for (int i = 0; i < n; ++i) a.Pos[i] = Pos(kids[i], horizontal);
  a.Order.resize(n);
  for (int i = 0; i < n; ++i) a.Order[i] = i;
  std::stable_sort(a.Order.begin(), a.Order.end(), [&](int x, int y) { return a.Pos[x] < a.Pos[y]; });
  std::vector<int> distinct(a.Pos);
  std::sort(distinct.begin(), distinct.end());
  count = std::max(1, static_cast<int>(std::unique(distinct.begin(), distinct.end()) - distinct.begin()));
}

void TProPanel::Place(bool horizontal, std::vector<QWidget*>& kids, TAxis& a, int first) {
  for (size_t k = 0; k < a.Order.size(); ++k) {
    QWidget* w = kids[a.Order[k]];
    SetSize(w, horizontal, a.Size[k]);
    if (k == 0) {
      SetPos(w, horizontal, first);
      continue;
    }
    const QWidget* pred = kids[a.Order[k - 1]];
    if (a.Pos[a.Order[k]] == a.Pos[a.Order[k - 1]]) SetPos(w, horizontal, Pos(pred, horizontal));
    else SetPos(w, horizontal, Pos(pred, horizontal) + Size(pred, horizontal) + a.Gap[k - 1]);
  }
}

void TProPanel::DoResize() {
  std::vector<QWidget*> kids = Children();
  if (kids.empty() || kids.size() > 100) return;  // the recorded tables hold a hundred
  const bool horiz = PropMode == AlignProType::pmHorizontal || PropMode == AlignProType::pmBoth;
  const bool vert = PropMode == AlignProType::pmVertical || PropMode == AlignProType::pmBoth;
  if (FirstResize) {
    FirstResize = false;
    for (bool h : {true, false}) {
      TAxis& a = h ? H : V;
      int& count = h ? Columns : Rows;
      for (QWidget* w : kids)
        if (Pos(w, h) < 0) SetPos(w, h, 0);
      Record(h, kids, a, count);
      if ((h ? horiz : vert) && kids.size() >= 2) {
        // Children that overlap their left (upper) neighbour join its column (row).
        for (size_t k = 1; k < a.Order.size(); ++k) {
          QWidget* w = kids[a.Order[k]];
          const QWidget* pred = kids[a.Order[k - 1]];
          if (Pos(w, h) < Pos(pred, h) + Size(pred, h)) SetPos(w, h, Pos(pred, h));
        }
        Record(h, kids, a, count);
      }
      const int base = h ? BaseWidth : BaseHeight;
      const size_t n = a.Order.size();
      a.Size.assign(n, 0);
      a.Ratio.assign(n, 0);
      a.Gap.assign(n, 0);
      for (size_t k = 0; k < n; ++k) {
        const QWidget* w = kids[a.Order[k]];
        a.Size[k] = Size(w, h);
        a.Ratio[k] = base > 0 ? Round4(static_cast<long double>(a.Size[k]) / base) : 0;
        if (k + 1 < n) a.Gap[k] = Pos(kids[a.Order[k + 1]], h) - (Pos(w, h) + Size(w, h));
      }
      const QWidget* last = kids[a.Order.back()];
      (h ? RightMargin : BottomMargin) = base - (Pos(last, h) + Size(last, h));
    }
    FirstLeft = Pos(kids[H.Order.front()], true);
    FirstTop = Pos(kids[V.Order.front()], false);
  }
  if (PropMode == AlignProType::pmNone) return;
  for (bool h : {true, false}) {
    if (!(h ? horiz : vert)) continue;
    TAxis& a = h ? H : V;
    const int base = h ? BaseWidth : BaseHeight;
    if (base <= 0) continue;  // no size to be proportional to
    // Widths follow the panel, heights the owner.
    const int extent = h ? width() : (Owner ? Owner->height() : height());
    for (size_t k = 0; k < a.Order.size(); ++k) a.Size[k] = RoundEven(static_cast<long double>(extent) * a.Ratio[k]);
    Place(h, kids, a, h ? FirstLeft : FirstTop);
    int edge = 0;
    for (const QWidget* w : kids) edge = std::max(edge, Pos(w, h) + Size(w, h));
    const int step = (extent - edge - (h ? RightMargin : BottomMargin)) / (h ? Columns : Rows);
    if (step != 0) {
      for (int& s : a.Size) s += step;
      Place(h, kids, a, h ? FirstLeft : FirstTop);
    }
  }
}

void TProPanel::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  DoResize();
}
