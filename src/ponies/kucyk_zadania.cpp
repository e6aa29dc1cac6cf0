// Sub-action steps still to come, and the stranger's routine.
#include "ponies/kucyk.h"

// clang-format off
int TKucyk::AKCJA_2_czekaNaRozmowe() { return 0; }  // stand-in: waiting for a talk
int TKucyk::AKCJA_2_idzieRozmawiac() { return 0; }  // stand-in: walking to a talk
int TKucyk::AKCJA_2_idzieDoSpecjala() { return 0; }  // stand-in: care equipment
int TKucyk::AKCJA_2_prawieSzczotka() { return 0; }  // stand-in: care equipment
int TKucyk::AKCJA_2_prawiePrysznic() { return 0; }  // stand-in: care equipment
int TKucyk::AKCJA_2_prawieHydrant() { return 0; }  // stand-in: care equipment
int TKucyk::AKCJA_2_prawieNawoz() { return 0; }  // stand-in: care equipment
int TKucyk::AKCJA_2_hydrant() { return 0; }  // stand-in: care equipment
int TKucyk::AKCJA_2_szczotka() { return 0; }  // stand-in: care equipment
int TKucyk::AKCJA_2_prysznic() { return 0; }  // stand-in: care equipment
int TKucyk::AKCJA_2_nawoz() { return 0; }
int TKucyk::AKCJA_2_idzieZbierac() { return 0; }  // stand-in: collecting
int TKucyk::AKCJA_2_idzieZbieracPoletko() { return 0; }  // stand-in: harvesting
int TKucyk::AKCJA_2_obracaDoZbieraniaPoletka() { return 0; }  // stand-in: harvesting
int TKucyk::AKCJA_2_zbieraPoletko() { return 0; }  // stand-in: harvesting
int TKucyk::AKCJA_2_obracaDoZbierania() { return 0; }  // stand-in: collecting
int TKucyk::AKCJA_2_zbiera() { return 0; }  // stand-in: collecting
int TKucyk::AKCJA_2_rozmawia() { return 0; }  // stand-in: talking
int TKucyk::AKCJA_2_skok() { return 0; }  // stand-in: hops
int TKucyk::AKCJA_2_fireWorks() { return 0; }  // stand-in: fireworks
int TKucyk::AKCJA_2_idzieDoKlas() { return 0; }  // stand-in: hopscotch
int TKucyk::AKCJA_2_obracaDoKlas() { return 0; }  // stand-in: hopscotch
int TKucyk::AKCJA_2_klasy() { return 0; }  // stand-in: hopscotch
int TKucyk::AKCJA_2_kiosk() { return 0; }  // stand-in: the kiosk
int TKucyk::AKCJA_2_idzieDoKiosku() { return 0; }  // stand-in: the kiosk
int TKucyk::zakonczRozmowe(int) { return 0; }  // stand-in: talking
int TKucyk::uposledzonyKucyk() { return 0; }  // stand-in: the stranger's routine
// clang-format on
