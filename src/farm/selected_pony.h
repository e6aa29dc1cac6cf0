#pragma once

#include <memory>

#include "farm/farma.h"

// The pony picked on the farm; null without a farm.
inline std::shared_ptr<TKucyk> selectedPony() { return farma ? farma->kucyk : nullptr; }
