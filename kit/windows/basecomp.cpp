#include "kit/windows/basecomp.h"

TOIBaseComponent::TOIBaseComponent(QObject* owner) : QObject(owner) {}

TXPResource::TXPResource(QObject* owner) : TOIBaseComponent(owner) {
  Date = "2004";
  Version = "1.00";
  Description = {"Inkluderer ressourcen \"WindowsXP.res\""};
}
