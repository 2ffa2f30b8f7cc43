#pragma once
// A pile drawn anew in TableBuffer after the engine changed it. The buffer's
// picture of the tableau and the reserves is remembered pile by pile, so that
// a pile that lost cards (lifted or not) has their place erased before it is
// drawn again.
#include <string>

// After a full drawing: the buffer shows the board as it stands.
void fnRememberShownPiles();
// Before any drawing: the buffer shows no pile.
void fnForgetShownPiles();
// After a lift: the buffer shows this pile as it stands now.
void fnRememberShownPile(const std::string& name);

// Any pile name of the engine; stock slots and foundations get their depth look.
void fnShowPile(const std::string& name);
