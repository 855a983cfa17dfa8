// `stairwell play` in a program whose window lives in the front end module.
#include <iostream>

#include "app/front_end.h"

#ifdef STAIRWELL_FRONT_MODULE
namespace sw {

int playGame(const PlayOptions& options) {
  std::string error;
  const FrontEnd* front = frontEnd(error);
  if (!front) {
    std::cerr << "stairwell: " << error << '\n';
    return 1;
  }
  return front->play(options);
}

}  // namespace sw
#endif
