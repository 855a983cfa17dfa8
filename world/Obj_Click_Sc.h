#pragma once
// The tap surface (tagged "Obj_Manager"): the character's contacts switch it on at a keypad or an
// event button and set its tap kind. It also holds the three-lock check, which opens the way once
// three event objects report their locks open.
#include <string>

#include "engine/script.h"

namespace sw {

class Player_Sc;

class Obj_Click_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef Player;  // first frame: the object tagged "Player"
  int32_t test = 0;
  int32_t Obj_Open_Num = 0;  // tap kind: 1 at a keypad, 2 at an event button (set by contacts)
  ObjectRef Main_KeyPadd;    // kind 1: the panel shown; kind 2: receives "is_Open"
  int32_t this_Obj_num = 0;
  List<ObjectRef> Obj_List;  // kind 2: element 0 is hidden; lock check: the three event objects
  int32_t EventCount = 0;
  List<ObjectRef> Sub_Obj_List;  // lock check: the three objects changed when all are open
  List<bool> is_Lock_List;       // lock check: the last read state of locks 0, 1, 2

  void onStart() override;
  void onTap() override;

  // The three-lock check; TEXT is the message shown when all three are open.
  void is_EvnetCheck(const std::string& text);

 private:
  Player_Sc& hub() const;
  void openKeyPad();
  void pressEventButton();
  void powerOn();
  void readLocks();
  bool allLocksOpen() const;
  void openAllLocks(const std::string& text);
};

// Sounds of the first sound manager.
inline constexpr int kKeyPadSound = 5;
inline constexpr int kEventButtonSound = 0;
inline constexpr int kAllLocksSound = 9;

// The three-lock check reads this many locks.
inline constexpr int kLockCount = 3;

}  // namespace sw
