#pragma once
// Three rows of 16 symbol cells, each turned like a ring by its button. The lock opens when
// every tested column holds as many lit cells as its target. The rows start at random turns.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class Five_Stage_Puzz : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  List<ObjectRef> A_list;
  List<ObjectRef> B_list;
  List<ObjectRef> C_list;
  ObjectRef A;
  List<int32_t> Puzz_num;
  List<bool> is_Puzz_num;
  ObjectRef Player;
  int32_t pass_Check_Num = 0;
  int32_t Rand1 = 0;
  int32_t Rand2 = 0;
  int32_t Rand3 = 0;
  ObjectRef UI1;
  ObjectRef UI2;

  void onCreate() override;
  void onStart() override;

  void is_Sff();
  void is_Next_Num(int num);
  void is_Open_Num();

 private:
  void shiftRow(List<ObjectRef>& row);
  void swapCells(List<ObjectRef>& row, int first, int second);
  void refresh(List<ObjectRef>& row, int cell);
  int cellValue(List<ObjectRef>& row, int cell);
  void open();
};

// Cells in a row, and the exclusive upper bounds of the start turns of rows A, B and C.
inline constexpr int kSymbolRowCells = 16;
inline constexpr int kRowATurns = 9;
inline constexpr int kRowBTurns = 16;
inline constexpr int kRowCTurns = 12;
// Sound number of the first sound manager that the lock plays when it opens.
inline constexpr int kSymbolOpenSound = 9;

}  // namespace sw
