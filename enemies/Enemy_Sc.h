#pragma once
// A marker script that some monsters carry: it has no fields and does nothing.
#include "engine/script.h"

namespace sw {

class Enemy_Sc : public Script {};

}  // namespace sw
