// What the foundation reads and writes of a pony. The pony record belongs to the ponies
// subsystem, which fills these in when it is set up; until then a pony has no name, sex
// or place here, and naming one does nothing.
#pragma once
#include <functional>
#include <string>

class TKucyk;

struct TPonyAccess {
  std::function<std::string(const TKucyk&)> imie;
  std::function<void(TKucyk&, const std::string&)> nadajImie;
  std::function<std::string(const TKucyk&)> plec;
  std::function<std::string(const TKucyk&)> lokalizacja;
};

extern TPonyAccess ponyAccess;

std::string ponyName(const TKucyk& pony);
void setPonyName(TKucyk& pony, const std::string& name);
std::string ponySex(const TKucyk& pony);
std::string ponyPlace(const TKucyk& pony);
