#pragma once
// The part a field plays in a circuit. The set is open: the resistors, the
// goal and the divider's input voltage are the roles every circuit so far
// shares, and a circuit with a quantity of its own (a load, a device's
// figure) names a role of its own beside them, in its own unit.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace ohmira {

class Role {
public:
    constexpr explicit Role(std::string_view key) : key_(key) {}
    // The role's name as the circuits' rules know it; what a user reads is
    // the circuit's RoleName.
    constexpr std::string_view Key() const { return key_; }
    friend constexpr bool operator==(Role, Role) = default;

    // The two resistors, the quantity a pair of them is chosen for (the
    // divider's and the regulator's Vout, the parallel total), and the
    // divider's input voltage.
    static const Role R1;
    static const Role R2;
    static const Role Goal;
    static const Role Vin;

private:
    std::string_view key_;
};

inline constexpr Role Role::R1{"R1"};
inline constexpr Role Role::R2{"R2"};
inline constexpr Role Role::Goal{"Goal"};
inline constexpr Role Role::Vin{"Vin"};

// A value for each of a few roles, in the order they were first given: a
// circuit has a handful, so a look-up is a short walk.
template <class T>
class RoleMap {
public:
    RoleMap() = default;
    RoleMap(std::initializer_list<std::pair<Role, T>> entries) : entries_(entries) {}
    explicit RoleMap(std::vector<std::pair<Role, T>> entries) : entries_(std::move(entries)) {}

    // The role's value, made as T{} the first time it is asked for.
    T& operator[](Role role) {
        if (T* found = Find(role)) return *found;
        return entries_.emplace_back(role, T{}).second;
    }
    T* Find(Role role) {
        const auto found = std::ranges::find(entries_, role, &std::pair<Role, T>::first);
        return found == entries_.end() ? nullptr : &found->second;
    }
    const T* Find(Role role) const { return const_cast<RoleMap&>(*this).Find(role); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<Role, T>> entries_;
};

}  // namespace ohmira
