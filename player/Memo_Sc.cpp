#include "player/Memo_Sc.h"

#include "engine/reflection.h"

namespace sw {

// The panel starts hidden; its image is switched on now so that is_Memo only has to activate it.
void Memo_Sc::onStart() {
  component<Image>().setEnabled(true);
  gameObject().SetActive(false);
}

void Memo_Sc::is_MomoText(const std::string& text) { memo_Text->setText(text); }

const Registration memoRegistration = ComponentClass<Memo_Sc>("Memo_Sc")
                                          .field("memo_Text", &Memo_Sc::memo_Text)
                                          .op("is_MomoText", &Memo_Sc::is_MomoText);

}  // namespace sw
