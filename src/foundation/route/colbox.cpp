/*
 * Defines the one global list of collision boxes.
 */
#include "foundation/route/colbox.h"

std::list<std::shared_ptr<TColbox>> listaColboxow;
