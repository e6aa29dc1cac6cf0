// The placer of bought toys. So far: the object only.
#pragma once
#include <memory>

class TStawiacz {
 public:
  virtual ~TStawiacz() = default;
};

extern std::shared_ptr<TStawiacz> stawiacz;
