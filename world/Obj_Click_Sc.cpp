/*
 * Turns a tap into one of three actions, chosen by the number in Obj_Open_Num at that moment, and
 * runs the three-lock check. The actions reach sounds, messages and the hint object through the
 * Player_Sc that hub() fetches, so onStart must have set Player first. The lock check does not
 * depend on the tap kind: is_EvnetCheck copies the lock states into is_Lock_List, tests them there
 * and opens the way when they are all true.
 */
#include "world/Obj_Click_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "world/Event_Sc.h"
#include "world/list_access.h"

namespace sw {

namespace {
// Tap kinds (Obj_Open_Num).
constexpr int kAtKeyPad = 1;
constexpr int kAtEventButton = 2;
constexpr int kPowerSwitch = 3;
constexpr int kPowerSound = 7;  // first sound manager
}  // namespace

void Obj_Click_Sc::onStart() {
  // Clears a kind that came with the stage data, so a tap does nothing until a kind is set again.
  Obj_Open_Num = 0;
  Player = findWithTag("Player");
}

Player_Sc& Obj_Click_Sc::hub() const { return Player->component<Player_Sc>(); }

// The tap keeps its kind: tapping again repeats it while the character stays in the area.
void Obj_Click_Sc::onTap() {
  switch (Obj_Open_Num) {
    case kAtKeyPad:
      openKeyPad();
      return;
    case kAtEventButton:
      pressEventButton();
      return;
    case kPowerSwitch:
      powerOn();
      return;
    default:
      return;
  }
}

void Obj_Click_Sc::openKeyPad() {
  Main_KeyPadd->SetActive(true);
  hub().is_SoundPlay(kKeyPadSound);
  hub().Hint_Obj->SetActive(false);
}

void Obj_Click_Sc::pressEventButton() {
  Main_KeyPadd->component<Animator>().SetTrigger("is_Open");
  hub().is_Playaer_Ben();
  hub().Hint_Obj->SetActive(false);
  hub().is_SoundPlay(kEventButtonSound);
  objectAt(Obj_List, 0).SetActive(false);
}

void Obj_Click_Sc::powerOn() {
  Player_Sc& player = hub();
  player.Hint_Obj->SetActive(false);
  player.is_SoundPlay(kPowerSound);
  player.Move_Obj->component<Animator>().SetTrigger("is_Go");
  player.is_PopUP("전원이 들어왔다.");
  // The same flag that openAllLocks sets, so either route opens the way.
  player.is_DoorOpen = true;
}

void Obj_Click_Sc::is_EvnetCheck(const std::string& text) {
  // The states are refreshed first, so the test does not work on values from an earlier call. With
  // locks true, true, false nothing else happens.
  readLocks();
  if (allLocksOpen()) openAllLocks(text);
}

// Lock k is the first element of is_Ok_List of the event object Obj_List[k].
void Obj_Click_Sc::readLocks() {
  // is_Lock_List must already hold three elements: setBoolAt raises an error past the end and does
  // not grow the list.
  for (int k = 0; k < kLockCount; ++k) {
    const bool open = boolAt(objectAt(Obj_List, k).component<Event_Sc>().is_Ok_List, 0);
    setBoolAt(is_Lock_List, k, open);
  }
}

bool Obj_Click_Sc::allLocksOpen() const {
  for (int k = 0; k < kLockCount; ++k)
    if (!boolAt(is_Lock_List, k)) return false;
  return true;
}

void Obj_Click_Sc::openAllLocks(const std::string& text) {
  Player_Sc& player = hub();
  player.is_SoundPlay(kAllLocksSound);
  player.is_PopUP(text);
  player.is_DoorOpen = true;
  for (int k = 0; k < kLockCount; ++k) objectAt(Obj_List, k).SetActive(false);
  objectAt(Sub_Obj_List, 0).SetActive(false);
  // Element 1 loses only its contact area and is not hidden, unlike element 0.
  objectAt(Sub_Obj_List, 1).component<TriggerArea>().setEnabled(false);
  objectAt(Sub_Obj_List, 2).component<Animator>().SetTrigger("is_Go");
}

const Registration objClickRegistration = ComponentClass<Obj_Click_Sc>("Obj_Click_Sc")
                                              .field("Player", &Obj_Click_Sc::Player)
                                              .field("test", &Obj_Click_Sc::test)
                                              .field("Obj_Open_Num", &Obj_Click_Sc::Obj_Open_Num)
                                              .field("Main_KeyPadd", &Obj_Click_Sc::Main_KeyPadd)
                                              .field("this_Obj_num", &Obj_Click_Sc::this_Obj_num)
                                              .field("Obj_List", &Obj_Click_Sc::Obj_List)
                                              .field("EventCount", &Obj_Click_Sc::EventCount)
                                              .field("Sub_Obj_List", &Obj_Click_Sc::Sub_Obj_List)
                                              .field("is_Lock_List", &Obj_Click_Sc::is_Lock_List)
                                              .op("is_EvnetCheck", &Obj_Click_Sc::is_EvnetCheck);

}  // namespace sw
