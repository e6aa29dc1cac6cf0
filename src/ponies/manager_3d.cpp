/*
 * Fills the tables that pony looks are put together from: the template meshes and the paths of
 * their pictures. One method loads meshes, the other only builds strings, and neither reads what
 * the other wrote, so their order is free. Entry positions are the numbers looks refer to, so
 * moving an entry changes what existing numbers mean.
 */
#include "ponies/manager_3d.h"

#include "engine3d/procedural.h"

// Null until something assigns a manager.
std::shared_ptr<T3DManager> c3d;

int T3DManager::wczytajObiekty3d() {
  kucyk = LoadAnimMesh("gfx/3d/kucyk.b3d");
  dj = LoadAnimMesh("gfx/3d/dj.b3d");
  // File numbers start at 1 and indices at 0, so okulary[2] comes from okulary03.b3d. The leading
  // zero is fixed text: a tenth file would be asked for as 010.
  for (int i = 0; i < 3; ++i)
    okulary[i] = LoadAnimMesh("gfx/3d/okulary/okulary0" + std::to_string(i + 1) + ".b3d");
  for (int i = 0; i < 5; ++i)
    wlosy[i] = LoadAnimMesh("gfx/3d/wlosy/wlosy0" + std::to_string(i + 1) + ".b3d");
  for (int i = 0; i < 5; ++i)
    ogony[i] = LoadAnimMesh("gfx/3d/ogony/ogon0" + std::to_string(i + 1) + ".b3d");
  return 0;
}

int T3DManager::setupFiles() {
  const std::string tatoo = "gfx/3d/tatoo/", stroje = "gfx/3d/stroje/", wlos = "gfx/3d/wlosy/",
                    ogn = "gfx/3d/ogony/", body = "gfx/3d/body/";
  // Tattoo 7 is entry 6, tatu07b.png; there is no empty entry for none, unlike the scarves and
  // socks below.
  tatooTexFile = {tatoo + "tatu01.png",  tatoo + "tatu02.png", tatoo + "tatu03.png",
                  tatoo + "tatu04.png",  tatoo + "tatu05.png", tatoo + "tatu06.png",
                  tatoo + "tatu07b.png", tatoo + "tatu08b.png"};
  // Not in file-name order: the game's own numbering of the scarves.
  chustyTexFile = {"",
                   stroje + "chust01.png",
                   stroje + "chust01b.png",
                   stroje + "chust01d.png",
                   stroje + "chust01c.png",
                   stroje + "chust01e.png",
                   stroje + "chust02.png",
                   stroje + "chust04.png",
                   stroje + "chust03.png"};
  // The empty entry 0 keeps the number and the index equal: socks 6 is skarpet02.png.
  socksTexFile = {"",
                  stroje + "skarpet01.png",
                  stroje + "skarpet01b.png",
                  stroje + "skarpet01c.png",
                  stroje + "skarpet01d.png",
                  stroje + "skarpet01e.png",
                  stroje + "skarpet02.png",
                  stroje + "skarpet03.png",
                  stroje + "skarpet04.png"};
  const char* colours[6] = {"Fiolet", "Pomaran", "Zielonka", "Zolte", "Blue", "Siwe"};
  // Colours 0 to 5 have separate mane and tail pictures; colour 4 gives wlosyBlue.jpg and
  // ogonBlue.jpg.
  for (int i = 0; i < 6; ++i) {
    wlosyTexFile[i] = wlos + "wlosy" + colours[i] + ".jpg";
    ogonTexFile[i] = ogn + "ogon" + colours[i] + ".jpg";
  }
  // The last three tail colours share the mane's images.
  wlosyTexFile[6] = ogonTexFile[6] = wlos + "wlosyBiale.jpg";
  wlosyTexFile[7] = ogonTexFile[7] = wlos + "wlosyBlack.jpg";
  wlosyTexFile[8] = ogonTexFile[8] = wlos + "tecza2.jpg";
  const char* bodies[9] = {"blue",  "viol",  "brown", "orange", "pink",
                           "green", "white", "black", "red"};
  // The order of bodies is the body colour number, so 3 is body-orange.jpg.
  for (int i = 0; i < 9; ++i) bodyTexFile[i] = body + "body-" + bodies[i] + ".jpg";
  return 0;
}
