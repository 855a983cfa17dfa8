#pragma once
// A three-wheel combination lock on a bag: each tap advances one wheel, and when every wheel
// shows its answer digit the bag opens and the item inside becomes collectable.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class dial_Num_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef Player_01;
  int32_t Ok_Num1 = 0;
  int32_t Ok_Num2 = 0;
  int32_t Ok_Num3 = 0;
  int32_t num01 = 0;
  int32_t num02 = 0;
  int32_t num03 = 0;
  ObjectRef dial_obj1;
  ObjectRef dial_obj2;
  ObjectRef dial_obj3;
  ObjectRef Item_Obj;

  void onCreate() override;

  void is_dial_Num_Next_01();
  void is_dial_Num_Next_02();
  void is_dial_Num_Next_03();
  void is_Ok_Num();

 private:
  void advance(int32_t& digit, const ObjectRef& wheel);
};

// Sound number of the third sound manager that the bag plays when it opens.
inline constexpr int kDialOpenSound = 3;

}  // namespace sw
