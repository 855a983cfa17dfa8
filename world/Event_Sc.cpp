/*
 * Runs the tap half of a configurable stage object and the operations that buttons and animation
 * events call on it. Creation looks up the character, its Player_Sc and the second sound manager,
 * and the later methods work through these references. A tap is dispatched on Obj_Num to one
 * handler, which combines pop-up text, picture, target objects, animation triggers and sounds
 * according to which fields are filled. The door flag lives in Player_Sc, so one event can set it
 * and another event's door reads it. The reflection table at the end makes fields and operations
 * reachable by name.
 */
#include "world/Event_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "inventory/stage_checks.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"
#include "world/list_access.h"
#include "world/world_checks.h"

namespace sw {

namespace {
// is_rand_text(1): the number is drawn from [kSignMin, kSignMaxExclusive), the word from 10 kinds.
constexpr int kSignMin = 5;
constexpr int kSignMaxExclusive = 977;
constexpr int kSignWordKinds = 10;
// is_player_ben sends the character this far to the left, out of every camera's view.
constexpr float kBenDistance = 3000.0f;
}  // namespace

// Player has to be found before its Player_Sc can be taken, and a missing sound manager is
// reported here by its tag. Starting ev_num at 1 means that is_rand_text(0), called before any
// draw, writes 2.
void Event_Sc::onCreate() {
  ev_num = 1;
  Player = findWithTag("Player");
  playerSc = Player->component<Player_Sc>();
  Item_Manager = findWithTag("Item_Manager");
  ObjectRef manager2 = findWithTag("Sound_Manager2");
  if (!manager2) raise("no active object tagged Sound_Manager2");
  sound_Manager2 = manager2->component<Sound_Play_Sc>();
}

// The methods in this file reach list elements by number through this helper, so an index means
// the same element in taps and in operations.
GameObject& Event_Sc::target(int index) { return objectAt(Evnt_Obj_List, index); }

// The text, the picture and the selected target: what a door or a sign shows when tapped.
void Event_Sc::showStep() {
  if (!Event_PopUp_Text.empty()) playerSc->is_PopUP(Event_PopUp_Text);
  // image_PopUp is used only when a picture is set, so an event without a picture can leave that
  // reference empty.
  if (!Event_PopUp_Image.empty()) image_PopUp->component<Image>().setSprite(Event_PopUp_Image);
  // With an empty list the selected number is ignored; otherwise it must be an index into the
  // list.
  if (!Evnt_Obj_List.empty()) target(Evnt_Obj_List_num).SetActive(true);
}

void Event_Sc::onTap() {
  // A press on a button or panel drawn over the object belongs to the UI and must not set off the
  // object behind it as well.
  if (pointerOverUI()) return;
  switch (Obj_Num) {
    case kTapDoor:
      tapDoor();
      return;
    case kTapShow:
      tapShow();
      return;
    case kTapAnimate:
      tapAnimate();
      return;
    case kTapMessage:
    case kTapMessageToo:
      tapMessage();
      return;
    default:
      return;
  }
}

// A contact event left at the default tap kind is a place to walk into, not a thing to tap.
bool Event_Sc::answersTap() const { return Obj_Num != kTapShow || Event_num == 0; }

// Both tests read the flag: the open branch does not change it, so only one branch runs.
void Event_Sc::tapDoor() {
  if (playerSc->is_DoorOpen) {
    playerSc->is_PopUP("문을 열었다.");
    sound_Manager2->is_Play(kDoorOpenSound);
    playerSc->is_Fade3_Next();
  }
  if (playerSc->is_DoorOpen) return;
  // A locked door can play up to three sounds: the fixed one here, then play_Sound_num on the
  // first manager and play_Sound_num2 on the second.
  sound_Manager2->is_Play(kDoorLockedSound);
  showStep();
  if (play_Sound_num != 0) playerSc->is_SoundPlay(play_Sound_num);
  if (play_Sound_num2 != 0) sound_Manager2->is_Play(play_Sound_num2);
}

void Event_Sc::tapShow() {
  showStep();
  // The selected target decides for the whole list: if it has an Animator, every target is sent
  // the trigger. showStep has already activated the selected target by then. A filled
  // Event_Anim_Text needs a filled list, because the target is looked up before the loop.
  if (!Event_Anim_Text.empty() && target(Evnt_Obj_List_num).tryComponent<Animator>()) {
    for (int i = 0; i < Evnt_Obj_List.Count(); ++i)
      target(i).component<Animator>().SetTrigger(Event_Anim_Text);
  }
  if (play_Sound_num != 0) playerSc->is_SoundPlay(play_Sound_num);
  if (play_Sound_num2 != 0) sound_Manager2->is_Play(play_Sound_num2);
}

// Unlike tapShow, this triggers the selected target alone and does not activate it, and it leaves
// play_Sound_num2 unplayed.
void Event_Sc::tapAnimate() {
  if (!Event_PopUp_Text.empty()) playerSc->is_PopUP(Event_PopUp_Text);
  is_Event_ANim_Start(Evnt_Obj_List_num, Event_Anim_Text);
  if (play_Sound_num != 0) playerSc->is_SoundPlay(play_Sound_num);
}

// Serves two tap kinds and touches no target, so the list may be empty.
void Event_Sc::tapMessage() {
  if (!Event_PopUp_Text.empty()) playerSc->is_PopUP(Event_PopUp_Text);
  if (play_Sound_num != 0) playerSc->is_SoundPlay(play_Sound_num);
}

// A character at x = 12 ends at x = -2988 with y and z unchanged. The move is relative, so a
// second call shifts it by the same distance again. Its camera goes off before the other comes on,
// so this method never has both active together.
void Event_Sc::is_player_ben() {
  Vec3 p = Player->position();
  Player->setPosition({p.x - kBenDistance, p.y, p.z});
  playerSc->is_not_Play = true;
  player_cameraaaa->SetActive(false);
  cameraaaa->SetActive(true);
}

void Event_Sc::is_Event_ANim_Start(int num, const std::string& text) {
  target(num).component<Animator>().SetTrigger(text);
}

void Event_Sc::is_Event_Set_Active(int num) { target(num).SetActive(true); }

// Works on a neighbouring pair: num = 0 shows element 0 and hides element 1, so the highest usable
// num is Count() - 2. Nothing changes unless is_Sp_Obj is set and the character's is_Get_KeyItem
// flag is still false.
void Event_Sc::is_Event_Set_Active_Close(int num) {
  if (!is_Sp_Obj || playerSc->is_Get_KeyItem) return;
  target(num).SetActive(true);
  target(num + 1).SetActive(false);
}

// The mirror of is_Event_Set_Active_Close under the same conditions: called with the same num,
// each reverses the other.
void Event_Sc::is_Event_Set_Active_Close2(int num) {
  if (!is_Sp_Obj || playerSc->is_Get_KeyItem) return;
  target(num).SetActive(false);
  target(num + 1).SetActive(true);
}

void Event_Sc::is_Event_Set_Active_All() {
  for (int i = 0; i < Evnt_Obj_List.Count(); ++i) target(i).SetActive(true);
}

// The pop-up is requested even for an empty text, whereas the tap handlers skip it then.
void Event_Sc::is_Event_Active_Text(int num, const std::string& text) {
  target(num).SetActive(true);
  playerSc->is_PopUP(text);
}

void Event_Sc::is_Sound_Play(int num) { playerSc->is_SoundPlay(num); }

void Event_Sc::is_Sound2_Play(int num) { sound_Manager2->is_Play(num); }

void Event_Sc::is_BGM_Play(int num) { playerSc->is_BGM_Play(num); }

void Event_Sc::is_PopUP(const std::string& text) { playerSc->is_PopUP(text); }

void Event_Sc::is_Event_Fade() { playerSc->is_Fade6(); }

// Passes on the index after the current scene's: from scene 3 it hands over 4.
void Event_Sc::is_Event_Fade2() { playerSc->is_Fade4_Next(currentSceneIndex() + 1); }

// Leaves exactly one target on. The loop has to come first, or it would switch the chosen one off
// again; that one goes off and on even if it was already active.
void Event_Sc::is_Anim_event_On_Off(int num) {
  for (int i = 0; i < Evnt_Obj_List.Count(); ++i) target(i).SetActive(false);
  target(num).SetActive(true);
}

// Only 1 has an effect, and no value clears the flag, so this operation cannot lock the door
// again.
void Event_Sc::is_Player_Door_On_Off2(int num) {
  if (num == 1) playerSc->is_DoorOpen = true;
}

// The sign: 1 draws a new number and a word, 0 counts on from the last number.
void Event_Sc::is_rand_text(int num) {
  // Counting on rewrites the sign as the bare number, dropping any word an earlier draw added.
  // Element 0 of the list must carry the TextMesh.
  if (num == 0) {
    ev_num += 1;
    target(0).component<TextMesh>().setText(std::to_string(ev_num));
    playerSc->is_SoundPlay(kSignSound);
    return;
  }
  if (num != 1) return;
  // The upper bound is excluded, so the number runs from 5 to 976 and r from 0 to 9.
  ev_num = randomRange(kSignMin, kSignMaxExclusive);
  const int r = randomRange(0, kSignWordKinds);
  const std::string number = std::to_string(ev_num);
  auto show = [this](const std::string& text) { target(0).component<TextMesh>().setText(text); };
  // Four of the texts take two values of r each; 9 and 0 stand alone. With ev_num = 120, r = 3
  // shows "120HOME". For 2, 6, 9 and 0 the new number stays off the sign but is still stored, so a
  // following is_rand_text(0) shows 121.
  switch (r) {
    case 1:
    case 5:
      show(number + "FFFFF");
      break;
    case 2:
    case 6:
      show("WE1COME");
      break;
    case 3:
    case 8:
      show(number + "HOME");
      break;
    case 4:
    case 7:
      show(number + "F");
      break;
    case 9:
      show("4WE1COME");
      break;
    default:  // 0: the sign keeps its text
      break;
  }
  // The sound plays for every draw, including the one that leaves the text as it was.
  playerSc->is_SoundPlay(kSignSound);
}

namespace {

// Operations with a target number and a text take both as one list argument, [num, "text"],
// since bindings and the command runner pass a single value.
OpInfo numberAndTextOp(std::string name, void (Event_Sc::*fn)(int, const std::string&)) {
  OpInfo info;
  info.name = std::move(name);
  info.argType = "[int32, string]";
  // The lambda outlives this function, so it holds its own copies of the method pointer and the
  // name. The name is taken from info.name because the parameter has already been moved from.
  info.call = [fn, opName = info.name](Component& c, const Json& j, ValueContext& ctx) {
    const std::string expected = opName + " takes [num, \"text\"]";
    if (!j.is_array() || j.size() != 2) raise(expected);
    int num = 0;
    std::string text;
    // Both elements are decoded before the method is called, so a bad text cannot leave the
    // operation half done. A decoding error is reported again with the operation's name and
    // expected form in front.
    try {
      num = Codec<int32_t>::read(j[0], ctx);
      text = Codec<std::string>::read(j[1], ctx);
    } catch (const FieldError& e) {
      raise(expected + ": " + e.what());
    }
    (static_cast<Event_Sc&>(c).*fn)(num, text);
  };
  return info;
}

ComponentType eventType() {
  ComponentType type = ComponentClass<Event_Sc>("Event_Sc")
                           .field("is_Cannot_Sand_Item", &Event_Sc::is_Cannot_Sand_Item)
                           .field("is_Not_Anim_Event", &Event_Sc::is_Not_Anim_Event)
                           .field("Player", &Event_Sc::Player)
                           .field("Evnt_Obj_List", &Event_Sc::Evnt_Obj_List)
                           .field("Evnt_Obj_List_num", &Event_Sc::Evnt_Obj_List_num)
                           .field("play_Sound_num", &Event_Sc::play_Sound_num)
                           .field("play_Sound_num2", &Event_Sc::play_Sound_num2)
                           .field("play_Sound_num3", &Event_Sc::play_Sound_num3)
                           .field("Event_Anim_Text_0", &Event_Sc::Event_Anim_Text_0)
                           .field("Event_Anim_Text", &Event_Sc::Event_Anim_Text)
                           .field("Event_Anim_Text2", &Event_Sc::Event_Anim_Text2)
                           .field("Event_PopUp_Text", &Event_Sc::Event_PopUp_Text)
                           .field("Event_PopUp_Image", &Event_Sc::Event_PopUp_Image)
                           .field("is_Hint_Obj", &Event_Sc::is_Hint_Obj)
                           .field("is_Sp_Obj", &Event_Sc::is_Sp_Obj)
                           .field("Obj_Num", &Event_Sc::Obj_Num)
                           .field("Event_num", &Event_Sc::Event_num)
                           .field("this_Key_Item_Number", &Event_Sc::this_Key_Item_Number)
                           .field("this_Key_Item_Use_Text", &Event_Sc::this_Key_Item_Use_Text)
                           .field("is_GetItem", &Event_Sc::is_GetItem)
                           .field("Item_Manager", &Event_Sc::Item_Manager)
                           .field("name", &Event_Sc::name)
                           .field("is_Ok_List", &Event_Sc::is_Ok_List)
                           .field("Obj_manager", &Event_Sc::Obj_manager)
                           .field("playerSc", &Event_Sc::playerSc)
                           .field("image_PopUp", &Event_Sc::image_PopUp)
                           .field("sound_Manager2", &Event_Sc::sound_Manager2)
                           .field("cameraaaa", &Event_Sc::cameraaaa)
                           .field("player_cameraaaa", &Event_Sc::player_cameraaaa)
                           .field("ev_num", &Event_Sc::ev_num)
                           .field("Event_On_Obj1", &Event_Sc::Event_On_Obj1)
                           .field("Event_On_Obj2", &Event_Sc::Event_On_Obj2)
                           .field("is_Use_Item_Del", &Event_Sc::is_Use_Item_Del)
                           .op("is_player_ben", &Event_Sc::is_player_ben)
                           .op("is_Event_Set_Active", &Event_Sc::is_Event_Set_Active)
                           .op("is_Event_Set_Active_Close", &Event_Sc::is_Event_Set_Active_Close)
                           .op("is_Event_Set_Active_Close2", &Event_Sc::is_Event_Set_Active_Close2)
                           .op("is_Event_Set_Active_All", &Event_Sc::is_Event_Set_Active_All)
                           .op("is_Sound_Play", &Event_Sc::is_Sound_Play)
                           .op("is_Sound2_Play", &Event_Sc::is_Sound2_Play)
                           .op("is_BGM_Play", &Event_Sc::is_BGM_Play)
                           .op("is_PopUP", &Event_Sc::is_PopUP)
                           .op("is_Event_Fade", &Event_Sc::is_Event_Fade)
                           .op("is_Event_Fade2", &Event_Sc::is_Event_Fade2)
                           .op("is_Anim_event_On_Off", &Event_Sc::is_Anim_event_On_Off)
                           .op("is_Player_Door_On_Off2", &Event_Sc::is_Player_Door_On_Off2)
                           .op("is_rand_text", &Event_Sc::is_rand_text)

                           .check(world_checks::kRule, world_checks::checkEvent)
                           .check(inventory_checks::kContactRule, inventory_checks::checkEventContacts)
                           .take();
  // These two are appended after take() because their OpInfo is built by hand: [2, "open"] becomes
  // a call with num = 2 and text = "open".
  type.ops.push_back(numberAndTextOp("is_Event_ANim_Start", &Event_Sc::is_Event_ANim_Start));
  type.ops.push_back(numberAndTextOp("is_Event_Active_Text", &Event_Sc::is_Event_Active_Text));
  return type;
}

// A namespace-scope constant, so the type is registered during static initialisation without
// anyone calling for it.
const Registration eventRegistration(eventType());

}  // namespace

}  // namespace sw
