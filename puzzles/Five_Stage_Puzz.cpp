/*
 * Runs a lock made of three rows of numbered cells whose columns must add up to given sums. On
 * start is_Sff turns each row a random number of steps, and later calls to is_Next_Num turn one
 * row by one step. Both paths go through shiftRow and then is_Open_Num, which adds the cells
 * column by column and calls open when all flags are true. The numbers live in the
 * Five_Stage_Puzz_Item of each cell, so they are moved between cells while the cell objects stay
 * in place.
 */
#include "puzzles/Five_Stage_Puzz.h"

#include <utility>

#include "engine/animator.h"
#include "engine/components.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"
#include "puzzles/Five_Stage_Puzz_Item.h"
#include "puzzles/list_checks.h"

namespace sw {

namespace {
const char* const kUnlockedText = "잠금이 풀렸다.";
constexpr int kLastCell = kSymbolRowCells - 1;

// Returns the script itself, not a copy, so writes through the result change the cell.
Five_Stage_Puzz_Item& cell(List<ObjectRef>& row, int index) {
  return puzzles::element(row, index).component<Five_Stage_Puzz_Item>();
}
}  // namespace

void Five_Stage_Puzz::onCreate() {
  Player = findWithTag("Player");
  // Brings each cell in line with its scene number before onStart begins to turn the rows.
  for (List<ObjectRef>* row : {&A_list, &B_list, &C_list})
    for (int i = 0; i < row->Count(); ++i) cell(*row, i).is_Num_Zero();
}

void Five_Stage_Puzz::onStart() { is_Sff(); }

// Every shift of the start turn runs the full test, as a button press does.
void Five_Stage_Puzz::is_Sff() {
  // The drawn step count is kept in a field and used as the loop limit. Whole-row turns keep the
  // cyclic order, so the start position can be undone with the same buttons.
  Rand1 = randomRange(0, kRowATurns);
  for (int i = 0; i < Rand1; ++i) is_Next_Num(1);
  Rand2 = randomRange(0, kRowBTurns);
  for (int i = 0; i < Rand2; ++i) is_Next_Num(2);
  Rand3 = randomRange(0, kRowCTurns);
  for (int i = 0; i < Rand3; ++i) is_Next_Num(3);
}

// Rows are numbered from 1. Another number moves nothing, but the test still runs.
void Five_Stage_Puzz::is_Next_Num(int num) {
  if (num == 1) shiftRow(A_list);
  if (num == 2) shiftRow(B_list);
  if (num == 3) shiftRow(C_list);
  is_Open_Num();
}

// Moves the pattern one cell toward the start of the row; the first cell wraps to the end.
void Five_Stage_Puzz::shiftRow(List<ObjectRef>& row) {
  // With four cells 1 2 3 4 the first swap gives 4 2 3 1, which puts the old first number at the
  // end. The loop then carries the 4 back to its place: 2 4 3 1, then 2 3 4 1. It stops before the
  // last cell, which is already right.
  swapCells(row, 0, kLastCell);
  refresh(row, 0);
  refresh(row, kLastCell);
  for (int i = 1; i < kLastCell; ++i) {
    swapCells(row, i - 1, i);
    refresh(row, i);
    refresh(row, i - 1);
  }
}

void Five_Stage_Puzz::swapCells(List<ObjectRef>& row, int first, int second) {
  // Exchanges just the numbers; each cell needs a refresh afterwards, which shiftRow does for both
  // ends of a swap.
  std::swap(cell(row, first).this_Num, cell(row, second).this_Num);
}

void Five_Stage_Puzz::refresh(List<ObjectRef>& row, int index) { cell(row, index).is_Num_Zero(); }

int Five_Stage_Puzz::cellValue(List<ObjectRef>& row, int index) { return cell(row, index).this_Num; }

void Five_Stage_Puzz::is_Open_Num() {
  for (int i = 0; i < Puzz_num.Count(); ++i) {
    // Summed wide: a cell may hold any number from the scene, and the sum must not wrap.
    const int64_t lit = int64_t{cellValue(A_list, i)} + cellValue(B_list, i) + cellValue(C_list, i);
    // Compares the sum of one column with its target: cells 1, 0 and 1 match a target of 2, but
    // not 1 or 3.
    puzzles::setFlag(is_Puzz_num, i, lit == Puzz_num[i]);
  }
  // Every entry counts, so an entry past the tested columns that is false keeps the lock shut.
  pass_Check_Num = 0;
  // Counted afresh on each test, so a column that no longer matches takes its share away again.
  for (bool match : is_Puzz_num) pass_Check_Num += match ? 1 : 0;
  if (pass_Check_Num == is_Puzz_num.Count()) open();
}

void Five_Stage_Puzz::open() {
  UI1->SetActive(true);
  UI2->SetActive(true);
  Player_Sc& hub = Player->component<Player_Sc>();
  hub.Sound_Manager->component<Sound_Play_Sc>().is_Play(kSymbolOpenSound);
  // Switches off the puzzle's own object partway through; the steps after it work on the hub and
  // the objects it refers to.
  gameObject().SetActive(false);
  hub.is_PopUP(kUnlockedText);
  // ChaDan is optional and skipped when unset. Door has no such test, so a stage with this puzzle
  // must set it and give it a trigger area.
  if (hub.ChaDan) hub.ChaDan->component<Animator>().SetTrigger("is_Go");
  hub.Door->component<TriggerArea>().setEnabled(true);
  hub.is_DoorOpen = true;
}

const Registration fiveStagePuzzRegistration = ComponentClass<Five_Stage_Puzz>("Five_Stage_Puzz")
                                                   .field("A_list", &Five_Stage_Puzz::A_list)
                                                   .field("B_list", &Five_Stage_Puzz::B_list)
                                                   .field("C_list", &Five_Stage_Puzz::C_list)
                                                   .field("A", &Five_Stage_Puzz::A)
                                                   .field("Puzz_num", &Five_Stage_Puzz::Puzz_num)
                                                   .field("is_Puzz_num", &Five_Stage_Puzz::is_Puzz_num)
                                                   .field("Player", &Five_Stage_Puzz::Player)
                                                   .field("pass_Check_Num", &Five_Stage_Puzz::pass_Check_Num)
                                                   .field("Rand1", &Five_Stage_Puzz::Rand1)
                                                   .field("Rand2", &Five_Stage_Puzz::Rand2)
                                                   .field("Rand3", &Five_Stage_Puzz::Rand3)
                                                   .field("UI1", &Five_Stage_Puzz::UI1)
                                                   .field("UI2", &Five_Stage_Puzz::UI2)
                                                   .op("is_Sff", &Five_Stage_Puzz::is_Sff)
                                                   .op("is_Next_Num", &Five_Stage_Puzz::is_Next_Num)
                                                   .op("is_Open_Num", &Five_Stage_Puzz::is_Open_Num);

}  // namespace sw
