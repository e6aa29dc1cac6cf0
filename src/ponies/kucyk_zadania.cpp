// Sub-action steps still to come, and the stranger's routine.
#include "ponies/kucyk.h"

// clang-format off
int TKucyk::AKCJA_2_czekaNaRozmowe() { return 0; }  // stand-in: waiting for a talk
int TKucyk::AKCJA_2_idzieRozmawiac() { return 0; }  // stand-in: walking to a talk
int TKucyk::AKCJA_2_idzieZbierac() { return 0; }  // stand-in: collecting
int TKucyk::AKCJA_2_idzieZbieracPoletko() { return 0; }  // stand-in: harvesting
int TKucyk::AKCJA_2_obracaDoZbieraniaPoletka() { return 0; }  // stand-in: harvesting
int TKucyk::AKCJA_2_zbieraPoletko() { return 0; }  // stand-in: harvesting
int TKucyk::AKCJA_2_obracaDoZbierania() { return 0; }  // stand-in: collecting
int TKucyk::AKCJA_2_zbiera() { return 0; }  // stand-in: collecting
int TKucyk::AKCJA_2_rozmawia() { return 0; }  // stand-in: talking
int TKucyk::zakonczRozmowe(int) { return 0; }  // stand-in: talking
// clang-format on

int TKucyk::rozmawiaj(const std::shared_ptr<TKucyk>& inny) {
  // stand-in: the conversation panel is not opened yet; both ponies stop
  dPrzedmiot = inny;
  akcja = "noaction";
  akcja2 = "noaction";
  if (inny) {
    inny->akcja = "noaction";
    inny->akcja2 = "noaction";
  }
  return 0;
}
