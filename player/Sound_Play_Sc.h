#pragma once
// The clip list of a sound manager object: a sound number is an index into it, and the manager's
// own sound source plays one clip at a time.
#include "engine/assets.h"
#include "engine/script.h"

namespace sw {

class Sound_Play_Sc : public Script {
 public:
  List<SoundClip> AudioList;

  // Restarts the source on this object with clip NUM (an engine error outside the list).
  void is_Play(int num);

  int clipCount() const { return AudioList.Count(); }
};

}  // namespace sw
