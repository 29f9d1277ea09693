// Standard dialogs of the main window.
#include "taxmodule/standarddialoger.h"

#include <QFileDialog>
#include <vector>

#include "taxmodule/vinduer.h"

std::string QtFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= filter.size()) {
    const std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::string result;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) continue;
    if (!result.empty()) result += ";;";
    // The text already names the mask; Qt takes the mask from the parentheses.
    result += parts[i].find('(') != std::string::npos ? parts[i] : parts[i] + " (" + parts[i + 1] + ")";
  }
  return result;
}

void RegisterStandardDialoger() {
  TVinduesFabrikker& f = VinduesFabrikker();
  if (!f.GemKundeFil)
    f.GemKundeFil = [](const std::string& filter, const std::string& folder, const std::string& proposed) {
      const QString start = QString::fromStdString(folder + proposed);
      return QFileDialog::getSaveFileName(nullptr, QString(), start, QString::fromStdString(QtFilter(filter)),
                                          nullptr, QFileDialog::DontConfirmOverwrite)
          .toStdString();
    };
}
