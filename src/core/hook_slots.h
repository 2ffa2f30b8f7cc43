#pragma once
// Hook structs: tables of slots (std::function or function pointers) that one
// part of the program fills for another. The program lists every struct's
// slots in one place with fnHookFields; a member missing from its list stops
// the build, so the check of the connections sees them all. A slot that
// stays at its default on purpose says so where its struct is connected,
// with fnLeaveHookEmpty.
#include <functional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

template <typename TStruct, typename TMember>
struct THookField {
  const char* name;
  TMember TStruct::*member;
};

template <typename TStruct, typename... TMembers>
constexpr auto fnHookFields(THookField<TStruct, TMembers>... fields) {
  static_assert(sizeof(TStruct) == (sizeof(TMembers) + ... + 0), "every slot of a hook struct is in its list");
  return std::tuple{fields...};
}

// One slot as the check finds it.
struct THookSlotState {
  std::string name;  // "KeyHooks.pressStock"
  bool connected = false;
  bool leftEmpty = false;
};

void fnLeaveHookEmpty(const void* slot);
bool fnHookLeftEmpty(const void* slot);

namespace hook_slots_detail {

template <typename TResult, typename... TArgs>
bool sameTarget(const std::function<TResult(TArgs...)>& a, const std::function<TResult(TArgs...)>& b) {
  using TPointer = TResult (*)(TArgs...);
  if (a.target_type() != b.target_type()) return false;
  const TPointer* left = a.template target<TPointer>();
  const TPointer* right = b.template target<TPointer>();
  return !left || !right || *left == *right;
}

template <typename TPointer>
bool sameTarget(TPointer a, TPointer b) {
  return a == b;
}

}  // namespace hook_slots_detail

// Appends every slot of `live` under structName: connected when it differs
// from the struct's default.
template <typename TStruct, typename TFields>
void fnAddHookSlots(const char* structName, const TStruct& live, const TFields& fields,
                    std::vector<THookSlotState>& out) {
  const TStruct fresh{};
  std::apply(
      [&](const auto&... field) {
        (out.push_back({std::string(structName) + "." + field.name,
                        !hook_slots_detail::sameTarget(live.*field.member, fresh.*field.member),
                        fnHookLeftEmpty(&(live.*field.member))}),
         ...);
      },
      fields);
}
