// The root of the kit's non-visual components: texts about the component and its About
// marker.
#pragma once

#include <QObject>
#include <string>
#include <vector>

class TOIBaseComponent : public QObject {
  Q_OBJECT
public:
  explicit TOIBaseComponent(QObject* owner = nullptr);

  std::string Author = "No details";
  std::string Date = "No details";
  std::string Version = "No details";
  std::vector<std::string> Description{"No description"};

  // Always reads "-----"; assigning it does nothing.
  std::string About() const { return "-----"; }
  void SetAbout(const std::string&) {}
};

// Marks that the program carries the desktop theme resource; no behaviour of its own.
class TXPResource : public TOIBaseComponent {
  Q_OBJECT
public:
  explicit TXPResource(QObject* owner = nullptr);
};
