// The job application window. So far: an empty set-up.
#pragma once
#include <memory>

class TZatrudnij {
 public:
  virtual ~TZatrudnij() = default;
  virtual int setup();
};

extern std::shared_ptr<TZatrudnij> zatrudnijKucyka;
