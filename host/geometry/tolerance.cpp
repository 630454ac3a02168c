/*
 * Holds the shared default tolerance, constant-initialised so that other static initialisers can
 * already use it.
 */
#include "host/geometry/tolerance.h"

constinit AcGeTol AcGeContext::gTol;
