// A label of the start dialog that carries an action: it shows the hand cursor while the mouse
// is over it and reports clicks.
#pragma once

#include <QLabel>
#include <memory>

#include "kit/dialogs/actiontypes.h"

class QTimer;

class EActionLabelException : public Exception {
public:
  using Exception::Exception;
};

class TActionLabel : public QLabel {
  Q_OBJECT
public:
  explicit TActionLabel(QWidget* parent = nullptr);
  ~TActionLabel() override;

  TActionObj* ActionObj() const { return FActionObj.get(); }
  // Takes ownership; a last-used action without an existing file is refused
  // (EActionLabelException), and the label keeps its old action.
  void SetActionObj(std::unique_ptr<TActionObj> value);

  // Marks the lines the dialog creates (1) apart from its fixed labels (0).
  int Tag = 0;

signals:
  void Click(TActionLabel* sender);

protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  void HoverTick();
  std::unique_ptr<TActionObj> FActionObj;
  QTimer* FHoverTimer = nullptr;
};
