#include "platform/draw2d.h"
#include "ponies/kucyk.h"
#include "shell/zachcianka.h"

int TKucyk::rysujEmotyGUI(int flag) {
  TZachcianka::Overed = nullptr;
  for (const auto& z : listaZachcianek)
    if (z) z->RysujIkone(flag);
  plat::setScale(1, 1);
  plat::setAlpha(1);
  return 0;
}

int TKucyk::czyMoznaPokazac() const {
  return lokalizacja == "FARMA" && akcja != "powrotNaFarme" ? 1 : 0;
}

int TKucyk::Update(const std::string&) {
  // stand-in: a pony's frame of life is not built yet
  return 0;
}

int TKucyk::AKCJA_2_odpoczywa() {
  // stand-in: resting is not built yet
  return 0;
}
