/*
 * Draws a pony's wish icons, clearing Overed first and resetting scale and alpha afterwards.
 */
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
