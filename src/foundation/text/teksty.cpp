/*
 * Holds the shared text table, null until one is assigned.
 */
#include "foundation/text/teksty.h"

#include "foundation/tsc/tsc_file.h"

std::shared_ptr<TTSCFile> Teksty;
