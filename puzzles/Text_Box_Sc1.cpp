/*
 * Compares the input field's text with the stored answer and, on a match, sets the player's door
 * flag, plays a sound, shows a message and hides its own object. The frame update and
 * is_Check_Text share testAnswer, so both open the lock in the same way. Player must be found in
 * onCreate before either runs.
 */
#include "puzzles/Text_Box_Sc1.h"

#include "engine/components.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"

namespace sw {

void Text_Box_Sc1::onCreate() { Player = findWithTag("Player"); }

void Text_Box_Sc1::onUpdate() { testAnswer(); }

// Exact and case-sensitive: no trimming, so a trailing space is a wrong answer.
bool Text_Box_Sc1::testAnswer() {
  // Stored before the comparison, so Sc_Text2 holds the last text read even when it is wrong.
  Sc_Text2 = intput_text->component<InputField>().text();
  if (Sc_text != Sc_Text2) return false;
  Player_Sc& hub = Player->component<Player_Sc>();
  hub.is_DoorOpen = true;
  hub.is_SoundPlay2(kAnswerRightSound);
  hub.is_PopUP(pop_Up_Text);
  gameObject().SetActive(false);
  return true;
}

// A wrong text stays in the field.
void Text_Box_Sc1::is_Check_Text(const std::string& /*textt*/) {
  // The reply to a wrong answer belongs here and not in testAnswer, which onUpdate also calls:
  // there the sound and message would repeat every frame while the text is wrong.
  if (testAnswer()) return;
  Player_Sc& hub = Player->component<Player_Sc>();
  hub.is_SoundPlay2(kAnswerWrongSound);
  hub.is_PopUP(pop_Up_Text2);
}

void Text_Box_Sc1::is_Clear_Text() { intput_text->component<InputField>().setText(""); }

const Registration textBox1Registration = ComponentClass<Text_Box_Sc1>("Text_Box_Sc1")
                                              .field("intput_text", &Text_Box_Sc1::intput_text)
                                              .field("Player", &Text_Box_Sc1::Player)
                                              .field("Sc_text", &Text_Box_Sc1::Sc_text)
                                              .field("pop_Up_Text", &Text_Box_Sc1::pop_Up_Text)
                                              .field("pop_Up_Text2", &Text_Box_Sc1::pop_Up_Text2)
                                              .field("Sc_Text2", &Text_Box_Sc1::Sc_Text2)
                                              .op("is_Check_Text", &Text_Box_Sc1::is_Check_Text)
                                              .op("is_Clear_Text", &Text_Box_Sc1::is_Clear_Text);

}  // namespace sw
