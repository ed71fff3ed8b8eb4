#pragma once
// Handles to a station or a workplace of the network by position, never by address. Loads replace
// the station list as a whole; a handle resolves through the list it was made from each time and
// reads as empty once that list is gone or the position is outside it, so nothing that outlives a
// load (the selection, markers, money boxes, panel icons) can reach freed records.
#include <cstddef>
#include <memory>

#include "network/GasStation.h"

namespace forecourt {

class GasStationRef {
public:
    GasStationRef() = default;
    GasStationRef(std::nullptr_t) {}
    GasStationRef(const SharedGasStationList& list, int index) : list_(list), index_(index) {}

    GasStation* get() const {
        const SharedGasStationList list = list_.lock();
        if (!list || index_ < 0 || static_cast<std::size_t>(index_) >= list->size()) return nullptr;
        return &(*list)[static_cast<std::size_t>(index_)];
    }
    operator GasStation*() const { return get(); }
    GasStation* operator->() const { return get(); }
    // The position in its list; -1 for an empty handle.
    int index() const { return index_; }

private:
    std::weak_ptr<GasStationList> list_;
    int index_ = -1;
};

class WorkPlaceRef {
public:
    WorkPlaceRef() = default;
    WorkPlaceRef(GasStationRef station, int index) : station_(std::move(station)), index_(index) {}

    WorkPlace* get() const {
        GasStation* station = station_.get();
        if (!station || index_ < 0 || static_cast<std::size_t>(index_) >= station->workplaces.size()) return nullptr;
        return &station->workplaces[static_cast<std::size_t>(index_)];
    }
    operator WorkPlace*() const { return get(); }
    WorkPlace* operator->() const { return get(); }
    const GasStationRef& station() const { return station_; }
    int index() const { return index_; }

private:
    GasStationRef station_;
    int index_ = -1;
};

}  // namespace forecourt
