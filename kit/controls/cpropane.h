// A panel that, whenever it is resized, resizes and moves its child controls so that they keep
// the proportions and gaps they had at the first layout.
#pragma once

#include <QFrame>
#include <vector>

enum class AlignProType { pmNone = 0, pmHorizontal = 1, pmVertical = 2, pmBoth = 3 };

class TProPanel : public QFrame {
  Q_OBJECT
public:
  // Owner: the form whose size at construction is the base size.
  explicit TProPanel(QWidget* owner);

  AlignProType PropMode = AlignProType::pmHorizontal;
  int BaseWidth = 0, BaseHeight = 0;
  int Columns = 1, Rows = 1;
  int FirstLeft = 0, FirstTop = 0, RightMargin = 0, BottomMargin = 0;
  bool FirstResize = true;

  // The resize handling; the widget's own resize calls it.
  void DoResize();

protected:
  void resizeEvent(QResizeEvent* e) override;

private:
  // One axis: the children sorted by position, their recorded positions, gaps, sizes, ratios.
  struct TAxis {
    std::vector<int> Order;     // child indexes sorted by position
    std::vector<int> Pos;       // recorded position per child index
    std::vector<int> Gap;       // gap after the child at each sorted position
    std::vector<int> Size;      // current size per sorted position
    std::vector<double> Ratio;  // size ratio per sorted position
  };
  std::vector<QWidget*> Children() const;
  void Record(bool horizontal, std::vector<QWidget*>& kids, TAxis& a, int& count);
  void Place(bool horizontal, std::vector<QWidget*>& kids, TAxis& a, int first);
  TAxis H, V;
  QWidget* Owner;
};
