/*
 * Builds the table that ties each tool window's menu command to the fields offering it and to the
 * functions that make and show it. An entry's show may cast to the type its own make creates, so a
 * window must go back to the entry it came from.
 */
#include "windows/ToolWindows.h"

#include <algorithm>

#include "windows/MarkingWindow.h"
#include "windows/NetworkFinder.h"
#include "windows/PairFinder.h"
#include "windows/PartsView.h"

namespace ohmira::windows {
namespace {

// A finder asks for the drawer's editor through its calculator's field menus.
template <class Finder>
ToolWindow* MakeFinder(const ToolContext& context) {
    auto* finder = new Finder(context.calculator, context.circuit, context.drawer);
    // The connection keeps its own copy of the callback, so the context need not outlive this
    // call; it ends with the finder or the owner.
    QObject::connect(finder, &Finder::DrawerWanted, context.owner, context.showDrawerEditor);
    return finder;
}

}  // namespace

// Absent roles match every field, while an empty list would match none: Role::Goal passes for
// kShowParts but not for kReadMarking.
bool ToolWindowEntry::Serves(Role role) const {
    return !roles || std::ranges::find(*roles, role) != roles->end();
}

const std::vector<ToolWindowEntry>& ToolWindowEntries() {
    // Built once, on the first call, so references to entries stay good afterwards.
    static const std::vector<ToolWindowEntry> entries{
        // Beside the network finder, which keeps its place above the parts view.
        {.menuText = kReadMarking,
         .roles = std::vector{Role::R1, Role::R2},
         .make = [](const ToolContext& context) -> ToolWindow* {
             // A plain function pointer holds this lambda, so it can capture nothing.
             return new MarkingWindow(context.calculator, context.circuit, context.drawer);
         },
         .show = [](ToolWindow& window,
                    Role role) { static_cast<MarkingWindow&>(window).ShowFor(role); }},
        {.menuText = kMakeFromParts,
         .roles = std::vector{Role::R1, Role::R2},
         .make = &MakeFinder<NetworkFinder>,
         .show = [](ToolWindow& window,
                    Role role) { static_cast<NetworkFinder&>(window).ShowFor(role); }},
        {.menuText = kShowParts,
         .roles = std::nullopt,
         .make = [](const ToolContext& context) -> ToolWindow* {
             return new PartsView(context.calculator, context.circuit);
         },
         .show = [](ToolWindow& window, Role) { window.ShowInFront(); }},
        // The pair finder stays the last entry of the goal's menu.
        {.menuText = kFindPairs,
         .roles = std::vector{Role::Goal},
         .make = &MakeFinder<PairFinder>,
         .show = [](ToolWindow& window, Role) { static_cast<PairFinder&>(window).ShowAtList(); }},
    };
    return entries;
}

}  // namespace ohmira::windows
