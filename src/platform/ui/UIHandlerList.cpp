/*
 * Keeps handlers in order of adding and calls them from a copy, so a handler may change or even
 * destroy the list while it runs. Entries tied to an owner carry its life token, which is tested
 * just before the call, so an owner destroyed by an earlier handler is skipped in the same raise.
 */
#include "platform/ui/UIHandlerList.h"

#include <algorithm>

namespace forecourt {

int UIHandlerList::Add(Handler handler) {
    entries_.push_back(Entry{nextId_, std::move(handler), false, {}});
    return nextId_++;
}

int UIHandlerList::Add(const Object& owner, Handler handler) {
    entries_.push_back(Entry{nextId_, std::move(handler), true, owner.lifeToken()});
    return nextId_++;
}

bool UIHandlerList::Remove(int id) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

size_t UIHandlerList::size() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead(); }));
}

void UIHandlerList::Raise() {
    const std::vector<Entry> snapshot = entries_;
    const std::weak_ptr<const int> listAlive = life_;
    for (const Entry& entry : snapshot) {
        if (entry.dead() || !entry.call) continue;
        entry.call();
        // The members are gone once the token expires; only the local snapshot may still be used.
        if (listAlive.expired()) return;
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead(); }),
                   entries_.end());
}

}  // namespace forecourt
