#include "economy/konstrukt.h"

#include "shell/gorne_gui.h"
#include "world/world_time.h"

std::shared_ptr<TKonstrukt> konstrukt;

int TKonstrukt::clear() {
  obiekt.reset();
  specjal.reset();
  img.reset();
  obiekcior.reset();
  stajnia.reset();
  Kat = -1;
  usuwanie = 0;
  plotek = 0;
  xPlotka = yPlotka = -1;
  SPECJALNY = 0;
  stajniaDoUsuniecia = 0;
  postawiono = {};
  const bool lastSteps = WorldTime && WorldTime->warunek == 4 && WorldTime->lekcja == 3 &&
                         (WorldTime->krokTutoriala == 3 || WorldTime->krokTutoriala == 4);
  if (!lastSteps && gornegui) gornegui->normalGameTime();
  return 0;
}

int TKonstrukt::dziala() {
  return img || obiekt || specjal || obiekcior || stajnia || SPECJALNY || stajniaDoUsuniecia ? 1
                                                                                              : 0;
}

int TKonstrukt::draw() {
  // stand-in: the building tool is not built
  return 0;
}

int TKonstrukt::drawTekst() {
  // stand-in: the building tool is not built
  return 0;
}

int TKonstrukt::use() {
  // stand-in: the building tool places and removes nothing yet
  return 0;
}

int TKonstrukt::update() {
  // stand-in: the building tool does not follow the pointer yet
  return 0;
}
