// A window's "running" flag, or a value of the same kind, held while one of its routines runs.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

// Sets Value, a member of Window's, to Held for as long as it lives and then gives it back the
// value it found, also when the routine leaves by an exception; AtEnd runs after that. A window
// freed meanwhile (a modal loop in the routine may free it, or the program's end) is left alone,
// its value gone with it, and AtEnd does not run.
template <class T>
class THeldValue {
public:
  THeldValue(T& value, T held, QObject* window, std::function<void()> atEnd = {})
      : FValue(value), FFound(value), FFirst(value != held), FWindow(window), FAtEnd(std::move(atEnd)) {
    FValue = std::move(held);
  }
  ~THeldValue() {
    if (!FWindow) return;
    FValue = FFound;
    if (FAtEnd) FAtEnd();
  }
  THeldValue(const THeldValue&) = delete;
  THeldValue& operator=(const THeldValue&) = delete;

  // False when the value was held already: a run of the routine is under way further out.
  bool First() const { return FFirst; }

private:
  T& FValue;
  const T FFound;
  const bool FFirst;
  QPointer<QObject> FWindow;
  std::function<void()> FAtEnd;
};

// Flag true while the routine runs.
class THeldFlag : public THeldValue<bool> {
public:
  THeldFlag(bool& flag, QObject* window, std::function<void()> atEnd = {})
      : THeldValue<bool>(flag, true, window, std::move(atEnd)) {}
};
