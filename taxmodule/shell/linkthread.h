// The background load of the municipality and postcode data at start-up, the guard setting that
// makes the next start load them on the main thread when a threaded load broke off, and the
// hand-over of the result to the main thread.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/kommunedata.h"

// Common settings "DataPlaceringer"/"CreateParseThread" (default true, registry only).
bool ReadCreateParseThread();
void WriteCreateParseThread(bool value);

// Runs the load once on a thread of its own. Completion runs on the main thread once the data
// are the run's; Failure (with the load's message) runs there instead when the load failed.
// After either the guard setting is true again, so the next start uses the thread again: only a
// start that never came back from the load falls back to the main thread. The object deletes
// itself afterwards; its parent (the main window) may delete it earlier, which waits for the
// thread and drops the result.
class TLinkThread : public QObject {
  Q_OBJECT
public:
  TLinkThread(const std::string& dataFolder, std::function<void()> completion,
              std::function<void(const std::string&)> failure, QObject* mainForm,
              uint16_t incomeYear);

  const std::string DataFolder;
  const uint16_t IncomeYear;

private:
  void Done();
  std::function<void()> Completion;
  std::function<void(const std::string&)> Failure;
  TKommuneDataLoader Loader;
};
