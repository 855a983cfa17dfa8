#include "player/Text_Box_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"

namespace sw {

namespace {
constexpr int32_t kHideAtCount = 80;  // frames a box shown by is_PopUp2 stays up, counted from 1
}  // namespace

void Text_Box_Sc::onUpdate() {
  if (count <= 0) return;
  ++count;
  if (count < kHideAtCount) return;
  count = 0;
  gameObject().SetActive(false);
}

// Restarts the show animation even when a previous message is still up.
void Text_Box_Sc::is_PopUp(const std::string& Text) {
  is_PopUp_text->setText(Text);
  Animator& animator = component<Animator>();
  animator.SetTrigger("is_Move2");
  animator.ResetTrigger("is_Move");
  animator.SetTrigger("is_Move");
}

void Text_Box_Sc::is_PopUp2(const std::string& Text) {
  gameObject().SetActive(true);
  is_PopUp_text->setText(Text);
  ++count;
}

const Registration textBoxRegistration = ComponentClass<Text_Box_Sc>("Text_Box_Sc")
                                             .field("is_PopUp_text", &Text_Box_Sc::is_PopUp_text)
                                             .field("is_Text", &Text_Box_Sc::is_Text)
                                             .field("count", &Text_Box_Sc::count)
                                             .op("is_PopUp", &Text_Box_Sc::is_PopUp)
                                             .op("is_PopUp2", &Text_Box_Sc::is_PopUp2);

}  // namespace sw
