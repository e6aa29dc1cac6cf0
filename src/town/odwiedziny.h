// Town places to visit. So far: the record, the place list and an empty class loader.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TTSCFile;

class TOdwiedziny {
 public:
  virtual ~TOdwiedziny() = default;
  std::string tytul;
  std::string typ;
  std::string kosztTxt;
  std::string opis;
  std::string przycisk;
  std::string plik;
  int koszt = 0;
  int maxH = 0;
  int minH = 0;
  int czas = 0;
  int id = 0;
  int x = 0;
  int y = 0;
  float fade = 0;
  float dFade = 0;
  std::shared_ptr<plat::Image> img;
  std::shared_ptr<plat::Image> img2;

  // The places file, kept by the loader.
  static std::shared_ptr<TTSCFile> file;
  // Rebuilds the place list from the language's places file.
  static int wczytaj();
};

extern std::list<std::shared_ptr<TOdwiedziny>> listaOdwiedzin;
extern std::shared_ptr<TOdwiedziny> odwiedziny;
