#pragma once
// A typed-answer lock: the input field's whole text is compared with the answer every frame,
// so the lock opens the moment the field holds it.
#include <string>

#include "engine/script.h"

namespace sw {

class Text_Box_Sc1 : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef intput_text;
  ObjectRef Player;
  std::string Sc_text;
  std::string pop_Up_Text;
  std::string pop_Up_Text2;
  std::string Sc_Text2;

  void onCreate() override;
  void onUpdate() override;

  // The argument is not used: the text is always read from the input field.
  void is_Check_Text(const std::string& textt);
  void is_Clear_Text();

 private:
  // Reads the field, opens on the exact answer; returns whether it matched.
  bool testAnswer();
};

// Sound numbers of the second sound manager: the right and the wrong answer.
inline constexpr int kAnswerRightSound = 16;
inline constexpr int kAnswerWrongSound = 15;

}  // namespace sw
