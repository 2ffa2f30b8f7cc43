#pragma once
// A small language in which the hand-written tableau layouts are written as
// data, one text per layout, close to the way an arrangement is drawn up on
// paper. The text is parsed once into a program; running the program writes
// pile positions.
//
// Statements (one per line or separated by ';', '#' starts a comment):
//   name = expr                    a local value
//   T1.x = expr  T1.y = expr  F1.a = expr   one coordinate or angle
//   T1 = (x, y)                    both coordinates
//   T1-T4.x = expr  T1-T4 = (x, y) the same for every pile of a range
//   T7-T12.x = x of T1-T6          copies coordinates pile by pile
//   row T1-T4 (x, y) d             T1 at (x, y), each next d further right
//   col T1-T4 (x, y) d             each next d further down
//   step F2-F4 d                   each next d right of the one before it
//   down F2-F4 d                   each next d below the one before it
//   grid 4 T1-T16 (x, y) (dx, dy)  4 piles per row
//   if cond { ... } else { ... }   while cond { ... }   for i = a to b { ... }
//   fit                            scale design coordinates and centre them
// Piles: T1..T40 tableau, F1..F16 foundations, R1..R16 reserves, S0..S2 the
// stock slots; T(expr) takes a computed number. Expressions are integers with
// + - * / (truncating toward zero), comparisons, && || !, cond ? a : b, a
// number written before a name or a bracket multiplies it (4CH, 3(CW + 10)),
// and the functions of TLayoutScriptContext::call.
//
// A value taken from a pile that is not shown is not shown either, and so is
// everything worked out from it: such a pile is written as hidden.
#include <memory>
#include <string>

struct TLayoutFrame;
class TLayoutProgram;

struct TParsedLayout {
  std::shared_ptr<const TLayoutProgram> program;
  std::string error;  // empty when the text parsed
};

TParsedLayout fnParseLayoutScript(const std::string& text);

// Runs a parsed layout against the frame of the current call; positions go to
// TableauX/TableauY and the setters of MainGame. Returns what went wrong (a
// name the layout does not know), empty when it ran.
std::string fnRunLayoutScript(const TLayoutProgram& program, const TLayoutFrame& frame);
