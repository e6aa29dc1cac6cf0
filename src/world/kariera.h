// Jobs of the career branches. So far: the job list and an empty class loader.
#pragma once
#include <list>
#include <memory>

class TZawod {
 public:
  virtual ~TZawod() = default;
  int id = 0;
  static int load();
};

extern std::list<std::shared_ptr<TZawod>> listaZawodow;
